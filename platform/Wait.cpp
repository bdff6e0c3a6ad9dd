/*
 * Waits by running the Qt event loop in place until a condition or deadline is met. The game waits
 * build on the plain pumps and also watch two shared states, the abandoned flag and the suspension
 * count, which event handlers can change while a wait is pumping.
 */
#include "platform/Wait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <cmath>

#include "platform/Clock.h"

namespace kit {

namespace {
bool g_abandoned = false;
// A count, so nested suspensions each need their own resume.
int g_suspended = 0;

void processBlocking() {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
}
}  // namespace

void Wait::pumpUntil(const std::function<bool()>& done) {
    while (!done()) processBlocking();
}

void Wait::pumpFor(double seconds, const std::function<bool()>& done) {
    const double deadline = Clock::now() + seconds;
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    for (;;) {
        if (done && done()) return;
        const double left = deadline - Clock::now();
        if (left <= 0) return;
        // The wake-up timer is the heartbeat of a clock-based wait.
        const double ms = Clock::realMs(left * 1000.0);
        // Without this timer the blocking call could sleep past the deadline. Rounding up avoids
        // zero-length timers, and the cap keeps the value within int.
        wake.start(int(std::min(std::ceil(ms), 1e9)));
        processBlocking();
    }
}

void Wait::pumpPending() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

bool Wait::abandoned() { return g_abandoned; }
void Wait::setAbandoned(bool value) { g_abandoned = value; }

void Wait::throwIfAbandoned() {
    if (g_abandoned) throw GameAbandoned{};
}

bool Wait::suspended() { return g_suspended > 0; }
void Wait::suspendGame() { ++g_suspended; }
void Wait::resumeGame() {
    if (g_suspended > 0) --g_suspended;
}
void Wait::clearSuspension() { g_suspended = 0; }

void Wait::holdWhileSuspended() {
    pumpUntil([] { return g_abandoned || g_suspended == 0; });
    throwIfAbandoned();
}

void Wait::gameWaitUntil(const std::function<bool()>& done) {
    // While suspended, `done` is not even asked.
    pumpUntil([&] { return g_abandoned || (g_suspended == 0 && done()); });
    throwIfAbandoned();
}

void Wait::gamePause(double seconds) {
    throwIfAbandoned();
    // Suspended time counts towards the pause: 5 seconds, suspended from second 2 to second 9, end
    // at 9.
    pumpFor(seconds, [] { return g_abandoned; });
    holdWhileSuspended();
}

}  // namespace kit
