/*
 * Runs a program as a child with its keys in a file and its output in a pipe, and offers the
 * scratch folder and whole-file helpers that go with such runs. The parent reads the pipe until
 * end of file or the deadline, then reaps the child and turns its wait status into one number.
 * Both standard output and standard error go into the same pipe, which keeps their order.
 */
#include "testing/run_program.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace testing_support {

std::string programPath(const std::string& name) {
    return std::string(FILTER_BIN_DIR) + "/" + name;
}

namespace {

[[noreturn]] void execChild(const std::string& path, const RunOptions& options, int in, int out) {
    dup2(in, 0);
    dup2(out, 1);
    dup2(out, 2);
    for (const auto& [key, value] : options.env) setenv(key.c_str(), value.c_str(), 1);
    // Done before execv, so a relative program path is resolved from the new working directory.
    // Status 126 tells a failed chdir from a failed execv, which gives 127.
    if (!options.workingDirectory.empty() && chdir(options.workingDirectory.c_str()) != 0) _exit(126);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const auto& a : options.args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(path.c_str(), argv.data());
    _exit(127);
}

// The monotonic clock is unaffected by changes to the system time, so a deadline built on it stays
// correct.
long long nowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000LL + ts.tv_nsec / 1000000;
}

}  // namespace

ProgramRun runProgram(const std::string& name, const std::string& keys, const RunOptions& options) {
    // The program's stdin is a file holding the keys, so writing never blocks.
    char inName[] = "/tmp/filter-keys-XXXXXX";
    int in = mkstemp(inName);
    if (in < 0) throw std::runtime_error("mkstemp failed");
    // The file loses its name at once but lives on while a descriptor is open, so nothing needs
    // deleting later.
    unlink(inName);
    if (write(in, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size())) throw std::runtime_error("write failed");
    // The child inherits the file offset; without the rewind it would start at the end and read no
    // keys.
    lseek(in, 0, SEEK_SET);
    int pipeFd[2];
    if (pipe(pipeFd) != 0) throw std::runtime_error("pipe failed");

    const std::string path = name.find('/') == std::string::npos ? programPath(name) : name;
    pid_t pid = fork();
    if (pid == 0) {
        close(pipeFd[0]);
        execChild(path, options, in, pipeFd[1]);
    }
    close(in);
    // While the parent held a write end, read could never report end of file.
    close(pipeFd[1]);

    ProgramRun run;
    const long long deadline = nowMs() + options.timeoutSeconds * 1000LL;
    char buffer[4096];
    for (;;) {
        pollfd pfd{pipeFd[0], POLLIN, 0};
        // Recomputed on each pass so that the limit covers the whole run: with 60 seconds allowed
        // and 45 used, poll waits at most 15000 ms.
        int remaining = static_cast<int>(deadline - nowMs());
        if (remaining <= 0) {
            kill(pid, SIGKILL);
            break;
        }
        int ready = poll(&pfd, 1, remaining);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) continue;
        ssize_t n = read(pipeFd[0], buffer, sizeof buffer);
        if (n <= 0) break;
        run.output.append(buffer, static_cast<size_t>(n));
    }
    close(pipeFd[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // A program killed at the deadline by SIGKILL (9) reports 128 + 9 = 137.
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

ScratchDir::ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "filter-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

ScratchDir::~ScratchDir() {
    // The error_code overload reports failure without throwing a filesystem error out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

// A file that can't be opened gives an empty string, the same as an empty file.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// Replaces existing content; binary mode keeps line ends as given.
void writeFile(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary);
    out << content;
}

}  // namespace testing_support
