#pragma once
#include <QColor>
#include <cstdint>

namespace kit {

// A colour as the forms' control tables write it: one byte each of blue, green and red,
// from the high byte down to the low, so 0x0000FF is red and 0xFF0000 blue. It becomes a
// QColor only here. Values with the top bit set are the system colours (button face,
// window text...), by their number in the low byte.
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
