#include "platform/Form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <QElapsedTimer>
#include <algorithm>
#include <cmath>

#include "platform/FocusHome.h"
#include "platform/Forms.h"
#include "platform/HeldKeys.h"
#include "platform/KitWidgets.h"
#include "platform/Screen.h"
#include "platform/VirtualKeys.h"
#include "platform/Wait.h"
#include "platform/WindowHints.h"

namespace kit {

// FormWindow ------------------------------------------------------------------------------

FormWindow::FormWindow(Form* form) : form_(form) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_QuitOnClose, false);
}

namespace {
// The program's latest request for a window's activation. For a while after it, the
// activations that come are the window manager's answer: some (matchbox) activate the window
// asked for and then its owner, or each window they map or raise on the way.
struct ActivationRequest {
    QPointer<FormWindow> window;
    QElapsedTimer since;
    QElapsedTimer answered;  // since the window asked for last had its activation
    bool handedOn = false;   // another window's activation was handed on to it once
    // The window manager moves the activation on by itself right after its answer; a
    // player's click comes later.
    bool answering() const {
        return pending() && (!answered.isValid() || answered.elapsed() < 250);
    }
    // Longer than any window manager takes to answer, short enough that a player's click
    // that comes later is taken for a click.
    bool pending() const { return window && since.isValid() && since.elapsed() < 2000; }
};
ActivationRequest& lastRequest() {
    static ActivationRequest request;
    return request;
}

// The latest press of a mouse button on a form's window: a window manager that activates
// on a click may let the press through before the activation.
struct LastPress {
    QPointer<FormWindow> window;
    QElapsedTimer at;
    // The activation that `window` gets now is the click's, the user's own.
    bool activates(const FormWindow* w) const {
        return window == w && at.isValid() && at.elapsed() < 250;
    }
};
LastPress& lastPress() {
    static LastPress press;
    return press;
}

// The windows mapped again since they were last shown: once each, so that a window manager
// that means to keep one off the screen is not fought.
QList<QPointer<FormWindow>>& mappedAgain() {
    static QList<QPointer<FormWindow>> windows;
    return windows;
}

// Hands an activation that the window manager gave on its way to answer the latest request
// on to the window asked for: once for each request, so that a window manager that then
// activates the owner again never goes round with the program for good.
void handOnActivation(const FormWindow* from) {
    ActivationRequest& r = lastRequest();
    if (!r.pending() || r.handedOn || r.window == from || !r.window->isVisible() ||
        r.window->isActiveWindow())
        return;
    r.handedOn = true;
    r.window->activateWindow();
}
}  // namespace

void FormWindow::requestActivation() {
    activationAsked_ = true;
    lastRequest().window = this;
    lastRequest().since.start();
    lastRequest().handedOn = false;
    lastRequest().answered.invalidate();
    activateWindow();
}

void FormWindow::requestActivation(QWidget* window) {
    if (auto* form = dynamic_cast<FormWindow*>(window))
        form->requestActivation();
    else if (window)
        window->activateWindow();
}

