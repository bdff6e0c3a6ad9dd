#pragma once
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <memory>

#include "platform/Canvas.h"
#include "platform/Colors.h"
#include "platform/Controls.h"
#include "platform/Picture.h"

class QWidget;

namespace kit {

class FormWindow;

// The border a form declares. Only a form that also has a control box gets the window
// manager's frame (a title bar with its caption and a close button; its hints offer no
// minimise or maximise, though some window managers offer minimise all the same). Every
// other form goes without the frame, whatever its border: window managers draw close and
// minimise on many title bars whatever the hints say, and such a form must offer neither.
// It then looks the same under any window manager as on a bare server.
enum class BorderStyle {
    None,         // no border, no title bar
    FixedSingle,  // fixed border with a title bar
    Sizable,
    FixedDialog,  // dialog frame
    FixedToolWindow
};

// A fixed-size window built from a table of named controls. The window's own place and
// size are in twips; its controls use the form's scale (twips, or pixels when the form
// draws in pixels). Forms are loaded, shown and unloaded through Forms.
class Form : public QObject {
    Q_OBJECT
public:
    explicit Form(const QString& name);
    ~Form() override;
    const QString& formName() const { return name_; }
    QWidget* window() const;

    // -- the window ---------------------------------------------------------------------
    bool scalePixels() const { return pixels_; }
    void setScalePixels(bool pixels) { pixels_ = pixels; }
    double unitsPerPixel() const { return pixels_ ? 1.0 : 15.0; }

    double left() const { return left_; }
    double top() const { return top_; }
    double width() const { return width_; }
    double height() const { return height_; }
    // The place asked for, in twips; under a window manager that frames the window (or
    // that of the form it is placed beside) its client area may lie elsewhere.
    void setLeft(double twips) { move(twips, top_, width_, height_); }
    void setTop(double twips) { move(left_, twips, width_, height_); }
    void setWidth(double twips) { move(left_, top_, twips, height_); }
    void setHeight(double twips) { move(left_, top_, width_, twips); }
    void move(double left, double top, double width, double height);
    void setPosition(double left, double top) { move(left, top, width_, height_); }
    void centreOnScreen();
    // Places this form against `anchor`'s client area: its Left and Top stay in the
    // coordinates the anchor was asked to be placed in, and the window keeps its place
    // against the anchor's client area wherever the window manager puts that (or the
    // user drags it). With `outsideFrame` it keeps its place against the anchor's frame
    // instead: a form placed just above the anchor then stays clear of its title bar.
    // Null places the form on the screen again. The anchor is also the form's owner.
    void placeBeside(Form* anchor, bool outsideFrame = false);
    // The form this one belongs to: its window is transient for the owner's, so a window
    // manager keeps it above the owner and no click on the owner buries it. Decided each
    // time the form is shown while hidden: the form it is placed beside while that is
    // shown, else the form that the owner rule names; null for a form of its own (a normal
    // window) and when neither is shown. A hidden form owns none.
    Form* owner() const { return owner_; }
    // Names the owner of a form that is placed beside none (null: a form of its own, or
    // no owner shown). The shell installs it; without one such forms are their own.
    using OwnerRule = std::function<Form*(const Form&)>;
    static void setOwnerRule(OwnerRule rule);
    // Where the client area really lies against where it was asked to be, in pixels: none
    // on a bare server or for a frameless window, the frame's left border and title bar
    // under a window manager that frames it. None while hidden.
    QPoint clientShift() const;
    QPoint frameShift() const;  // the same for the frame's outer corner
    // Size of the drawing area in the form's scale units.
    double scaleWidth() const { return width_ / 15.0 * unitsPerPixel(); }
    double scaleHeight() const { return height_ / 15.0 * unitsPerPixel(); }

