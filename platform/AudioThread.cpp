#include "platform/AudioThread.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QTimer>
#include <algorithm>

#include "platform/WavClip.h"

#ifdef Q_OS_LINUX
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace kit {

void SoundEnd::report() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ended_ = true;
    }
    changed_.notify_all();
}

bool SoundEnd::waitUntil(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_until(lock, deadline, [this] { return ended_; });
}

namespace {

// The output's buffer that the sound server holds; small, so that a cut or the end comes
// soon after the sound, large enough that a busy machine does not starve it.
constexpr qint64 kBufferUs = 80'000;
// Silence after the clip beyond the output's buffer: once the last of it has gone to the
// server, every sample of the clip has been played.
constexpr qint64 kTailMarginUs = 30'000;
// How often the output is topped up.
constexpr int kFeedMs = 10;
// An output that takes nothing for this long has lost its server.
constexpr qint64 kStalledMs = 300;
// A sound that cannot be fed to its end is stopped this long after it should end.
constexpr int kEndGuardMs = 1000;

// Sound has to keep flowing on a busy machine: the audio thread asks for real-time
// scheduling where the system grants it, else for a raised priority, else runs as any
// thread. Threads it starts (the sound server client's) inherit what it got.
void raiseThisThreadsPriority() {
#ifdef Q_OS_LINUX
    sched_param param{};
    param.sched_priority = sched_get_priority_min(SCHED_RR);
    if (pthread_setschedparam(pthread_self(), SCHED_RR, &param) != 0)
        setpriority(PRIO_PROCESS, pid_t(syscall(SYS_gettid)), -10);
#endif
}

}  // namespace

// Lives on the audio thread: every call below runs there.
class AudioThread::Output : public QObject {
public:
    Output() {
        feeder_->setTimerType(Qt::PreciseTimer);
        feeder_->setInterval(kFeedMs);
        connect(feeder_, &QTimer::timeout, this, [this] { feed(); });
    }
    ~Output() override {
        finish();
        if (ready_.sink) ready_.sink->stop();
    }

    void play(const std::shared_ptr<const WavClip>& clip, const std::shared_ptr<SoundEnd>& end) {
        finish();
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        const Opened output =
            device.isNull() || clip->pcm.isEmpty() ? Opened{} : take(device, clip->format);
        if (!output.sink) {
            end->report();
            return;
        }
        const QAudioFormat& format = clip->format;
        const qint64 buffered =
            std::max<qint64>(output.sink->bufferSize(), format.bytesForDuration(kBufferUs));
        const qint64 tail = buffered + format.bytesForDuration(kTailMarginUs);
        playing_.output = output;
        playing_.clip = clip;
        playing_.total = clip->pcm.size() + tail - tail % format.bytesPerFrame();
        playing_.end = end;
        playing_.sinceWritten.start();
        const double tailSeconds = double(tail) / format.bytesForDuration(1'000'000);
        QTimer::singleShot(int((clip->seconds() + tailSeconds) * 1000) + kEndGuardMs, output.sink,
                           [this, sink = output.sink] {
                               if (playing_.output.sink == sink) finish();
                           });
        feed();
        if (playing_.output.sink) feeder_->start();
        // The next sound most likely comes in the same format.
        QTimer::singleShot(0, this, [this, format] { prepare(format); });
    }

    // Stops the sound playing, if any, and reports its end.
    void finish() {
        feeder_->stop();
        Playing p = std::exchange(playing_, Playing{});
        if (!p.output.sink) return;
        discard(p.output.sink);
        p.end->report();
    }

    // Opens an output for the next sound ahead of it, so that the sound does not wait for
    // the server to set up a stream. Until something is written it waits, silent.
    void prepare(const QAudioFormat& format) {
        if (ready_.sink && ready_.sink->format() == format) return;
        if (ready_.sink) discard(std::exchange(ready_, Opened{}).sink);
        readyOn_ = QMediaDevices::defaultAudioOutput();
        if (!readyOn_.isNull()) ready_ = open(readyOn_, format);
    }

private:
    struct Opened {
        QAudioSink* sink = nullptr;
        QIODevice* io = nullptr;
    };