bool FormWindow::event(QEvent* e) {
    if (e->type() == QEvent::Move) form_->windowMoved();
    if (e->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized) &&
        !form_->silenced() && form_->visible())
        form_->minimisedByWindowManager();
    const bool activated = e->type() == QEvent::WindowActivate;
    if (e->type() == QEvent::WindowDeactivate) activationPassedOver_ = false;
    // Some window managers (matchbox) activate the owner of the window asked for, after it
    // or on the way. Such an activation, not asked for, runs no handler while the window
    // manager answers: the board's would ask for its companions again, and the window
    // manager would answer that the same way, for good. A click on the form runs it.
    ActivationRequest& r = lastRequest();
    if (activated && r.window == this) r.answered.start();
    if (activated && !activationAsked_ && r.answering() && r.window != this &&
        r.window->form_->ownedBy(form_) && !lastPress().activates(this)) {
        activationPassedOver_ = true;
        const bool handled = QWidget::event(e);
        handOnActivation(this);
        return handled;
    }
    if (activated && handOnToFront()) return QWidget::event(e);
    // Only the answer to one of our own requests is handed on: a window the user
    // activates (a click) keeps the activation.
    const bool answersRequest = activated && activationAsked_;
    if (activated) activationAsked_ = false;
    if (!form_->silenced()) {
        if (activated) {
            form_->Form_Activate();
        } else if (e->type() == QEvent::WindowDeactivate) {
            form_->Form_Deactivate();
            if (!form_->silenced()) form_->Form_LostFocus();
        }
    }
    const bool handled = QWidget::event(e);
    // Read after Form_Activate, which may itself have asked for another window.
    FormWindow* wanted = r.window;
    if (answersRequest && wanted && wanted != this && wanted->isVisible() &&
        !wanted->isActiveWindow())
        wanted->activateWindow();
    return handled;
}

bool FormWindow::handOnToFront() {
    // A form that takes no input (disabled, or the game stands still behind help, the
    // options or a question) hands its activation on to the box it owns in front: where a
    // window manager raised the form over its box on a click, the box comes back to the
    // front with the keyboard.
    if (form_->silenced() || (isEnabled() && !Wait::suspended())) return false;
    Form* front = form_->frontOwnedForm();
    if (!front) return false;
    activationAsked_ = false;
    front->window()->raise();
    requestActivation(front->window());
    return true;
}

bool FormWindow::eventFilter(QObject* watched, QEvent* e) {
    // Off the screen while shown and not minimised: the window manager may have let it go.
    if (e->type() == QEvent::Expose && watched == windowHandle() && !windowHandle()->isExposed() &&
        isVisible() && !isMinimized() && !form_->silenced() && !mappedAgain().contains(this) &&
        droppedByWindowManager(this)) {
        mappedAgain().append(this);
        form_->mapAgain();
    }
    // Seen on the window, so also while the form is disabled: a click on a form whose
    // activation was passed over runs what the activation would have run.
    if (e->type() == QEvent::MouseButtonPress && watched == windowHandle()) {
        lastPress().window = this;
        lastPress().at.start();
    }
    if (e->type() == QEvent::MouseButtonPress && watched == windowHandle() &&
        activationPassedOver_ && isActiveWindow()) {
        activationPassedOver_ = false;
        if (!handOnToFront() && !form_->silenced()) form_->Form_Activate();
    }
    return false;
}

void FormWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    form_->paintWindow(p);
}

bool FormWindow::keyIsForForm() const {
    // Keys a focused control let through reach the window too; the control already
    // passed them on (with key preview), so only keys to the form itself count here.
    QWidget* focus = QApplication::focusWidget();
    return focus == nullptr || focus == this;
}

void FormWindow::keyPressEvent(QKeyEvent* e) {
    // A held key gives one key-down, however long it repeats.
    if (!keyIsForForm() || !HeldKeys::press(e)) return;
    form_->keyDown(toVirtualKey(e->key(), e->modifiers()), shiftState(e->modifiers()), false);
}

void FormWindow::keyReleaseEvent(QKeyEvent* e) {
    if (!keyIsForForm() || !HeldKeys::release(e)) return;
    form_->keyUp(toVirtualKey(e->key(), e->modifiers()), shiftState(e->modifiers()), false);
}

void FormWindow::mousePressEvent(QMouseEvent*) {
    pressed_ = true;
}

void FormWindow::mouseReleaseEvent(QMouseEvent* e) {
    const bool was = pressed_;
    pressed_ = false;
    if (was && rect().contains(e->position().toPoint()) && !form_->silenced()) form_->Form_Click();
}

void FormWindow::mouseDoubleClickEvent(QMouseEvent*) {
    pressed_ = false;
    if (!form_->silenced()) form_->Form_DblClick();
}

