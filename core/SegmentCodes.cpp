/*
 * Translates between segment numbers and their text codes in both directions. One table, built on
 * first use, is the only source: SegmentCodeAt reads it by position, and SegmentIndex searches a
 * hash filled from it, so the two directions cannot disagree.
 */
#include "core/SegmentCodes.h"

#include <QHash>
#include <array>

namespace {
const std::array<QString, kSegmentCount>& table() {
    static const std::array<QString, kSegmentCount> codes = [] {
        std::array<QString, kSegmentCount> t;
        t[0] = QStringLiteral("M00");
        for (int n = 1; n <= 20; ++n) {
            // Padded to two digits: n = 5 gives "S05" at 5, "D05" at 25 and "T05" at 45.
            const QString two = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
            t[n] = QLatin1Char('S') + two;
            t[20 + n] = QLatin1Char('D') + two;
            t[40 + n] = QLatin1Char('T') + two;
        }
        t[61] = QStringLiteral("S25");
        t[62] = QStringLiteral("D25");
        t[63] = QStringLiteral("SKIP");
        t[64] = QStringLiteral("LEFT");
        t[65] = QStringLiteral("RIGHT");
        t[66] = QStringLiteral("UP");
        t[67] = QStringLiteral("DOWN");
        return t;
    }();
    return codes;
}
}  // namespace

QString SegmentCodeAt(int index) {
    if (index < 0 || index >= kSegmentCount) return {};
    return table()[std::size_t(index)];
}

std::int16_t SegmentIndex(const QString& code) {
    static const QHash<QString, int> byCode = [] {
        QHash<QString, int> h;
        for (int i = 0; i < kSegmentCount; ++i) h.insert(table()[std::size_t(i)], i);
        return h;
    }();
    // The match is exact, so "S5" or "s05" gives -1.
    return std::int16_t(byCode.value(code, -1));
}
