#pragma once
// For tests that act from inside the event loop while the code under test blocks in a
// wait (a dart wait, a question, a pause): a watchdog that ends a stuck test, and
// one-shot actions that run as soon as their condition holds.
#include <QPointer>
#include <QTimer>
#include <functional>
#include <vector>

namespace testenv {

// Gives up after `ms` milliseconds of real time: runs `onStuck` (a failure, a flag that
// ends a dialog wait), then abandons the game waits, so a test whose script gets stuck
// fails instead of hanging. Destroying it disarms it.
class Watchdog {
public:
    explicit Watchdog(int ms, std::function<void()> onStuck = {});
    bool fired() const { return fired_; }

private:
    QTimer timer_;
    bool fired_ = false;
};

// Handles events as they come, blocking between them, until `done` holds or `ms` of real
// time have passed; returns done(). For states that events bring about.
bool waitFor(const std::function<bool()>& done, int ms = 10000);

// One-shot actions, each run once from inside whatever wait is running then, as soon as
// its condition holds. Those not run yet are dropped by cancel() or on destruction.
class WhenReady {
public:
    WhenReady() = default;
    WhenReady(const WhenReady&) = delete;
    WhenReady& operator=(const WhenReady&) = delete;
    ~WhenReady() { cancel(); }

    void when(std::function<bool()> ready, std::function<void()> action);
    void cancel();

private:
    std::vector<QPointer<QTimer>> timers_;
};

}  // namespace testenv
