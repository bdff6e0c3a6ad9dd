/*
 * Plays named sound effects, each a short sequence of files, and keeps the switches that mute some
 * of them. A request passes the mute test first, then the table is searched by name and the files
 * found are handed to the player in order. The switches live in G.SoundEnabled, whose slots follow
 * the order of SwitchableSounds; loading and saving use that same order, one number a slot.
 */
#include "core/Sounds.h"

#include <algorithm>

#include "core/GameState.h"
#include "core/SettingsFormat.h"
#include "platform/Files.h"
#include "platform/NumberText.h"
#include "platform/Sound.h"

namespace {
// Short forms for the flag beside each file in the table, read as synchronous when the effect is
// played: S holds the program for the file, A lets it run on.
constexpr bool S = true;
constexpr bool A = false;
}  // namespace

const std::vector<SoundEffect>& SoundEffectTable() {
    // The last number of a row is the name's position in SwitchableSounds, or -1 for a sound that
    // has no switch: "Social" is 4 in both places. The mute test goes by the list and not by this
    // number, so a change to one needs the same change in the other.
    static const std::vector<SoundEffect> table = {
        {"Bull", {{"\\sounds\\woohoo.wav", A}}, 2},
        {"HatTrick", {{"\\sounds\\gobble2.wav", A}}, -1},
        {"UnderTwenty", {{"\\sounds\\KlimbyHaHa.wav", A}}, 5},
        {"One", {{"\\sounds\\hardfart.wav", S}}, 3},
        {"Bust", {{"\\sounds\\bustbuzzer.wav", S}, {"\\sounds\\doh.wav", A}}, -1},
        {"FrozenOut", {{"\\sounds\\bustbuzzer.wav", S}, {"\\sounds\\Bonehead.wav", A}}, -1},
        {"Gotcha", {{"\\sounds\\bomb.wav", A}}, -1},
        {"OneHit", {{"\\sounds\\hit.wav", S}}, -1},
        {"TwoHits", {{"\\sounds\\hit.wav", S}, {"\\sounds\\hit.wav", S}}, -1},
        {"ThreeHits",
         {{"\\sounds\\hit.wav", S}, {"\\sounds\\hit.wav", S}, {"\\sounds\\hit.wav", S}},
         -1},
        {"GameOver", {{"\\sounds\\glimmo.wav", A}}, 1},
        {"Thud", {{"\\sounds\\metalclang.wav", A}}, -1},
        {"Thud2", {{"\\sounds\\metalclang2.wav", S}}, -1},
        {"PanelStuck", {{"\\sounds\\siren.wav", A}}, -1},
        {"Eliminate", {{"\\sounds\\Goodbye To You.wav", A}}, 7},
        {"Crash", {{"\\sounds\\PlaneCrash.wav", A}}, -1},
        {"Ready", {{"\\sounds\\spaceship.wav", A}}, 0},
        {"OneUO", {{"\\sounds\\nice_effect.wav", A}}, -1},
        {"BatHit", {{"\\sounds\\bat_hit.wav", A}}, -1},
        {"UnderTen", {{"\\sounds\\You Stink.wav", A}}, 6},
        {"Tie", {{"\\sounds\\Bonehead.wav", A}}, -1},
        {"Missed", {{"\\sounds\\doh.wav", A}}, -1},
        {"GunShot", {{"\\sounds\\gun1.wav", A}}, -1},
        {"Nice Shooting", {{"\\sounds\\Nice Shootin Vimp.wav", A}}, 10},
        {"Social", {{"\\sounds\\Social.wav", A}}, 4},
        {"Touchdown", {{"\\sounds\\crowd-cheer.wav", A}}, -1},
        {"Cheer", {{"\\sounds\\crowd-cheer2.wav", A}}, -1},
        {"Whistle", {{"\\sounds\\whistleblow.wav", S}, {"\\sounds\\whistleblow.wav", A}}, -1},
        {"Groan", {{"\\sounds\\crowd-groan.wav", A}}, -1},
        {"Groan2", {{"\\sounds\\crowd_groan2.wav", A}}, -1},
        {"Boo", {{"\\sounds\\crowd-boo.wav", A}}, 8},
        {"Safety",
         {{"\\sounds\\whistleblow.wav", S},
          {"\\sounds\\whistleblow.wav", S},
          {"\\sounds\\whistleblow.wav", A}},
         -1},
        {"Kick", {{"\\sounds\\FOOTBALLKICK.wav", A}}, -1},
        {"Tackle", {{"\\sounds\\Football Tackle.wav", S}}, -1},
        {"Fumble", {{"\\sounds\\Tackle3.wav", A}}, -1},
        {"DefenseD", {{"\\sounds\\Defense.wav", S}}, -1},
        {"Freezing", {{"\\sounds\\Freeze.wav", A}}, -1},
        {"Coin", {{"\\sounds\\Coin.wav", A}}, -1},
        {"PostHit", {{"\\sounds\\PostHit.wav", A}}, -1},
        {"DartFall", {{"\\sounds\\DartFall.wav", A}}, -1},
        {"GunDroop", {{"\\sounds\\GunDroop.wav", A}}, -1},
        {"PogleLaugh", {{"\\sounds\\VarnoPogle_Laugh.wav", A}}, 9},
        {"Shotgun", {{"\\sounds\\shotgun_reload.wav", A}}, -1},
        {"Snort", {{"\\sounds\\snort1.wav", A}}, -1},
        {"Ton80", {{"\\sounds\\ton80.wav", A}}, -1},
    };
    return table;
}

