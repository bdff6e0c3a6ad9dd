/*
 * Forks and execs helper processes tied to this process's life, and ends them with SIGTERM, a
 * bounded wait and then SIGKILL.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testenv {

pid_t spawnChild(const std::vector<QByteArray>& args, const std::vector<QByteArray>* env,
                 int outFd, int errFd, int keepFd) {
    // Built before the fork, so the child allocates nothing before exec; the pointers borrow the
    // caller's byte arrays.
    std::vector<char*> argv, envp;
    for (const QByteArray& a : args) argv.push_back(const_cast<char*>(a.constData()));
    argv.push_back(nullptr);
    if (env) {
        for (const QByteArray& e : *env) envp.push_back(const_cast<char*>(e.constData()));
        envp.push_back(nullptr);
    }
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid != 0) return pid;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // If the parent died before prctl took hold, no death signal would come; the changed parent
    // pid reveals that.
    if (getppid() != parent) _exit(126);
    if (outFd >= 0) dup2(outFd, STDOUT_FILENO);
    if (errFd >= 0) dup2(errFd, STDERR_FILENO);
    // Clears close-on-exec, so the descriptor survives the exec.
    if (keepFd >= 0) fcntl(keepFd, F_SETFD, 0);
    if (env)
        execvpe(argv[0], argv.data(), envp.data());
    else
        execvp(argv[0], argv.data());
    _exit(127);
}

void endChild(pid_t pid) {
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    for (int i = 0; i < 300; ++i) {  // three seconds, then no more asking
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        usleep(10'000);
    }
    ::kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

}  // namespace testenv
