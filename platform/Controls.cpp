/*
 * Gives each kind of control its Qt widget or its own painting, its properties by name and its
 * copying into control arrays. A constructor makes the widget, connects its signals to the event
 * handlers and hands it to setWidget; later methods cast widget() back to that concrete type, so
 * the two must agree. Timers are the exception and hold a QTimer instead. Painted kinds keep their
 * state in fields that setters store before a refresh and paint reads later, while native kinds
 * push state into the Qt widget. User signals reach a handler after a check that the control is
 * not silenced, and the list kinds use quiet_ to hold back signals that their own code causes.
 */
#include "platform/Controls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>
#include <QTimer>
#include <cmath>

#include "platform/Clock.h"
#include "platform/Form.h"
#include "platform/KitStyle.h"
#include "platform/KitWidgets.h"

namespace kit {

namespace {
// Gives the horizontal flag alone, as an int, so callers can combine it with a vertical flag:
// Label adds AlignTop, TextBox adds AlignVCenter. An unknown value falls back to left.
int qtAlign(int a) {
    switch (a) {
        case AlignRight: return Qt::AlignRight;
        case AlignCenter: return Qt::AlignHCenter;
        default: return Qt::AlignLeft;
    }
}

// Style 0, no border, never gets here from Shape::paint, which tests for it first. Style 1 and
// unlisted values give a solid line.
Qt::PenStyle penStyle(int borderStyle) {
    switch (borderStyle) {
        case 2: return Qt::DashLine;
        case 3: return Qt::DotLine;
        case 4: return Qt::DashDotLine;
        case 5: return Qt::DashDotDotLine;
        default: return Qt::SolidLine;
    }
}

// Grey on the top and left with white on the bottom and right makes the area look sunken. White is
// drawn second, so the top right and bottom left corner pixels, which both colours touch, end up
// white.
void paintSunkenBorder(QPainter& p, const QRect& r) {
    p.setPen(QColor(160, 160, 160));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(QColor(255, 255, 255));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

// Starts from the widget's present palette, so roles other than these two keep their colours.
// setColor without a colour group sets the active, inactive and disabled groups alike, so a
// disabled widget gets the same two colours.
void setColors(QWidget* w, QPalette::ColorRole textRole, BgrColor fore, QPalette::ColorRole backRole,
               BgrColor back) {
    QPalette pal = w->palette();
    pal.setColor(textRole, toQColor(fore));
    pal.setColor(backRole, toQColor(back));
    w->setPalette(pal);
}

// Makes an element with the same form, name and container but another index; the kind's own fields
// are left for the caller to copy. It needs the four-argument constructor, which is why ComboBox
// and Timer build their copies themselves.
template <class T>
T* cloneBase(const T& from, int index) {
    auto* c = new T(from.form(), from.name(), index, from.container());
    return c;
}

// A sorted list (combo or list box) takes a new item after every item that sorts before it
// or equal to it, case ignored.
template <class TextAt>
int sortedPosition(int count, const QString& item, TextAt textAt) {
    // Scans from the front and stops at the first item that sorts after the new one, so the list
    // must already be in order. With Ann, bob, Cid in the list, BOB passes Ann and the equal bob,
    // stops at Cid and gets position 2. An empty list gives 0.
    int at = 0;
    while (at < count && QString::compare(textAt(at), item, Qt::CaseInsensitive) <= 0) ++at;
    return at;
}

}  // namespace

// Label ----------------------------------------------------------------------------------

Label::Label(Form& f, const QString& name, int index, Control* container)
    : ControlOf(f, Kind::Label, name, index, container) {
    clickOnRelease_ = true;
    setWidget(new PaintedWidget(this, true));
}

// Style 1 fills the background in paint; other values leave it undrawn, so whatever lies behind
// the label shows through.
Label& Label::setBackStyle(int v) {
    backStyle_ = v;
    refresh();
    return *this;
}

Label& Label::setBorderStyle(int v) {
    borderStyle_ = v;
    refresh();
    return *this;
}

Label& Label::setWordWrap(bool v) {
    wordWrap_ = v;
    refresh();
    return *this;
}

Label& Label::setShrinkToFit(bool v) {
    shrinkToFit_ = v;
    refresh();
    return *this;
}

// Uses the border style as the border's thickness in pixels: style 1 turns a 100 by 20 label into
// a caption area of 98 by 18, and style 0 leaves the full size.
QRect Label::captionRect() const {
    return widget()->rect().adjusted(borderStyle_, borderStyle_, -borderStyle_, -borderStyle_);
}

int Label::captionFlags() const {
    // A shrunk caption is one line: a name is not broken at its blanks.
    const bool wraps = wordWrap_ && !shrinkToFit_;
    return qtAlign(alignment()) | Qt::AlignTop | (wraps ? Qt::TextWordWrap : 0);
}

// Returns a reference to the shown_ member, which the next call may overwrite, so a caller should
// use it at once and not keep it. Without shrinking, the caption goes out with its own font and
// the full room.
const FittedCaption& Label::shown() const {
    const QRect room = captionRect();
    if (!shrinkToFit_) {
        shown_ = {caption(), font(), room};
        return shown_;
    }
    // Painting asks on every repaint: the fit is worked out again only when the caption,
    // the font or the room changed.
    const FontSpec& f = font();
    // Bold and italic share one number from 0 to 3, where bold italic is 3. The caption is put in
    // last because arg replaces placeholders in the text built so far, and a caption holding
    // something like %1 would otherwise be filled in.
    const QString key = QStringLiteral("%1|%2|%3|%4|%5|%6")
                            .arg(f.family)
                            .arg(f.size)
                            .arg(int(f.bold) + 2 * int(f.italic))
                            .arg(room.width())
                            .arg(room.top())
                            .arg(caption());
    if (key != shownKey_) {
        shown_ = FitCaption(caption(), f, room);
        shownKey_ = key;
    }
    return shown_;
}

// The background goes first, then the border, then the text, so the text is never covered. A
// disabled label ignores its foreground colour and is drawn grey.
void Label::paint(QPainter& p) {
    const QRect r = widget()->rect();
    if (backStyle_ == 1) p.fillRect(r, toQColor(backColor()));
    if (borderStyle_ == 1) {
        p.setPen(Qt::black);
        // An outline drawn with a one pixel pen reaches one pixel beyond the rectangle's size, so
        // the rectangle is made one smaller; otherwise the right and bottom edges would fall
        // outside the widget.
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    const FittedCaption& text = shown();
    p.setFont(toQFont(text.font));
    p.setPen(enabled() ? toQColor(foreColor()) : QColor(128, 128, 128));
    p.drawText(text.rect, captionFlags(), text.text);
}

// Matches on the lower-cased name and goes through the setters, so a change by name repaints just
// as a direct call does. Names that are not the label's own go on to Control::set, which covers
// the shared properties.
void Label::set(const QString& property, const QVariant& v) {
    const QString p = property.toLower();
    if (p == QLatin1String("backstyle")) setBackStyle(v.toInt());
    else if (p == QLatin1String("borderstyle")) setBorderStyle(v.toInt());
    else if (p == QLatin1String("wordwrap")) setWordWrap(v.toBool());
    else if (p == QLatin1String("shrinktofit")) setShrinkToFit(v.toBool());
    else Control::set(property, v);
}

QVariant Label::get(const QString& property) const {
    const QString p = property.toLower();
    if (p == QLatin1String("backstyle")) return backStyle_;
    if (p == QLatin1String("borderstyle")) return borderStyle_;
    if (p == QLatin1String("wordwrap")) return wordWrap_;
    if (p == QLatin1String("shrinktofit")) return shrinkToFit_;
    return Control::get(property);
}

// Writes the fields directly, since the copy needs no repaint between them, and leaves the
// properties shared by every kind to copyCommonTo.
Control* Label::cloneAs(int index) const {
    auto* c = cloneBase(*this, index);
    c->backStyle_ = backStyle_;
    c->borderStyle_ = borderStyle_;
    c->wordWrap_ = wordWrap_;
    c->shrinkToFit_ = shrinkToFit_;
    copyCommonTo(*c);
    return c;
}

// Shape ----------------------------------------------------------------------------------

Shape::Shape(Form& f, const QString& name, int index, Control* container)
    : ControlOf(f, Kind::Shape, name, index, container) {
    setWidget(new PaintedWidget(this, false));
}

Shape& Shape::setShape(int v) {
    shape_ = v;
    refresh();
    return *this;
}
Shape& Shape::setBorderColor(BgrColor c) {
    borderColor_ = c;
    refresh();
    return *this;
}
// Widths below 1 become 1, so setting 0 does not hide the outline; border style 0 does that.
Shape& Shape::setBorderWidth(int w) {
    borderWidth_ = std::max(1, w);
    refresh();
    return *this;
}
Shape& Shape::setBorderStyle(int v) {
    borderStyle_ = v;
    refresh();
    return *this;
}
Shape& Shape::setFillColor(BgrColor c) {
    fillColor_ = c;
    refresh();
    return *this;
}
Shape& Shape::setFillStyle(int v) {
    fillStyle_ = v;
    refresh();
    return *this;
}
Shape& Shape::setBackStyle(int v) {
    backStyle_ = v;
    refresh();
    return *this;
}

// Draws up to three layers over the same outline: the back colour, the fill colour, then the
// border. When back style is 1 and fill style is 0, the fill hides the back colour completely.
void Shape::paint(QPainter& p) {
    // Smoothing is for the curved shapes; the straight edges of rectangles and squares stay sharp
    // without it.
    p.setRenderHint(QPainter::Antialiasing, shape_ != ShapeRectangle && shape_ != ShapeSquare);
    const QRectF full = widget()->rect();
    QRectF r = full;
    if (shape_ == ShapeSquare || shape_ == ShapeCircle || shape_ == ShapeRoundedSquare) {
        const double side = std::min(r.width(), r.height());
        // Square kinds use the shorter side and sit in the middle of the control. In a 100 by 60
        // control the side is 60, so the square starts at x 20 and y 0.
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    // A pen paints half its width on either side of the path, so the path moves in by half the
    // border to keep the stroke inside the widget. With a border of 4 in a 100 by 60 rectangle,
    // the path starts at 2, 2, measures 96 by 56, and the stroke covers pixels 0 to 4.
    const double inset = borderStyle_ == 0 ? 0.0 : borderWidth_ / 2.0;
    const QRectF body = r.adjusted(inset, inset, -inset, -inset);
    auto drawShape = [&](const QRectF& rect) {
        switch (shape_) {
            case ShapeOval:
            case ShapeCircle: p.drawEllipse(rect); break;
            case ShapeRoundedRectangle:
            case ShapeRoundedSquare: {
                // Corners scale with the shorter side: a 96 by 56 body gets a radius of 56 / 6,
                // about 9.3 pixels.
                const double radius = std::min(rect.width(), rect.height()) / 6.0;
                p.drawRoundedRect(rect, radius, radius);
                break;
            }
            default: p.drawRect(rect); break;
        }
    };
    // The two fills are drawn without a pen so that they add no outline of their own. They reach
    // to the middle of the border line, and the border, drawn last, covers that overlap.
    p.setPen(Qt::NoPen);
    if (backStyle_ == 1) {
        p.setBrush(toQColor(backColor()));
        drawShape(body);
    }
    if (fillStyle_ == 0) {
        p.setBrush(toQColor(fillColor_));
        drawShape(body);
    }
    if (borderStyle_ != 0) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(toQColor(borderColor_), borderWidth_, penStyle(borderStyle_)));
        drawShape(body);
    }
}

void Shape::set(const QString& property, const QVariant& v) {
    const QString p = property.toLower();
    if (p == QLatin1String("shape")) setShape(v.toInt());
    else if (p == QLatin1String("bordercolor")) setBorderColor(BgrColor(v.toLongLong()));
    else if (p == QLatin1String("borderwidth")) setBorderWidth(v.toInt());
    else if (p == QLatin1String("borderstyle")) setBorderStyle(v.toInt());
    else if (p == QLatin1String("fillcolor")) setFillColor(BgrColor(v.toLongLong()));
    else if (p == QLatin1String("fillstyle")) setFillStyle(v.toInt());
    else if (p == QLatin1String("backstyle")) setBackStyle(v.toInt());
    else Control::set(property, v);
}

// Colours go out as qlonglong and set reads them back with toLongLong, so a value from get can be
// handed straight to set.
QVariant Shape::get(const QString& property) const {
    const QString p = property.toLower();
    if (p == QLatin1String("shape")) return shape_;
    if (p == QLatin1String("bordercolor")) return qlonglong(borderColor_);
    if (p == QLatin1String("borderwidth")) return borderWidth_;
    if (p == QLatin1String("borderstyle")) return borderStyle_;
    if (p == QLatin1String("fillcolor")) return qlonglong(fillColor_);
    if (p == QLatin1String("fillstyle")) return fillStyle_;
    if (p == QLatin1String("backstyle")) return backStyle_;
    return Control::get(property);
}

Control* Shape::cloneAs(int index) const {
    auto* c = cloneBase(*this, index);
    c->shape_ = shape_;
    c->borderColor_ = borderColor_;
    c->borderWidth_ = borderWidth_;
    c->borderStyle_ = borderStyle_;
    c->fillColor_ = fillColor_;
    c->fillStyle_ = fillStyle_;
    c->backStyle_ = backStyle_;
    copyCommonTo(*c);
    return c;
}

// Line -----------------------------------------------------------------------------------

Line::Line(Form& f, const QString& name, int index, Control* container)
    : ControlOf(f, Kind::Line, name, index, container) {
    setWidget(new PaintedWidget(this, false));
}

// The end points are the real state of a line; left, top, width and height are worked out from
// them in place. Either end may be the upper or the left one.
Line& Line::setPoints(double x1, double y1, double x2, double y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    place();
    return *this;
}

Line& Line::setBorderColor(BgrColor c) {
    borderColor_ = c;
    refresh();
    return *this;
}

// Calls place and not just refresh, because the margin around the line depends on its width and
// the widget has to grow or shrink with it.
Line& Line::setBorderWidth(int w) {
    borderWidth_ = std::max(1, w);
    place();
    return *this;
}

// Sets the control's geometry from the end points. At 15 units per pixel, a line from 300, 600 to
// 1500, 600 with width 2 has a margin of 30, so the control goes to 270, 570 and is 1200 + 60 + 15
// = 1275 units wide, or 85 pixels. Its height is 0 + 60 + 15 = 75 units, so a flat line still gets
// 5 pixels to be drawn in.
void Line::place() {
    // The widget covers the line's bounding box plus its width on every side.
    const double margin = borderWidth_ * unitsPerPixel();
    move(std::min(x1_, x2_) - margin, std::min(y1_, y2_) - margin,
         std::fabs(x2_ - x1_) + 2 * margin + unitsPerPixel(),
         std::fabs(y2_ - y1_) + 2 * margin + unitsPerPixel());
    refresh();
}

// Turns the end points back into widget pixels by subtracting the control's position, which place
// derived from the same points. In the example given at place, x1 becomes (300 - 270) / 15 = 2 and
// x2 becomes (1500 - 270) / 15 = 82. Level and upright lines are drawn without smoothing to stay
// sharp.
void Line::paint(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, x1_ != x2_ && y1_ != y2_);
    p.setPen(QPen(toQColor(borderColor_), borderWidth_, Qt::SolidLine, Qt::FlatCap));
    const double ox = left(), oy = top();
    const double u = unitsPerPixel();
    p.drawLine(QPointF((x1_ - ox) / u, (y1_ - oy) / u), QPointF((x2_ - ox) / u, (y2_ - oy) / u));
}

// Changing one coordinate passes the other three along unchanged, so the widget is placed anew
// after every step. Code that sets all four by name goes through in-between positions.
void Line::set(const QString& property, const QVariant& v) {
    const QString p = property.toLower();
    if (p == QLatin1String("x1")) setPoints(v.toDouble(), y1_, x2_, y2_);
    else if (p == QLatin1String("y1")) setPoints(x1_, v.toDouble(), x2_, y2_);
    else if (p == QLatin1String("x2")) setPoints(x1_, y1_, v.toDouble(), y2_);
    else if (p == QLatin1String("y2")) setPoints(x1_, y1_, x2_, v.toDouble());
    else if (p == QLatin1String("bordercolor")) setBorderColor(BgrColor(v.toLongLong()));
    else if (p == QLatin1String("borderwidth")) setBorderWidth(v.toInt());
    else Control::set(property, v);
}

QVariant Line::get(const QString& property) const {
    const QString p = property.toLower();
    if (p == QLatin1String("x1")) return x1_;
    if (p == QLatin1String("y1")) return y1_;
    if (p == QLatin1String("x2")) return x2_;
    if (p == QLatin1String("y2")) return y2_;
    if (p == QLatin1String("bordercolor")) return qlonglong(borderColor_);
    if (p == QLatin1String("borderwidth")) return borderWidth_;
    return Control::get(property);
}

Control* Line::cloneAs(int index) const {
    auto* c = cloneBase(*this, index);
    c->borderColor_ = borderColor_;
    c->borderWidth_ = borderWidth_;
    copyCommonTo(*c);
    // The points come last: place needs the border width copied above, and the geometry it works
    // out has to be the final word over what copyCommonTo did.
    c->setPoints(x1_, y1_, x2_, y2_);
    return c;
}

// Image and PictureBox ------------------------------------------------------------------

template <class Self>
PictureControl<Self>::PictureControl(Form& f, Kind kind, const QString& name, int index,
                                     Control* container)
    : ControlOf<Self>(f, kind, name, index, container) {
    this->clickOnRelease_ = true;
    this->setWidget(new PaintedWidget(this, true));
}

template <class Self>
Self& PictureControl<Self>::setPicture(const Picture& pic) {
    picture_ = pic;
    this->refresh();
    return this->self();
}

template <class Self>
Self& PictureControl<Self>::setStretch(bool v) {
    stretch_ = v;
    this->refresh();
    return this->self();
}

template <class Self>
Self& PictureControl<Self>::setBorderStyle(int v) {
    borderStyle_ = v;
    this->refresh();
    return this->self();
}

// The picture stretched over the control, or at its own size.
template <class Self>
void PictureControl<Self>::paintPicture(QPainter& p, const QRect& r) const {
    if (stretch_)
        picture_.paint(p, r);
    else
        picture_.paint(p, QRectF(QPointF(0, 0), picture_.size()));
}

// The picture is set through self(), so on an Image the name reaches Image::setPicture, which also
// resizes the control; an unqualified call would skip that step. The string is turned into a
// Picture on the way in, and get answers with the picture's name.
template <class Self>
void PictureControl<Self>::set(const QString& property, const QVariant& v) {
    const QString p = property.toLower();
    if (p == QLatin1String("picture")) this->self().setPicture(v.toString());
    else if (p == QLatin1String("stretch")) setStretch(v.toBool());
    else if (p == QLatin1String("borderstyle")) setBorderStyle(v.toInt());
    else Control::set(property, v);
}

template <class Self>
QVariant PictureControl<Self>::get(const QString& property) const {
    const QString p = property.toLower();
    if (p == QLatin1String("picture")) return picture_.name();
    if (p == QLatin1String("stretch")) return stretch_;
    if (p == QLatin1String("borderstyle")) return borderStyle_;
    return Control::get(property);
}

// Assigns picture_ directly and not through setPicture, so that copying an Image does not trigger
// the resizing done there.
template <class Self>
Control* PictureControl<Self>::cloneAs(int index) const {
    auto* c = cloneBase(static_cast<const Self&>(*this), index);
    PictureControl& copy = *c;
    copy.stretch_ = stretch_;
    copy.borderStyle_ = borderStyle_;
    copy.picture_ = picture_;
    this->copyCommonTo(*c);
    return c;
}

// The template's member functions are defined in this source file, so code elsewhere can link only
// against the kinds instantiated here. Another picture kind needs its own line.
template class PictureControl<Image>;
template class PictureControl<PictureBox>;

Image::Image(Form& f, const QString& name, int index, Control* container)
    : PictureControl(f, Kind::Image, name, index, container) {}

// An unstretched image takes the size of its picture: 32 by 16 pixels at 15 units per pixel makes
// the control 480 by 240 units. A null picture leaves the size as it was. Stretch must be turned
// on before the picture is set, because turning it on later does not bring back the earlier size.
Image& Image::setPicture(const Picture& pic) {
    if (!stretch() && !pic.isNull()) {
        const QSize s = pic.size();
        move(left(), top(), s.width() * unitsPerPixel(), s.height() * unitsPerPixel());
    }
    return PictureControl::setPicture(pic);
}

void Image::paint(QPainter& p) {
    const QRect r = widget()->rect();
    paintPicture(p, r);
    if (borderStyle() == 1) {
        p.setPen(Qt::black);
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
}

PictureBox::PictureBox(Form& f, const QString& name, int index, Control* container)
    : PictureControl(f, Kind::PictureBox, name, index, container) {
    borderStyle_ = 1;
}

// The canvas is resized after the base move, because it takes its pixel size from the widget,
// which must have its new geometry by then.
void PictureBox::move(double l, double t, double w, double h) {
    Control::move(l, t, w, h);
    if (widget()) canvas_.resize(widget()->size());
}

Canvas& PictureBox::canvas() { return canvas_; }

// Clears what was drawn on the canvas; the picture and the back colour are separate layers in
// paint and stay.
void PictureBox::cls() {
    canvas_.clear();
    refresh();
}

// Coordinates arrive in the form's units and are divided down to pixels for the canvas, while the
// line width is handed on unscaled. The update call only schedules a repaint, so a run of drawing
// calls can be shown in one go.
void PictureBox::drawLine(double x1, double y1, double x2, double y2, BgrColor color, int width) {
    const double u = unitsPerPixel();
    canvas_.line(x1 / u, y1 / u, x2 / u, y2 / u, color, width);
    widget()->update();
}

void PictureBox::drawCircle(double cx, double cy, double radius, BgrColor color, bool filled,
                            BgrColor fill) {
    const double u = unitsPerPixel();
    canvas_.circle(cx / u, cy / u, radius / u, color, filled, fill);
    widget()->update();
}

// The layers go from back to front: back colour, picture, canvas drawings, border. Drawings
// therefore lie over the picture, and the border over both.
void PictureBox::paint(QPainter& p) {
    const QRect r = widget()->rect();
    p.fillRect(r, toQColor(backColor()));
    paintPicture(p, r);
    canvas_.paint(p);
    if (borderStyle() == 1) paintSunkenBorder(p, r.adjusted(0, 0, -1, -1));
}

// Button ---------------------------------------------------------------------------------

Button::Button(Form& f, const QString& name, int index, Control* container)
    : ControlOf(f, Kind::Button, name, index, container) {
    auto* w = new ButtonWidget(this);
    // Qt emits clicked for the mouse and the keyboard alike, so both end in the same handler.
    // Neither a silenced button nor a button on a silenced form raises anything.
    QObject::connect(w, &QAbstractButton::clicked, this, [this] {
        if (!silenced() && !form().silenced()) raiseClick();
    });
    setWidget(w);
}

Button& Button::setPicture(const Picture& p) {
    picture_ = p;
    refresh();
    return *this;
}

// The caption is painted from caption(), but the widget gets the text too, because Qt takes a
// button's keyboard shortcut from an ampersand in its text.
void Button::setCaption(const QString& v) {
    Control::setCaption(v);
    if (auto* b = static_cast<QAbstractButton*>(widget())) b->setText(v);
}

// Shrinks the picture to fit but never enlarges it, since each limit is capped at the picture's
// own size. With a caption it may use 70 percent of the height and sits at the top; without one it
// is centred. In a 96 by 40 area a 64 by 64 picture becomes 28 by 28 above a caption, or 40 by 40
// alone.
QRectF Button::pictureRect(const QRect& inner) const {
    QSizeF s = picture_.size();
    const bool hasText = !caption().isEmpty();
    const double room = hasText ? inner.height() * 0.7 : inner.height();
    s.scale(std::min<double>(s.width(), inner.width()), std::min<double>(s.height(), room),
            Qt::KeepAspectRatio);
    return {inner.center().x() - s.width() / 2,
            hasText ? inner.top() : inner.center().y() - s.height() / 2, s.width(), s.height()};
}

// With both a picture and a caption, the text gets what is left below the picture. On a button 100
// by 44 pixels the inner area starts at row 2, a picture 28 high ends at 30, and the caption has
// rows 30 to 41.
QRect Button::captionRect() const {
    QRect textRect = widget()->rect().adjusted(2, 2, -2, -2);
    if (!picture_.isNull() && !caption().isEmpty())
        textRect.setTop(int(pictureRect(textRect).bottom()));
    return textRect;
}

void Button::paint(QPainter& p) {
    auto* b = static_cast<QAbstractButton*>(widget());
    const QRect r = b->rect();
    const bool down = b->isDown();
    p.fillRect(r, toQColor(backColor()));
    // A pressed button moves its picture and caption one pixel down and right, which together with
    // the swapped edge colours gives the sunken look.
    const QPoint shift(down ? 1 : 0, down ? 1 : 0);
    if (!picture_.isNull())
        picture_.paint(p, pictureRect(r.adjusted(2, 2, -2, -2)).translated(shift));
    p.setFont(toQFont(font()));
    p.setPen(enabled() ? toQColor(foreColor()) : QColor(128, 128, 128));
    p.drawText(captionRect().translated(shift), kCaptionFlags, caption());
    // The raised (or pressed) edge of a push button.
    p.setPen(down ? QColor(105, 105, 105) : QColor(255, 255, 255));
    // The light edges stop one pixel short of the far corners, which belong to the dark edges
    // drawn next.
    p.drawLine(r.topLeft(), r.topRight() - QPoint(1, 0));
    p.drawLine(r.topLeft(), r.bottomLeft() - QPoint(0, 1));
    p.setPen(down ? QColor(255, 255, 255) : QColor(105, 105, 105));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    if (b->hasFocus()) {
        p.setPen(QPen(QColor(0, 0, 0), 1, Qt::DotLine));
        p.drawRect(r.adjusted(3, 3, -4, -4));
    }
}

void Button::set(const QString& property, const QVariant& v) {
    if (property.compare(QLatin1String("picture"), Qt::CaseInsensitive) == 0)
        setPicture(v.toString());
    else
        Control::set(property, v);
}

QVariant Button::get(const QString& property) const {
    if (property.compare(QLatin1String("picture"), Qt::CaseInsensitive) == 0)
        return picture_.name();
    return Control::get(property);
}

Control* Button::cloneAs(int index) const {
    auto* c = cloneBase(*this, index);
    c->picture_ = picture_;
    copyCommonTo(*c);
    // Goes through Button::setCaption so that the copy's widget also receives the text, not just
    // the control's caption field.
    c->setCaption(caption());
    return c;
}

// CheckBox -------------------------------------------------------------------------------

CheckBox::CheckBox(Form& f, const QString& name, int index, Control* container)
    : ControlOf(f, Kind::CheckBox, name, index, container) {
    auto* w = new QCheckBox;
    w->setAutoFillBackground(true);
    w->setBackgroundRole(QPalette::Window);  // a button's own role would ignore BackColor
    QObject::connect(w, &QCheckBox::clicked, this, [this] { userClicked(); });
    setWidget(w);
}

// Stores the new value before raising the click, so a handler that reads the value sees the state
// the user just chose.
void CheckBox::userClicked() {
    auto* w = static_cast<QCheckBox*>(widget());
    value_ = w->checkState() == Qt::Checked ? 1 : 0;
    if (!silenced() && !form().silenced()) raiseClick();
}

// Setting a new value raises a click as a user's change does; setting the present value does
// nothing. Because value_ is stored first, a click handler that sets the same value again returns
// at once and does not loop. The widget's clicked signal does not fire for changes made by code,
// so there is one click and not two.
void CheckBox::setValue(int v) {
    if (v == value_) return;
    value_ = v;
    auto* w = static_cast<QCheckBox*>(widget());
    // The third state is offered only when 2 is being set. After 0 or 1 is set, the user's clicks
    // go back and forth between checked and unchecked.
    w->setTristate(v == 2);
    w->setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    raiseClick();
}

void CheckBox::setCaption(const QString& v) {
    Control::setCaption(v);
    static_cast<QCheckBox*>(widget())->setText(v);
}

void CheckBox::applyLook() {
    Control::applyLook();
    // Uses the window roles because the constructor made Window the widget's background role and
    // turned on automatic filling.
    setColors(widget(), QPalette::WindowText, foreColor(), QPalette::Window, backColor());
}

void CheckBox::set(const QString& property, const QVariant& v) {
    if (property.compare(QLatin1String("value"), Qt::CaseInsensitive) == 0)
        setValue(v.toInt());
    else
        Control::set(property, v);
}

QVariant CheckBox::get(const QString& property) const {
    if (property.compare(QLatin1String("value"), Qt::CaseInsensitive) == 0) return value_;
    return Control::get(property);
}

Control* CheckBox::cloneAs(int index) const {
    auto* c = cloneBase(*this, index);
    copyCommonTo(*c);
    c->setCaption(caption());
    return c;
}

// OptionButton ---------------------------------------------------------------------------

namespace {
// The option buttons of one container, as one exclusive group: choosing one clears the
// others, and a click on the chosen one leaves it chosen. Qt's own auto-exclusive radio
// buttons seek their fellows among every button below their parent widget, a frame's
// included, so an option placed straight on a form could be clicked off while an option
// in one of its frames was chosen.
QButtonGroup& optionGroupOf(QWidget* container) {
    const QString name = QStringLiteral("kitOptionGroup");
    // Looks at direct children only. A deeper search from the form could find the group that
    // belongs to one of its frames and so tie the two sets of options together. The group is a
    // child of the container and is deleted with it.
    auto* group = container->findChild<QButtonGroup*>(name, Qt::FindDirectChildrenOnly);
    if (!group) {
        group = new QButtonGroup(container);
        group->setObjectName(name);
        group->setExclusive(true);
    }
    return *group;
}
}  // namespace

OptionButton::OptionButton(Form& f, const QString& name, int index, Control* container)
    : ControlOf(f, Kind::OptionButton, name, index, container) {
    auto* w = new QRadioButton;
    w->setStyle(kitStyle());
    w->setAutoFillBackground(true);
    w->setBackgroundRole(QPalette::Window);  // a button's own role would ignore BackColor
    w->setAutoExclusive(false);
    // The state is noted at press time because clicked arrives after Qt has already checked the
    // button, when it is too late to tell a new choice from a repeated one.
    QObject::connect(w, &QRadioButton::pressed, this, [this] { wasChecked_ = value(); });
    QObject::connect(w, &QRadioButton::clicked, this, [this] {
        // A click on the option that is already chosen changes nothing.
        if (!wasChecked_ && !silenced() && !form().silenced()) raiseClick();
    });
    setWidget(w);
    // Must follow setWidget: the radio button is made without a parent, and the group is looked up
    // on the parent widget it has by now.
    optionGroupOf(w->parentWidget()).addButton(w);
}

// Asks the widget and keeps no copy, because choosing another option clears this one through the
// group without any call to this control.
bool OptionButton::value() const { return static_cast<QRadioButton*>(widget())->isChecked(); }

// Choosing the option raises a click even when it was already chosen, unlike a user's click on it.
// Clearing it raises none, and clearing an option that is not chosen does nothing.
void OptionButton::setValue(bool v) {
    auto* w = static_cast<QRadioButton*>(widget());
    if (v) {
        w->setChecked(true);
        raiseClick();
    } else if (w->isChecked()) {
        // An exclusive group does not let its chosen button be cleared directly.
        QButtonGroup* group = w->group();
        group->setExclusive(false);
        w->setChecked(false);
        // Exclusiveness is restored at once; left off, several options of the container could be
        // chosen together.
        group->setExclusive(true);
    }
}

void OptionButton::setCaption(const QString& v) {
    Control::setCaption(v);
    static_cast<QRadioButton*>(widget())->setText(v);
}

void OptionButton::applyLook() {
    Control::applyLook();
    setColors(widget(), QPalette::WindowText, foreColor(), QPalette::Window, backColor());
}

void OptionButton::set(const QString& property, const QVariant& v) {
    if (property.compare(QLatin1String("value"), Qt::CaseInsensitive) == 0)
        setValue(v.toBool());
    else
        Control::set(property, v);
}

QVariant OptionButton::get(const QString& property) const {
    if (property.compare(QLatin1String("value"), Qt::CaseInsensitive) == 0) return value();
    return Control::get(property);
}

Control* OptionButton::cloneAs(int index) const {
    auto* c = cloneBase(*this, index);
    copyCommonTo(*c);
    c->setCaption(caption());
    return c;
}

// ComboBox -------------------------------------------------------------------------------

ComboBox::ComboBox(Form& f, const QString& name, int index, Control* container, int style)
    : ControlOf(f, Kind::ComboBox, name, index, container), style_(style) {
    // The style decides the widget's class and whether it can be edited, so it has to be known at
    // construction. NoInsert keeps text confirmed with Enter from being added to the list.
    QComboBox* w = style == ComboSimple ? new SimpleComboWidget : new QComboBox;
    w->setStyle(kitStyle());
    w->setEditable(style != ComboDropDownList);
    w->setInsertPolicy(QComboBox::NoInsert);
    w->setMaxVisibleItems(12);
    // Qt emits activated when the user picks an item, not when code changes the index, so the
    // setters that should raise a click do so themselves.
    QObject::connect(w, qOverload<int>(&QComboBox::activated), this, [this](int) {
        if (!quiet_ && !silenced() && !form().silenced()) raiseClick();
    });
    // A drop-down list has no edit field, so this pointer is null there. Removing the completer
    // stops Qt from finishing the user's words. textEdited reports typing alone, so onChange does
    // not run when code sets the text.
    if (w->lineEdit()) {
        w->setCompleter(nullptr);
        QObject::connect(w->lineEdit(), &QLineEdit::textEdited, this, [this] {
            if (onChange && !silenced()) onChange();
        });
    }
    setWidget(w);
}

// Only affects where later items go; items already in the list are not put in order. Turn it on
// before adding any.
ComboBox& ComboBox::setSorted(bool v) {
    sorted_ = v;
    return *this;
}

// Keeps the text in the edit field across the insertion, because Qt selects the first item put
// into an empty combo and would copy it into the field.
void ComboBox::addItem(const QString& item) {
    auto* w = static_cast<QComboBox*>(widget());
    const QString keep = text();
    const int at = sorted_ ? sortedPosition(w->count(), item, [w](int i) { return w->itemText(i); })
                           : w->count();
    quiet_ = true;
    w->insertItem(at, item);
    if (w->isEditable()) w->setEditText(keep);
    quiet_ = false;
}

void ComboBox::removeItem(int i) { static_cast<QComboBox*>(widget())->removeItem(i); }

// Emptying the list would wipe an editable combo's field as well, so the typed text is saved and
// put back.
void ComboBox::clear() {
    auto* w = static_cast<QComboBox*>(widget());
    const QString keep = w->isEditable() ? w->currentText() : QString();
    w->clear();
    if (w->isEditable()) w->setEditText(keep);
}

int ComboBox::listCount() const { return static_cast<QComboBox*>(widget())->count(); }

QString ComboBox::list(int i) const { return static_cast<QComboBox*>(widget())->itemText(i); }

// The index counts only while the field still shows that item. If Red is the current item and the
// user shortens the field to Re, the answer is -1, although Qt still holds the old index.
int ComboBox::listIndex() const {
    auto* w = static_cast<QComboBox*>(widget());
    if (w->isEditable() && w->currentIndex() >= 0 && w->itemText(w->currentIndex()) != w->currentText())
        return -1;
    return w->currentIndex();
}

// Raises the click itself, also when the index does not change. An index of -1 takes away the
// selection.
void ComboBox::setListIndex(int i) {
    auto* w = static_cast<QComboBox*>(widget());
    w->setCurrentIndex(i);
    if (i >= 0 && w->isEditable()) w->setEditText(w->itemText(i));
    raiseClick();
}

QString ComboBox::text() const { return static_cast<QComboBox*>(widget())->currentText(); }

// Finds the item without regard to case and raises no click. A drop-down list cannot show text
// outside its list, so a text that is not found leaves it with no selection.
void ComboBox::setText(const QString& t) {
    auto* w = static_cast<QComboBox*>(widget());
    quiet_ = true;
    if (w->isEditable()) {
        const int found = w->findText(t, Qt::MatchFixedString);
        if (found >= 0) w->setCurrentIndex(found);
        // Comes after setCurrentIndex, which writes the item's own spelling into the field.
        // Setting red when the list holds Red selects that item but leaves red in the field.
        w->setEditText(t);
    } else {
        w->setCurrentIndex(w->findText(t, Qt::MatchFixedString));
    }
    quiet_ = false;
}

// Goes through addItem, so the items are sorted on the way in if setSorted(true) was called
// earlier in the chain.
ComboBox& ComboBox::items(const QStringList& list) {
    for (const QString& s : list) addItem(s);
    return *this;
}

void ComboBox::applyLook() {
    Control::applyLook();
    auto* w = widget();
    QPalette pal = w->palette();
    pal.setColor(QPalette::Text, toQColor(foreColor()));
    pal.setColor(QPalette::ButtonText, toQColor(foreColor()));
    // The button face is the back colour every control starts with, so here it is read as no
    // colour chosen and becomes the window background. A combo given the button face on purpose
    // shows the window background too.
    pal.setColor(QPalette::Base, toQColor(backColor() == kButtonFace ? kWindowBackground : backColor()));
    w->setPalette(pal);
    // A simple combo's edit field is as tall as its font needs; the list takes the rest.
    if (auto* simple = dynamic_cast<SimpleComboWidget*>(w))
        simple->setEditHeight(QFontMetrics(toQFont(font())).height() + 8);
}

void ComboBox::set(const QString& property, const QVariant& v) {
    const QString p = property.toLower();
    if (p == QLatin1String("text")) setText(v.toString());
    else if (p == QLatin1String("listindex")) setListIndex(v.toInt());
    else Control::set(property, v);
}

QVariant ComboBox::get(const QString& property) const {
    const QString p = property.toLower();
    if (p == QLatin1String("text")) return text();
    if (p == QLatin1String("listindex")) return listIndex();
    if (p == QLatin1String("listcount")) return listCount();
    return Control::get(property);
}

// Builds the copy itself because the style has to go to the constructor, which picks the widget's
// class by it.
Control* ComboBox::cloneAs(int index) const {
    auto* c = new ComboBox(form(), name(), index, container(), style_);
    c->sorted_ = sorted_;
    copyCommonTo(*c);
    return c;
}

// ListBox --------------------------------------------------------------------------------

ListBox::ListBox(Form& f, const QString& name, int index, Control* container)
    : ControlOf(f, Kind::ListBox, name, index, container) {
    auto* w = new QListWidget;
    w->setFrameShape(QFrame::Box);
    // Unlike a combo's activated signal, this one also fires when code changes the current row.
    // The methods below therefore set quiet_ around their own changes, so that filling or emptying
    // a list does not look like a click.
    QObject::connect(w, &QListWidget::currentRowChanged, this, [this](int) {
        if (!quiet_ && !silenced() && !form().silenced()) raiseClick();
    });
    QObject::connect(w, &QListWidget::itemDoubleClicked, this, [this] {
        if (onDblClick && !silenced()) onDblClick();
    });
    setWidget(w);
}

ListBox& ListBox::setSorted(bool v) {
    sorted_ = v;
    return *this;
}

void ListBox::addItem(const QString& item) {
    auto* w = static_cast<QListWidget*>(widget());
    const int at = sorted_
                       ? sortedPosition(w->count(), item, [w](int i) { return w->item(i)->text(); })
                       : w->count();
    quiet_ = true;
    w->insertItem(at, item);
    quiet_ = false;
}

// takeItem hands the item over to the caller, so it must be deleted here. An index outside the
// list gives null, and deleting null does nothing. Removing the current row makes Qt move to
// another one, which quiet_ keeps from raising a click.
void ListBox::removeItem(int i) {
    quiet_ = true;
    delete static_cast<QListWidget*>(widget())->takeItem(i);
    quiet_ = false;
}

void ListBox::clear() {
    quiet_ = true;
    static_cast<QListWidget*>(widget())->clear();
    quiet_ = false;
}

int ListBox::listCount() const { return static_cast<QListWidget*>(widget())->count(); }

QString ListBox::list(int i) const {
    auto* item = static_cast<QListWidget*>(widget())->item(i);
    return item ? item->text() : QString();
}

int ListBox::listIndex() const { return static_cast<QListWidget*>(widget())->currentRow(); }

// The row signal is held back and the click raised by hand, so there is exactly one click whether
// or not the row changes. quiet_ is cleared before the handler runs, so what the handler does to
// the list is handled normally.
void ListBox::setListIndex(int i) {
    quiet_ = true;
    static_cast<QListWidget*>(widget())->setCurrentRow(i);
    quiet_ = false;
    raiseClick();
}

// With no row selected the index is -1, for which list gives an empty string.
QString ListBox::text() const { return list(listIndex()); }

ListBox& ListBox::items(const QStringList& list) {
    for (const QString& s : list) addItem(s);
    return *this;
}

void ListBox::applyLook() {
    Control::applyLook();
    setColors(widget(), QPalette::Text, foreColor(), QPalette::Base,
              backColor() == kButtonFace ? kWindowBackground : backColor());
}

void ListBox::set(const QString& property, const QVariant& v) {
    if (property.compare(QLatin1String("listindex"), Qt::CaseInsensitive) == 0)
        setListIndex(v.toInt());
    else
        Control::set(property, v);
}

QVariant ListBox::get(const QString& property) const {
    const QString p = property.toLower();
    if (p == QLatin1String("listindex")) return listIndex();
    if (p == QLatin1String("listcount")) return listCount();
    if (p == QLatin1String("text")) return text();
    return Control::get(property);
}

Control* ListBox::cloneAs(int index) const {
    auto* c = cloneBase(*this, index);
    c->sorted_ = sorted_;
    copyCommonTo(*c);
    return c;
}

// TextBox --------------------------------------------------------------------------------

TextBox::TextBox(Form& f, const QString& name, int index, Control* container)
    : ControlOf(f, Kind::TextBox, name, index, container) {
    auto* w = new QLineEdit;
    // textChanged fires for typing and for setText alike, so onChange also runs when code changes
    // the text, unlike in a combo box. Setting the text it already has gives no signal.
    QObject::connect(w, &QLineEdit::textChanged, this, [this] {
        if (onChange && !silenced() && !form().silenced()) onChange();
    });
    setWidget(w);
    // Replaces the button colours that Control starts with, so an untouched text box looks like a
    // field to write in.
    setBackColor(kWindowBackground);
    setForeColor(kWindowText);
}

QString TextBox::text() const { return static_cast<QLineEdit*>(widget())->text(); }

void TextBox::setText(const QString& t) { static_cast<QLineEdit*>(widget())->setText(t); }

int TextBox::maxLength() const { return static_cast<QLineEdit*>(widget())->maxLength(); }

// Zero or less means no limit of its own, for which QLineEdit's default of 32767 is used;
// maxLength then reports 32767 and not 0. Text already longer than the new limit is cut to it.
TextBox& TextBox::setMaxLength(int n) {
    static_cast<QLineEdit*>(widget())->setMaxLength(n <= 0 ? 32767 : n);
    return *this;
}

bool TextBox::locked() const { return static_cast<QLineEdit*>(widget())->isReadOnly(); }

TextBox& TextBox::setLocked(bool v) {
    static_cast<QLineEdit*>(widget())->setReadOnly(v);
    return *this;
}

void TextBox::applyLook() {
    Control::applyLook();
    auto* w = static_cast<QLineEdit*>(widget());
    setColors(w, QPalette::Text, foreColor(), QPalette::Base, backColor());
    w->setAlignment(Qt::Alignment(qtAlign(alignment())) | Qt::AlignVCenter);
}

void TextBox::set(const QString& property, const QVariant& v) {
    const QString p = property.toLower();
    if (p == QLatin1String("text")) setText(v.toString());
    else if (p == QLatin1String("maxlength")) setMaxLength(v.toInt());
    else if (p == QLatin1String("locked")) setLocked(v.toBool());
    else Control::set(property, v);
}

QVariant TextBox::get(const QString& property) const {
    const QString p = property.toLower();
    if (p == QLatin1String("text")) return text();
    if (p == QLatin1String("maxlength")) return maxLength();
    if (p == QLatin1String("locked")) return locked();
    return Control::get(property);
}

Control* TextBox::cloneAs(int index) const {
    auto* c = cloneBase(*this, index);
    copyCommonTo(*c);
    c->setMaxLength(maxLength());
    c->setLocked(locked());
    return c;
}

// Frame ----------------------------------------------------------------------------------

Frame::Frame(Form& f, const QString& name, int index, Control* container)
    : ControlOf(f, Kind::Frame, name, index, container) {
    clickOnRelease_ = true;
    setWidget(new PaintedWidget(this, true));
}

Frame& Frame::setBorderStyle(int v) {
    borderStyle_ = v;
    refresh();
    return *this;
}

// The caption starts 8 pixels from the left, and the extra 4 pixels leave 2 on either side of the
// centred text. Without a border or a caption the rectangle is empty.
QRect Frame::captionRect() const {
    if (borderStyle_ == 0 || caption().isEmpty()) return {};
    const QFontMetrics fm(toQFont(font()));
    return {8, 0, fm.horizontalAdvance(caption()) + 4, fm.height()};
}

// With border style 0 just the background is painted, and the caption is not shown.
void Frame::paint(QPainter& p) {
    const QRect r = widget()->rect();
    p.fillRect(r, toQColor(backColor()));
    if (borderStyle_ == 0) return;
    const QFont f = toQFont(font());
    const QFontMetrics fm(f);
    // The border starts half a text line down, so that its top edge runs through the middle of the
    // caption.
    const int half = fm.height() / 2;
    const QRect box = r.adjusted(0, half, -1, -1);
    p.setPen(QColor(160, 160, 160));
    // Two outlines one pixel apart give an etched line. In a frame 200 wide the grey one covers
    // columns 0 to 198 and the white one 1 to 199, so both stay inside the widget.
    p.drawRect(box.adjusted(0, 0, -1, -1));
    p.setPen(QColor(255, 255, 255));
    p.drawRect(box.adjusted(1, 1, 0, 0));
    if (!caption().isEmpty()) {
        const QRect textRect = captionRect();
        // Wipes the border behind the caption; without it the line would run through the text.
        p.fillRect(textRect, toQColor(backColor()));
        p.setFont(f);
        p.setPen(enabled() ? toQColor(foreColor()) : QColor(128, 128, 128));
        p.drawText(textRect, Qt::AlignCenter, caption());
    }
}

void Frame::set(const QString& property, const QVariant& v) {
    if (property.compare(QLatin1String("borderstyle"), Qt::CaseInsensitive) == 0)
        setBorderStyle(v.toInt());
    else
        Control::set(property, v);
}

QVariant Frame::get(const QString& property) const {
    if (property.compare(QLatin1String("borderstyle"), Qt::CaseInsensitive) == 0)
        return borderStyle_;
    return Control::get(property);
}

Control* Frame::cloneAs(int index) const {
    auto* c = cloneBase(*this, index);
    c->borderStyle_ = borderStyle_;
    copyCommonTo(*c);
    return c;
}

// Timer ----------------------------------------------------------------------------------

Timer::Timer(Form& f, const QString& name, int index, Control* container)
    : ControlOf(f, Kind::Timer, name, index, container), timer_(new QTimer(this)) {
    // Qt's default coarse timers may be off by about 5 percent.
    timer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer_, &QTimer::timeout, this, [this] {
        if (onTimer && !silenced() && !form().silenced()) onTimer();
    });
}

Timer& Timer::setInterval(int ms) {
    interval_ = ms;
    restart();
    return *this;
}

// Enabling a timer that is already enabled leaves its current countdown alone, while a real change
// starts it afresh. Disabling always goes to restart, which stops the QTimer and returns.
void Timer::setEnabled(bool v) {
    const bool was = enabled();
    Control::setEnabled(v);
    if (v != was || !v) restart();
}

bool Timer::running() const { return timer_->isActive(); }

// Leaves enabled() as it was, so setEnabled(true) on a timer still marked enabled does not start
// it again. Setting the interval, or disabling and then enabling it, does.
void Timer::stop() { timer_->stop(); }

// The one place that starts the QTimer. It stops first, so a timer that is disabled, silenced or
// has an interval of zero or less ends up not running.
void Timer::restart() {
    timer_->stop();
    if (!enabled() || interval_ <= 0 || silenced() || form().silenced()) return;
    // The floor is applied to the interval before Clock turns it into real milliseconds. The
    // result is rounded and kept at 1 or more: 0.4 would round to 0, and a QTimer of 0 fires on
    // every pass of the event loop.
    const double realMs = Clock::realMs(std::max<double>(interval_, kFloorMs));
    timer_->start(std::max(1, int(std::lround(realMs))));
}

void Timer::set(const QString& property, const QVariant& v) {
    if (property.compare(QLatin1String("interval"), Qt::CaseInsensitive) == 0)
        setInterval(v.toInt());
    else
        Control::set(property, v);
}

QVariant Timer::get(const QString& property) const {
    if (property.compare(QLatin1String("interval"), Qt::CaseInsensitive) == 0) return interval_;
    return Control::get(property);
}

// The interval is written directly so that the copy does not start while it is being made. A
// control starts out enabled, so the copy is switched off here and runs once its user enables it.
Control* Timer::cloneAs(int index) const {
    auto* c = new Timer(form(), name(), index, nullptr);
    c->interval_ = interval_;
    c->setEnabled(false);
    return c;
}

}  // namespace kit
