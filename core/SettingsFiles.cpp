/*
 * Moves settings between text files under the program folder and the shared state G. The loaders
 * that take a whole list read it into a local array first and assign it to G only once every value
 * has arrived; the savers write the slots back in the same order, since a value is known only by
 * its line. Files that must exist end the program when they fail, while the delay and the debug
 * flag simply leave G alone.
 */
#include "core/SettingsFiles.h"

#include <QFileInfo>
#include <cmath>

#include "core/GameState.h"
#include "core/SettingsFormat.h"
#include "platform/Files.h"
#include "platform/NumberText.h"

namespace {

// These are counts, not last indexes: the loops run over 0..10 and 0..9.
constexpr int kDefaultsSlots = 11;
constexpr int kStatSettingsSlots = 10;

QString statSettingsFile() {
    return kit::ProgramFolder::file(QStringLiteral("\\game\\statset.txt"));
}
QString delayFile() {
    return kit::ProgramFolder::file(QStringLiteral("\\game\\time.txt"));
}

// Reads `count` open values into out[0..count-1]; false when the file ends first.
template <class Array>
bool readValues(kit::SequentialReader& in, Array& out, int count) {
    for (int i = 0; i < count; ++i) {
        Value v;
        // Slots before the failing one have already been overwritten in out.
        if (!ReadOpenValue(in, &v)) return false;
        out[i] = v;
    }
    return true;
}

}  // namespace

QString GameDefaultsFile(std::int16_t game) {
    static const char* const names[] = {"01Games", "Cricket", "Hunter",  "Football",
                                        "UO",      "Bermuda", "Practice"};
    // The array has seven names, so any other number would index outside it; qFatal ends the
    // program first.
    if (game < 0 || game > 6) qFatal("no defaults file for game %d", int(game));
    return kit::ProgramFolder::file(
        QStringLiteral("\\Defaults\\%1.dat").arg(QLatin1String(names[game])));
}

void LoadGameDefaults(std::int16_t game) {
    const QString path = GameDefaultsFile(game);
    kit::SequentialReader in = kit::SequentialReader::open(path);
    if (!in.ok())
        kit::fatalFileError(
            path, QStringLiteral("The game's defaults file is missing or cannot be read."));
    // Read into a copy so that a short file leaves nothing half-loaded behind.
    Arr<Value, 10> values;
    if (!readValues(in, values, kDefaultsSlots))
        kit::fatalFileError(
            path, QStringLiteral("The game's defaults file holds fewer than eleven values."));
    G.GameDefaults = values;
}

// The number picks only the file. The values are whatever GameDefaults holds now, so it must
// already hold this game's set-up, or another game's would be stored under its name.
void SaveGameDefaults(std::int16_t game) {
    kit::TextFileWriter out;
    for (int i = 0; i < kDefaultsSlots; ++i) out.printLine(SettingsText(G.GameDefaults[i]));
    out.commit(GameDefaultsFile(game));
}

void LoadRemoveDartsDelay() {
    kit::SequentialReader in = kit::SequentialReader::open(delayFile());
    double seconds = 0;
    if (!in.ok() || !in.readNumber(&seconds)) return;
    // A number a 16-bit setting cannot hold is an error, like a word: the value stays.
    const double rounded = std::nearbyint(seconds);
    // The rounded value is tested, so 32767.4 passes as 32767, while 32767.5 rounds to the even
    // 32768 and is refused.
    if (rounded < -32768.0 || rounded > 32767.0) return;
    G.RemoveDartsDelay = kit::toInt16(seconds);
}

void SaveRemoveDartsDelay() {
    kit::TextFileWriter out;
    out.printLine(SettingsNumber(G.RemoveDartsDelay));
    out.commit(delayFile());
}

void LoadStatSettings() {
    const QString path = statSettingsFile();
    // Existence is tested apart from opening, so only a missing file gets the defaults; one that
    // exists but cannot be opened ends the program instead of being replaced by them.
    if (QFileInfo::exists(path)) {
        kit::SequentialReader in = kit::SequentialReader::open(path);
        if (!in.ok())
            kit::fatalFileError(path,
                                QStringLiteral("The statistics settings file cannot be read."));
        Arr<Value, 9> values;
        if (!readValues(in, values, kStatSettingsSlots))
            kit::fatalFileError(
                path, QStringLiteral("The statistics settings file holds fewer than ten values."));
        G.StatSettings = values;
        return;
    }
    G.StatSettings[0] = Value(5);
    G.StatSettings[1] = Value("May");
    G.StatSettings[2] = Value(true);
    G.StatSettings[3] = Value(1);
    G.StatSettings[4] = Value(QString());
    G.StatSettings[5] = Value("'01 GAMES");
    G.StatSettings[6] = Value("S0");
    G.StatSettings[7] = Value(0);
    G.StatSettings[8] = Value(0);
    G.StatSettings[9] = Value(0);
    // Written at once, so the next load finds a file and takes the reading branch.
    SaveStatSettings();
}

void SaveStatSettings() {
    kit::TextFileWriter out;
    for (int i = 0; i < kStatSettingsSlots; ++i) {
        // The three spare slots are always numbers, whatever a damaged file left in them.
        out.printLine(i >= 7 ? SettingsNumber(G.StatSettings[i].toNumber())
                             : SettingsText(G.StatSettings[i]));
    }
    out.commit(statSettingsFile());
}

void LoadDebugFlag() {
    // The flag is only ever set here; a missing file does not clear it.
    if (kit::fileExists(kit::ProgramFolder::file(QStringLiteral("\\debug.dat"))))
        G.DebugMode = true;
}
