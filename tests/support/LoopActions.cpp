/*
 * Timers that fire inside a running event loop let a test act, or give up, while the code it tests
 * blocks in a wait.
 */
#include "support/LoopActions.h"

#include "platform/Wait.h"

namespace testenv {

Watchdog::Watchdog(int ms, std::function<void()> onStuck) {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [this, onStuck = std::move(onStuck)] {
        fired_ = true;
        if (onStuck) onStuck();
        kit::Wait::setAbandoned(true);
    });
    timer_.start(ms);
}

bool waitFor(const std::function<bool()>& done, int ms) {
    bool late = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [&late] { late = true; });
    deadline.start(ms);
    kit::Wait::pumpUntil([&] { return late || done(); });
    // Asked once more, so a condition that came true right at the deadline still counts.
    return done();
}

void WhenReady::when(std::function<bool()> ready, std::function<void()> action) {
    auto* t = new QTimer();
    timers_.emplace_back(t);
    t->setInterval(1);
    QObject::connect(t, &QTimer::timeout,
                     [t, ready = std::move(ready), action = std::move(action)] {
                         if (!ready()) return;
                         // Stopped before acting, since the action may run a nested event loop in
                         // which this timer would otherwise fire again.
                         t->stop();
                         // A copy: the action may wait, and the timer be deleted meanwhile.
                         auto act = action;
                         t->deleteLater();
                         act();
                     });
    t->start();
}

void WhenReady::cancel() {
    // A timer that has already deleted itself leaves a null QPointer, and deleting null does
    // nothing.
    for (const QPointer<QTimer>& t : timers_) delete t.data();
    timers_.clear();
}

}  // namespace testenv
