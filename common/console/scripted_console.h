#pragma once
// For tests: runs the console kit on an in-memory terminal. Keys come from a
// string, output is collected, and a termination (end of the keys, code 255;
// a failure) throws ConsoleTerminated instead of ending the test process.
//
//   ScriptedConsole console("\x1b[F\b\b5\r");   // End, Backspace twice, 5, Enter
//   std::string text = "26";
//   editField(text, 1, 1, 1);                     // text == "5"
//   console.output();                             // what the screen received

#include <string>

struct ConsoleTerminated {
    int code;
};

struct ScriptedConsoleOptions {
    bool terminalInput = false;   ///< keys as from a terminal (a missing byte is a timeout)
    bool terminalOutput = false;  ///< escape sequences written, as to a terminal
    int columns = 80;
    int rows = 25;
};

class ScriptedConsole {
public:
    explicit ScriptedConsole(std::string keys, ScriptedConsoleOptions options = {});
    ~ScriptedConsole();
    ScriptedConsole(const ScriptedConsole&) = delete;
    ScriptedConsole& operator=(const ScriptedConsole&) = delete;

    /// Everything written so far (the kit's buffer flushed first).
    std::string output();
    void clearOutput();
    /// More keys after the ones given (for a second prompt).
    void addKeys(const std::string& keys);
    /// The terminal becomes this many columns wide once this many key bytes were read.
    void resizeAfter(size_t bytesRead, int columns);
    /// Keys not yet read.
    size_t keysLeft() const;

    class Device;

private:
    Device* device_;
    void* previousDevice_;
    void* previousHook_;
};
