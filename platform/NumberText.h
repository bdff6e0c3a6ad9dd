#pragma once
#include <QString>
#include <cstdint>

namespace kit {

// The number a text begins with: blanks skipped, an optional sign, digits with an
// optional decimal point and exponent. 0 (and *isNumber false) when there is none.
double leadingNumber(const QString& text, bool* isNumber = nullptr);

// A typed number as a 16-bit setting takes it: rounded half to even, kept in range.
std::int16_t toInt16(double value);

// The number a text box or editable combo holds, by the rules above.
inline std::int16_t textToInt16(const QString& text) { return toInt16(leadingNumber(text)); }

}  // namespace kit
