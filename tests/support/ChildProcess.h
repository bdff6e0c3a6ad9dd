#pragma once
// Helper processes that tests start beside themselves (a sound server, an X server, a
// window manager): each ends when the test process ends, however it ends.
#include <sys/types.h>

#include <QByteArray>
#include <vector>

namespace testenv {

// Runs `args` with `env` (null: this process's environment), its output to `outFd` and
// `errFd` (-1: inherited); `keepFd` stays open in the child (-1: none). The child gets
// SIGTERM when this process ends.
pid_t spawnChild(const std::vector<QByteArray>& args, const std::vector<QByteArray>* env,
                 int outFd, int errFd, int keepFd = -1);
// Asks the child to end, waits up to three seconds, then kills it.
void endChild(pid_t pid);

}  // namespace testenv