    // Pushed, not pulled: the output then holds nothing beyond the server's buffer, so the
    // moment the last byte goes out tells how much of the sound is left to play.
    Opened open(const QAudioDevice& device, const QAudioFormat& format) {
        auto* sink = new QAudioSink(device, format, this);
        sink->setBufferSize(format.bytesForDuration(kBufferUs));
        QIODevice* io = sink->start();
        if (!io || sink->error() != QAudio::NoError || sink->state() == QAudio::StoppedState) {
            discard(sink);
            return {};
        }
        connect(sink, &QAudioSink::stateChanged, this, [this, sink](QAudio::State state) {
            if (state != QAudio::StoppedState || sink->error() == QAudio::NoError) return;
            if (playing_.output.sink == sink) finish();
            if (ready_.sink == sink) discard(std::exchange(ready_, Opened{}).sink);
        });
        return {sink, io};
    }

    // The output opened ahead, if it still fits; else a new one.
    Opened take(const QAudioDevice& device, const QAudioFormat& format) {
        const Opened ready = std::exchange(ready_, Opened{});
        if (ready.sink && ready.sink->format() == format && readyOn_ == device &&
            ready.sink->state() != QAudio::StoppedState)
            return ready;
        if (ready.sink) discard(ready.sink);
        return open(device, format);
    }

    void discard(QAudioSink* sink) {
        sink->disconnect(this);
        sink->stop();
        // Later: this may run inside the sink's own signal, and the server's callbacks for
        // it may still be on their way.
        sink->deleteLater();
    }

    // Writes as much of the clip, then of the silence after it, as the server has room for;
    // the sound has ended once all of it has gone.
    void feed() {
        Playing& p = playing_;
        if (!p.output.sink) return;
        const QByteArray& pcm = p.clip->pcm;
        for (;;) {
            const qint64 room = std::min<qint64>(p.output.sink->bytesFree(), p.total - p.written);
            if (room <= 0) break;
            qint64 n = 0;
            if (p.written < pcm.size()) {
                n = p.output.io->write(pcm.constData() + p.written,
                                       std::min(room, pcm.size() - p.written));
            } else {
                n = p.output.io->write(silence(room, p.clip->format), room);
            }
            if (n <= 0) break;
            p.written += n;
            p.sinceWritten.start();
        }
        // A server that went away shows as an output in error, or only as one that takes
        // nothing.
        const QAudio::Error error = p.output.sink->error();
        const bool failed = (error != QAudio::NoError && error != QAudio::UnderrunError) ||
                            p.sinceWritten.hasExpired(kStalledMs);
        if (p.written >= p.total || failed) finish();
    }

    // `bytes` of silence in `format`.
    const char* silence(qint64 bytes, const QAudioFormat& format) {
        const char zero = format.sampleFormat() == QAudioFormat::UInt8 ? char(0x80) : char(0);
        if (silence_.size() < bytes || silence_.front() != zero) silence_ = QByteArray(bytes, zero);
        return silence_.constData();
    }

    struct Playing {
        Opened output;
        std::shared_ptr<const WavClip> clip;
        qint64 written = 0;
        qint64 total = 0;  // the clip and the silence after it
        std::shared_ptr<SoundEnd> end;
        QElapsedTimer sinceWritten;
    };
    Playing playing_;
    Opened ready_;
    QAudioDevice readyOn_;
    QTimer* feeder_ = new QTimer(this);  // a child, so it moves to the audio thread too
    QByteArray silence_;
};

AudioThread::AudioThread() : output_(new Output) {
    thread_.setObjectName(QStringLiteral("audio"));
    output_->moveToThread(&thread_);
    thread_.start();
    // Reaching the sound server and opening the first output take a while: do it now, in
    // the format of the program's sounds, rather than on the first sound.
    QAudioFormat usual;
    usual.setSampleRate(22050);
    usual.setChannelCount(1);
    usual.setSampleFormat(QAudioFormat::Int16);
    QMetaObject::invokeMethod(output_, [o = output_, usual] {
        raiseThisThreadsPriority();
        o->prepare(usual);
    });
}

AudioThread::~AudioThread() {
    QMetaObject::invokeMethod(
        output_, [o = output_] { delete o; }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
}

std::shared_ptr<SoundEnd> AudioThread::play(std::shared_ptr<const WavClip> clip) {
    auto end = std::make_shared<SoundEnd>();
    QMetaObject::invokeMethod(output_,
                              [o = output_, clip = std::move(clip), end] { o->play(clip, end); });
    return end;
}

void AudioThread::stop() {
    QMetaObject::invokeMethod(output_, [o = output_] { o->finish(); });
}

}  // namespace kit
