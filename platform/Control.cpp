/*
 * Keeps a control's properties in its own fields and mirrors them onto a Qt widget, which may not
 * exist yet: setters store the value first and touch the widget only if there is one. setWidget()
 * attaches the widget, applies what was stored and installs the control as its event filter. From
 * then on eventFilter() turns Qt's key, mouse and focus events into calls to the form and to the
 * control's handlers, and decides whether the widget sees the event too. Properties can also be
 * reached by name, through set() and get().
 */
#include "platform/Control.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "platform/Form.h"
#include "platform/HeldKeys.h"
#include "platform/KitWidgets.h"
#include "platform/VirtualKeys.h"

namespace kit {

QString kindName(Kind kind) {
    switch (kind) {
        case Kind::Label:
            return QStringLiteral("label");
        case Kind::Shape:
            return QStringLiteral("shape");
        case Kind::Line:
            return QStringLiteral("line");
        case Kind::Image:
            return QStringLiteral("image");
        case Kind::PictureBox:
            return QStringLiteral("picture box");
        case Kind::Button:
            return QStringLiteral("button");
        case Kind::CheckBox:
            return QStringLiteral("check box");
        case Kind::OptionButton:
            return QStringLiteral("option button");
        case Kind::ComboBox:
            return QStringLiteral("combo box");
        case Kind::ListBox:
            return QStringLiteral("list box");
        case Kind::TextBox:
            return QStringLiteral("text box");
        case Kind::Frame:
            return QStringLiteral("frame");
        case Kind::Timer:
            return QStringLiteral("timer");
    }
    // Reached only by a value outside the enumeration. With no default case above, a compiler that
    // checks switches can report a kind that has no name here.
    return {};
}

QFont toQFont(const FontSpec& spec) {
    QFont f(spec.family);
    // Points become pixels at 96 to the inch, whatever the screen: 9 points give 12 pixels, 8.25
    // give 11. The floor of 1 is there because Qt refuses a pixel size of zero or less.
    f.setPixelSize(std::max(1, int(std::lround(spec.size * 96.0 / 72.0))));
    f.setBold(spec.bold);
    f.setItalic(spec.italic);
    f.setUnderline(spec.underline);
    return f;
}

// The modifiers add up as bits, so Shift with Alt gives 1 + 4 = 5.
int shiftState(Qt::KeyboardModifiers m) {
    int s = 0;
    if (m & Qt::ShiftModifier) s |= 1;
    if (m & Qt::ControlModifier) s |= 2;
    if (m & Qt::AltModifier) s |= 4;
    return s;
}

// Takes a set of buttons: a press or release passes the one that changed, a move passes all that
// are held, so left and right together give 3.
int mouseButton(Qt::MouseButtons b) {
    int v = 0;
    if (b & Qt::LeftButton) v |= 1;
    if (b & Qt::RightButton) v |= 2;
    if (b & Qt::MiddleButton) v |= 4;
    return v;
}

// ---------------------------------------------------------------------------------------

PaintedWidget::PaintedWidget(Control* owner, bool takesMouse) : owner_(owner) {
    // Without the mouse, events fall through to whatever lies beneath. With it, tracking reports
    // moves even when no button is held.
    setAttribute(Qt::WA_TransparentForMouseEvents, !takesMouse);
    setMouseTracking(takesMouse);
    setFocusPolicy(Qt::NoFocus);
}

void PaintedWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    owner_->paint(p);
}

ButtonWidget::ButtonWidget(Control* owner) : owner_(owner) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
}

void ButtonWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    owner_->paint(p);
}

// Hands an event to a widget's own handler directly, without the propagation to its
// parents that sending it would bring (QWidget::event is protected; its pointer is not).
namespace {
struct WidgetAccess : QWidget {
    using QWidget::event;
};
void deliverToWidget(QWidget* w, QEvent* e) {
    // The call is still virtual, so the widget's own event() runs. It also bypasses the event
    // filters, so Control::eventFilter() is not entered again for the same event.
    bool (QWidget::*handler)(QEvent*) = &WidgetAccess::event;
    (w->*handler)(e);
}
}  // namespace

// ---------------------------------------------------------------------------------------

Control::Control(Form& form, Kind kind, const QString& name, int index, Control* container)
    : QObject(&form), form_(form), kind_(kind), name_(name), index_(index), container_(container) {
    font_ = form.font();
}