    const QString& caption() const { return caption_; }
    void setCaption(const QString& caption);
    BgrColor backColor() const { return back_; }
    void setBackColor(BgrColor c);
    BgrColor foreColor() const { return fore_; }
    void setForeColor(BgrColor c) { fore_ = c; }
    const FontSpec& font() const { return font_; }
    void setFont(const FontSpec& f) { font_ = f; }
    const Picture& picture() const { return picture_; }
    void setPicture(const Picture& p);
    void setPicture(const QString& name) { setPicture(Picture::load(name)); }

    void setBorderStyle(BorderStyle style);
    BorderStyle borderStyle() const { return border_; }
    // No form has a task-bar entry unless it asks for one; it changes at the next show.
    void setShowInTaskbar(bool v);
    // A form has no control box unless it declares one. Without one it has no frame of
    // the window manager's and refuses every close request (title bar, Alt+F4, the window
    // manager's menu): a prompt, box or board closed that way would strand the program.
    // With one (and a border), its title bar offers close only, and a close request runs
    // Form_CloseRequest.
    void setControlBox(bool v);
    bool controlBox() const { return controlBox_; }
    bool hasWindowFrame() const { return controlBox_ && border_ != BorderStyle::None; }
    void setKeyPreview(bool v) { keyPreview_ = v; }
    bool keyPreview() const { return keyPreview_; }
    void setCancelButton(Control* c) { cancel_ = c; }
    void setDefaultButton(Control* c) { default_ = c; }

    // Shows the window (brought back when a window manager has minimised it), raises and
    // activates it.
    void show();
    void hide();
    bool visible() const;
    void setEnabled(bool v);
    bool enabled() const;
    // Activates the window and gives the focus to its last or first focusable control,
    // or to the form itself when it has none.
    void setFocus();
    bool hasFocus() const;
    void zOrder(int position = 0);
    bool isLoaded() const { return loaded_; }
    // Unloads this form (safe inside its own handlers: deletion waits for the event loop).
    void unload();

    // -- controls -----------------------------------------------------------------------
    Label& addLabel(const QString& name, int index = -1, Control* in = nullptr);
    Shape& addShape(const QString& name, int index = -1, Control* in = nullptr);
    Line& addLine(const QString& name, int index = -1, Control* in = nullptr);
    Image& addImage(const QString& name, int index = -1, Control* in = nullptr);
    PictureBox& addPictureBox(const QString& name, int index = -1, Control* in = nullptr);
    Button& addButton(const QString& name, int index = -1, Control* in = nullptr);
    CheckBox& addCheckBox(const QString& name, int index = -1, Control* in = nullptr);
    OptionButton& addOptionButton(const QString& name, int index = -1, Control* in = nullptr);
    ComboBox& addComboBox(const QString& name, int index = -1, Control* in = nullptr,
                          int style = ComboDropDown);
    ListBox& addListBox(const QString& name, int index = -1, Control* in = nullptr);
    TextBox& addTextBox(const QString& name, int index = -1, Control* in = nullptr);
    Frame& addFrame(const QString& name, int index = -1, Control* in = nullptr);
    Timer& addTimer(const QString& name, int index = -1);

    // Lookup by name, letter case ignored; index -1 for a control that is not an array.
    // An unknown name or a control of another kind stops the program: it is a mistake
    // in the code, never something to pass over.
    Control& control(const QString& name, int index = -1) const;
    bool hasControl(const QString& name, int index = -1) const;
    Label& label(const QString& name, int index = -1) const;
    Shape& shape(const QString& name, int index = -1) const;
    Line& line(const QString& name, int index = -1) const;
    Image& image(const QString& name, int index = -1) const;
    PictureBox& pictureBox(const QString& name, int index = -1) const;
    Button& button(const QString& name, int index = -1) const;
    CheckBox& checkBox(const QString& name, int index = -1) const;
    OptionButton& optionButton(const QString& name, int index = -1) const;
    ComboBox& comboBox(const QString& name, int index = -1) const;
    ListBox& listBox(const QString& name, int index = -1) const;
    TextBox& textBox(const QString& name, int index = -1) const;
    Frame& frame(const QString& name, int index = -1) const;
    Timer& timer(const QString& name, int index = -1) const;
    // The indexes of a control array, in ascending order.
    QList<int> indexes(const QString& name) const;
    // A new element of a control array at run time: a hidden copy of its lowest element.
    Control& loadControl(const QString& name, int index);
    void unloadControl(const QString& name, int index);
    QList<Control*> controls() const;

