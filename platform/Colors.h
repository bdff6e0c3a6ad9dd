#pragma once
#include <QColor>
#include <cstdint>

namespace kit {

// Colours are &HBBGGRR numbers (blue in the high byte, red in the low), as the forms'
// control tables write them, converted to QColor only here; values with the high bit set
// are the system colours (button face, window text...).
using BgrColor = std::uint32_t;

constexpr BgrColor kButtonFace = 0x8000000F;
constexpr BgrColor kButtonText = 0x80000012;
constexpr BgrColor kWindowBackground = 0x80000005;
constexpr BgrColor kWindowText = 0x80000008;
constexpr BgrColor kHighlight = 0x8000000D;
constexpr BgrColor kHighlightText = 0x8000000E;

QColor toQColor(BgrColor c);
BgrColor fromQColor(const QColor& c);

}  // namespace kit
