/*
 * Turns numbers into display text, either through a digit pattern or as plain text. The pattern
 * functions take the shortest decimal digits of the value and do the rounding, padding and
 * trimming on that text, so binary error in the stored number never reaches the result. The
 * single-precision entry points keep the value a float until its digits are made; widening 0.45f
 * first would bring out 0.449999988.
 */
#include "platform/DigitPattern.h"

#include <charconv>
#include <cmath>
#include <string>

namespace kit {

namespace {

// The shortest decimal digits that read back as `value`, in fixed notation.
template <class T>
std::string shortestFixed(T value) {
    // Fixed notation of the largest or smallest double needs fewer than 350 characters, so the
    // conversion cannot run out of room.
    char buf[512];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    return std::string(buf, res.ptr);
}

// Rounds a non-negative decimal "123.456" to `places` decimals, halves up.
void roundDigits(std::string& whole, std::string& fraction, int places) {
    if (int(fraction.size()) <= places) {
        fraction.append(std::size_t(places) - fraction.size(), '0');
        return;
    }
    // The first dropped digit alone decides. The caller has already removed the sign, so rounding
    // up here means away from zero.
    const bool up = fraction[std::size_t(places)] >= '5';
    fraction.resize(std::size_t(places));
    if (!up) return;
    std::string digits = whole + fraction;
    int i = int(digits.size()) - 1;
    for (; i >= 0; --i) {
        if (digits[std::size_t(i)] == '9') {
            digits[std::size_t(i)] = '0';
        } else {
            ++digits[std::size_t(i)];
            break;
        }
    }
    // The carry ran past the first digit: 9.96 to one place gives "99", then "00", then "100",
    // split below into "10" and "0".
    if (i < 0) digits.insert(digits.begin(), '1');
    whole = digits.substr(0, digits.size() - std::size_t(places));
    fraction = digits.substr(digits.size() - std::size_t(places));
}

QString applyPattern(std::string text, QStringView pattern) {
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.erase(text.begin());
    }
    const auto point = text.find('.');
    std::string whole = text.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);

    const qsizetype patternPoint = pattern.indexOf(QLatin1Char('.'));
    const QStringView wholePattern = patternPoint < 0 ? pattern : pattern.left(patternPoint);
    const QStringView fractionPattern =
        patternPoint < 0 ? QStringView() : pattern.mid(patternPoint + 1);
    const int places = int(fractionPattern.size());
    // Counts up to the last "0", so a "#" before it is required too: "#0" needs two places.
    int requiredPlaces = 0;
    for (qsizetype i = 0; i < fractionPattern.size(); ++i)
        if (fractionPattern[i] == QLatin1Char('0')) requiredPlaces = int(i) + 1;
    const int requiredWhole = int(wholePattern.count(QLatin1Char('0')));

    roundDigits(whole, fraction, places);
    // Optional places ("#") drop their trailing zeros.
    while (int(fraction.size()) > requiredPlaces && fraction.back() == '0') fraction.pop_back();
    while (!whole.empty() && whole.front() == '0') whole.erase(whole.begin());
    if (int(whole.size()) < requiredWhole)
        whole.insert(whole.begin(), std::size_t(requiredWhole) - whole.size(), '0');

    // Tested after rounding, so -0.04 through "0.0" prints "0.0" without a minus sign.
    const bool zero = whole.find_first_not_of('0') == std::string::npos &&
                      fraction.find_first_not_of('0') == std::string::npos;
    std::string out = (negative && !zero) ? "-" : "";
    out += whole;
    if (patternPoint >= 0) out += '.' + fraction;
    return QString::fromStdString(out);
}

template <class T>
QString plain(T value, int digits) {
    if (!std::isfinite(value)) return QString::number(double(value));
    // Below this limit the cast to qint64 is exact, and negative zero prints as "0".
    if (value == std::floor(value) && std::fabs(value) < T(1e15))
        return QString::number(qint64(value));
    return QString::number(double(value), 'g', digits);
}

}  // namespace

QString formatDigits(double value, QStringView pattern) {
    // Infinities and NaN have no digits for the pattern to work on.
    if (!std::isfinite(value)) return QString::number(value);
    return applyPattern(shortestFixed(value), pattern);
}

QString formatDigitsSingle(float value, QStringView pattern) {
    if (!std::isfinite(value)) return QString::number(double(value));
    return applyPattern(shortestFixed(value), pattern);
}

QString plainNumber(double value) {
    return plain(value, 15);
}
QString plainNumberSingle(float value) {
    return plain(value, 7);
}

}  // namespace kit