void FormWindow::mouseMoveEvent(QMouseEvent* e) {
    if (form_->silenced()) return;
    const double u = form_->unitsPerPixel();
    form_->Form_MouseMove(mouseButton(e->buttons()), shiftState(e->modifiers()),
                          e->position().x() * u, e->position().y() * u);
}

void FormWindow::closeEvent(QCloseEvent* e) {
    // The window itself never closes: the kit hides and deletes it when its form unloads.
    // A form without a frame of its own refuses the request altogether.
    e->ignore();
    if (form_->hasWindowFrame() && !form_->silenced()) form_->Form_CloseRequest();
}

// Form -----------------------------------------------------------------------------------

Form::Form(const QString& name) : name_(name) {
    // Made here, once every member has its value: the window sends itself events while it
    // is being built, and its event handler reads the form's state.
    window_ = std::make_unique<FormWindow>(this);
    window_->setObjectName(name);
    // The standard X property that tells an outside observer (a window manager, a desktop
    // test) which form a window is.
    window_->setWindowRole(name);
    setObjectName(name);
    setBorderStyle(BorderStyle::Sizable);
    move(left_, top_, width_, height_);
}

Form::~Form() {
    silenced_ = true;
    for (Control* c : order_) {
        c->silence();
        if (c->widget()) c->widget()->removeEventFilter(c);
    }
    window_.reset();  // the widgets go first: controls never touch a deleted widget
    qDeleteAll(order_);
}

QWidget* Form::window() const {
    return window_.get();
}

void Form::move(double left, double top, double width, double height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    followAnchor();
    const QSize size(std::max(1, int(std::lround(width / 15.0))),
                     std::max(1, int(std::lround(height / 15.0))));
    window_->setFixedSize(size);
    canvas_.resize(size);
}

QPoint Form::askedPixels() const {
    return {int(std::lround(left_ / 15.0)), int(std::lround(top_ / 15.0))};
}

void Form::followAnchor() {
    if (!anchor_) {
        window_->move(askedPixels());
        return;
    }
    // The client area goes there: a window manager may frame the form anyway.
    window_->setGeometry(QRect(placeBesideAnchor(), window_->size()));
}

QPoint Form::placeBesideAnchor() const {
    QPoint place =
        askedPixels() + (outsideFrame_ ? anchor_->frameShift() : anchor_->clientShift());
    // A window manager may move or enlarge the anchor (matchbox makes a framed board full
    // screen): the form then stays on the screen, over the anchor's edge if need be.
    if (const QScreen* screen = window_->screen()) {
        const QRect area = screen->geometry();
        place.setX(std::clamp(place.x(), area.left(),
                              std::max(area.left(), area.right() + 1 - window_->width())));
        place.setY(std::clamp(place.y(), area.top(),
                              std::max(area.top(), area.bottom() + 1 - window_->height())));
    }
    return place;
}

void Form::placeBeside(Form* anchor, bool outsideFrame) {
    if (anchor == this) anchor = nullptr;
    outsideFrame_ = outsideFrame;
    if (anchor_ != anchor) {
        if (anchor_) anchor_->followers_.removeAll(this);
        anchor_ = anchor;
        if (anchor) anchor->followers_.append(this);
    }
    followAnchor();
}

QPoint Form::clientShift() const {
    if (!window_->isVisible()) return {};
    return window_->geometry().topLeft() - askedPixels();
}

QPoint Form::frameShift() const {
    if (!window_->isVisible()) return {};
    return window_->frameGeometry().topLeft() - askedPixels();
}

