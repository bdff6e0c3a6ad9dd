/*
 * Draws one player's figures as seven blocks, one per game, into the same grid controls the report
 * by game uses. The player's name is turned into a roster index, which gives one table of totals,
 * and row g of that table fills block g. The paging controls are hidden because everything fits on
 * one page.
 */
#include "platform/Kit.h"
#include "stats/ReportColumns.h"
#include "stats/ReportGrid.h"
#include "stats/Reports.h"

namespace {

// Heights on the form, not offsets within a block: game 0 has its picture at 1485, titles at 2025,
// the line at 2300 and figures at 2325.
struct Block {
    double top, titleTop, lineY, figureTop;
};
// Under/Over's title picture is taller, so its titles and figures stand lower.
constexpr Block kBlocks[kReportGames] = {
    {1485, 1485 + 540, 1485 + 815, 1485 + 840},   {2760, 2760 + 540, 2760 + 815, 2760 + 840},
    {4080, 4080 + 540, 4080 + 815, 4080 + 840},   {5400, 5400 + 540, 5400 + 815, 5400 + 840},
    {6780, 6780 + 880, 6780 + 1155, 6780 + 1185}, {8400, 8400 + 540, 8400 + 815, 8400 + 840},
    {9720, 9720 + 540, 9720 + 815, 9720 + 840},
};
constexpr double kColumnStep = 1080;

}  // namespace

void ShowPlayerReport(kit::Form& f, const SeasonData& data, const QString& player) {
    // An empty name skips the search, and indexOf gives -1 for an unknown one, so both end at the
    // same index.
    const int index = player.isEmpty() ? -1 : int(data.PlayerList().indexOf(player));
    // Out of range gives zeros: nobody's figures.
    const StatsTable& totals = data.SeasonTotals(index);

    f.label(QStringLiteral("labSheet")).setVisible(false);
    f.button(QStringLiteral("cmdPrevious")).setVisible(false);
    f.button(QStringLiteral("cmdNext")).setVisible(false);

    for (int g = 0; g < kReportGames; ++g) {
        const Block& b = kBlocks[g];
        kit::Image& tag = f.image(QStringLiteral("imgGameTag"), g);
        // The report by game moves this picture to its own height, so it is put back on each draw.
        tag.setTop(b.top);
        tag.setVisible(true);

        const std::vector<ReportColumn>& columns = PlayerReportColumns(g);
        const int last = int(columns.size()) - 1;
        const double x = (14 - last) * 540.0;
        const StatsRow& row = totals[std::size_t(g)];
        for (int c = 0; c <= last; ++c) {
            const double left = x + 690 + kColumnStep * c;
            kit::Label& title = f.label(TitleName(g), c);
            title.setCaption(QString::fromLatin1(columns[std::size_t(c)].title));
            PlaceAt(title, left, b.titleTop);
            title.setVisible(true);
            // Each line is 1070 long in a step of 1080, which leaves a gap of 10 between
            // neighbouring titles.
            ShowLineAt(f.line(TitleLineName(g), c), left, x + 1760 + kColumnStep * c, b.lineY);
            // The element index is the game here, not a list row: labStat2(4) is the third column
            // of the Under/Over block.
            kit::Label& cell = f.label(StatName(c), g);
            cell.setCaption(CellText(columns[std::size_t(c)], row, Precision::Double));
            PlaceAt(cell, left, b.figureTop);
            cell.setVisible(true);
        }
    }
}