Control::~Control() = default;

bool Control::isWindowless() const {
    return kind_ == Kind::Label || kind_ == Kind::Shape || kind_ == Kind::Line ||
           kind_ == Kind::Image;
}

double Control::unitsPerPixel() const {
    return form_.unitsPerPixel();
}

int Control::toPixels(double units) const {
    // Rounds to the nearest pixel: at 15 units a pixel, 100 units are 6.67 and become 7.
    return int(std::lround(units / unitsPerPixel()));
}

void Control::setWidget(QWidget* w) {
    widget_ = w;
    QWidget* parent = form_.parentFor(container_);
    w->setParent(parent);
    w->installEventFilter(this);
    if (isWindowless()) {
        // Windowless controls sit below every windowed control of their container.
        // Told by the sibling's own widget, not by a search of the form's controls: a form
        // that makes hundreds of labels at run time would pay for every one of them.
        for (QObject* o : parent->children()) {
            auto* sibling = qobject_cast<QWidget*>(o);
            if (!sibling || sibling == w) continue;
            auto* painted = dynamic_cast<PaintedWidget*>(sibling);
            // A sibling that is not a PaintedWidget counts as windowed; a PaintedWidget counts by
            // the kind of its owner.
            const bool windowed = !painted || !painted->owner()->isWindowless();
            if (windowed) {
                // Qt keeps child widgets in stacking order, lowest first, so the first windowed
                // sibling is the lowest one. Going just under it puts this widget below the
                // windowed controls but above the windowless ones made earlier. stackUnder()
                // reorders the list being walked, so the loop has to end here.
                w->stackUnder(sibling);
                break;
            }
        }
    }
    applyGeometry();
    applyLook();
    // setParent() hides a widget, so it must be shown explicitly. Doing it last means it first
    // appears with its final place and look.
    w->setVisible(visible_);
}

void Control::applyGeometry() {
    if (!widget_) return;
    // Position and size are rounded separately, so edges that meet in units can differ by a pixel.
    // A negative size becomes zero.
    widget_->setGeometry(toPixels(left_), toPixels(top_), std::max(0, toPixels(width_)),
                         std::max(0, toPixels(height_)));
}

void Control::applyLook() {
    if (!widget_) return;
    widget_->setFont(toQFont(font_));
    widget_->setEnabled(enabled_);
    // Colours and alignment are not handed to the widget, so a repaint is what makes a change of
    // them show. update() only schedules it, and several changes in a row can share one.
    widget_->update();
}

void Control::move(double left, double top, double width, double height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    applyGeometry();
}

void Control::setVisible(bool v) {
    // Holds what was asked for, which can differ from what Qt reports: a widget in a hidden
    // container is not visible even when this is true.
    visible_ = v;
    if (widget_) widget_->setVisible(v);
}

void Control::setEnabled(bool v) {
    enabled_ = v;
    if (widget_) widget_->setEnabled(v);
    applyLook();
}

void Control::setCaption(const QString& v) {
    caption_ = v;
    if (widget_) widget_->update();
}

void Control::setForeColor(BgrColor c) {
    fore_ = c;
    applyLook();
}

void Control::setBackColor(BgrColor c) {
    back_ = c;
    applyLook();
}

void Control::setFont(const FontSpec& f) {
    font_ = f;
    applyLook();
}

void Control::setFontName(const QString& family) {
    font_.family = family;
    applyLook();
}

void Control::setFontSize(double points) {
    font_.size = points;
    applyLook();
}

void Control::setFontBold(bool bold) {
    font_.bold = bold;
    applyLook();
}

void Control::setAlignment(int a) {
    alignment_ = a;
    applyLook();
}

void Control::setFocus() {
    if (!widget_) return;
    // Qt gives a widget the keyboard only while its window is active, so the window is asked for
    // first.
    FormWindow::requestActivation(widget_->window());
    widget_->setFocus(Qt::OtherFocusReason);
}

bool Control::hasFocus() const {
    return widget_ && widget_->hasFocus();
}

void Control::zOrder(int position) {
    if (!widget_) return;
    // Zero brings the control to the front of its siblings; any other value sends it to the back.
    if (position == 0)
        widget_->raise();
    else
        widget_->lower();
}

