#include "platform/AudioThread.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <QTimer>
#include <algorithm>
#include <cstring>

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
// Silence after the clip beyond the output's buffer: when the output has taken the last
// of it, every sample of the clip has been played.
constexpr qint64 kTailMarginUs = 30'000;
// A sound whose end the output never reports is stopped this long after it should end.
constexpr int kEndGuardMs = 1000;

// A clip followed by silence, read once by the audio output.
class ClipWithTail : public QIODevice {
public:
    ClipWithTail(std::shared_ptr<const WavClip> clip, qint64 tailBytes, QObject* parent)
        : QIODevice(parent), clip_(std::move(clip)), tail_(tailBytes) {
        silence_ = clip_->format.sampleFormat() == QAudioFormat::UInt8 ? char(0x80) : char(0);
    }
    // The output's real buffer is known only once it runs; the tail is never shorter than
    // what was already read of it.
    void setTail(qint64 bytes) {
        const qint64 frame = clip_->format.bytesPerFrame();
        tail_ = std::max(bytes - bytes % frame, pos_ - clip_->pcm.size());
    }
    bool exhausted() const { return pos_ >= total(); }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return total() - pos_ + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        const qint64 n = std::min(maxSize, total() - pos_);
        const qint64 fromClip = std::clamp<qint64>(clip_->pcm.size() - pos_, 0, n);
        if (fromClip > 0) std::memcpy(data, clip_->pcm.constData() + pos_, size_t(fromClip));
        if (n > fromClip) std::memset(data + fromClip, silence_, size_t(n - fromClip));
        pos_ += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    qint64 total() const { return clip_->pcm.size() + tail_; }
    std::shared_ptr<const WavClip> clip_;
    qint64 tail_ = 0;
    qint64 pos_ = 0;
    char silence_ = 0;
};

}  // namespace

// Lives on the audio thread: every call below runs there.
class AudioThread::Output : public QObject {
public:
    void play(const std::shared_ptr<const WavClip>& clip, const std::shared_ptr<SoundEnd>& end) {
        finish();
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull() || clip->pcm.isEmpty()) {
            end->report();
            return;
        }
        const QAudioFormat& format = clip->format;
        auto* sink = new QAudioSink(device, format, this);
        auto* source = new ClipWithTail(clip, format.bytesForDuration(4 * kBufferUs), sink);
        sink->setBufferSize(format.bytesForDuration(kBufferUs));
        playing_ = {sink, source, end};
        connect(sink, &QAudioSink::stateChanged, this,
                [this, sink](QAudio::State state) { changed(sink, state); });
        source->open(QIODevice::ReadOnly);
        sink->start(source);
        if (playing_.sink != sink) return;  // ended while starting
        if (sink->error() == QAudio::OpenError || sink->state() == QAudio::StoppedState) {
            finish();
            return;
        }
        source->setTail(sink->bufferSize() + format.bytesForDuration(kTailMarginUs));
        const double tailSeconds = double(sink->bufferSize()) / format.bytesForDuration(1'000'000);
        QTimer::singleShot(int((clip->seconds() + tailSeconds) * 1000) + kEndGuardMs, sink,
                           [this, sink] {
                               if (playing_.sink == sink) finish();
                           });
    }

    // Stops the sound playing, if any, and reports its end.
    void finish() {
        Playing p = std::exchange(playing_, Playing{});
        if (!p.sink) return;
        p.sink->disconnect(this);
        p.sink->stop();
        p.sink->deleteLater();  // may be inside its own signal
        p.end->report();
    }

private:
    void changed(QAudioSink* sink, QAudio::State state) {
        if (playing_.sink != sink) return;
        const bool drained = state == QAudio::IdleState && playing_.source->exhausted();
        const bool failed = state == QAudio::StoppedState && sink->error() != QAudio::NoError;
        if (drained || failed) finish();
    }

    struct Playing {
        QAudioSink* sink = nullptr;
        ClipWithTail* source = nullptr;
        std::shared_ptr<SoundEnd> end;
    };
    Playing playing_;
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
