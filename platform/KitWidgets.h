#pragma once
// The Qt widgets behind the kit's controls and forms. Internal to the kit.
#include <QAbstractButton>
#include <QComboBox>
#include <QWidget>

namespace kit {

class Control;
class Form;

// A widget that its control paints (labels, shapes, lines, images, picture boxes, frames).
class PaintedWidget : public QWidget {
public:
    PaintedWidget(Control* owner, bool takesMouse);
    Control* owner() const { return owner_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Control* owner_;
};

class ButtonWidget : public QAbstractButton {
public:
    explicit ButtonWidget(Control* owner);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Control* owner_;
};

// A combo box of the simple style: its edit field at the top and its list always open
// below it, in the box's own height. Choosing from the list (click or arrow keys) raises
// `activated` as a drop-down list's choice does.
class SimpleComboWidget : public QComboBox {
public:
    SimpleComboWidget();
    int editHeight() const { return editHeight_; }
    void setEditHeight(int pixels);
    void showPopup() override {}

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void placeList();
    class QListView* list_;
    int editHeight_ = 21;
};

class FormWindow : public QWidget {
public:
    explicit FormWindow(Form* form);

    // Activates the window, or `window` when it is a form's. The window system may answer
    // an activation late, after a later request for another window was answered: X11
    // activates a window only once it is mapped, so a form shown just before the prompt
    // is focused would take the keys. Such a late answer is handed on to the window asked
    // for last.
    void requestActivation();
    static void requestActivation(QWidget* window);

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    bool keyIsForForm() const;
    Form* form_;
    bool pressed_ = false;
    bool activationAsked_ = false;  // asked for and not yet answered
    // Active by the window manager's doing while it answered a request for a window this
    // one owns; its activation handler has not run.
    bool activationPassedOver_ = false;
    // Hands the activation of a form that takes no input on to the box in front of it.
    bool handOnToFront();
};

int shiftState(Qt::KeyboardModifiers m);
int mouseButton(Qt::MouseButtons b);

}  // namespace kit
