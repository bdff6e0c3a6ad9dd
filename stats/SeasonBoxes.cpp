/*
 * Converts season entries to captions, and tick marks to and from a line of text.
 */
#include "stats/SeasonBoxes.h"

QString SeasonCaption(const QString& entry, bool isArchive) {
    // The flag is needed because "Archive" would otherwise come out as "Arch-hive".
    if (isArchive || entry.left(4) == entry.right(4)) return entry;
    return entry.left(4) + QLatin1Char('-') + entry.right(4);
}

QString SeasonSelectionText(const std::vector<bool>& ticked) {
    QString text = QStringLiteral("S");
    for (bool t : ticked) text += t ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

std::vector<bool> ParseSeasonSelection(const QString& text, int boxes) {
    std::vector<bool> ticked(std::size_t(std::max(boxes, 0)), false);
    for (int i = 0; i < boxes; ++i) {
        // Position 0 is skipped without a look at it: "S10" with three boxes ticks just the first.
        const int at = i + 1;
        if (at >= text.size()) break;
        const QChar c = text[at];
        ticked[std::size_t(i)] = c.isDigit() && c != QLatin1Char('0');
    }
    return ticked;
}
