#include "platform/Prompts.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QDate>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QInputDialog>
#include <QTimer>
#include <cstdlib>

#include "platform/Form.h"
#include "platform/WindowHints.h"

namespace kit {

namespace {
InputBoxHandler g_input;
std::function<QString()> g_today;
std::function<void()> g_quit;

// While a modal box is up, the toolkit answers every focus change on a window the box blocks
// by asking for the box's activation. Some window managers (matchbox) answer that request by
// focusing the box's owner first and the box after it, and the toolkit would ask again at
// once: the two would go on for good, and no timer of the program would run again. So a
// focus change on the program's other windows that comes right after the window manager gave
// the box the focus in answer to a request never reaches the toolkit; once the focus has held
// still, the box is asked for once more if it has not kept the focus (fluxbox moves it to the
// window clicked on after it has answered). The toolkit asks for every other focus change: a
// window manager may let a request go (openbox does, for one stamped before the click that
// moved the focus), and a player's click comes later.
class AskForTheBoxOnce : public QAbstractNativeEventFilter {
public:
    explicit AskForTheBoxOnce(QWidget* box) : box_(box) {
        settled_.setSingleShot(true);
        settled_.callOnTimeout([this] {
            if (box_->isVisible() && !box_->isActiveWindow()) {
                asked_.start();
                box_->activateWindow();
            }
        });
        if (qGuiApp) qGuiApp->installNativeEventFilter(this);
    }
    ~AskForTheBoxOnce() override {
        if (qGuiApp) qGuiApp->removeNativeEventFilter(this);
    }
    AskForTheBoxOnce(const AskForTheBoxOnce&) = delete;
    AskForTheBoxOnce& operator=(const AskForTheBoxOnce&) = delete;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const uint8_t kind = event->response_type & 0x7f;
        if (kind != XCB_FOCUS_IN && kind != XCB_FOCUS_OUT) return false;
        // Focus in and focus out share one layout.
        const auto* focus = reinterpret_cast<const xcb_focus_in_event_t*>(event);
        // The toolkit itself ignores the changes that only follow the pointer.
        if (focus->detail == XCB_NOTIFY_DETAIL_POINTER) return false;
        const QWidget* window = QWidget::find(WId(focus->event));
        if (!window) return false;
        if (window == box_ || box_->isAncestorOf(window)) {
            // Longer than any window manager takes to answer.
            if (kind == XCB_FOCUS_IN && asked_.isValid() && asked_.elapsed() < 2000)
                answered_.start();
            return false;
        }
        // The window manager moves the focus on by itself right after its answer.
        if (answered_.isValid() && answered_.elapsed() < kSettle) {
            settled_.start(kSettle);
            return true;
        }
        // The toolkit asks for the box now.
        asked_.start();
        return false;
    }

private:
    static constexpr int kSettle = 250;  // ms
    QWidget* box_;
    QElapsedTimer asked_;
    QElapsedTimer answered_;
    QTimer settled_;
};
}  // namespace

QString inputBox(const Form& owner, const QString& prompt, const QString& title) {
    if (g_input) return g_input(prompt, title);
    // Its form is its parent, never whichever window happens to be active: a box without
    // a parent is a window of its own, and the window system may count closing it as the
    // program's last window going away.
    QInputDialog box(owner.window(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                         Qt::WindowCloseButtonHint);
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setTextEchoMode(QLineEdit::Normal);
    setWindowHints(&box, false, false);
    const AskForTheBoxOnce once(&box);
    return box.exec() == QDialog::Accepted ? box.textValue() : QString();
}

void setInputBoxHandler(InputBoxHandler handler) {
    g_input = std::move(handler);
}

QString todayShortDate() {
    if (g_today) return g_today();
    return QDate::currentDate().toString(QStringLiteral("M/d/yyyy"));
}

void setTodayHandler(std::function<QString()> handler) {
    g_today = std::move(handler);
}

void quitProgram() {
    if (g_quit) g_quit();
    std::_Exit(0);
}

void setQuitHandler(std::function<void()> handler) {
    g_quit = std::move(handler);
}

}  // namespace kit
