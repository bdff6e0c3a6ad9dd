#pragma once
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace kit {

// However long a sound, a synchronous one holds the program no longer than this, and no
// more of a file than this plays (or is held in memory).
constexpr double kLongestHoldSeconds = 10.0;

// Plays WAV files by path, one sound at a time: a new sound cuts the one playing.
// Synchronous play holds the program until the sound has ended; asynchronous play returns
// at once. A missing file, or a machine without an audio device, plays nothing and goes on.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString& path, bool synchronous) = 0;
    // Plays as play() does, but a synchronous sound holds the program no longer than
    // `mostHoldSeconds` (0: not at all), so that several sounds can share one hold.
    // Returns the seconds of program time it held.
    virtual double playWithin(const QString& path, bool synchronous, double mostHoldSeconds);
    virtual void stop() = 0;
    // Reads these files ahead of their first play.
    virtual void preload(const QStringList& paths) { (void)paths; }
};

SoundPlayer& soundPlayer();
// Installs a player (tests install a RecordingSoundPlayer); returns the old one.
std::unique_ptr<SoundPlayer> setSoundPlayer(std::unique_ptr<SoundPlayer> player);

// Length in seconds of a PCM WAV file from its header; 0 when it cannot be read or its
// header is refused (isPlayable).
double wavDuration(const QString& path);

// Holds the program (without processing events) for `seconds` of program time, at most
// kLongestHoldSeconds.
void holdFor(double seconds);

// Plays from memory on an audio thread of its own, so a held program thread never
// delays or cuts a sound. A synchronous sound holds the program, handling no event, until
// the audio thread reports its end: at least the file's length, at most a second more
// (with no audio device, the file's length), and never over its bound. Under a test time
// scale the hold is the file's length in program time.
//
// A file is read once, its first kLongestHoldSeconds at most. A file that cannot be played
// is named on the error output, with the reason, the first time it is read.
class QtSoundPlayer : public SoundPlayer {
public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;
    void play(const QString& path, bool synchronous) override;
    double playWithin(const QString& path, bool synchronous, double mostHoldSeconds) override;
    void stop() override;
    void preload(const QStringList& paths) override;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

// Records what was played and how long each sound would hold the program (its file's
// length within its bound); optionally holds for that long, like the real one.
class RecordingSoundPlayer : public SoundPlayer {
public:
    struct Played {
        QString file;  // file name without folder
        bool synchronous;
        double held = 0;  // seconds of program time
    };
    void play(const QString& path, bool synchronous) override;
    double playWithin(const QString& path, bool synchronous, double mostHoldSeconds) override;
    void stop() override {}
    void preload(const QStringList& paths) override { preloaded << paths; }

    std::vector<Played> played;
    QStringList preloaded;
    bool holdSynchronous = false;
    QStringList files() const;
    void clear() { played.clear(); }

private:
    double bound_ = kLongestHoldSeconds;  // of the play under way
};

}  // namespace kit
