#pragma once
// Test support: runs a program of the suite on a pseudo-terminal, as a user at
// a terminal would: keys typed, the screen's bytes collected, and the terminal
// modes checked after the program has ended.

#include <map>
#include <string>
#include <vector>

namespace testing_support {

/// Once the screen shows a text (after what earlier steps waited for), type keys.
struct PtyStep {
    std::string waitFor;
    std::string keys;
};

struct PtyOptions {
    std::vector<std::string> args;
    std::map<std::string, std::string> env;  ///< added to (or replacing in) the environment; TERM=xterm by default
    std::string workingDirectory;            ///< empty: the test's own
    int columns = 80;
    int rows = 25;
    /// The keys are typed once the screen shows this text (empty: once anything is shown),
    /// so that they reach a program that has set up its terminal.
    std::string typeAfter;
    /// More keys, each once the screen shows its text (a dialogue with a shell, say).
    std::vector<PtyStep> steps;
    /// A signal sent after the keys, once the screen shows signalAfter (0: none).
    int signal = 0;
    std::string signalAfter;
    int timeoutSeconds = 30;
};

struct PtyRun {
    int exitStatus = -1;          ///< 128 + signal when killed
    std::string screen;           ///< every byte the program wrote to the terminal
    bool modesRestored = false;   ///< line editing, echo and output processing back on at the end
};

/// Runs the program (a name in the build's bin folder, or a path) on a fresh pseudo-terminal.
PtyRun runInPty(const std::string& name, const std::string& keys, const PtyOptions& options = {});

}  // namespace testing_support
