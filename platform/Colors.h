#pragma once
#include <QColor>
#include <cstdint>

namespace kit {

// Colours are kept as the &HBBGGRR numbers the forms are described with; values with
// the high bit set are the system colours (button face, window text...).
using VbColor = std::uint32_t;

constexpr VbColor kButtonFace = 0x8000000F;
constexpr VbColor kButtonText = 0x80000012;
constexpr VbColor kWindowBackground = 0x80000005;
constexpr VbColor kWindowText = 0x80000008;
constexpr VbColor kHighlight = 0x8000000D;
constexpr VbColor kHighlightText = 0x8000000E;

QColor toQColor(VbColor c);
VbColor fromQColor(const QColor& c);

}  // namespace kit
