#pragma once
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <functional>

#include "platform/Colors.h"

class QWidget;
class QPainter;

namespace kit {

class Form;

enum class Kind {
    Label,
    Shape,
    Line,
    Image,
    PictureBox,
    Button,
    CheckBox,
    OptionButton,
    ComboBox,
    ListBox,
    TextBox,
    Frame,
    Timer
};
QString kindName(Kind kind);

// Text alignment of labels, text boxes, check boxes and option buttons.
enum Alignment { AlignLeft = 0, AlignRight = 1, AlignCenter = 2 };

struct FontSpec {
    QString family = QStringLiteral("MS Sans Serif");
    double size = 8.25;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
};
// The Qt font for a spec; points become pixels at 96 dpi, so layouts in twips hold.
QFont toQFont(const FontSpec& spec);

// One control of a form. Positions and sizes are in the form's scale units (twips, or
// pixels on a form that draws in pixels), relative to the control's container.
class Control : public QObject {
    Q_OBJECT
public:
    Control(Form& form, Kind kind, const QString& name, int index, Control* container);
    ~Control() override;

    Kind kind() const { return kind_; }
    const QString& name() const { return name_; }
    int index() const { return index_; }  // -1 when the control is not in an array
    Form& form() const { return form_; }
    Control* container() const { return container_; }
    QWidget* widget() const { return widget_; }  // null for timers

    double left() const { return left_; }
    double top() const { return top_; }
    double width() const { return width_; }
    double height() const { return height_; }
    void setLeft(double v) { move(v, top_, width_, height_); }
    void setTop(double v) { move(left_, v, width_, height_); }
    void setWidth(double v) { move(left_, top_, v, height_); }
    void setHeight(double v) { move(left_, top_, width_, v); }
    virtual void move(double left, double top, double width, double height);

    bool visible() const { return visible_; }
    void setVisible(bool v);
    bool enabled() const { return enabled_; }
    virtual void setEnabled(bool v);
    const QString& caption() const { return caption_; }
    virtual void setCaption(const QString& v);
    BgrColor foreColor() const { return fore_; }
    void setForeColor(BgrColor c);
    BgrColor backColor() const { return back_; }
    void setBackColor(BgrColor c);
    const FontSpec& font() const { return font_; }
    void setFont(const FontSpec& f);
    void setFontName(const QString& family);
    void setFontSize(double points);
    void setFontBold(bool bold);
    int alignment() const { return alignment_; }
    void setAlignment(int a);
    const QString& tag() const { return tag_; }
    void setTag(const QString& t) { tag_ = t; }

    void setFocus();
    bool hasFocus() const;
    // 0 brings the control to the front of its container, 1 sends it to the back.
    void zOrder(int position = 0);
    void refresh();

    // Properties by name (case ignored), for code that reaches a control generically.
    // An unknown property is a programming error and stops the program.
    virtual void set(const QString& property, const QVariant& value);
    virtual QVariant get(const QString& property) const;

    // Event handlers; any may be empty.
    std::function<void()> onClick, onDblClick, onGotFocus, onLostFocus, onChange;
    std::function<void(int keyCode, int shift)> onKeyDown, onKeyUp;
    std::function<void(int button, int shift, double x, double y)> onMouseDown, onMouseUp,
        onMouseMove;

    // Raises the click handler as a user's click does.
    void click();

    // A new element of this control's array: a copy of this one, hidden.
    virtual Control* cloneAs(int index) const;

    double unitsPerPixel() const;
    int toPixels(double units) const;

    // Used by the kit's widgets.
    virtual void paint(QPainter&) {}
    // True for the windowless kinds that are drawn below the windowed ones.
    bool isWindowless() const;
    // Stops every event handler of this control (its form is unloading).
    void silence() { silenced_ = true; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool silenced() const { return silenced_; }
    void setWidget(QWidget* w);
    virtual void applyLook();
    void applyGeometry();
    void copyCommonTo(Control& other) const;
    void raiseClick() {
        if (onClick) onClick();
    }
    bool clickOnRelease_ = false;  // painted kinds turn press + release into a click

private:
    Form& form_;
    Kind kind_;
    QString name_;
    int index_;
    QPointer<Control> container_;
    QWidget* widget_ = nullptr;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    QString caption_;
    BgrColor fore_ = kButtonText;
    BgrColor back_ = kButtonFace;
    FontSpec font_;
    int alignment_ = AlignLeft;
    QString tag_;
    bool pressed_ = false;
    bool silenced_ = false;
};

// Chaining setters for building forms from their control tables:
//   addLabel("labScore", 1).at(120, 300, 2000, 500).text("0").fore(0xFFFFFF);
template <class Self>
class ControlOf : public Control {
public:
    using Control::Control;
    Self& at(double l, double t, double w, double h) {
        move(l, t, w, h);
        return self();
    }
    Self& text(const QString& c) {
        setCaption(c);
        return self();
    }
    Self& fore(BgrColor c) {
        setForeColor(c);
        return self();
    }
    Self& back(BgrColor c) {
        setBackColor(c);
        return self();
    }
    Self& fontSpec(const QString& family, double size, bool bold = false) {
        FontSpec f = font();
        f.family = family;
        f.size = size;
        f.bold = bold;
        setFont(f);
        return self();
    }
    Self& align(int a) {
        setAlignment(a);
        return self();
    }
    Self& show(bool v) {
        setVisible(v);
        return self();
    }
    Self& enable(bool v) {
        setEnabled(v);
        return self();
    }

protected:
    Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace kit
