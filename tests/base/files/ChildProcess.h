// Runs a piece of a test in a child process, as a separate program would run: what the child
// leaves on disk when it ends, or is killed, is what the parent then looks at.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace zt::test {

// Forks; the child runs body and ends with its result, without running the parent's exit code.
inline pid_t StartChild(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(body());
    return child;
}

// The child's exit code; 128 + the signal for one a signal ended; -1 when it cannot be waited for.
inline int WaitChild(pid_t child) {
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return -1;
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline int RunChild(const std::function<int()>& body) { return WaitChild(StartChild(body)); }

}  // namespace zt::test
