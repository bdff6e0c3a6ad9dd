#include "platform/FocusHome.h"

#include <qpa/qplatformnativeinterface.h>
#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "platform/Form.h"

namespace kit {

namespace {

// Longer than any window system takes to answer an activation, short enough that a late
// click on the scoreboard is not taken for the answer.
constexpr qint64 kAnswerMs = 2000;

// Swallows the activation that answers the hand-over, so the home's Form_Activate does
// not run for it.
class QuietActivation : public QObject {
public:
    using QObject::QObject;
    void arm(QWidget* window) {
        if (window_ != window) {
            if (window_) window_->removeEventFilter(this);
            window_ = window;
            window_->installEventFilter(this);
        }
        since_.start();
    }
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched != window_ || e->type() != QEvent::WindowActivate || !since_.isValid())
            return false;
        const bool answer = since_.elapsed() < kAnswerMs;
        since_.invalidate();
        return answer;
    }

private:
    QPointer<QWidget> window_;
    QElapsedTimer since_;
};

std::function<Form*()>& home() {
    static std::function<Form*()> h;
    return h;
}

QuietActivation& quiet() {
    static QPointer<QuietActivation> q;
    if (!q) q = new QuietActivation(QCoreApplication::instance());
    return *q;
}

// The X server's time now, which the toolkit then takes for the time of its latest event:
// a focus change stamped with it is not older than the one before it, and the toolkit's
// next one (the next prompt's) is not older than it, so the server refuses neither.
xcb_timestamp_t serverTimeNow(QScreen* screen) {
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (!native || !screen) return XCB_CURRENT_TIME;
    const auto time = xcb_timestamp_t(
        reinterpret_cast<quintptr>(native->nativeResourceForScreen("gettimestamp", screen)));
    if (time == XCB_CURRENT_TIME) return time;
    // The toolkit hands out its functions under one type; this one takes the time too.
    using SetAppTime = void (*)(QScreen*, xcb_timestamp_t);
    const auto function = native->nativeResourceFunctionForScreen("setapptime");
    if (function)
        reinterpret_cast<SetAppTime>(reinterpret_cast<void (*)()>(function))(screen, time);
    return time;
}

// Gives the X input focus to `window` straight away, as a client may move it between its
// own windows while it holds it: asking the window manager instead (the toolkit's way)
// would also raise the scoreboard over the pop-ups in front of it. False off X11.
bool giveX11Focus(QWidget* window) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) return false;
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, xcb_window_t(window->winId()),
                        serverTimeNow(window->screen()));
    xcb_flush(c);
    return true;
}

}  // namespace

void FocusHome::set(std::function<Form*()> h) {
    home() = std::move(h);
}

void FocusHome::beforeHiding(const Form& form) {
    QWidget* hiding = form.window();
    if (!home() || !hiding->isVisible()) return;
    const QWindow* focus = QGuiApplication::focusWindow();
    if (!focus || focus != hiding->windowHandle()) return;
    Form* to = home()();
    if (!to || to == &form || !to->visible() || to->window()->isMinimized()) return;
    quiet().arm(to->window());
    if (!giveX11Focus(to->window())) to->window()->activateWindow();
}

}  // namespace kit
