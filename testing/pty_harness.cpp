/*
 * Forks a child onto the slave end of a new pseudo-terminal and drives it from the master end in
 * one polling loop. Each pass types the steps whose text has appeared, sends the optional signal
 * once all keys are typed, collects output, and only when nothing is readable checks for exit or
 * timeout. The final status and terminal modes are read after the child has been reaped.
 */
#include "testing/pty_harness.h"

#include "testing/run_program.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <stdexcept>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

namespace testing_support {
namespace {

// Monotonic, so a change of the wall clock cannot move a deadline; 2 s and 345678901 ns give 2345.
long long monotonicMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000LL + ts.tv_nsec / 1000000;
}

[[noreturn]] void execOnTerminal(const std::string& path, const PtyOptions& options, int terminal) {
    // Only a session leader without a controlling terminal can acquire one, so setsid must precede
    // TIOCSCTTY.
    setsid();
    ioctl(terminal, TIOCSCTTY, 0);
    dup2(terminal, 0);
    dup2(terminal, 1);
    dup2(terminal, 2);
    if (terminal > 2) close(terminal);
    setenv("TERM", "xterm", 1);
    // Set after TERM so that an entry in options.env can replace it.
    for (const auto& [key, value] : options.env) setenv(key.c_str(), value.c_str(), 1);
    if (!options.workingDirectory.empty() && chdir(options.workingDirectory.c_str()) != 0) _exit(126);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const auto& a : options.args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(path.c_str(), argv.data());
    // _exit skips the exit handlers and stdio buffers inherited from the test process; 127 marks a
    // failed exec, 126 above a failed chdir.
    _exit(127);
}

bool cookedModes(const termios& modes) {
    return (modes.c_lflag & ICANON) != 0 && (modes.c_lflag & ECHO) != 0 && (modes.c_oflag & OPOST) != 0 &&
           (modes.c_iflag & ICRNL) != 0;
}

void writeAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        // An interrupted write is retried; a short one resumes at done.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

}  // namespace

PtyRun runInPty(const std::string& name, const std::string& keys, const PtyOptions& options) {
    int master = -1;
    int terminal = -1;
    winsize size{};
    size.ws_col = static_cast<unsigned short>(options.columns);
    size.ws_row = static_cast<unsigned short>(options.rows);
    if (openpty(&master, &terminal, nullptr, nullptr, &size) != 0) throw std::runtime_error("openpty failed");
    const std::string path = name.find('/') == std::string::npos ? programPath(name) : name;

    pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        close(master);
        execOnTerminal(path, options, terminal);
    }
    // The test keeps its own end of the terminal open, so the modes can be read after the exit.
    PtyRun run;
    std::vector<PtyStep> steps{{options.typeAfter, keys}};
    steps.insert(steps.end(), options.steps.begin(), options.steps.end());
    size_t nextStep = 0;
    size_t searchFrom = 0;  // each step waits for its text after the previous step's
    bool signalled = options.signal == 0;
    bool exited = false;
    int status = 0;
    const long long deadline = monotonicMs() + options.timeoutSeconds * 1000LL;
    char buffer[4096];
    for (;;) {
        // An empty waitFor matches at once, so the screen check holds the keys until something is
        // shown.
        while (nextStep < steps.size() && !run.screen.empty()) {
            const size_t found = run.screen.find(steps[nextStep].waitFor, searchFrom);
            if (found == std::string::npos) break;
            // With "$ ls $ " shown and two steps waiting for "$ ", the first matches at 0 and the
            // second, searching from 2, at 5.
            searchFrom = found + steps[nextStep].waitFor.size();
            writeAll(master, steps[nextStep].keys);
            ++nextStep;
        }
        const bool typed = nextStep == steps.size();
        // signalAfter is sought in the whole screen, including text that earlier steps have
        // already matched.
        if (typed && !signalled &&
            (options.signalAfter.empty() || run.screen.find(options.signalAfter) != std::string::npos)) {
            kill(pid, options.signal);
            signalled = true;
        }
        pollfd pfd{master, POLLIN, 0};
        // The 20 ms limit lets a silent child's exit be noticed; after the exit, only output
        // already waiting is read.
        const int ready = poll(&pfd, 1, exited ? 0 : 20);
        if (ready > 0 && (pfd.revents & POLLIN) != 0) {
            const ssize_t n = read(master, buffer, sizeof buffer);
            if (n > 0) {
                run.screen.append(buffer, static_cast<size_t>(n));
                continue;
            }
        }
        if (exited) break;  // drained
        if (waitpid(pid, &status, WNOHANG) == pid) {
            exited = true;
            continue;
        }
        if (monotonicMs() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            exited = true;
        }
    }
    // A child ended by SIGKILL (9) gives 137.
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    termios modes{};
    run.modesRestored = tcgetattr(terminal, &modes) == 0 && cookedModes(modes);
    close(terminal);
    close(master);
    return run;
}

}  // namespace testing_support
