/*
 * Works out the effect of a dart in Around the Clock and words the targets, darts and averages.
 * The functions use their arguments alone and keep nothing, so the caller has to store the target
 * and hits that ScoreClockDart returns.
 */
#include "games/clock/RulesClock.h"

ClockDart ScoreClockDart(int target, int hits, int number) {
    if (number == 0 || number != target) return {target, hits, false};
    // Target 20 with 19 hits becomes the bull with 20 hits; hitting the bull then makes 21 and
    // wins.
    return {target == 20 ? kClockBull : target + 1, hits + 1, hits + 1 >= kClockHitsToWin};
}

QString ClockTargetText(int target) {
    return target == kClockBull ? QStringLiteral("Bull") : QString::number(target);
}

QString ClockDartText(const QString& segmentCode, int number) {
    QString ring = QStringLiteral("PROBLEM");
    // A command ("TOGGLE") is no segment, whatever letter it starts with.
    switch (segmentCode.size() == 3 ? segmentCode.at(0).unicode() : 0) {
        case 'S':
            ring = QStringLiteral("Single");
            break;
        case 'D':
            ring = QStringLiteral("Double");
            break;
        case 'T':
            ring = QStringLiteral("Triple");
            break;
        default:
            break;
    }
    // A number is written with a blank where a plus sign would stand.
    const QString value = number == kClockBull ? QStringLiteral("Bull")
                          : number < 0         ? QString::number(number)
                                               : QLatin1Char(' ') + QString::number(number);
    // A number brings its own blank, so "S14" with 14 gives "Single  14" with two, while "D25"
    // with 25 gives "Double Bull".
    return ring + QLatin1Char(' ') + value;
}

namespace {
QString ratio(const char* label, double value) {
    return QString::fromLatin1(label) + QString::number(value, 'f', 2);
}
}  // namespace

QString ClockHitsPerDartText(int hits, int rounds) {
    // A round counts as three darts even if the turn was skipped: 7 hits in 4 rounds give 7 / 12,
    // shown as 0.58. With no rounds the figure is 0.00, which avoids dividing by zero.
    return ratio("NPD:  ", rounds > 0 ? double(hits) / (rounds * 3.0) : 0.0);
}

QString ClockHitsPerRoundText(int hits, int rounds) {
    return ratio("NPR:  ", rounds > 0 ? double(hits) / rounds : 0.0);
}
