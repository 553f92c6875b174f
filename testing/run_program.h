#pragma once
// Test support: runs a program of the suite with a script of keys on its
// standard input (a pipe) and collects what it wrote.

#include <map>
#include <string>
#include <vector>

namespace testing_support {

struct ProgramRun {
    int exitStatus = -1;   ///< the process's exit status (128 + signal when killed)
    std::string output;    ///< standard output and standard error, interleaved
};

struct RunOptions {
    std::vector<std::string> args;              ///< command-line arguments
    std::map<std::string, std::string> env;     ///< added to (or replacing in) the environment
    std::string workingDirectory;               ///< empty: the test's own
    int timeoutSeconds = 60;                    ///< killed (SIGKILL) after this
};

/// Path of a program of the suite in the build tree ("tabelor", "sym-approx", ...).
std::string programPath(const std::string& name);

/// Runs the program with keys as its whole standard input.
ProgramRun runProgram(const std::string& name, const std::string& keys, const RunOptions& options = {});

/// A fresh empty folder under the system's temporary folder, removed by its destructor.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& content);

}  // namespace testing_support
