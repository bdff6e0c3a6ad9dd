/*
 * Splits a list into pages by integer arithmetic, with pages counted from 1 and entries from 0.
 */
#include "stats/ReportPaging.h"

#include <algorithm>

int StatsPageCountFor(int listed) {
    // Rounds up: 26 names give (26 + 24) / 25 = 2 pages, and an empty list still gives 1.
    return std::max(1, (listed + kRowsPerPage - 1) / kRowsPerPage);
}

int PageWithin(int page, int count) {
    // std::clamp needs low <= high, so a count of 0 is raised to 1.
    return std::clamp(page, 1, std::max(1, count));
}

PageRows RowsOfPage(int page, int listed) {
    const int p = PageWithin(page, StatsPageCountFor(listed));
    const int first = (p - 1) * kRowsPerPage;
    // Page 2 of 26 names starts at 25 and holds 1.
    return {first, std::clamp(listed - first, 0, kRowsPerPage)};
}