    // -- drawing on the form (in its scale units) ----------------------------------------
    Canvas& canvas();
    void cls();
    void drawLine(double x1, double y1, double x2, double y2, BgrColor color, int width = 1);
    void drawCircle(double cx, double cy, double radius, BgrColor color, bool filled = false,
                    BgrColor fill = 0);

    // -- events -------------------------------------------------------------------------
    virtual void Form_Load() {}
    virtual void Form_Unload(bool& /*cancel*/) {}
    // The close button of a form with a control box, or another close request to it:
    // unloads the form (its Form_Unload may refuse).
    virtual void Form_CloseRequest();
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
    virtual void Form_LostFocus() {}
    virtual void Form_KeyDown(int /*keyCode*/, int /*shift*/) {}
    virtual void Form_KeyUp(int /*keyCode*/, int /*shift*/) {}
    virtual void Form_Click() {}
    virtual void Form_DblClick() {}
    virtual void Form_MouseMove(int /*button*/, int /*shift*/, double /*x*/, double /*y*/) {}

    // Used by the kit.
    void addControl(Control* c);
    void keyDown(int keyCode, int shift, bool fromControl);
    void keyUp(int keyCode, int shift, bool fromControl);
    void markLoaded(bool v) { loaded_ = v; }
    void stopTimers();
    void silence();
    bool silenced() const { return silenced_; }
    void paintWindow(class QPainter& p);
    QWidget* parentFor(Control* in) const;
    // Puts the window at its asked place, shifted with its anchor's client area.
    void followAnchor();
    // The window moved (the window manager placed it, or it was dragged): the forms
    // placed beside it follow.
    void windowMoved();
    // A window manager minimised the window (a form has no minimise button of its own).
    void minimisedByWindowManager();
    // The window manager let the shown window go: it is mapped again, with its hints.
    void mapAgain();
    // The shown, enabled form owned by this one (directly or through its owners) that
    // was shown last; null when there is none.
    Form* frontOwnedForm() const;
    // Whether `form` owns this one, directly or through its owners.
    bool ownedBy(const Form* form) const;

private:
    static QString key(const QString& name, int index);
    // The place asked for, in pixels of the screen.
    QPoint askedPixels() const;
    // Where the client area goes beside the anchor, on the screen.
    QPoint placeBesideAnchor() const;
    // The window's flags for its border, control box and owner.
    void applyWindowFlags();
    // Settles the owner before the hidden window is shown.
    void takeOwner();
    template <class T>
    T& typed(const QString& name, int index, Kind kind) const;
    template <class T>
    T& adopt(T* control);

    QString name_;
    std::unique_ptr<FormWindow> window_;
    bool pixels_ = false;
    double left_ = 0, top_ = 0, width_ = 4800, height_ = 3600;
    QString caption_;
    BgrColor back_ = kButtonFace;
    BgrColor fore_ = kButtonText;
    FontSpec font_;
    Picture picture_;
    BorderStyle border_ = BorderStyle::Sizable;
    bool taskbar_ = false;
    QPointer<Form> owner_;
    quint64 shownAt_ = 0;  // when show() last ran, in shows of any form
    bool controlBox_ = false;
    bool keyPreview_ = false;
    bool loaded_ = false;
    bool silenced_ = false;
    QPointer<Form> anchor_;
    bool outsideFrame_ = false;
    bool clientToPlace_ = false;  // the window manager has yet to frame the form since its show
    QList<QPointer<Form>> followers_;
    QPointer<Control> cancel_;
    QPointer<Control> default_;
    std::map<QString, Control*> byKey_;  // "name#index", lower case
    QList<Control*> order_;              // creation order
    Canvas canvas_;
};

}  // namespace kit
