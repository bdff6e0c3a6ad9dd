#pragma once
#include <QString>

#include "platform/Form.h"
#include "stats/SeasonData.h"

// The two reports drawn into the statistics screen's grid (ReportGrid.h) from the ticked
// seasons' totals; both expect the grid hidden and the totals summed.

// One game, a row per listed player, a page of up to 25 rows. The list is the whole
// roster with `withComputers`, else the human players. `page` is the page asked for; the
// page drawn (brought within the count) and the count are returned, and the page label
// and buttons (labSheet, cmdPrevious, cmdNext) show only when there is more than one page.
struct GameReportPage {
    int page = 1;
    int pageCount = 1;
};
GameReportPage ShowGameReport(kit::Form& f, const SeasonData& data, int game, int page,
                              bool withComputers);

// One player, a block per game. A name that is not on the roster (a player removed since,
// or no player chosen) shows zeros and "-", never another player's figures.
void ShowPlayerReport(kit::Form& f, const SeasonData& data, const QString& player);