void Control::refresh() {
    // repaint() draws before it returns, where update() waits for the event loop, so a caller that
    // stays busy still sees its changes on screen.
    if (widget_) widget_->repaint();
}

void Control::click() {
    raiseClick();
}

// Writes the fields directly instead of using the setters, so the target's widget is brought up to
// date once at the end. Name, index, container and event handlers are left alone. The copy starts
// hidden whatever the source shows, and since applyLook() does not touch visibility, the widget is
// hidden separately.
void Control::copyCommonTo(Control& o) const {
    o.left_ = left_;
    o.top_ = top_;
    o.width_ = width_;
    o.height_ = height_;
    o.enabled_ = enabled_;
    o.caption_ = caption_;
    o.fore_ = fore_;
    o.back_ = back_;
    o.font_ = font_;
    o.alignment_ = alignment_;
    o.tag_ = tag_;
    o.visible_ = false;
    o.applyGeometry();
    o.applyLook();
    if (o.widget_) o.widget_->setVisible(false);
}

Control* Control::cloneAs(int) const {
    // qFatal() ends the program, so there is no value to return.
    qFatal("kit: %s controls cannot be copied", qPrintable(kindName(kind_)));
}

bool Control::eventFilter(QObject* watched, QEvent* event) {
    // Returning false passes the event on to the widget, true ends it here. A silenced control or
    // form therefore raises no handlers, while its widget still behaves as usual.
    if (watched != widget_ || silenced_ || form_.silenced()) return false;
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            auto* ke = static_cast<QKeyEvent*>(event);
            // A held key gives one down and one up: its repeats stop here.
            const bool edge =
                event->type() == QEvent::KeyPress ? HeldKeys::press(ke) : HeldKeys::release(ke);
            // The widget does not get the repeat either.
            if (!edge) return true;
            const int vkey = toVirtualKey(ke->key(), ke->modifiers());
            const int shift = shiftState(ke->modifiers());
            // The handlers called below may destroy the widget. The pointer then turns null and
            // the delivery is skipped.
            QPointer<QWidget> target(widget_);
            if (event->type() == QEvent::KeyPress) {
                // The form hears of the key before the control does. Its handler may silence this
                // control, which is why silenced_ is tested again before each later step.
                form_.keyDown(vkey, shift, true);
                if (onKeyDown && !silenced_) onKeyDown(vkey, shift);
            } else {
                form_.keyUp(vkey, shift, true);
                if (onKeyUp && !silenced_) onKeyUp(vkey, shift);
            }
            // The control's own widget gets the key (typing, space on a button); then the
            // key stops here. Left to travel on, a key the widget ignores would reach the
            // form's window as a key of the form itself, a second time.
            if (target && !silenced_) deliverToWidget(target, event);
            // A widget that ignores the key (a line edit ignores Enter) would otherwise send
            // it on to its parents all the same: the form would take Enter a second time.
            event->accept();
            return true;
        }
        case QEvent::MouseButtonPress: {
            auto* me = static_cast<QMouseEvent*>(event);
            pressed_ = true;
            if (onMouseDown)
                onMouseDown(mouseButton(me->button()), shiftState(me->modifiers()),
                            me->position().x() * unitsPerPixel(),
                            me->position().y() * unitsPerPixel());
            // Handlers run first, then the widget handles the press itself. Positions reach the
            // handlers in the form's units, not in pixels.
            return false;
        }
        case QEvent::MouseButtonRelease: {
            auto* me = static_cast<QMouseEvent*>(event);
            // Cleared before the handler runs, so that events arriving while it is at work do not
            // find an old press.
            const bool wasPressed = pressed_;
            pressed_ = false;
            if (onMouseUp)
                onMouseUp(mouseButton(me->button()), shiftState(me->modifiers()),
                          me->position().x() * unitsPerPixel(),
                          me->position().y() * unitsPerPixel());
            // A click needs both a press and a release on this control: dragging off before
            // letting go cancels it. The mouse-up handler has already run and may have silenced
            // the control.
            if (clickOnRelease_ && wasPressed && !silenced_ &&
                widget_->rect().contains(me->position().toPoint()))
                raiseClick();
            return false;
        }
        case QEvent::MouseButtonDblClick:
            // Qt sends press, release, double click, release. With the press forgotten here, the
            // second release raises no further click.
            pressed_ = false;
            if (onDblClick) onDblClick();
            return false;
        case QEvent::MouseMove: {
            auto* me = static_cast<QMouseEvent*>(event);
            QPointer<QWidget> target(widget_);
            if (onMouseMove)
                onMouseMove(mouseButton(me->buttons()), shiftState(me->modifiers()),
                            me->position().x() * unitsPerPixel(),
                            me->position().y() * unitsPerPixel());
            // The move is this control's own: its widget gets it, and it goes no further.
            // Handed on, it would reach the control's frame or form as a move over them,
            // which a form reads as the mouse having left its controls.
            if (target && !silenced_) deliverToWidget(target, event);
            event->accept();
            return true;
        }
        case QEvent::FocusIn:
            if (onGotFocus) onGotFocus();
            return false;
        case QEvent::FocusOut: {
            auto* fe = static_cast<QFocusEvent*>(event);
            // A drop-down list opening is not the control losing the focus.
            if (fe->reason() != Qt::PopupFocusReason && onLostFocus) onLostFocus();
            return false;
        }
        default:
            return false;
    }
}

