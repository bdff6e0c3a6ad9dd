#pragma once
#include <QStringList>

#include "platform/Canvas.h"
#include "platform/CaptionFit.h"
#include "platform/Control.h"
#include "platform/Picture.h"

class QTimer;

namespace kit {

// A caption drawn on the form; transparent or filled, wrapped at its width.
class Label : public ControlOf<Label> {
public:
    Label(Form& f, const QString& name, int index, Control* container);
    int backStyle() const { return backStyle_; }  // 0 transparent, 1 opaque
    Label& setBackStyle(int v);
    int borderStyle() const { return borderStyle_; }  // 0 none, 1 fixed single
    Label& setBorderStyle(int v);
    bool wordWrap() const { return wordWrap_; }
    Label& setWordWrap(bool v);
    // A label that shows a player's name: a caption too wide for it is drawn on one line
    // at a smaller size (see FitCaption), never cut at both ends. Its font stays the
    // designed one; only the drawing shrinks.
    bool shrinkToFit() const { return shrinkToFit_; }
    Label& setShrinkToFit(bool v);
    // Where the caption is drawn, in the widget's pixels, and how.
    QRect captionRect() const;
    int captionFlags() const;
    // The caption as drawn: its text, font and place (a shrunk caption's differ).
    const FittedCaption& shown() const;
    void paint(QPainter& p) override;
    void set(const QString& property, const QVariant& value) override;
    QVariant get(const QString& property) const override;
    Control* cloneAs(int index) const override;

private:
    int backStyle_ = 1;
    int borderStyle_ = 0;
    bool wordWrap_ = true;
    bool shrinkToFit_ = false;
    mutable FittedCaption shown_;
    mutable QString shownKey_;  // what shown_ was worked out for
};

enum ShapeType {
    ShapeRectangle = 0,
    ShapeSquare = 1,
    ShapeOval = 2,
    ShapeCircle = 3,
    ShapeRoundedRectangle = 4,
    ShapeRoundedSquare = 5
};

// A drawn rectangle, square, oval, circle or rounded rectangle; never takes the mouse.
class Shape : public ControlOf<Shape> {
public:
    Shape(Form& f, const QString& name, int index, Control* container);
    int shape() const { return shape_; }
    Shape& setShape(int v);
    BgrColor borderColor() const { return borderColor_; }
    Shape& setBorderColor(BgrColor c);
    int borderWidth() const { return borderWidth_; }
    Shape& setBorderWidth(int w);
    int borderStyle() const { return borderStyle_; }  // 0 transparent, 1 solid, 2.. dashes
    Shape& setBorderStyle(int v);
    BgrColor fillColor() const { return fillColor_; }
    Shape& setFillColor(BgrColor c);
    int fillStyle() const { return fillStyle_; }  // 0 solid, 1 transparent
    Shape& setFillStyle(int v);
    int backStyle() const { return backStyle_; }  // 0 transparent, 1 opaque
    Shape& setBackStyle(int v);
    void paint(QPainter& p) override;
    void set(const QString& property, const QVariant& value) override;
    QVariant get(const QString& property) const override;
    Control* cloneAs(int index) const override;

private:
    int shape_ = ShapeRectangle;
    BgrColor borderColor_ = 0;
    int borderWidth_ = 1;
    int borderStyle_ = 1;
    BgrColor fillColor_ = 0;
    int fillStyle_ = 1;
    int backStyle_ = 0;
};

// A straight line from (X1, Y1) to (X2, Y2) in the container's units.
class Line : public ControlOf<Line> {
public:
    Line(Form& f, const QString& name, int index, Control* container);
    double x1() const { return x1_; }
    double y1() const { return y1_; }
    double x2() const { return x2_; }
    double y2() const { return y2_; }
    Line& setPoints(double x1, double y1, double x2, double y2);
    BgrColor borderColor() const { return borderColor_; }
    Line& setBorderColor(BgrColor c);
    int borderWidth() const { return borderWidth_; }
    Line& setBorderWidth(int w);
    void paint(QPainter& p) override;
    void set(const QString& property, const QVariant& value) override;
    QVariant get(const QString& property) const override;
    Control* cloneAs(int index) const override;

private:
    void place();
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    BgrColor borderColor_ = 0;
    int borderWidth_ = 1;
};

// What Image and PictureBox share: a picture from assets/pictures, stretched over the control
// or at its own size, and a border style. Self is the control kind, for the chaining setters.
template <class Self>
class PictureControl : public ControlOf<Self> {
public:
    PictureControl(Form& f, Kind kind, const QString& name, int index, Control* container);
    const Picture& picture() const { return picture_; }
    Self& setPicture(const Picture& p);
    Self& setPicture(const QString& name) { return this->self().setPicture(Picture::load(name)); }
    bool stretch() const { return stretch_; }
    Self& setStretch(bool v);
    int borderStyle() const { return borderStyle_; }
    Self& setBorderStyle(int v);
    void set(const QString& property, const QVariant& value) override;
    QVariant get(const QString& property) const override;
    Control* cloneAs(int index) const override;

protected:
    void paintPicture(QPainter& p, const QRect& r) const;
    int borderStyle_ = 0;

private:
    Picture picture_;
    bool stretch_ = false;
};

// A picture; without Stretch the control takes the picture's size.
class Image : public PictureControl<Image> {
public:
    Image(Form& f, const QString& name, int index, Control* container);
    using PictureControl::setPicture;
    Image& setPicture(const Picture& p);
    void paint(QPainter& p) override;
};

// A box with a background, a picture, a persistent drawing surface; also a container.
// Its border style is 0 none, 1 sunken.
class PictureBox : public PictureControl<PictureBox> {
public:
    PictureBox(Form& f, const QString& name, int index, Control* container);
    // Drawing, in the form's units relative to the box.
    Canvas& canvas();
    void cls();
    void drawLine(double x1, double y1, double x2, double y2, BgrColor color, int width = 1);
    void drawCircle(double cx, double cy, double radius, BgrColor color, bool filled = false,
                    BgrColor fill = 0);
    void paint(QPainter& p) override;
    void move(double left, double top, double width, double height) override;

private:
    Canvas canvas_;
};

// A push button with a caption, a picture, or both.
class Button : public ControlOf<Button> {
public:
    Button(Form& f, const QString& name, int index, Control* container);
    const Picture& picture() const { return picture_; }
    Button& setPicture(const Picture& p);
    Button& setPicture(const QString& name) { return setPicture(Picture::load(name)); }
    void setCaption(const QString& v) override;
    // Where the caption is drawn (below the picture when there is one), and how.
    QRect captionRect() const;
    static constexpr int kCaptionFlags = Qt::AlignCenter | Qt::TextWordWrap;
    void paint(QPainter& p) override;
    void set(const QString& property, const QVariant& value) override;
    QVariant get(const QString& property) const override;
    Control* cloneAs(int index) const override;

private:
    QRectF pictureRect(const QRect& inner) const;
    Picture picture_;
};

// Value 0 unchecked, 1 checked, 2 greyed. Setting the value from code raises the click
// handler whenever it changes, as a click does.
class CheckBox : public ControlOf<CheckBox> {
public:
    CheckBox(Form& f, const QString& name, int index, Control* container);
    int value() const { return value_; }
    void setValue(int v);
    void setCaption(const QString& v) override;
    void set(const QString& property, const QVariant& value) override;
    QVariant get(const QString& property) const override;
    Control* cloneAs(int index) const override;

protected:
    void applyLook() override;

private:
    void userClicked();
    int value_ = 0;
};

// Option buttons of one container (a frame, a picture box or the form itself) exclude each
// other, and a click on the chosen one changes nothing. Setting one to True from code
// raises its click handler.
class OptionButton : public ControlOf<OptionButton> {
public:
    OptionButton(Form& f, const QString& name, int index, Control* container);
    bool value() const;
    void setValue(bool v);
    void setCaption(const QString& v) override;
    void set(const QString& property, const QVariant& value) override;
    QVariant get(const QString& property) const override;
    Control* cloneAs(int index) const override;

protected:
    void applyLook() override;

private:
    bool wasChecked_ = false;
};

enum ComboStyle { ComboDropDown = 0, ComboSimple = 1, ComboDropDownList = 2 };

// Style 0 and 1 take typed text; style 2 only picks from its list. Setting ListIndex
// from code raises the click handler; setting the text raises none.
class ComboBox : public ControlOf<ComboBox> {
public:
    ComboBox(Form& f, const QString& name, int index, Control* container, int style = 0);
    int style() const { return style_; }
    bool sorted() const { return sorted_; }
    ComboBox& setSorted(bool v);
    void addItem(const QString& item);
    void removeItem(int i);
    void clear();
    int listCount() const;
    QString list(int i) const;
    int listIndex() const;
    void setListIndex(int i);
    QString text() const;
    void setText(const QString& t);
    ComboBox& items(const QStringList& list);
    void set(const QString& property, const QVariant& value) override;
    QVariant get(const QString& property) const override;
    Control* cloneAs(int index) const override;

protected:
    void applyLook() override;

private:
    int style_;
    bool sorted_ = false;
    bool quiet_ = false;
};

// A list of texts; setting ListIndex from code raises the click handler.
class ListBox : public ControlOf<ListBox> {
public:
    ListBox(Form& f, const QString& name, int index, Control* container);
    bool sorted() const { return sorted_; }
    ListBox& setSorted(bool v);
    void addItem(const QString& item);
    void removeItem(int i);
    void clear();
    int listCount() const;
    QString list(int i) const;
    int listIndex() const;
    void setListIndex(int i);
    QString text() const;
    ListBox& items(const QStringList& list);
    void set(const QString& property, const QVariant& value) override;
    QVariant get(const QString& property) const override;
    Control* cloneAs(int index) const override;

protected:
    void applyLook() override;

private:
    bool sorted_ = false;
    bool quiet_ = false;
};

// A one-line text box; its change handler runs on every change, typed or set.
class TextBox : public ControlOf<TextBox> {
public:
    TextBox(Form& f, const QString& name, int index, Control* container);
    QString text() const;
    void setText(const QString& t);
    int maxLength() const;
    TextBox& setMaxLength(int n);
    bool locked() const;
    TextBox& setLocked(bool v);
    void set(const QString& property, const QVariant& value) override;
    QVariant get(const QString& property) const override;
    Control* cloneAs(int index) const override;

protected:
    void applyLook() override;
};

// A container with an etched border and a caption (BorderStyle 0: neither).
class Frame : public ControlOf<Frame> {
public:
    Frame(Form& f, const QString& name, int index, Control* container);
    int borderStyle() const { return borderStyle_; }
    Frame& setBorderStyle(int v);
    // Where the caption is drawn over the top edge (empty without a border or caption).
    QRect captionRect() const;
    void paint(QPainter& p) override;
    void set(const QString& property, const QVariant& value) override;
    QVariant get(const QString& property) const override;
    Control* cloneAs(int index) const override;

private:
    int borderStyle_ = 1;
};

// A form timer: ticks every Interval milliseconds of program time while enabled, and never
// faster than every 15.6 ms, so the animations' 1 ms and 10 ms timers keep the durations
// the game rules give them.
class Timer : public ControlOf<Timer> {
public:
    static constexpr double kFloorMs = 15.625;
    Timer(Form& f, const QString& name, int index, Control* container);
    int interval() const { return interval_; }
    Timer& setInterval(int ms);
    void setEnabled(bool v) override;
    std::function<void()> onTimer;
    bool running() const;
    void stop();
    void set(const QString& property, const QVariant& value) override;
    QVariant get(const QString& property) const override;
    Control* cloneAs(int index) const override;

private:
    void restart();
    int interval_ = 0;
    QTimer* timer_;
};

}  // namespace kit
