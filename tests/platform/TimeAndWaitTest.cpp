// Program time: the clock, kit timers and waits under the tests' time scale, and the
// abandoned-game state that unwinds a game wait.
#include <gtest/gtest.h>

#include <QTimer>

#include "ProbeForm.h"
#include "platform/Kit.h"
#include "support/TestBoard.h"
#include "support/TestEnv.h"

namespace {

using kit::Clock;
using kit::Forms;
using kit::Wait;
using testenv::frmProbe;

class TimeAndWait : public testenv::ProgramTest {
protected:
    // Program seconds a form timer of `intervalMs` takes to tick `ticks` times; a busy
    // machine can only make it slower. -1 when it has not done so after `giveUpSeconds`.
    double secondsForTicks(int intervalMs, int ticks, double giveUpSeconds) {
        auto& f = Forms::get<frmProbe>();
        auto& tmr = f.hasControl("tmrCount") ? f.timer("tmrCount") : f.addTimer("tmrCount");
        int count = 0;
        double last = 0;
        tmr.onTimer = [&] {
            ++count;
            last = Clock::now();
        };
        const double start = Clock::now();
        tmr.setInterval(intervalMs);
        tmr.setEnabled(true);
        Wait::pumpFor(giveUpSeconds, [&] { return count >= ticks; });
        tmr.setEnabled(false);
        tmr.onTimer = nullptr;
        return count >= ticks ? last - start : -1;
    }
};

TEST_F(TimeAndWait, TimersTickByProgramTime) {
    ASSERT_EQ(Clock::timeScale(), kTimeScale);
    // Ten ticks of a 100 ms timer: one second of program time, 10 ms of real time. A timer
    // that ignored the scale would need 100 s of program time.
    const double took = secondsForTicks(100, 10, 60.0);
    EXPECT_GE(took, 0.95);
    EXPECT_LT(took, 30.0);
}

TEST_F(TimeAndWait, NoTimerTicksFasterThanThePlatformTick) {
    // At full speed, so the floor is not lost in whole milliseconds.
    Clock::setTimeScale(1.0);
    for (int interval : {1, 10}) {
        const double took = secondsForTicks(interval, 5, 2.0);
        EXPECT_GE(took, 5 * 0.015) << "interval " << interval;  // 15.6 ms a tick at least
    }
}

TEST_F(TimeAndWait, ADisabledTimerStopsAndAnEnabledOneStartsAgain) {
    auto& f = Forms::get<frmProbe>();
    auto& tmr = f.addTimer("tmrBlink");
    int ticks = 0;
    tmr.onTimer = [&] { ++ticks; };
    tmr.setInterval(100);
    tmr.setEnabled(false);
    Wait::pumpFor(0.5);
    EXPECT_EQ(ticks, 0);
    tmr.set(QStringLiteral("Enabled"), true);
    Wait::pumpFor(60.0, [&] { return ticks > 0; });
    EXPECT_GT(ticks, 0);
}

TEST_F(TimeAndWait, SecondsSinceMidnightAndAWaitThatSpansMidnight) {
    Clock::setTimeOfDay(3600.0);
    EXPECT_NEAR(Clock::secondsSinceMidnight(), 3600.0, 1.0);

    Clock::setTimeOfDay(86400.0 - 0.5);
    const double start = Clock::now();
    Wait::pumpFor(1.0);
    const double waited = Clock::now() - start;
    EXPECT_GE(waited, 1.0);
    EXPECT_LT(waited, 50.0);  // half a second of real time: only a stalled machine takes longer
    EXPECT_GE(Clock::secondsSinceMidnight(), 0.5);
    EXPECT_LT(Clock::secondsSinceMidnight(), 50.0);
}

TEST_F(TimeAndWait, TheTimeScaleChangesThePaceNotTheProgramTimeSoFar) {
    const double before = Clock::now();
    Clock::setTimeScale(1000.0);
    EXPECT_NEAR(Clock::now(), before, 5.0);
    EXPECT_DOUBLE_EQ(Clock::realMs(1000.0), 1.0);
}

TEST_F(TimeAndWait, AbandoningDuringAGamePauseUnwindsItAndStaysSet) {
    QTimer::singleShot(5, [] { Wait::setAbandoned(true); });  // 0.5 s of program time
    const double start = Clock::now();
    EXPECT_THROW(Wait::gamePause(600.0), kit::GameAbandoned);
    EXPECT_LT(Clock::now() - start, 300.0);
    EXPECT_TRUE(Wait::abandoned());

    // Sticky: every later game wait unwinds at once, even one whose condition holds.
    EXPECT_THROW(Wait::gamePause(0.01), kit::GameAbandoned);
    EXPECT_THROW(Wait::gameWaitUntil([] { return true; }), kit::GameAbandoned);
    EXPECT_THROW(Wait::throwIfAbandoned(), kit::GameAbandoned);

    // Dialog waits are not game waits.
    bool done = false;
    QTimer::singleShot(1, [&] { done = true; });
    EXPECT_NO_THROW(Wait::pumpUntil([&] { return done; }));
    EXPECT_NO_THROW(Wait::pumpFor(0.05));

    Wait::setAbandoned(false);
    EXPECT_NO_THROW(Wait::gamePause(0.05));
}

TEST_F(TimeAndWait, AKeyHandlerThatAbandonsTheGameUnwindsAGameWait) {
    auto& f = Forms::get<frmProbe>();
    f.whenKeyDown = [](int key) {
        if (key == kit::vk::F1 + 11) Wait::setAbandoned(true);
    };
    ASSERT_TRUE(testenv::showActive(f));
    f.setFocus();
    QTimer::singleShot(2, [] { testenv::TestBoard::tap(kit::vk::F1 + 11); });
    bool gaveUp = false;  // a watchdog, so a broken wait fails instead of hanging
    QTimer::singleShot(5000, [&] { gaveUp = true; });

    EXPECT_THROW(Wait::gameWaitUntil([&] { return gaveUp; }), kit::GameAbandoned);
    EXPECT_FALSE(gaveUp);
}

TEST_F(TimeAndWait, AGameWaitHoldsWhileTheGameIsSuspended) {
    // Suspended for 2 s of program time: a 0.5 s pause and a tick wait whose condition
    // already holds both end only when the game resumes; an abandon still ends them.
    Wait::suspendGame();
    QTimer::singleShot(20, [] { Wait::resumeGame(); });
    double start = Clock::now();
    Wait::gamePause(0.5);
    EXPECT_GE(Clock::now() - start, 1.5);
    EXPECT_FALSE(Wait::suspended());

    Wait::suspendGame();
    QTimer::singleShot(20, [] { Wait::resumeGame(); });
    start = Clock::now();
    Wait::gameWaitUntil([] { return true; });
    EXPECT_GE(Clock::now() - start, 1.5);

    Wait::suspendGame();
    QTimer::singleShot(5, [] { Wait::setAbandoned(true); });
    EXPECT_THROW(Wait::gamePause(0.01), kit::GameAbandoned);
    Wait::clearSuspension();
    Wait::setAbandoned(false);
}

}  // namespace
