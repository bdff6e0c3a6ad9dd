// The reports' cells worked out from a game row, the pages of the report by game and the
// season boxes' captions and selection text.
#include <gtest/gtest.h>

#include "stats/ReportColumns.h"
#include "stats/ReportPaging.h"
#include "stats/SeasonBoxes.h"

namespace {

// Checks the arithmetic and text rules behind the statistics reports by feeding hand-made input to
// plain functions and comparing the result with literal text or numbers. For the cell tests, a
// column list and a StatsRow go through `cells`, which asks CellText for each column in order,
// while `titles` gives the headings of the same list, so position ties a heading to its figure.
// The paging and season tests need no row and call their functions directly. No state passes
// between tests, so they can run in any order.
QStringList cells(const std::vector<ReportColumn>& columns, const StatsRow& row, Precision p) {
    QStringList out;
    for (const ReportColumn& c : columns) out << CellText(c, row, p);
    return out;
}

QStringList titles(const std::vector<ReportColumn>& columns) {
    QStringList out;
    for (const ReportColumn& c : columns) out << QString::fromLatin1(c.title);
    return out;
}

// Ratios below one lose their leading zero: 4 outs in 10 games is .400. The divisor differs by
// column: HaHa/Gm divides by outs, 6 / 4 = 1.50, not by the 10 games, whereas points left does use
// games, 95 / 10 = 9.5. Points per round is 3010 / 70 = 43.0.
TEST(ReportCells, X01ByGameWorkedCase) {
    StatsRow row{};
    row[0] = 10;    // played
    row[1] = 4;     // outs
    row[11] = 6;    // under-25 turns
    row[12] = 2;    // under 10
    row[5] = 3;     // busts
    row[14] = 95;   // points left
    row[4] = 3010;  // points
    row[3] = 70;    // turns
    row[6] = 5;     // bulls
    EXPECT_EQ(cells(GameReportColumns(0), row, Precision::Single),
              QStringList({"10", "4", ".400", "0", "0", ".0", "6", "1.50", "2", "0", "3", ".75",
                           "9.5", "43.0", ".50"}));
}

// Every column of every game's report by game, from a row whose slot k holds k + 2: each
// slot has its own figure, so a column that reads the wrong slot, divides by the wrong
// figure or leaves out its division shows another text.
TEST(ReportCells, EveryGamesReportByGameReadsItsOwnSlots) {
    StatsRow row{};
    // Starting at 2 keeps 0 and 1 out of the row, so no divisor is zero and none leaves its figure
    // unchanged. For example, Pts/Rd reads slots 4 and 3: 6 / 5 = 1.2.
    for (int k = 0; k < kStatSlots; ++k) row[std::size_t(k)] = k + 2;
    const struct {
        int game;
        QStringList titles, cells;
    } cases[] = {
        {0,
         {"Played", "Outs", "Out%", "Tons", "Hats", "Ton/Game", "HaHa", "HaHa/Gm", "Under 10",
          "Freezes", "Busts", "Bust/Out", "PtLf/Game", "Pts/Rd", "Bull/Game"},
         {"2", "3", "1.500", "9", "11", "4.5", "13", "4.33", "14", "15", "7", "2.33", "8.0", "1.2",
          "4.00"}},
        {1, {"Played", "Won", "Mark/Rd", "4 Marks"}, {"2", "3", "1.4", "8"}},
        {2, {"Played", "Won", "Kills/Rd", "Dbl Kills", "Trp Kills"}, {"2", "3", "1.4", "8", "9"}},
        {3,
         {"Played", "Won", "Points", "Yards", "Bulls", "TD", "FG", "Safety", "PAT", "2 Pt Conv",
          "INT", "Fumble"},
         {"2", "3", "6", "7", "8", "11", "12", "13", "14", "15", "16", "17"}},
        {4, {"Played", "Won", "1 U/O", "Hi Round"}, {"2", "3", "9", "18"}},
        {5,
         {"Played", "Won", "Crash/Gm", "No Miss", "1 Miss", "Hi Score"},
         {"2", "3", "3.5", "9", "10", "18"}},
        {6,
         {"Played", "1DartOut", "Singles", "Bulls-Eyes", "Rnd Out"},
         {"2", "18", "19", "20.0", "21"}},
    };
    for (const auto& c : cases) {
        // Names the game in a failure message, since the checks below are shared by every case.
        SCOPED_TRACE(GameCaptions().at(c.game).toStdString());
        EXPECT_EQ(titles(GameReportColumns(c.game)), c.titles);
        EXPECT_EQ(cells(GameReportColumns(c.game), row, Precision::Single), c.cells);
    }
}

TEST(ReportCells, AGameNeverPlayedShowsZeroCountsAndADashForEveryRatio) {
    const StatsRow row{};
    EXPECT_EQ(
        cells(GameReportColumns(0), row, Precision::Single),
        QStringList({"0", "0", "-", "0", "0", "-", "0", "-", "0", "0", "0", "-", "-", "-", "-"}));
    // Bulls-Eyes shows 0.0 and not a dash because it is a figure printed with one decimal, not a
    // ratio with a divisor that can be zero.
    EXPECT_EQ(cells(PlayerReportColumns(6), row, Precision::Double),
              QStringList({"0", "0", "0", "0.0", "0"}));
    EXPECT_EQ(cells(PlayerReportColumns(5), row, Precision::Double),
              QStringList({"0", "0", "-", "0", "0", "0"}));
}

TEST(ReportCells, TheReportByPlayerHasItsOwnX01ColumnsAndTheOtherGamesShared) {
    EXPECT_EQ(titles(PlayerReportColumns(0)),
              QStringList({"Played", "Won", "Busts", "Bulls", "Tons", "Hi Ton", "Hats", "Under 25",
                           "Under 10", "Freezes", "Pts/Rd", "Pts/Dart", "Bust/Win", "Ton/Game",
                           "Pts Left"}));
    // Slots left unset stay zero and show as 0. The ratios come from 1501 points: over 30 in slot
    // 3 gives 50.0, over 90 in slot 2 gives 16.7. Tons per game is 4 / 3 = 1.3 and points left 40
    // / 3 = 13.3.
    StatsRow row{};
    row[0] = 3;
    row[1] = 2;
    row[2] = 90;
    row[3] = 30;
    row[4] = 1501;
    row[5] = 1;
    row[7] = 4;
    row[14] = 40;
    EXPECT_EQ(cells(PlayerReportColumns(0), row, Precision::Double),
              QStringList({"3", "2", "1", "0", "4", "0", "0", "0", "0", "0", "50.0", "16.7", ".50",
                           "1.3", "13.3"}));
    // Compares addresses, not contents: both functions must return a reference to the same list,
    // so an equal copy would fail. Game 0 is left out because its two lists differ.
    for (int g = 1; g < kReportGames; ++g)
        EXPECT_EQ(&PlayerReportColumns(g), &GameReportColumns(g)) << g;
    // Index of the last column, one less than the number of columns: 14 stands for the fifteen of
    // game 0.
    const int lastColumns[kReportGames] = {14, 3, 4, 11, 3, 5, 4};
    for (int g = 0; g < kReportGames; ++g)
        EXPECT_EQ(int(GameReportColumns(g).size()) - 1, lastColumns[g]) << g;
}

TEST(ReportCells, TheReportByGameWorksInSinglePrecisionTheReportByPlayerInDouble) {
    StatsRow row{};
    // This is 2^24 + 1; a float holds every whole number only up to 2^24, so it rounds to
    // 16777216.
    row[5] = 16777217;  // marks: no single-precision number holds it
    // Dividing by one leaves the quotient equal to the marks, so the lost unit comes from the
    // precision alone.
    row[3] = 1;
    row[0] = 16777217;
    EXPECT_EQ(CellText(GameReportColumns(1)[2], row, Precision::Single),
              QStringLiteral("16777216.0"));
    EXPECT_EQ(CellText(GameReportColumns(1)[2], row, Precision::Double),
              QStringLiteral("16777217.0"));
    // A plain count goes through single precision too, not just a ratio.
    EXPECT_EQ(CellText(GameReportColumns(1)[0], row, Precision::Single),
              QStringLiteral("16777216"));
}

// The match is exact, including case, and an unknown caption gives -1, which callers must check
// before using it as an index.
TEST(ReportCells, GameCaptionsNameTheGameIndexes) {
    EXPECT_EQ(GameIndexOfCaption(QStringLiteral("'01 GAMES")), 0);
    EXPECT_EQ(GameIndexOfCaption(QStringLiteral("UNDER / OVER")), 4);
    EXPECT_EQ(GameIndexOfCaption(QStringLiteral("PRACTICE")), 6);
    EXPECT_EQ(GameIndexOfCaption(QStringLiteral("practice")), -1);
    EXPECT_EQ(GameIndexOfCaption(QString()), -1);
}

TEST(ReportPaging, PagesHoldTwentyFiveRowsAndAPageBeyondTheCountIsTheLast) {
    struct Case {
        // Pages count from 1, but `first` is a row index from 0: page 2 of 30 rows starts at row
        // 25 and holds 5. An empty list still has one page, with no rows.
        int listed, page, pageCount, first, rows;
    };
    const Case cases[] = {
        {0, 1, 1, 0, 0},     {25, 1, 1, 0, 25},  {30, 1, 2, 0, 25},   {30, 2, 2, 25, 5},
        {30, 3, 2, 25, 5},   {75, 3, 3, 50, 25}, {100, 4, 4, 75, 25}, {101, 4, 5, 75, 25},
        {101, 5, 5, 100, 1}, {20, 3, 1, 0, 20},  {20, 0, 1, 0, 20},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StatsPageCountFor(c.listed), c.pageCount) << c.listed;
        // The page is passed unclamped, so RowsOfPage itself has to bring it into range: page 3 of
        // 30 rows gives the rows of page 2.
        const PageRows rows = RowsOfPage(c.page, c.listed);
        EXPECT_EQ(rows.first, c.first) << c.listed << " page " << c.page;
        EXPECT_EQ(rows.count, c.rows) << c.listed << " page " << c.page;
    }
    EXPECT_EQ(PageWithin(3, 2), 2);
    EXPECT_EQ(PageWithin(0, 2), 1);
}