const QStringList& SwitchableSounds() {
    // The position here is the slot in G.SoundEnabled and the line in the settings file. Moving a
    // name would give it another sound's saved switch, and a twelfth name would need the 0..10
    // loops below extended.
    static const QStringList names = {
        QStringLiteral("Ready"),      QStringLiteral("GameOver"),     QStringLiteral("Bull"),
        QStringLiteral("One"),        QStringLiteral("Social"),       QStringLiteral("UnderTwenty"),
        QStringLiteral("UnderTen"),   QStringLiteral("Eliminate"),    QStringLiteral("Boo"),
        QStringLiteral("PogleLaugh"), QStringLiteral("Nice Shooting")};
    return names;
}

bool IsSoundMuted(const QString& name) {
    const int slot = int(SwitchableSounds().indexOf(name));
    // A name outside the list has slot -1 and is never muted; the slot test must come first, so
    // that -1 is not used as an index.
    return slot >= 0 && G.SoundEnabled[slot] == 0;
}

void PlaySoundEffect(const QString& name) {
    if (IsSoundMuted(name)) return;
    // A name that is not in the table runs through the loop and plays nothing.
    for (const SoundEffect& effect : SoundEffectTable()) {
        if (name != QLatin1String(effect.name)) continue;
        const bool bull = name == QLatin1String("Bull");
        // The effect's files share one hold: three plays of a long file hold the program
        // no longer than one does.
        double holdLeft = kit::kLongestHoldSeconds;
        for (const SoundFile& f : effect.files) {
            const QString path = kit::ProgramFolder::file(QString::fromLatin1(f.file));
            // A missing file is skipped by itself; the effect's other files still play.
            if (!kit::fileExists(path)) continue;
            // "Bull" ignores the flag in its row: it holds the program only when DartNumber is 3,
            // and runs on after the earlier darts.
            const bool sync = bull ? G.DartNumber == 3 : f.synchronous;
            // Each play takes the time it reports off what is left for the next: after a first
            // file that held for 2 seconds, the second may hold for 2 seconds less than the limit.
            // The max keeps a play that overran from passing on a negative allowance.
            holdLeft -= kit::soundPlayer().playWithin(path, sync, std::max(0.0, holdLeft));
        }
        return;
    }
}

void LoadSoundFiles() {
    QStringList paths;
    // Muted effects are included, so a sound switched on later has been preloaded too.
    for (const SoundEffect& effect : SoundEffectTable())
        for (const SoundFile& f : effect.files)
            paths << kit::ProgramFolder::file(QString::fromLatin1(f.file));
    // Effects share files: hit.wav is listed six times over three effects but is handed to the
    // player once.
    paths.removeDuplicates();
    kit::soundPlayer().preload(paths);
}

void LoadSoundSettings() {
    kit::SequentialReader in = kit::SequentialReader::open(
        kit::ProgramFolder::file(QString::fromLatin1(kSoundSettingsFile)));
    for (int slot = 0; slot <= 10; ++slot) {
        double value = 0;
        // Values go straight into G, so a file that ends early sets only the slots it reached:
        // with four numbers, slots 0..3 change and 4..10 keep what they held.
        if (!in.readNumber(&value)) return;
        G.SoundEnabled[slot] = kit::toInt16(value);
    }
}

void SaveSoundSettings() {
    kit::TextFileWriter out;
    for (int slot = 0; slot <= 10; ++slot) out.printLine(SettingsNumber(G.SoundEnabled[slot]));
    out.commit(kit::ProgramFolder::file(QString::fromLatin1(kSoundSettingsFile)));
}
