#include "platform/FocusHome.h"

#include <qpa/qplatformnativeinterface.h>
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "platform/Form.h"
#include "platform/X11.h"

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
// would also raise the scoreboard over the pop-ups in front of it.
void giveX11Focus(xcb_connection_t* c, QWidget* window) {
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, xcb_window_t(window->winId()),
                        serverTimeNow(window->screen()));
    xcb_flush(c);
}

// The window that holds the X input focus, as the server has it once it has handled every
// request made so far.
xcb_window_t focusNow(xcb_connection_t* c) {
    xcb_get_input_focus_reply_t* r = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    const xcb_window_t focus = r ? r->focus : XCB_NONE;
    free(r);
    return focus;
}

// No window at all holds the focus: none, or the root (keys then go to no window of a
// client, unless the pointer happens to rest on one).
bool nobodyHolds(xcb_connection_t* c, xcb_window_t focus) {
    return focus == XCB_NONE || focus == XCB_INPUT_FOCUS_POINTER_ROOT ||
           focus == xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

// The window shown last while no window held the focus, until the server maps it (a window
// manager maps it only once it has framed it): then it takes the focus, if still no window
// holds it.
class FocusOnMap : public QAbstractNativeEventFilter {
public:
    void await(QWidget* window) {
        window_ = window;
        id_ = xcb_window_t(window->winId());
        if (installedOn_ != qApp) qApp->installNativeEventFilter(this);
        installedOn_ = qApp;
    }
    void forget(const QWidget* window) {
        if (window_ == window) window_ = nullptr;
    }
    bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override {
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        if ((e->response_type & 0x7f) != XCB_MAP_NOTIFY || !window_) return false;
        const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(e);
        if (map->window != id_ || map->event != id_) return false;
        QWidget* window = window_;
        window_ = nullptr;
        xcb_connection_t* c = x11Connection();
        if (c && window->isVisible() && nobodyHolds(c, focusNow(c))) giveX11Focus(c, window);
        return false;
    }

private:
    QPointer<QWidget> window_;
    xcb_window_t id_ = XCB_NONE;
    QPointer<QCoreApplication> installedOn_;
};

FocusOnMap& focusOnMap() {
    static FocusOnMap* f = new FocusOnMap;
    return *f;
}

}  // namespace

void FocusHome::set(std::function<Form*()> h) {
    home() = std::move(h);
}

void FocusHome::beforeHiding(const Form& form) {
    QWidget* hiding = form.window();
    xcb_connection_t* c = x11Connection();
    if (c) focusOnMap().forget(hiding);
    if (!home() || !hiding->isVisible()) return;
    Form* to = home()();
    if (!to || to == &form || !to->visible() || to->window()->isMinimized()) return;
    const bool holdsFocus = c ? focusNow(c) == xcb_window_t(hiding->winId())
                              : QGuiApplication::focusWindow() == hiding->windowHandle();
    if (!holdsFocus) return;
    quiet().arm(to->window());
    if (c)
        giveX11Focus(c, to->window());
    else
        to->window()->activateWindow();
}

void FocusHome::afterShowing(const Form& form) {
    xcb_connection_t* c = x11Connection();
    QWidget* window = form.window();
    if (!c || !window->isVisible()) return;
    if (!nobodyHolds(c, focusNow(c))) return;
    if (mapState(c, xcb_window_t(window->winId())) == XCB_MAP_STATE_VIEWABLE)
        giveX11Focus(c, window);
    else
        focusOnMap().await(window);
}

}  // namespace kit
