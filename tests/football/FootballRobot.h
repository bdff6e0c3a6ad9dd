#pragma once
// Plays the board for a whole Football game through the real forms: at every "THROW
// DART" prompt it presses the key of the next dart, at the fourth-down box the next
// choice key, at the coin toss the call. The darts come from a chooser that sees the game
// state (the conversion's target, the recovery number). A watchdog abandons a game that
// gets stuck, so a broken game fails its test instead of hanging it.
#include <QElapsedTimer>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>

#include "core/GameState.h"
#include "core/PromptForms.h"
#include "core/SegmentCodes.h"
#include "games/football/FourthDownForm.h"
#include "platform/Forms.h"
#include "shell/PicturesForm.h"
#include "support/LoopActions.h"
#include "support/TestBoard.h"

namespace football_test {

// The key of a segment code or board button on the default board model.
inline int keyOf(const QString& code) {
    return G.KeyMapQMX4702[SegmentIndex(code)];
}

class FootballRobot {
public:
    // The next dart's segment code ("T20", "SKIP", "LEFT"); empty presses nothing yet.
    using Chooser = std::function<QString()>;

    explicit FootballRobot(Chooser choose, int watchdogMs = 90000)
        : choose_(std::move(choose)), watchdog_(watchdogMs) {
        poll_.setInterval(0);
        QObject::connect(&poll_, &QTimer::timeout, [this] { step(); });
        poll_.start();
    }

    // Darts in order; then `rest` for ever. The conversion dart hits its target's single
    // and a recovery dart its number unless `recover` says no.
    static Chooser darts(
        QStringList list, QString rest = QStringLiteral("S01"),
        std::function<bool()> recover = [] { return true; }) {
        auto queue = std::make_shared<std::deque<QString>>(list.begin(), list.end());
        return [queue, rest, recover] {
            if (G.ExtraPointPending)
                return QStringLiteral("S%1").arg(G.ExtraPointTarget, 2, 10, QLatin1Char('0'));
            if (G.RecoveryDart) {
                const int n = recover() ? G.RecoveryNumber : G.RecoveryNumber % 20 + 1;
                return QStringLiteral("S%1").arg(n, 2, 10, QLatin1Char('0'));
            }
            if (queue->empty()) return rest;
            const QString next = queue->front();
            queue->pop_front();
            return next;
        };
    }

    // Keys for the fourth-down box (13 choose, 39 next, 37 previous), in order; then 13.
    std::deque<int> fourthDownKeys;
    // False: the box is left waiting.
    bool answerFourthDown = true;
    // Real milliseconds between the box coming up and each key that answers it: a player's
    // pace, well apart from the dart that opened it.
    int fourthDownGapMs = 0;
    // The coin-toss call: "SKIP" heads, "LEFT" tails.
    QString coinCall = QStringLiteral("SKIP");
    // Runs on every pass of the event loop, for tests that watch or interrupt the game.
    std::function<void()> watch;

    bool stuck() const { return watchdog_.fired(); }
    int boxesSeen() const { return boxes_; }

    static bool promptIsUp() {
        auto* check = kit::Forms::find<frmKeyCheck>();
        auto* trap = kit::Forms::find<frmKeyTrap>();
        return !(check && check->visible()) && trap && trap->visible() && trap->hasFocus();
    }

private:
    void step() {
        if (watch) watch();
        if (auto* box = kit::Forms::find<frm4down>();
            box && box->visible() && box->hasFocus() && G.DartInput.KeyCode == 0) {
            if (!answerFourthDown) return;
            if (box != lastBox_) ++boxes_;
            if (box != lastBox_ || !boxPace_.isValid()) boxPace_.start();
            lastBox_ = box;
            if (boxPace_.elapsed() < fourthDownGapMs) return;
            boxPace_.start();
            int k = 13;
            if (!fourthDownKeys.empty()) {
                k = fourthDownKeys.front();
                fourthDownKeys.pop_front();
            }
            testenv::TestBoard::tap(k);
            return;
        }
        if (auto* pics = kit::Forms::find<frmPictures>();
            pics && pics->visible() && pics->hasFocus() &&
            pics->label(QStringLiteral("labCoin")).visible() && G.DartInput.KeyCode == 0) {
            testenv::TestBoard::tap(keyOf(coinCall));
            return;
        }
        if (!promptIsUp()) return;
        const QString code = choose_();
        if (code.isEmpty()) return;
        testenv::TestBoard::tap(keyOf(code));
    }

    Chooser choose_;
    QTimer poll_;
    testenv::Watchdog watchdog_;
    const void* lastBox_ = nullptr;
    QElapsedTimer boxPace_;
    int boxes_ = 0;
};

}  // namespace football_test
