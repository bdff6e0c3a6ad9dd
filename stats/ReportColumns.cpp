/*
 * Holds the column tables of both reports and turns a column and a row of figures into a cell's
 * text. A report fetches the table for a game, takes the titles from it and passes each column to
 * CellText with that game's row. The position in a table is the grid column, and the position in
 * kByGame and in GameCaptions is the game index, so these orders must agree.
 */
#include "stats/ReportColumns.h"

#include "platform/DigitPattern.h"

namespace {

using Columns = std::vector<ReportColumn>;

// Fifteen columns are the most the grid has controls for, and both '01 tables use them all. Title
// and slot are tied together here alone, so a slot must be changed along with its title.
const Columns kX01ByGame = {
    {"Played", 0},
    {"Outs", 1},
    {"Out%", 1, 0, "#.000"},
    {"Tons", 7},
    {"Hats", 9},
    {"Ton/Game", 7, 0, "#.0"},
    {"HaHa", 11},
    {"HaHa/Gm", 11, 1, "#.00"},
    {"Under 10", 12},
    {"Freezes", 13},
    {"Busts", 5},
    {"Bust/Out", 5, 1, "#.00"},
    {"PtLf/Game", 14, 0, "#.0"},
    {"Pts/Rd", 4, 3, "##.0"},
    {"Bull/Game", 6, 0, "#.00"},
};

// Some slots go by another title than above: slot 11 is "HaHa" there and "Under 25" here, slot 1
// "Outs" there and "Won" here.
const Columns kX01ByPlayer = {
    {"Played", 0},
    {"Won", 1},
    {"Busts", 5},
    {"Bulls", 6},
    {"Tons", 7},
    {"Hi Ton", 8},
    {"Hats", 9},
    {"Under 25", 11},
    {"Under 10", 12},
    {"Freezes", 13},
    {"Pts/Rd", 4, 3, "##.0"},
    {"Pts/Dart", 4, 2, "##.0"},
    {"Bust/Win", 5, 1, "#.00"},
    {"Ton/Game", 7, 0, "#.0"},
    {"Pts Left", 14, 0, "#.0"},
};

// A slot's meaning depends on the game: slot 5 counts busts in '01, is divided by slot 3 for marks
// a round here, and holds yards in Football.
const Columns kCricket = {
    {"Played", 0},
    {"Won", 1},
    {"Mark/Rd", 5, 3, "#.0"},
    {"4 Marks", 6},
};

const Columns kHunting = {
    {"Played", 0}, {"Won", 1}, {"Kills/Rd", 5, 3, "#.0"}, {"Dbl Kills", 6}, {"Trp Kills", 7},
};

const Columns kFootball = {
    {"Played", 0}, {"Won", 1},     {"Points", 4}, {"Yards", 5},      {"Bulls", 6}, {"TD", 9},
    {"FG", 10},    {"Safety", 11}, {"PAT", 12},   {"2 Pt Conv", 13}, {"INT", 14},  {"Fumble", 15},
};

const Columns kUnderOver = {
    {"Played", 0},
    {"Won", 1},
    {"1 U/O", 7},
    {"Hi Round", 16},
};

const Columns kBermuda = {
    {"Played", 0},  {"Won", 1},    {"Crash/Gm", 5, 0, "#.0"},
    {"No Miss", 7}, {"1 Miss", 8}, {"Hi Score", 16},
};

const Columns kPractice = {
    {"Played", 0},   {"1DartOut", 16}, {"Singles", 17}, {"Bulls-Eyes", 18, -1, "0.0"},
    {"Rnd Out", 19},
};

const Columns* const kByGame[kReportGames] = {&kX01ByGame, &kCricket, &kHunting, &kFootball,
                                              &kUnderOver, &kBermuda, &kPractice};

}  // namespace

const std::vector<ReportColumn>& GameReportColumns(int game) {
    // An index out of range falls back to the '01 table, so the reference is valid for any
    // argument.
    return *kByGame[game >= 0 && game < kReportGames ? game : 0];
}

const std::vector<ReportColumn>& PlayerReportColumns(int game) {
    return game == 0 ? kX01ByPlayer : GameReportColumns(game);
}

// Three cases: a plain figure, a figure with a pattern but no divisor ("Bulls-Eyes"), and a ratio.
// For "Out%", 3 in slot 1 over 8 in slot 0 gives 0.375, which then goes through "#.000". A column
// with a divisor must have a pattern too.
QString CellText(const ReportColumn& column, const StatsRow& row, Precision precision) {
    const double figure = row[std::size_t(column.slot)];
    const bool single = precision == Precision::Single;
    if (column.divisor < 0) {
        if (!column.pattern)
            return single ? kit::plainNumberSingle(float(figure)) : kit::plainNumber(figure);
        const QString pattern = QString::fromLatin1(column.pattern);
        return single ? kit::formatDigitsSingle(float(figure), pattern)
                      : kit::formatDigits(figure, pattern);
    }
    const double divisor = row[std::size_t(column.divisor)];
    const QString pattern = QString::fromLatin1(column.pattern);
    if (single) {
        // The zero test is made on the rounded value that will divide, so a divisor that becomes 0
        // as a float also gives "-".
        const float d = float(divisor);
        if (d == 0.0f) return QStringLiteral("-");
        return kit::formatDigitsSingle(float(figure) / d, pattern);
    }
    if (divisor == 0.0) return QStringLiteral("-");
    return kit::formatDigits(figure / divisor, pattern);
}

const QStringList& GameCaptions() {
    // Built on the first call and kept for the rest of the run, so callers may hold the reference.
    static const QStringList captions = {QStringLiteral("'01 GAMES"),    QStringLiteral("CRICKET"),
                                         QStringLiteral("HUNTER"),       QStringLiteral("FOOTBALL"),
                                         QStringLiteral("UNDER / OVER"), QStringLiteral("BERMUDA"),
                                         QStringLiteral("PRACTICE")};
    return captions;
}

int GameIndexOfCaption(const QString& caption) {
    // The match is exact, capitals and spaces included.
    return int(GameCaptions().indexOf(caption));
}
