/*
 * Paints combo boxes and radio button indicators itself and passes everything else to Qt's Fusion
 * style. subControlRect is the one source of a combo's geometry: drawComplexControl asks it for
 * the frame, the button and the edit field, so a change of layout belongs there and the painting
 * follows. A SimpleComboWidget gets no button, and its field is only the top strip of the widget.
 * The style keeps no state of its own; what it draws follows from the option, the widget and the
 * constants below.
 */
#include "platform/KitStyle.h"

#include <QComboBox>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include "platform/Colors.h"
#include "platform/KitWidgets.h"

namespace kit {

namespace {

// Must match the two one-pixel rings that sunkenEdge draws, since the button and edit field are
// inset by it.
constexpr int kBorder = 2;      // the sunken edge round a combo's field
constexpr int kMaxButton = 17;  // the drop-down button's width

const QColor kShadow(128, 128, 128);
const QColor kDarkShadow(64, 64, 64);
const QColor kLight(227, 227, 227);
const QColor kWhite(255, 255, 255);

// Draws two nested rings, dark at the top and left and light at the bottom and right. The light
// lines come second, so the top right and bottom left corners end up light.
void sunkenEdge(QPainter* p, const QRect& r) {
    p->setPen(kShadow);
    p->drawLine(r.topLeft(), r.topRight());
    p->drawLine(r.topLeft(), r.bottomLeft());
    p->setPen(kWhite);
    p->drawLine(r.bottomLeft(), r.bottomRight());
    p->drawLine(r.topRight(), r.bottomRight());
    const QRect in = r.adjusted(1, 1, -1, -1);
    p->setPen(kDarkShadow);
    p->drawLine(in.topLeft(), in.topRight());
    p->drawLine(in.topLeft(), in.bottomLeft());
    p->setPen(kLight);
    p->drawLine(in.bottomLeft(), in.bottomRight());
    p->drawLine(in.topRight(), in.bottomRight());
}

// A single ring, unlike sunkenEdge. When down, all four sides take the same grey, so the button
// looks flat.
void raisedEdge(QPainter* p, const QRect& r, bool down) {
    p->setPen(down ? kShadow : kWhite);
    p->drawLine(r.topLeft(), r.topRight());
    p->drawLine(r.topLeft(), r.bottomLeft());
    p->setPen(down ? kShadow : kDarkShadow);
    p->drawLine(r.bottomLeft(), r.bottomRight());
    p->drawLine(r.topRight(), r.bottomRight());
}

class KitStyle : public QProxyStyle {
public:
    // The proxy style takes ownership of the Fusion style made here.
    KitStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p,
                       const QWidget* w) const override {
        if (pe == PE_IndicatorRadioButton) {
            drawOptionDot(opt, p);
            return;
        }
        QProxyStyle::drawPrimitive(pe, opt, p, w);
    }

    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                            const QWidget* w) const override {
        const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(opt);
        // An option of another type goes to the base style as well, since the code below reads the
        // combo's own fields.
        if (cc != CC_ComboBox || !combo) return QProxyStyle::drawComplexControl(cc, opt, p, w);
        p->save();
        const QRect frame = subControlRect(cc, opt, SC_ComboBoxFrame, w);
        p->fillRect(frame, opt->palette.base());
        sunkenEdge(p, frame);
        const QRect button = subControlRect(cc, opt, SC_ComboBoxArrow, w);
        // Empty for a simple combo and for a field too low to hold a button.
        if (!button.isEmpty()) {
            const bool down =
                (opt->state & State_Sunken) && (opt->activeSubControls & SC_ComboBoxArrow);
            p->fillRect(button, toQColor(kButtonFace));
            raisedEdge(p, button, down);
            // A pressed button's arrow moves one pixel right and down.
            drawArrow(p, button.translated(down ? 1 : 0, down ? 1 : 0),
                      (opt->state & State_Enabled) ? QColor(0, 0, 0) : kShadow);
        }
        // An editable combo gets no focus rectangle here. For the others, the common part of the
        // option is copied for its state and palette, then the rectangle is narrowed to the edit
        // field.
        if (!combo->editable && (opt->state & State_HasFocus)) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(*opt);
            focus.rect = subControlRect(cc, opt, SC_ComboBoxEditField, w);
            proxy()->drawPrimitive(PE_FrameFocusRect, &focus, p, w);
        }
        p->restore();
    }

    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                         const QWidget* w) const override {
        if (cc != CC_ComboBox) return QProxyStyle::subControlRect(cc, opt, sc, w);
        // Null for other combos and when no widget is passed; both are laid out as drop-downs over
        // the full height.
        const auto* simple = dynamic_cast<const SimpleComboWidget*>(w);
        QRect field = opt->rect;
        if (simple) field.setHeight(std::min(field.height(), simple->editHeight()));
        // The button is square until it reaches kMaxButton: a field 15 high gives 11, one 21 or
        // higher gives 17, and one of 4 or less gives none.
        const int buttonWidth =
            simple ? 0 : std::clamp(field.height() - 2 * kBorder, 0, kMaxButton);
        switch (sc) {
            case SC_ComboBoxFrame:
                return field;
            case SC_ComboBoxArrow:
                if (buttonWidth == 0) return {};
                // QRect::right() is the last pixel inside, hence the + 1. In a field 100 wide at x
                // 0 with a 17 pixel button, x is 99 - 2 - 17 + 1 = 81, so the button covers 81 to
                // 97 and leaves 98 and 99 to the edge.
                return {field.right() - kBorder - buttonWidth + 1, field.top() + kBorder,
                        buttonWidth, field.height() - 2 * kBorder};
            case SC_ComboBoxEditField:
                // Keeps one more pixel free on each side: in that same field the text runs from 3
                // to 79.
                return field.adjusted(kBorder + 1, kBorder, -kBorder - buttonWidth - 1, -kBorder);
            case SC_ComboBoxListBoxPopup:
                return field;
            default:
                return QProxyStyle::subControlRect(cc, opt, sc, w);
        }
    }