void Form::windowMoved() {
    // A window manager that frames the form anyway may map it with its frame's corner where
    // its client area was asked to be. Once it has framed it (the frame as measured on the
    // server), the client area is moved there: once for each show, so a window manager
    // that keeps the window where it put it is not asked again and again.
    if (anchor_ && clientToPlace_ && window_->isVisible()) {
        const QPoint place = placeBesideAnchor();
        if (window_->frameGeometry().topLeft() == place && window_->geometry().topLeft() != place) {
            clientToPlace_ = false;
            window_->setGeometry(QRect(place, window_->size()));
        }
    }
    followers_.removeAll(nullptr);
    for (const QPointer<Form>& f : followers_)
        if (f->anchor_ == this) f->followAnchor();
}

void Form::Form_CloseRequest() {
    Forms::unload(this);
}

void Form::centreOnScreen() {
    const QSizeF screen = screenSizeTwips();
    setPosition((screen.width() - width_) / 2, (screen.height() - height_) / 2);
}

void Form::setCaption(const QString& caption) {
    caption_ = caption;
    window_->setWindowTitle(caption);
}

void Form::setBackColor(BgrColor c) {
    back_ = c;
    window_->update();
}

void Form::setPicture(const Picture& p) {
    picture_ = p;
    window_->update();
}

void Form::setBorderStyle(BorderStyle style) {
    border_ = style;
    applyWindowFlags();
}

void Form::applyWindowFlags() {
    // The one place where a form's declared border becomes its window's frame. The type
    // is the toolkit's plain one: a dialog for a form with an owner (the toolkit makes it
    // transient for the owner's window), else a normal window. A utility or toolbar type
    // would steer some window managers into a title bar or "always above".
    Qt::WindowFlags flags = owner_ ? Qt::Dialog : Qt::Window;
    if (hasWindowFrame())
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    else
        flags |= Qt::FramelessWindowHint;
    if (window_->windowFlags() == flags) return;
    const bool wasVisible = window_->isVisible();
    window_->setWindowFlags(flags);
    if (wasVisible) {
        setWindowHints(window_.get(), !hasWindowFrame(), taskbar_);
        window_->show();
    }
}

namespace {
Form::OwnerRule& ownerRule() {
    static Form::OwnerRule rule;
    return rule;
}
}  // namespace

void Form::setOwnerRule(OwnerRule rule) {
    ownerRule() = std::move(rule);
}

bool Form::ownedBy(const Form* form) const {
    for (const Form* f = owner_; f; f = f->owner_)
        if (f == form) return true;
    return false;
}

void Form::takeOwner() {
    // Only a shown form owns another: window managers keep a window with the one it is
    // transient for, and a form off the screen would take its boxes along.
    auto shown = [](const Form* f) { return f && f->isLoaded() && f->visible(); };
    Form* owner = shown(anchor_) ? anchor_.data() : nullptr;
    if (!owner && ownerRule()) owner = ownerRule()(*this);
    if (owner == this || !shown(owner) || owner->ownedBy(this)) owner = nullptr;
    owner_ = owner;
    applyWindowFlags();
    window_->winId();
    if (QWindow* handle = window_->windowHandle()) {
        handle->removeEventFilter(window_.get());
        handle->installEventFilter(window_.get());
    }
    QWindow* parent = nullptr;
    if (owner) {
        owner->window_->winId();
        parent = owner->window_->windowHandle();
    }
    if (QWindow* handle = window_->windowHandle()) handle->setTransientParent(parent);
}

void Form::minimisedByWindowManager() {
    // The board's keys must reach the program at every moment: the activation goes to the
    // owner, whose activation brings up again what it needs, or, for a form without a
    // shown owner, to the form itself, brought back at once (no form has a task-bar
    // entry that could bring it back). Nothing while another window of the program is
    // active.
    // Some window managers (metacity, jwm) minimise a window's transient windows with it:
    // the prompt that was active went with the board, and no longer counts.
    QWidget* active = QApplication::activeWindow();
    if (active && active != window_.get() && !active->isMinimized()) {
        const QList<Form*> forms = Forms::loaded();
        const auto activeForm = std::find_if(forms.begin(), forms.end(),
                                             [active](Form* f) { return f->window() == active; });
        if (activeForm == forms.end() || !(*activeForm)->ownedBy(this)) return;
    }
    Form* owner = owner_;
    while (owner && (!owner->visible() || owner->window_->isMinimized())) owner = owner->owner_;
    if (owner) {
        owner->window_->requestActivation();
        return;
    }
    window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    window_->requestActivation();
}

