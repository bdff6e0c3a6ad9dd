#pragma once
#include <QString>
#include <vector>

// The season check boxes' captions and the selection text that keeps which are ticked:
// "S" and one digit per box, box 0 first ("S101").

// "2016_2017" shows as "2016-2017"; a one-year season ("2016") and "Archive" as they are.
QString SeasonCaption(const QString& entry, bool isArchive);

QString SeasonSelectionText(const std::vector<bool>& ticked);
// Box i takes the digit after the "S" at position i: a missing or 0 digit leaves it clear,
// any other digit ticks it; digits beyond the boxes are ignored.
std::vector<bool> ParseSeasonSelection(const QString& text, int boxes);
