#pragma once
// Plays the board for the humans of a whole game: at every "THROW DART" prompt (once the
// stuck-panel check has handed over and the prompt has the focus) it presses the next key,
// from inside the event loop while the game's dart wait blocks. A watchdog abandons the
// game when it gets stuck, so a broken game fails its test instead of hanging it.
#include <QString>
#include <QTimer>
#include <deque>
#include <functional>
#include <initializer_list>

#include "core/PromptForms.h"
#include "platform/Forms.h"
#include "platform/Wait.h"
#include "support/LoopActions.h"
#include "support/TestBoard.h"

namespace testenv {

// Virtual keys of the default board model (see the README's chart).
namespace key {
constexpr int S1 = '1', S2 = '2', S20 = 'P', S19 = 'O', S18 = 'I', S17 = 'U', S16 = 'Y', S15 = 'T';
constexpr int D20 = 191, D19 = 190, D18 = 188;
constexpr int T20 = 118, T19 = 123, T18 = 122, T17 = 121, T16 = 120, T15 = 119;
constexpr int OuterBull = 219, InnerBull = 221;
constexpr int Skip = 112, Left = 37, Right = 113, Up = 38, Down = 40, Toggle = 39;
// The single of a board number 1..20, or the outer bull for 25.
inline int single(int n) {
    if (n == 25) return OuterBull;
    if (n == 10) return '0';
    if (n <= 9) return '0' + n;
    return QStringLiteral("QWERTYUIOP").at(n - 11).unicode();
}
// The double of a board number 1..20, or the inner bull for 25.
inline int doubled(int n) {
    if (n == 25) return InnerBull;
    static constexpr int keys[20] = {'A', 'S', 'D', 'F', 'G', 'H', 'J', 'K', 'L', 186,
                                     'Z', 'X', 'C', 'V', 'B', 'N', 'M', 188, 190, 191};
    return keys[n - 1];
}
// The treble of a board number 1..20.
inline int treble(int n) {
    static constexpr int high[10] = {114, 115, 116, 117, 119, 120, 121, 122, 123, 118};
    if (n >= 1 && n <= 9) return 96 + n;
    if (n == 10) return 96;
    return high[n - 11];
}
}  // namespace key

class BoardRobot {
public:
    // Chooses the key for the prompt that is up; 0 presses nothing (yet).
    using Chooser = std::function<int()>;

    explicit BoardRobot(Chooser choose, int watchdogMs = 30000)
        : choose_(std::move(choose)), watchdog_(watchdogMs) {
        poll_.setInterval(0);
        QObject::connect(&poll_, &QTimer::timeout, [this] { step(); });
        poll_.start();
    }
    // Presses the keys in order, then nothing more.
    static Chooser keys(std::initializer_list<int> list) {
        auto queue = std::make_shared<std::deque<int>>(list);
        return [queue] {
            if (queue->empty()) return 0;
            const int k = queue->front();
            queue->pop_front();
            return k;
        };
    }
    static bool promptIsUp() {
        auto* check = kit::Forms::find<frmKeyCheck>();
        auto* trap = kit::Forms::find<frmKeyTrap>();
        return !(check && check->visible()) && trap && trap->visible() && trap->hasFocus();
    }
    bool stuck() const { return watchdog_.fired(); }
    int pressed() const { return pressed_; }
    // Runs once more on every pass of the event loop, for tests that watch the game.
    std::function<void()> watch;

private:
    void step() {
        if (watch) watch();
        if (!promptIsUp()) return;
        const int k = choose_();
        if (k == 0) return;
        ++pressed_;
        TestBoard::tap(k);
    }
    Chooser choose_;
    QTimer poll_;
    Watchdog watchdog_;
    int pressed_ = 0;
};

}  // namespace testenv