// Properties by name ----------------------------------------------------------------------

namespace {
// Marked as not returning, which lets get() end with this call and no value.
[[noreturn]] void unknownProperty(const Control& c, const QString& property) {
    qFatal("kit: %s %s has no property %s", qPrintable(kindName(c.kind())), qPrintable(c.name()),
           qPrintable(property));
}
}  // namespace

// Names are matched without regard to case, and values go through the setters so the widget
// follows. An unknown name ends the program; so do "name" and "index", which can only be read.
void Control::set(const QString& property, const QVariant& v) {
    const QString p = property.toLower();
    if (p == QLatin1String("left"))
        setLeft(v.toDouble());
    else if (p == QLatin1String("top"))
        setTop(v.toDouble());
    else if (p == QLatin1String("width"))
        setWidth(v.toDouble());
    else if (p == QLatin1String("height"))
        setHeight(v.toDouble());
    else if (p == QLatin1String("visible"))
        setVisible(v.toBool());
    else if (p == QLatin1String("enabled"))
        setEnabled(v.toBool());
    else if (p == QLatin1String("caption"))
        setCaption(v.toString());
    else if (p == QLatin1String("forecolor"))
        setForeColor(BgrColor(v.toLongLong()));
    else if (p == QLatin1String("backcolor"))
        setBackColor(BgrColor(v.toLongLong()));
    else if (p == QLatin1String("fontname"))
        setFontName(v.toString());
    else if (p == QLatin1String("fontsize"))
        setFontSize(v.toDouble());
    else if (p == QLatin1String("fontbold"))
        setFontBold(v.toBool());
    else if (p == QLatin1String("alignment"))
        setAlignment(v.toInt());
    else if (p == QLatin1String("tag"))
        setTag(v.toString());
    else if (p == QLatin1String("zorder"))
        zOrder(v.toInt());
    else
        unknownProperty(*this, property);
}

// Answers from the stored fields and does not ask the widget, so it works before there is one.
// "zorder" can be set but not read, as no field keeps it.
QVariant Control::get(const QString& property) const {
    const QString p = property.toLower();
    if (p == QLatin1String("left")) return left_;
    if (p == QLatin1String("top")) return top_;
    if (p == QLatin1String("width")) return width_;
    if (p == QLatin1String("height")) return height_;
    if (p == QLatin1String("visible")) return visible_;
    if (p == QLatin1String("enabled")) return enabled_;
    if (p == QLatin1String("caption")) return caption_;
    if (p == QLatin1String("forecolor")) return qlonglong(fore_);
    if (p == QLatin1String("backcolor")) return qlonglong(back_);
    if (p == QLatin1String("fontname")) return font_.family;
    if (p == QLatin1String("fontsize")) return font_.size;
    if (p == QLatin1String("fontbold")) return font_.bold;
    if (p == QLatin1String("alignment")) return alignment_;
    if (p == QLatin1String("tag")) return tag_;
    if (p == QLatin1String("name")) return name_;
    if (p == QLatin1String("index")) return index_;
    unknownProperty(*this, property);
}

}  // namespace kit
