#pragma once

// The report by game shows its list 25 rows a page. Every page but the last is full, and
// the pages are as many as the list needs (the 101st name of a full roster opens a fifth).
constexpr int kRowsPerPage = 25;

int StatsPageCountFor(int listed);
// A page within 1..count: a page left beyond the count (the list got shorter) is its last.
int PageWithin(int page, int count);
// The list entries a page shows: the first entry and how many.
struct PageRows {
    int first = 0;
    int count = 0;
};
PageRows RowsOfPage(int page, int listed);
