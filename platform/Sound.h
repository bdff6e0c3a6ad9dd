#pragma once
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace kit {

// Plays WAV files by path, one sound at a time: a new sound cuts the one playing.
// Synchronous play holds the program until the sound has ended; asynchronous play returns
// at once. A missing file, or a machine without an audio device, plays nothing and goes on.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString& path, bool synchronous) = 0;
    virtual void stop() = 0;
    // Reads every WAV file of `folder` ahead of its first play.
    virtual void preload(const QString& folder) { (void)folder; }
};

SoundPlayer& soundPlayer();
// Installs a player (tests install a RecordingSoundPlayer); returns the old one.
std::unique_ptr<SoundPlayer> setSoundPlayer(std::unique_ptr<SoundPlayer> player);

// Length in seconds of a PCM WAV file from its header; 0 when it cannot be read or its
// header is refused (isPlayable).
double wavDuration(const QString& path);

// However long a sound, a synchronous one holds the program no longer than this.
constexpr double kLongestHoldSeconds = 10.0;

// Holds the program (without processing events) for `seconds` of program time, at most
// kLongestHoldSeconds.
void holdFor(double seconds);

// Plays from memory on an audio thread of its own, so a held program thread never
// delays or cuts a sound. A synchronous sound holds the program, handling no event, until
// the audio thread reports its end: at least the file's length, at most a second more
// (with no audio device, the file's length), and never over kLongestHoldSeconds. Under a
// test time scale the hold is the file's length in program time.
class QtSoundPlayer : public SoundPlayer {
public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;
    void play(const QString& path, bool synchronous) override;
    void stop() override;
    void preload(const QString& folder) override;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

// Records what was played; optionally holds for synchronous sounds like the real one.
class RecordingSoundPlayer : public SoundPlayer {
public:
    struct Played {
        QString file;  // file name without folder
        bool synchronous;
    };
    void play(const QString& path, bool synchronous) override;
    void stop() override {}

    std::vector<Played> played;
    bool holdSynchronous = false;
    QStringList files() const;
    void clear() { played.clear(); }
};

}  // namespace kit
