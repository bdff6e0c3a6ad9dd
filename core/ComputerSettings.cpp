/*
 * Keeps the computer players' settings in G and carries them to and from a text file. Both
 * directions pass through ComputerSettingsRecord, whose slot order is the line order of the file,
 * so loading and saving must use the same slot numbers. Loading clamps the values before
 * returning; saving writes them as they stand.
 */
#include "core/ComputerSettings.h"

#include <QFileInfo>
#include <algorithm>

#include "core/GameState.h"
#include "core/SettingsFormat.h"
#include "platform/Files.h"
#include "platform/NumberText.h"

namespace {

constexpr int kSlots = 21;
constexpr int kFirstHitAreaSlot = 11;  // slot 10 + skill
// Indexed by skill, with entry 0 unused. A larger area scatters the darts more, so skill 1 has 150
// and skill 9 has 25.
constexpr std::int16_t kDefaultHitArea[10] = {0, 150, 134, 118, 104, 88, 72, 56, 40, 25};

QString settingsFile() {
    return kit::ProgramFolder::file(QStringLiteral("\\game\\computer.txt"));
}

std::int16_t slotInt(int slot) {
    return kit::toInt16(G.ComputerSettingsRecord[slot].toNumber());
}

// Runs after the record has been copied, so a hit area left at 0 by a short file becomes 25.
void keepInRanges() {
    for (int skill = 1; skill <= 9; ++skill)
        G.CompHitArea[skill] = std::clamp(G.CompHitArea[skill], kMinHitArea, kMaxHitArea);
    G.CompShotDelay = std::clamp(G.CompShotDelay, kMinShotDelay, kMaxShotDelay);
    G.CompDynamicRange = std::clamp(G.CompDynamicRange, kMinDynamicRange, kMaxDynamicRange);
}

}  // namespace

void SetComputerDefaults() {
    G.CompShotDelay = 1;
    G.CompShowHitMap = true;
    G.CompLogBull = true;
    G.CompDynamicArea = false;
    G.CompDynamicRange = 26;
    for (int skill = 1; skill <= 9; ++skill) G.CompHitArea[skill] = kDefaultHitArea[skill];
}

void SaveComputerSettings() {
    auto& rec = G.ComputerSettingsRecord;
    // Zeroing every slot first gives the reserved ones their 0, whatever an earlier load left
    // there.
    for (int i = 0; i < kSlots; ++i) rec[i] = Value(0);
    rec[0] = Value(G.CompShowHitMap);
    rec[1] = Value(G.CompLogBull);
    rec[2] = Value(int(G.CompShotDelay));
    rec[3] = Value(G.CompDynamicArea);
    rec[4] = Value(int(G.CompDynamicRange));
    for (int skill = 1; skill <= 9; ++skill)
        rec[kFirstHitAreaSlot - 1 + skill] = Value(int(G.CompHitArea[skill]));

    kit::TextFileWriter out;
    for (int i = 0; i < kSlots; ++i) out.printLine(SettingsText(rec[i]));
    out.commit(settingsFile());
}

void LoadComputerSettings() {
    const QString path = settingsFile();
    if (!QFileInfo::exists(path)) {
        SetComputerDefaults();
        SaveComputerSettings();
        return;
    }
    // A short or unreadable file stops the reading; the slots not read keep what the
    // record held (empty at start-up, so False and 0). The file is left as it is.
    kit::SequentialReader in = kit::SequentialReader::open(path);
    for (int i = 0; i < kSlots; ++i) {
        Value v;
        if (!ReadOpenValue(in, &v)) break;
        G.ComputerSettingsRecord[i] = v;
    }
    // Runs even when the reading stopped early, so the settings then mix new slots with old ones.
    G.CompShowHitMap = G.ComputerSettingsRecord[0].toBool();
    G.CompLogBull = G.ComputerSettingsRecord[1].toBool();
    G.CompDynamicArea = G.ComputerSettingsRecord[3].toBool();
    G.CompShotDelay = slotInt(2);
    G.CompDynamicRange = slotInt(4);
    for (int skill = 1; skill <= 9; ++skill)
        G.CompHitArea[skill] = slotInt(kFirstHitAreaSlot - 1 + skill);
    keepInRanges();
}
