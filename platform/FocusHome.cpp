#include "platform/FocusHome.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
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
    if (!to || to == &form || !to->visible()) return;
    quiet().arm(to->window());
    to->window()->activateWindow();
}

}  // namespace kit