void Form::mapAgain() {
    // The window manager dropped the window's states with it.
    setWindowHints(window_.get(), !hasWindowFrame(), taskbar_);
    unminimise(window_.get());
}

Form* Form::frontOwnedForm() const {
    Form* front = nullptr;
    for (Form* f : Forms::loaded())
        if (f != this && f->ownedBy(this) && f->visible() && f->enabled() &&
            (!front || f->shownAt_ > front->shownAt_))
            front = f;
    return front;
}

void Form::setControlBox(bool v) {
    controlBox_ = v;
    setBorderStyle(border_);
}

void Form::setShowInTaskbar(bool v) {
    taskbar_ = v;  // written before the next map
}

void Form::show() {
    if (!loaded_) return;
    static quint64 shows = 0;
    shownAt_ = ++shows;
    const bool wasVisible = window_->isVisible();
    if (!wasVisible) {
        clientToPlace_ = true;
        takeOwner();
        setWindowHints(window_.get(), !hasWindowFrame(), taskbar_);
    }
    // A window manager may have minimised the window: the toolkit maps it again when it
    // knows, and unminimise() when the toolkit has not heard of it yet.
    if (window_->windowState() & Qt::WindowMinimized)
        window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    window_->show();
    if (wasVisible) unminimise(window_.get());
    mappedAgain().removeAll(window_.get());
    mappedAgain().removeAll(nullptr);
    window_->raise();
    window_->requestActivation();
    FocusHome::afterShowing(*this);
}

void Form::hide() {
    // A form shown since asked for the activation, and the window manager has yet to give it:
    // the focus is on its way there, and the scoreboard must not take it first (a loaded
    // machine answers late).
    const ActivationRequest& r = lastRequest();
    const bool focusOnItsWay =
        r.pending() && !r.answered.isValid() && r.window != window_.get() && r.window->isVisible();
    if (!focusOnItsWay) FocusHome::beforeHiding(*this);
    window_->hide();
}

bool Form::visible() const {
    return window_->isVisible();
}

void Form::setEnabled(bool v) {
    window_->setEnabled(v);
}

bool Form::enabled() const {
    return window_->isEnabled();
}

void Form::setFocus() {
    if (!loaded_) return;
    window_->requestActivation();
    QWidget* target = window_->focusWidget();
    if (!target || !target->isVisible() || !target->isEnabled() || target == window_.get()) {
        target = nullptr;
        for (Control* c : order_) {
            QWidget* w = c->widget();
            if (w && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window_.get()) &&
                w->isEnabled()) {
                target = w;
                break;
            }
        }
    }
    (target ? target : window_.get())->setFocus(Qt::OtherFocusReason);
}

bool Form::hasFocus() const {
    QWidget* f = QApplication::focusWidget();
    return f && (f == window_.get() || window_->isAncestorOf(f));
}

void Form::zOrder(int position) {
    if (position == 0)
        window_->raise();
    else
        window_->lower();
}

void Form::unload() {
    Forms::unload(this);
}

void Form::stopTimers() {
    for (Control* c : order_)
        if (c->kind() == Kind::Timer) static_cast<Timer*>(c)->stop();
}

void Form::silence() {
    silenced_ = true;
    for (Control* c : order_) c->silence();
    stopTimers();
}

