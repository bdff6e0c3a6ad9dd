#pragma once
// Helpers of the dart-input tests: a board loaded with the installed key files, and a
// script that presses keys from inside the event loop while a dart wait blocks.
#include <QApplication>
#include <QTimer>
#include <functional>
#include <vector>

#include "core/GameState.h"
#include "core/KeyMaps.h"
#include "platform/Forms.h"
#include "platform/Wait.h"
#include "support/CoreTest.h"
#include "support/LoopActions.h"

namespace dartstest {

// The installed key files and model, one human player in an '01 game, first dart.
inline void setUpBoard() {
    LoadBoardModel();
    LoadKeyFiles();
    G.NumPlayers = 1;
    G.PlayerName[1] = QStringLiteral("Alice");
    G.CurrentPlayer = 1;
    G.RoundNumber = 1;
    G.DartNumber = 1;
    G.GameId = QStringLiteral("01");
    G.GameVariant = QStringLiteral("01");
    G.GameIndex = 0;
    G.DoubleBull = true;
    G.SoundEnabled.fill(1);
}

// True while the form is loaded, shown and has the keyboard focus: a key pressed now
// reaches it.
template <class F>
bool hasKeys() {
    F* f = kit::Forms::find<F>();
    return f && f->visible() && f->hasFocus();
}

// Steps run in order from inside the event loop: each waits for its condition, then
// acts. A watchdog abandons the wait when the script is stuck, so a broken prompt fails
// the test instead of hanging it.
class KeyScript {
public:
    struct Step {
        std::function<bool()> when;
        std::function<void()> act;
    };
    explicit KeyScript(std::vector<Step> steps, int watchdogMs = 5000)
        : steps_(std::move(steps)), watchdog_(watchdogMs) {
        poll_.setInterval(0);
        QObject::connect(&poll_, &QTimer::timeout, [this] { run(); });
        poll_.start();
    }
    bool finished() const { return next_ == steps_.size(); }
    bool stuck() const { return watchdog_.fired(); }
    std::size_t stepsDone() const { return next_; }

private:
    void run() {
        while (next_ < steps_.size() && steps_[next_].when()) {
            auto act = steps_[next_].act;
            ++next_;
            act();
        }
        if (finished()) poll_.stop();
    }
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    QTimer poll_;
    testenv::Watchdog watchdog_;
};

}  // namespace dartstest
