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

protected:
    bool event(QEvent* e) override;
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
};

int shiftState(Qt::KeyboardModifiers m);
int mouseButton(Qt::MouseButtons b);

}  // namespace kit