void Form::keyDown(int keyCode, int shift, bool fromControl) {
    if (silenced_) return;
    if (!fromControl || keyPreview_) Form_KeyDown(keyCode, shift);
    if (silenced_) return;
    if (keyCode == vk::Escape && cancel_ && cancel_->enabled() && cancel_->visible()) {
        cancel_->click();
    } else if (keyCode == vk::Return) {
        // Enter presses the focused button, else the form's default button.
        QWidget* focus = QApplication::focusWidget();
        for (Control* c : order_) {
            if (c->kind() == Kind::Button && c->widget() == focus) {
                c->click();
                return;
            }
        }
        if (default_ && default_->enabled() && default_->visible()) default_->click();
    }
}

void Form::keyUp(int keyCode, int shift, bool fromControl) {
    if (silenced_) return;
    if (!fromControl || keyPreview_) Form_KeyUp(keyCode, shift);
}

void Form::paintWindow(QPainter& p) {
    p.fillRect(window_->rect(), toQColor(back_));
    if (!picture_.isNull()) picture_.paint(p, QRectF(QPointF(0, 0), picture_.size()));
    canvas_.paint(p);
}

// Controls -------------------------------------------------------------------------------

QString Form::key(const QString& name, int index) {
    return name.toLower() + QLatin1Char('#') + QString::number(index);
}

QWidget* Form::parentFor(Control* in) const {
    return in && in->widget() ? in->widget() : window_.get();
}

void Form::addControl(Control* c) {
    const QString k = key(c->name(), c->index());
    if (byKey_.count(k))
        qFatal("kit: form %s already has a control %s(%d)", qPrintable(name_),
               qPrintable(c->name()), c->index());
    byKey_[k] = c;
    order_.append(c);
}

template <class T>
T& Form::adopt(T* control) {
    addControl(control);
    return *control;
}

Label& Form::addLabel(const QString& n, int i, Control* in) {
    return adopt(new Label(*this, n, i, in));
}
Shape& Form::addShape(const QString& n, int i, Control* in) {
    return adopt(new Shape(*this, n, i, in));
}
Line& Form::addLine(const QString& n, int i, Control* in) {
    return adopt(new Line(*this, n, i, in));
}
Image& Form::addImage(const QString& n, int i, Control* in) {
    return adopt(new Image(*this, n, i, in));
}
PictureBox& Form::addPictureBox(const QString& n, int i, Control* in) {
    return adopt(new PictureBox(*this, n, i, in));
}
Button& Form::addButton(const QString& n, int i, Control* in) {
    return adopt(new Button(*this, n, i, in));
}
CheckBox& Form::addCheckBox(const QString& n, int i, Control* in) {
    return adopt(new CheckBox(*this, n, i, in));
}
OptionButton& Form::addOptionButton(const QString& n, int i, Control* in) {
    return adopt(new OptionButton(*this, n, i, in));
}
ComboBox& Form::addComboBox(const QString& n, int i, Control* in, int style) {
    return adopt(new ComboBox(*this, n, i, in, style));
}
ListBox& Form::addListBox(const QString& n, int i, Control* in) {
    return adopt(new ListBox(*this, n, i, in));
}
TextBox& Form::addTextBox(const QString& n, int i, Control* in) {
    return adopt(new TextBox(*this, n, i, in));
}
Frame& Form::addFrame(const QString& n, int i, Control* in) {
    return adopt(new Frame(*this, n, i, in));
}
Timer& Form::addTimer(const QString& n, int i) {
    return adopt(new Timer(*this, n, i, nullptr));
}

bool Form::hasControl(const QString& name, int index) const {
    return byKey_.count(key(name, index)) != 0;
}

Control& Form::control(const QString& name, int index) const {
    auto it = byKey_.find(key(name, index));
    if (it == byKey_.end())
        qFatal("kit: form %s has no control %s(%d)", qPrintable(name_), qPrintable(name), index);
    return *it->second;
}

template <class T>
T& Form::typed(const QString& name, int index, Kind kind) const {
    Control& c = control(name, index);
    if (c.kind() != kind)
        qFatal("kit: %s.%s is a %s, not a %s", qPrintable(name_), qPrintable(name),
               qPrintable(kindName(c.kind())), qPrintable(kindName(kind)));
    return static_cast<T&>(c);
}

