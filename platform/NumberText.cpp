/*
 * Reads the number at the start of a text and brings numbers into 16 bits; text with no number, or
 * with one too large for a double, comes out as 0.
 */
#include "platform/NumberText.h"

#include <cmath>

namespace kit {

double leadingNumber(const QString& text, bool* isNumber) {
    int i = 0;
    const int n = text.size();
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t'))) ++i;
    const int start = i;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) ++i;
    // Counts digits on both sides of the point, so ".5" passes and "-." does not. isDigit also
    // accepts other scripts' digits, hence the limit to ASCII.
    int digits = 0;
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) ++i, ++digits;
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && text[i].isDigit() && text[i].unicode() < 128) ++i, ++digits;
    }
    if (digits == 0) {
        if (isNumber) *isNumber = false;
        return 0.0;
    }
    // An exponent counts only with a digit in it: "12e+" reads as 12, "12e+3" as 12000.
    int end = i;
    if (i < n && (text[i] == QLatin1Char('E') || text[i] == QLatin1Char('e'))) {
        int j = i + 1;
        if (j < n && (text[j] == QLatin1Char('-') || text[j] == QLatin1Char('+'))) ++j;
        int expDigits = 0;
        while (j < n && text[j].isDigit() && text[j].unicode() < 128) ++j, ++expDigits;
        if (expDigits > 0) end = j;
    }
    if (isNumber) *isNumber = true;
    const double v = text.mid(start, end - start).toDouble();
    return std::isfinite(v) ? v : 0.0;
}

std::int16_t toInt16(double value) {
    if (!std::isfinite(value)) return 0;
    // 2.5 gives 2 and 3.5 gives 4; the range is checked after rounding.
    const double r = std::nearbyint(value);  // the default rounding mode: half to even
    if (r > 32767.0) return 32767;
    if (r < -32768.0) return -32768;
    return std::int16_t(r);
}

}  // namespace kit