TEST(SeasonBoxes, CaptionsShowASeasonOfTwoYearsWithADash) {
    EXPECT_EQ(SeasonCaption(QStringLiteral("2016_2017"), false), QStringLiteral("2016-2017"));
    EXPECT_EQ(SeasonCaption(QStringLiteral("2016"), false), QStringLiteral("2016"));
    EXPECT_EQ(SeasonCaption(QStringLiteral("Archive"), true), QStringLiteral("Archive"));
}

// After the S comes one character for each box, in box order, so a stored text means something
// only against the same list of seasons. The result has as many entries as there are boxes: S1 for
// three leaves the last two off, and S0111 for two drops the extra characters.
TEST(SeasonBoxes, TheSelectionTextIsPositionalAndCutOrPaddedToTheBoxes) {
    EXPECT_EQ(SeasonSelectionText({true, false, true}), QStringLiteral("S101"));
    EXPECT_EQ(ParseSeasonSelection(QStringLiteral("S101"), 3),
              std::vector<bool>({true, false, true}));
    EXPECT_EQ(ParseSeasonSelection(QStringLiteral("S1"), 3),
              std::vector<bool>({true, false, false}));
    EXPECT_EQ(ParseSeasonSelection(QStringLiteral("S0111"), 2), std::vector<bool>({false, true}));
    // A character other than 0 or 1 does not stop the parse: x reads as off, 9 as on, and each
    // keeps its place.
    EXPECT_EQ(ParseSeasonSelection(QStringLiteral("S1x9"), 3),
              std::vector<bool>({true, false, true}));
    EXPECT_EQ(ParseSeasonSelection(QString(), 1), std::vector<bool>({false}));
}

}  // namespace
