#include "platform/AudioThread.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>
#include <QTimer>
#include <algorithm>

#include "platform/WavClip.h"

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
// A sound that cannot be fed to its end is stopped this long after it should end.
constexpr int kEndGuardMs = 1000;

}  // namespace

// Lives on the audio thread: every call below runs there.
class AudioThread::Output : public QObject {
public:
    Output() {
        feeder_->setTimerType(Qt::PreciseTimer);
        feeder_->setInterval(kFeedMs);
        connect(feeder_, &QTimer::timeout, this, [this] { feed(); });
    }

    void play(const std::shared_ptr<const WavClip>& clip, const std::shared_ptr<SoundEnd>& end) {
        finish();
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull() || clip->pcm.isEmpty()) {
            end->report();
            return;
        }
        const QAudioFormat& format = clip->format;
        auto* sink = new QAudioSink(device, format, this);
        sink->setBufferSize(format.bytesForDuration(kBufferUs));
        connect(sink, &QAudioSink::stateChanged, this, [this, sink](QAudio::State state) {
            if (playing_.sink == sink && state == QAudio::StoppedState &&
                sink->error() != QAudio::NoError)
                finish();
        });
        // Pushed, not pulled: the output then holds nothing beyond the server's buffer, so
        // the moment the last byte goes out tells how much of the sound is left to play.
        QIODevice* io = sink->start();
        if (!io || sink->error() == QAudio::OpenError || sink->state() == QAudio::StoppedState) {
            sink->stop();
            // Later, as after a sound: the server's callbacks may still be on their way.
            sink->deleteLater();
            end->report();
            return;
        }
        const qint64 buffered =
            std::max<qint64>(sink->bufferSize(), format.bytesForDuration(kBufferUs));
        const qint64 tail = buffered + format.bytesForDuration(kTailMarginUs);
        playing_ = {sink, io, clip, 0, clip->pcm.size() + tail - tail % format.bytesPerFrame(),
                    end};
        const double tailSeconds = double(tail) / format.bytesForDuration(1'000'000);
        QTimer::singleShot(int((clip->seconds() + tailSeconds) * 1000) + kEndGuardMs, sink,
                           [this, sink] {
                               if (playing_.sink == sink) finish();
                           });
        feed();
        if (playing_.sink == sink) feeder_->start();
    }

    // Stops the sound playing, if any, and reports its end.
    void finish() {
        feeder_->stop();
        Playing p = std::exchange(playing_, Playing{});
        if (!p.sink) return;
        p.sink->disconnect(this);
        p.sink->stop();
        p.sink->deleteLater();  // may be inside its own signal
        p.end->report();
    }

private:
    // Writes as much of the clip, then of the silence after it, as the server has room for;
    // the sound has ended once all of it has gone.
    void feed() {
        Playing& p = playing_;
        if (!p.sink) return;
        const QByteArray& pcm = p.clip->pcm;
        for (;;) {
            const qint64 room = std::min<qint64>(p.sink->bytesFree(), p.total - p.written);
            if (room <= 0) break;
            qint64 n = 0;
            if (p.written < pcm.size()) {
                n = p.io->write(pcm.constData() + p.written,
                                std::min(room, pcm.size() - p.written));
            } else {
                n = p.io->write(silence(room, p.clip->format), room);
            }
            if (n <= 0) break;
            p.written += n;
        }
        if (p.written >= p.total) finish();
    }

    // `bytes` of silence in `format`.
    const char* silence(qint64 bytes, const QAudioFormat& format) {
        const char zero = format.sampleFormat() == QAudioFormat::UInt8 ? char(0x80) : char(0);
        if (silence_.size() < bytes || silence_.front() != zero) silence_ = QByteArray(bytes, zero);
        return silence_.constData();
    }

    struct Playing {
        QAudioSink* sink = nullptr;
        QIODevice* io = nullptr;
        std::shared_ptr<const WavClip> clip;
        qint64 written = 0;
        qint64 total = 0;  // the clip and the silence after it
        std::shared_ptr<SoundEnd> end;
    };
    Playing playing_;
    QTimer* feeder_ = new QTimer(this);  // a child, so it moves to the audio thread too
    QByteArray silence_;
};

AudioThread::AudioThread() : output_(new Output) {
    thread_.setObjectName(QStringLiteral("audio"));
    output_->moveToThread(&thread_);
    thread_.start();
    // Reaching the sound server and opening the first output take a while: do it now, with
    // a moment of silence, rather than on the first sound.
    auto silence = std::make_shared<WavClip>();
    silence->format.setSampleRate(22050);
    silence->format.setChannelCount(1);
    silence->format.setSampleFormat(QAudioFormat::Int16);
    silence->pcm = QByteArray(silence->format.bytesForDuration(10'000), '\0');
    play(std::move(silence));
}

AudioThread::~AudioThread() {
    QMetaObject::invokeMethod(
        output_,
        [o = output_] {
            o->finish();
            delete o;
        },
        Qt::BlockingQueuedConnection);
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
