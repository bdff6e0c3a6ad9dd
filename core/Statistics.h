#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

// Statistics recording: the running game's figures in GameStats, merged at the game's end
// into each listed player's file of the season,
// "\stats\<season>\<player>.sta": 11 rows (game rows 0..10) of 21 numbers (slots 0..20;
// 0..15 running totals, 16..20 running maxima), each number with its sign blank and
// trailing blank, each row ending CR CR LF. A new file is 726 bytes of zeros.

constexpr int kStatRows = 11;
constexpr int kStatSlots = 21;
constexpr int kFirstMaxSlot = 16;
using StatsTable = std::array<std::array<double, kStatSlots>, kStatRows>;

// add true: GameStats(player, GameIndex, stat) += value; false: a running maximum.
void AddStat(std::int16_t player, std::int16_t stat, std::int16_t value, bool add);

// Merges row GameIndex of GameStats of player p (1..8) into his file of the season
// StatsSeason, creating the season folder and the file when missing. Players not on the
// roster get no file. A file that cannot be read as a statistics file is left as it is
// and reported through the notice below; so is one that cannot be written.
void SavePlayerStats(std::int16_t player);

// True when the name is one of the roster's names, letter for letter.
bool IsListedPlayer(const QString& name);

// Writes a statistics file of zeros at `path` (false when it cannot be written).
bool CreateStatsFile(const QString& path);

// A player name as it appears in a file name: characters a file name cannot hold, or that
// would lead out of the folder (\ / : * ? " < > |, control characters, '%' itself and a
// leading '.'), are written %XX (two hex digits). The encoding is reversible.
QString EncodeStatsName(const QString& playerName);
QString DecodeStatsName(const QString& encoded);
// True when a player of this name can have a statistics file: its file name, the encoded
// name and ".sta", and the temporary file it is written through (".XXXXXX" more) stay
// within the 255 bytes a file name may have. Names are refused where they are entered
// when this is false; such a name already on the roster is kept, and its figures are not.
bool StatsNameFits(const QString& playerName);
// The problem told to the notice below for a player whose name fails StatsNameFits.
extern const char* const kStatsNameTooLong;
// The statistics file of a player in a season folder, e.g. StatsFile("Bob", "2026_2027");
// an empty season names the archive, the files lying directly in "\stats\".
QString StatsFile(const QString& playerName, const QString& season);

// The statistics file's text and its reader. ReadStatsFile is false (and says why in
// `problem`) for a file that is missing, short, larger than 64 KB, or has text where a
// number belongs.
QByteArray StatsFileBytes(const StatsTable& table);
bool ReadStatsFile(const QString& path, StatsTable* table, QString* problem = nullptr);

// Told when a player's statistics could not be saved (a damaged file, a folder or file
// that cannot be written). The shell shows it; without a handler it goes to the log.
using StatsNotice = std::function<void(const QString& path, const QString& problem)>;
void setStatsNotice(StatsNotice notice);

// The season folder name: the year when seasons start in January, else the season's two
// years joined by "_" (2025_2026).
QString SeasonFolder(int startMonth, int year, int month);
// The season of today, from StatSettings(0) and today's date; the start-up stores it in
// StatsSeason.
QString WorkOutStatsSeason();
// "Jan", "Feb", "Mar", "Apr", "May", "June", "July", "Aug", "Sep", "Oct", "Nov", "Dec"
// for 1..12; empty otherwise.
QString SeasonMonthName(int month);
