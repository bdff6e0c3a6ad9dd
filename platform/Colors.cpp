#include "platform/Colors.h"

namespace kit {

namespace {
QColor systemColor(std::uint32_t index) {
    switch (index) {
        case 0x05: return QColor(255, 255, 255);   // window background
        case 0x08: return QColor(0, 0, 0);         // window text
        case 0x0D: return QColor(0, 120, 215);     // highlight
        case 0x0E: return QColor(255, 255, 255);   // highlight text
        case 0x0F: return QColor(240, 240, 240);   // button face
        case 0x10: return QColor(160, 160, 160);   // button shadow
        case 0x11: return QColor(109, 109, 109);   // grey text
        case 0x12: return QColor(0, 0, 0);         // button text
        case 0x14: return QColor(255, 255, 255);   // button highlight
        case 0x15: return QColor(105, 105, 105);   // dark shadow
        case 0x16: return QColor(227, 227, 227);   // light
        default: return QColor(240, 240, 240);
    }
}
}  // namespace

QColor toQColor(BgrColor c) {
    if (c & 0x80000000u) return systemColor(c & 0xFFu);
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

BgrColor fromQColor(const QColor& c) {
    return BgrColor(c.red()) | (BgrColor(c.green()) << 8) | (BgrColor(c.blue()) << 16);
}

}  // namespace kit
