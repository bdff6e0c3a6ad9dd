#include "platform/CaptionFit.h"

#include <QAbstractButton>
#include <QFontMetrics>

#include "platform/Controls.h"

namespace kit {

namespace {

QString tooWide(int by) {
    return QStringLiteral("%1 px too wide").arg(by);
}

// A caption laid out in `room` as the control draws it. Only ink counts below the last
// line: a caption of capitals and digits needs no room for descenders.
QString overflowIn(const QRect& room, int flags, const QFont& font, const QString& text) {
    const QFontMetrics fm(font);
    const QRect used = fm.boundingRect(room, flags, text);
    if (used.width() > room.width()) return tooWide(used.width() - room.width());
    const int lines = (used.height() + fm.leading()) / std::max(1, fm.lineSpacing());
    const int inkBelow = std::max(0, fm.tightBoundingRect(text).bottom() + 1);
    const int needed = used.height() - fm.descent() + inkBelow;
    if (needed > room.height()) {
        return QStringLiteral("%1 px too tall (%2 line%3)")
            .arg(needed - room.height())
            .arg(lines)
            .arg(lines == 1 ? "" : "s");
    }
    return {};
}

// A check box or option button: its indicator, the gap and the text, as Qt lays them out.
QString overflowOfButton(const QWidget& w) {
    const QSize wants = w.sizeHint();
    if (wants.width() > w.width()) return tooWide(wants.width() - w.width());
    const int textHeight = QFontMetrics(w.font()).height();
    if (textHeight > w.height())
        return QStringLiteral("%1 px too tall").arg(textHeight - w.height());
    return {};
}

}  // namespace

QString captionOverflow(const Control& c) {
    if (c.caption().isEmpty() || !c.widget()) return {};
    switch (c.kind()) {
        case Kind::Label: {
            const auto& l = static_cast<const Label&>(c);
            return overflowIn(l.captionRect(), l.captionFlags(), toQFont(c.font()), c.caption());
        }
        case Kind::Button: {
            const auto& b = static_cast<const Button&>(c);
            return overflowIn(b.captionRect(), Button::kCaptionFlags, toQFont(c.font()),
                              c.caption());
        }
        case Kind::CheckBox:
        case Kind::OptionButton:
            return overflowOfButton(*c.widget());
        case Kind::Frame: {
            const QRect r = static_cast<const Frame&>(c).captionRect();
            const int room = c.widget()->width() - 2;  // inside the frame's right edge
            if (r.right() > room) return tooWide(r.right() - room);
            return {};
        }
        default:
            return {};
    }
}

}  // namespace kit
