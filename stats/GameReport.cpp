/*
 * Draws one game's figures as a page of rows into the shared report grid. The page is brought into
 * range first, then the titles are set from the game's column table, then each row's name and
 * cells are filled by list index. Controls are moved, captioned and shown here but not hidden,
 * apart from the paging ones, so the grid must be cleared beforehand or leftovers of an earlier
 * report stay in view.
 */
#include "platform/Kit.h"
#include "stats/ReportColumns.h"
#include "stats/ReportGrid.h"
#include "stats/ReportPaging.h"
#include "stats/Reports.h"

namespace {

constexpr double kTagTop = 1455;
constexpr double kColumnStep = 1080;
constexpr double kRowStep = 330;
constexpr int kUnderOver = 4;

void showPageControls(kit::Form& f, int page, int count) {
    const bool paged = count > 1;
    if (paged)
        f.label(QStringLiteral("labSheet"))
            .setCaption(QStringLiteral("PAGE %1 OF %2").arg(page).arg(count));
    f.label(QStringLiteral("labSheet")).setVisible(paged);
    f.button(QStringLiteral("cmdPrevious")).setVisible(paged);
    f.button(QStringLiteral("cmdNext")).setVisible(paged);
}

}  // namespace

GameReportPage ShowGameReport(kit::Form& f, const SeasonData& data, int game, int page,
                              bool withComputers) {
    const QStringList& names = withComputers ? data.PlayerList() : data.HumanPlayerList();
    // Must make the same choice as `names`: entry i of the human list is not entry i of the roster
    // once a computer stands before it.
    const auto totals = [&](int i) -> const StatsTable& {
        return withComputers ? data.SeasonTotals(i) : data.HumanSeasonTotals(i);
    };
    const int listed = int(names.size());
    GameReportPage shown;
    shown.pageCount = StatsPageCountFor(listed);
    shown.page = PageWithin(page, shown.pageCount);
    showPageControls(f, shown.page, shown.pageCount);

    kit::Image& tag = f.image(QStringLiteral("imgGameTag"), game);
    tag.setTop(kTagTop);
    tag.setVisible(true);

    const std::vector<ReportColumn>& columns = GameReportColumns(game);
    const int last = int(columns.size()) - 1;
    // Moves everything below the picture down 360 for Under/Over: its picture ends at 1455 + 855 =
    // 2310 and the titles start at 2370, against 1965 and 2010 for the other games.
    const double g = game == kUnderOver ? 720 : 360;
    // Half a column step for each column short of 15 keeps the table centred: 15 columns give 0,
    // Cricket's 4 give 11 * 540 = 5940.
    const double x = (14 - last) * 540.0;

    for (int c = 0; c <= last; ++c) {
        const double left = x + 1800 + kColumnStep * c;
        kit::Label& title = f.label(TitleName(0), c);
        title.setCaption(QString::fromLatin1(columns[std::size_t(c)].title));
        PlaceAt(title, left, g + 1650);
        title.setVisible(true);
        ShowLineAt(f.line(TitleLineName(0), c), left, left + kColumnStep, g + 1950);
    }

    const PageRows rows = RowsOfPage(shown.page, listed);
    for (int r = 0; r < rows.count; ++r) {
        // `r` picks the control and `entry` the player: on page 2, row 0 shows entry 25.
        const int entry = rows.first + r;
        const double top = g + 1980 + kRowStep * r;
        kit::Label& name = f.label(QStringLiteral("labName"), r);
        PlaceAt(name, x + 240, top);
        name.setCaption(names[entry]);
        name.setVisible(true);
        // The line ends at the right edge of the last column, x + 1800 + 1080 * (last + 1), and
        // lies 30 below the 255 high labels.
        ShowLineAt(f.line(QStringLiteral("LineName"), r), x + 240, x + 240 + 2640 + 1080.0 * last,
                   g + 2265 + kRowStep * r);
        const StatsRow& row = totals(entry)[std::size_t(game)];
        for (int c = 0; c <= last; ++c) {
            kit::Label& cell = f.label(StatName(c), r);
            cell.setCaption(CellText(columns[std::size_t(c)], row, Precision::Single));
            PlaceAt(cell, x + 1800 + kColumnStep * c, top);
            cell.setVisible(true);
        }
    }
    return shown;
}
