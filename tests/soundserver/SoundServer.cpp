#include "SoundServer.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cstring>

#include "support/ChildProcess.h"

namespace soundserver {

using std::chrono::milliseconds;

namespace {

bool accepts(const QString& socketPath) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(socketPath);
    std::strncpy(addr.sun_path, path.constData(), sizeof addr.sun_path - 1);
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    close(fd);
    return ok;
}

// Runs a short command to its end.
void run(const std::vector<QByteArray>& args) {
    const pid_t pid = testenv::spawnChild(args, nullptr, -1, -1);
    if (pid > 0) waitpid(pid, nullptr, 0);
}

}  // namespace

PrivateSoundServer::PrivateSoundServer() {
    const QString run = runtimeFolder();
    QDir().mkpath(run);
    QFile::setPermissions(run, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString socket = run + QStringLiteral("/native");
    const QString log = dir_.path() + QStringLiteral("/daemon.log");
    // Raised priority, as a desktop's sound server runs, where it is allowed. Without
    // rewinds a new stream starts at the sink's next block instead of rewriting one already
    // rendered, which its monitor has already passed on: the recording then holds every
    // sample that was played.
    const std::vector<QByteArray> args = {
        "pulseaudio",
        "-n",
        "--daemonize=no",
        "--exit-idle-time=-1",
        "--use-pid-file=no",
        "--realtime=yes",
        "--high-priority=yes",
        "--log-target=stderr",
        "--log-level=error",
        "-L",
        QByteArray("module-null-sink rate=48000 norewinds=1 sink_name=") + kSink,
        "-L",
        "module-native-protocol-unix auth-anonymous=1 socket=" + QFile::encodeName(socket)};
    const std::vector<QByteArray> env = {
        "HOME=" + QFile::encodeName(dir_.path()), "XDG_RUNTIME_DIR=" + QFile::encodeName(run),
        "XDG_CONFIG_HOME=" + QFile::encodeName(dir_.path()), "PATH=" + qgetenv("PATH")};
    const int logFd =
        open(QFile::encodeName(log).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    pid_ = testenv::spawnChild(args, &env, -1, logFd);
    close(logFd);
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    while (Clock::now() < deadline) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            QFile f(log);
            f.open(QIODevice::ReadOnly);
            error_ = WIFEXITED(status) && WEXITSTATUS(status) == 127
                         ? QStringLiteral("pulseaudio is not installed")
                         : QStringLiteral("pulseaudio ended at start: ") + f.readAll();
            return;
        }
        if (accepts(socket)) return;
        usleep(5'000);
    }
    error_ = QStringLiteral("pulseaudio took no connection in 20 s");
    kill();
}

PrivateSoundServer::~PrivateSoundServer() {
    kill();
}

void PrivateSoundServer::kill() {
    if (pid_ > 0) testenv::endChild(pid_);
    pid_ = -1;
}

QString PrivateSoundServer::runtimeFolder() const {
    return dir_.path() + QStringLiteral("/run");
}

QString PrivateSoundServer::address() const {
    return QStringLiteral("unix:") + runtimeFolder() + QStringLiteral("/native");
}

MonitorRecording::MonitorRecording() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return;
    pid_ = testenv::spawnChild(
        {"parec", "-d", QByteArray(PrivateSoundServer::kSink) + ".monitor", "--latency-msec=10",
         "--format=s16le", "--channels=1", "--rate=" + QByteArray::number(kRate), "--raw"},
        nullptr, fds[1], -1);
    close(fds[1]);
    reader_ = std::thread([this, fd = fds[0]] { read(fd); });
    // An idle null sink renders in blocks of up to two seconds and takes a new recording
    // stream's latency only at the next block; suspending and resuming it starts the next
    // block at once.
    const QByteArray sink = PrivateSoundServer::kSink;
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    auto nudge = Clock::now() + milliseconds(100);
    while (Clock::now() < deadline && !flowing_) {
        usleep(2'000);
        bool none = false;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            none = blocks_.empty();
            flowing_ = !none && blocks_.back().arrived - blocks_.front().arrived >= kSettle &&
                       buffer_.size() >= kRate / 10;
        }
        if (none && Clock::now() > nudge) {
            run({"pactl", "suspend-sink", sink, "1"});
            run({"pactl", "suspend-sink", sink, "0"});
            nudge = Clock::now() + milliseconds(100);
        }
    }
}

MonitorRecording::~MonitorRecording() {
    finish();
}

void MonitorRecording::finish() {
    if (pid_ > 0) testenv::endChild(pid_);
    pid_ = -1;
    if (reader_.joinable()) reader_.join();
    std::lock_guard<std::mutex> lock(mutex_);
    samples = buffer_;
}

void MonitorRecording::read(int fd) {
    std::vector<char> block(4096);
    QByteArray pending;
    for (;;) {
        const ssize_t n = ::read(fd, block.data(), block.size());
        const auto arrived = Clock::now();
        if (n <= 0) break;
        pending.append(block.data(), n);
        std::lock_guard<std::mutex> lock(mutex_);
        const qsizetype whole = pending.size() / 2;
        for (qsizetype i = 0; i < whole; ++i) {
            const auto lo = quint8(pending[2 * i]), hi = quint8(pending[2 * i + 1]);
            buffer_.push_back(qint16(quint16(lo | (hi << 8))));
        }
        pending.remove(0, whole * 2);
        blocks_.push_back({arrived, buffer_.size()});
    }
    close(fd);
}

Clock::time_point MonitorRecording::start() const {
    // No sample arrives before it was recorded: the earliest start that fits every block
    // is the closest to the truth. The first blocks are left out, in case the stream
    // started with a backlog.
    std::lock_guard<std::mutex> lock(mutex_);
    Clock::time_point best = Clock::time_point::max();
    for (const Block& b : blocks_) {
        if (b.arrived - blocks_.front().arrived < kSettle) continue;
        best = std::min(
            best, b.arrived - std::chrono::duration_cast<Clock::duration>(
                                  std::chrono::duration<double>(double(b.samplesAfter) / kRate)));
    }
    return best;
}

Clock::time_point MonitorRecording::timeOf(double sample) const {
    return start() + std::chrono::duration_cast<Clock::duration>(
                         std::chrono::duration<double>(sample / kRate));
}

}  // namespace soundserver
