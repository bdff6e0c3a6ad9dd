#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "core/Statistics.h"

// The columns of the two reports and how each cell is worked out from one game row of a
// player's combined figures.
struct ReportColumn {
    const char* title;
    int slot;                       // the figure, or the numerator of a ratio
    int divisor = -1;               // the ratio's divisor slot; -1: no ratio
    const char* pattern = nullptr;  // the digit pattern of a ratio (or of a formatted figure);
                                    // nullptr: the figure as a plain number
};

using StatsRow = std::array<double, kStatSlots>;

constexpr int kReportGames = 7;

// The report by game: one table per game index 0..6.
const std::vector<ReportColumn>& GameReportColumns(int game);
// The report by player: the same tables, but '01 has its own.
const std::vector<ReportColumn>& PlayerReportColumns(int game);

// A cell's text: a ratio over a divisor of exactly 0 is "-". The report by game takes the
// figures and works the ratios in single precision, the report by player in double.
enum class Precision { Single, Double };
QString CellText(const ReportColumn& column, const StatsRow& row, Precision precision);

// "'01 GAMES", "CRICKET", "HUNTER", "FOOTBALL", "UNDER / OVER", "BERMUDA", "PRACTICE".
const QStringList& GameCaptions();
// The game index of a caption; -1 for a text that is none of them.
int GameIndexOfCaption(const QString& caption);
