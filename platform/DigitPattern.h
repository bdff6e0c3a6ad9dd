#pragma once
#include <QString>
#include <QStringView>

namespace kit {

// A number through a digit pattern such as "#.000", "##0.00" or "0.0". Before the point a
// "0" always prints a digit (a leading zero if need be) and a "#" prints only significant
// digits, so 0.5 through "#.000" is ".500"; every digit of a larger whole part prints.
// After the point a "0" always prints and a "#" only when it is not a trailing zero; the
// number of places is the rounding, halves away from zero on the decimal digits the number
// shows (2.25 through "#.0" is "2.3").
//
// The single-precision form rounds the digits a single-precision number shows, so a
// figure kept in single precision rounds as it reads (0.45f is 0.45, not 0.449999988).
QString formatDigits(double value, QStringView pattern);
QString formatDigitsSingle(float value, QStringView pattern);

// A number as its ordinary text: whole numbers without a fraction, others with the
// digits that read back as the same number (at most 15, or 7 in single precision).
QString plainNumber(double value);
QString plainNumberSingle(float value);

}  // namespace kit