private:
    // Sizes the arrow from the button's shorter side, with a half width of at least 2. A 17 by 17
    // button at 0,0 gives half 4 and the tip at 8,11, with the upper corners at 4,7 and 12,7. The
    // painter's pen, brush and hint stay changed; the caller restores them.
    static void drawArrow(QPainter* p, const QRect& r, const QColor& color) {
        const int half = std::max(2, std::min(r.width(), r.height()) / 4);
        const QPoint c = r.center();
        const QPoint tip(c.x(), c.y() + half / 2 + 1);
        const QPolygon arrow(
            {QPoint(tip.x() - half, tip.y() - half), QPoint(tip.x() + half, tip.y() - half), tip});
        p->setRenderHint(QPainter::Antialiasing, false);
        p->setPen(color);
        p->setBrush(color);
        p->drawPolygon(arrow);
    }

    // A white well with a solid dark dot when chosen, readable on any form colour.
    static void drawOptionDot(const QStyleOption* opt, QPainter* p) {
        p->save();
        p->setRenderHint(QPainter::Antialiasing, true);
        const int side = std::min(opt->rect.width(), opt->rect.height());
        // Centres the largest square that fits. The half pixel offset and side - 1 keep the
        // one-pixel outline inside it: for side 13 the outline runs from 0 to 13.
        const QRectF well(opt->rect.x() + (opt->rect.width() - side) / 2.0 + 0.5,
                          opt->rect.y() + (opt->rect.height() - side) / 2.0 + 0.5, side - 1,
                          side - 1);
        const bool enabled = opt->state & State_Enabled;
        const bool pressed = opt->state & State_Sunken;
        p->setPen(QPen(kShadow, 1));
        p->setBrush(enabled && !pressed ? kWhite : toQColor(kButtonFace));
        p->drawEllipse(well);
        if (opt->state & State_On) {
            // The dot's diameter, 5.2 pixels in a well of side 13.
            const double d = side * 0.4;
            p->setPen(Qt::NoPen);
            p->setBrush(enabled ? QColor(0, 0, 0) : kShadow);
            p->drawEllipse(QRectF(well.center().x() - d / 2, well.center().y() - d / 2, d, d));
        }
        p->restore();
    }
};

}  // namespace

// Built on the first call; later calls return the same instance.
QStyle* kitStyle() {
    // Never deleted: widgets that use it may outlive every other owner at program end.
    static QStyle* const style = new KitStyle;
    return style;
}

}  // namespace kit
