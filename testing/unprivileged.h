#pragma once
// Test support: a check that depends on file permissions, which root passes
// by, run as a user without root's rights. As root the body runs in a child
// process as nobody (65534); as anyone else, in a child as that user.

#include <functional>
#include <sys/wait.h>
#include <grp.h>
#include <unistd.h>

namespace testing_support {

inline constexpr uid_t nobodyId = 65534;

/// Runs body in a child process without root's rights; true when it returned
/// true. A child that cannot give up root fails (never a silent pass).
inline bool passesUnprivileged(const std::function<bool()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(nobodyId) != 0 || setuid(nobodyId) != 0))
            _exit(2);
        _exit(body() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace testing_support
