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

// A line's width as it is laid out in a label (captionOverflow measures it so).
int lineWidth(const QFontMetrics& fm, const QString& text) {
    return fm.boundingRect(QRect(0, 0, 1 << 20, 1 << 10), Qt::AlignLeft | Qt::AlignTop, text)
        .width();
}

}  // namespace

FittedCaption FitCaption(const QString& text, const FontSpec& designed, const QRect& room) {
    FittedCaption fit{text, designed, room};
    const QFont designedFont = toQFont(designed);
    if (lineWidth(QFontMetrics(designedFont), text) <= room.width()) return fit;
    // One pixel a step: points become whole pixels, so a finer step draws nothing new.
    const double step = 72.0 / 96.0;
    FontSpec smaller = designed;
    QFont font = designedFont;
    do {
        smaller.size = std::max(kSmallestFittedPoints, smaller.size - step);
        font = toQFont(smaller);
    } while (smaller.size > kSmallestFittedPoints &&
             lineWidth(QFontMetrics(font), text) > room.width());
    const QFontMetrics big(designedFont), small(font);
    fit.font = smaller;
    if (lineWidth(small, text) > room.width())
        fit.text = small.elidedText(text, Qt::ElideRight, room.width());
    const int drop =
        (2 * big.ascent() - big.capHeight() - 2 * small.ascent() + small.capHeight()) / 2;
    fit.rect.setTop(room.top() + std::max(0, drop));
    return fit;
}

QString captionOverflow(const Control& c) {
    if (c.caption().isEmpty() || !c.widget()) return {};
    switch (c.kind()) {
        case Kind::Label: {
            const auto& l = static_cast<const Label&>(c);
            const FittedCaption& shown = l.shown();
            return overflowIn(shown.rect, l.captionFlags(), toQFont(shown.font), shown.text);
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
