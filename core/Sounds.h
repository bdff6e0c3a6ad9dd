#pragma once
#include <QString>
#include <QStringList>
#include <vector>

// One file of a named sound effect and how it plays: synchronously (the program waits
// for its end) or asynchronously.
struct SoundFile {
    const char* file;  // under the program folder, written with backslashes
    bool synchronous;
};

struct SoundEffect {
    const char* name;
    std::vector<SoundFile> files;
    int switchSlot;  // SoundEnabled slot, -1 when the sound cannot be switched off
};

// Every named sound, in lookup order. "Bull" is listed asynchronous: it plays
// synchronously on the third dart of a turn.
const std::vector<SoundEffect>& SoundEffectTable();
// The names that can be switched off, by SoundEnabled slot 0..10.
const QStringList& SwitchableSounds();
constexpr const char* kSoundSettingsFile = "\\game\\sound.txt";

// Plays the named sound unless it is switched off; an unknown name or a missing file
// plays nothing. However many files the sound plays, it holds the program for
// kit::kLongestHoldSeconds at most.
void PlaySoundEffect(const QString& name);
bool IsSoundMuted(const QString& name);
// Reads the files of every named sound into memory, so that no sound waits on the disk;
// nothing else of the sounds folder is read.
void LoadSoundFiles();

// SoundEnabled slots 0..10 from and to the sound settings file. A missing or short file
// leaves the slots it does not reach as they were.
void LoadSoundSettings();
void SaveSoundSettings();
