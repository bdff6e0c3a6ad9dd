#pragma once
#include <sys/types.h>

#include <QString>
#include <QTemporaryDir>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace soundserver {

using Clock = std::chrono::steady_clock;

// A sound server of this test process alone: a PulseAudio daemon in a folder of its own,
// with a null sink whose monitor can be recorded. It dies with the process.
class PrivateSoundServer {
public:
    PrivateSoundServer();  // starts the daemon and waits until it takes connections
    ~PrivateSoundServer();
    void kill();
    bool running() const { return pid_ > 0; }
    QString error() const { return error_; }
    QString address() const;        // for PULSE_SERVER
    QString runtimeFolder() const;  // for XDG_RUNTIME_DIR
    static constexpr const char* kSink = "tests";

private:
    QTemporaryDir dir_;
    pid_t pid_ = -1;
    QString error_;
};

// The null sink's monitor, recorded with low latency as mono 16-bit samples. Each block of
// samples is stamped when it arrives, which places every sample on the steady clock.
class MonitorRecording {
public:
    static constexpr int kRate = 48000;
    MonitorRecording();  // starts recording; waits until samples flow
    ~MonitorRecording();
    void finish();  // stops recording
    bool flowing() const { return flowing_; }

    std::vector<qint16> samples;  // complete after finish()
    Clock::time_point timeOf(double sample) const;

private:
    static constexpr std::chrono::milliseconds kSettle{100};
    struct Block {
        Clock::time_point arrived;
        std::size_t samplesAfter;  // samples recorded up to the end of this block
    };
    void read(int fd);
    Clock::time_point start() const;  // of sample 0
    pid_t pid_ = -1;
    std::thread reader_;
    mutable std::mutex mutex_;
    std::vector<qint16> buffer_;
    std::vector<Block> blocks_;
    bool flowing_ = false;
};

}  // namespace soundserver