Label& Form::label(const QString& n, int i) const {
    return typed<Label>(n, i, Kind::Label);
}
Shape& Form::shape(const QString& n, int i) const {
    return typed<Shape>(n, i, Kind::Shape);
}
Line& Form::line(const QString& n, int i) const {
    return typed<Line>(n, i, Kind::Line);
}
Image& Form::image(const QString& n, int i) const {
    return typed<Image>(n, i, Kind::Image);
}
PictureBox& Form::pictureBox(const QString& n, int i) const {
    return typed<PictureBox>(n, i, Kind::PictureBox);
}
Button& Form::button(const QString& n, int i) const {
    return typed<Button>(n, i, Kind::Button);
}
CheckBox& Form::checkBox(const QString& n, int i) const {
    return typed<CheckBox>(n, i, Kind::CheckBox);
}
OptionButton& Form::optionButton(const QString& n, int i) const {
    return typed<OptionButton>(n, i, Kind::OptionButton);
}
ComboBox& Form::comboBox(const QString& n, int i) const {
    return typed<ComboBox>(n, i, Kind::ComboBox);
}
ListBox& Form::listBox(const QString& n, int i) const {
    return typed<ListBox>(n, i, Kind::ListBox);
}
TextBox& Form::textBox(const QString& n, int i) const {
    return typed<TextBox>(n, i, Kind::TextBox);
}
Frame& Form::frame(const QString& n, int i) const {
    return typed<Frame>(n, i, Kind::Frame);
}
Timer& Form::timer(const QString& n, int i) const {
    return typed<Timer>(n, i, Kind::Timer);
}

QList<int> Form::indexes(const QString& name) const {
    // The elements of an array lie together in the map ("name#index"): a form that makes
    // its arrays at run time asks for them hundreds of times.
    QList<int> out;
    const QString prefix = name.toLower() + QLatin1Char('#');
    for (auto it = byKey_.lower_bound(prefix); it != byKey_.end() && it->first.startsWith(prefix);
         ++it)
        if (it->second->index() >= 0) out.append(it->second->index());
    std::sort(out.begin(), out.end());
    return out;
}

Control& Form::loadControl(const QString& name, int index) {
    const QList<int> existing = indexes(name);
    if (existing.isEmpty())
        qFatal("kit: %s.%s is not a control array", qPrintable(name_), qPrintable(name));
    if (hasControl(name, index))
        qFatal("kit: %s.%s(%d) is already loaded", qPrintable(name_), qPrintable(name), index);
    Control* c = control(name, existing.first()).cloneAs(index);
    addControl(c);
    return *c;
}

void Form::unloadControl(const QString& name, int index) {
    auto it = byKey_.find(key(name, index));
    if (it == byKey_.end()) return;
    Control* c = it->second;
    byKey_.erase(it);
    order_.removeAll(c);
    c->silence();
    if (QWidget* w = c->widget()) {
        w->hide();
        w->deleteLater();
    }
    c->deleteLater();
}

QList<Control*> Form::controls() const {
    return order_;
}

// Drawing --------------------------------------------------------------------------------

Canvas& Form::canvas() {
    return canvas_;
}

void Form::cls() {
    canvas_.clear();
    window_->update();
}

void Form::drawLine(double x1, double y1, double x2, double y2, BgrColor color, int width) {
    const double u = unitsPerPixel();
    canvas_.line(x1 / u, y1 / u, x2 / u, y2 / u, color, width);
    window_->update();
}

void Form::drawCircle(double cx, double cy, double radius, BgrColor color, bool filled,
                      BgrColor fill) {
    const double u = unitsPerPixel();
    canvas_.circle(cx / u, cy / u, radius / u, color, filled, fill);
    window_->update();
}

}  // namespace kit
