#pragma once
#include <QThread>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace kit {

struct WavClip;

// The end of one sound, reported by the audio thread once its last sample has played
// (or at once when there is nothing to play it on).
class SoundEnd {
public:
    void report();
    // Blocks the calling thread, handling no event, until the end or the deadline;
    // true when the end came.
    bool waitUntil(std::chrono::steady_clock::time_point deadline);

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool ended_ = false;
};

// A thread of its own, with its own event loop, that owns every audio object and plays
// one clip at a time from memory: a new clip cuts the one playing. Any thread may post
// to it; nothing it does waits for the thread that posts.
class AudioThread {
public:
    AudioThread();
    ~AudioThread();
    AudioThread(const AudioThread&) = delete;
    AudioThread& operator=(const AudioThread&) = delete;

    std::shared_ptr<SoundEnd> play(std::shared_ptr<const WavClip> clip);
    void stop();

private:
    class Output;
    QThread thread_;
    Output* output_ = nullptr;
};

}  // namespace kit
