#pragma once
// Whole '01 games through the real forms: the program starts as it does at the board (the
// game selection's start-up loads every setting), '01 is chosen, the set-up form is
// filled and Play runs the game, while a board script presses the darts' keys from inside
// the event loop whenever "THROW DART" has the focus.
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "core/Dialogs.h"
#include "core/GameState.h"
#include "core/PromptForms.h"
#include "core/SegmentCodes.h"
#include "games/x01/CounterForms.h"
#include "games/x01/Display01.h"
#include "games/x01/SetupForm01.h"
#include "platform/Kit.h"
#include "shell/GameOver.h"
#include "shell/GameRegistry.h"
#include "shell/GameSelect.h"
#include "shell/MenuBar.h"
#include "support/CoreTest.h"
#include "support/LoopActions.h"
#include "support/TestBoard.h"

namespace x01test {

class X01GameTest : public testenv::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        ClearRegistrations();
        kit::setTodayHandler([] { return QStringLiteral("6/3/2026"); });
        writeBytes(QStringLiteral("game/names.txt"),
                   "COMP5\r\nANN\r\nBOB\r\nCAT\r\nDAN\r\nEVE\r\nFAY\r\nGUS\r\nHAL\r\n");
        RegisterGame<frmDisplay01, frmGames01>(0);
        kit::Forms::get<frmGameSelect>();
        setConfirmDialog([this] { G.DialogResult = confirmAnswer; });

        board_ = new QTimer();
        board_->setInterval(1);
        QObject::connect(board_, &QTimer::timeout, [this] { step(); });
        board_->start();
        watchdog_ = std::make_unique<testenv::Watchdog>(
            30000, [] { ADD_FAILURE() << "the game was still running after 30 s"; });
    }
    // The '01 button of the menu: the set-up form loads and restores the last set-up.
    void open01() { ChooseGame(0); }
    void TearDown() override {
        delete board_.data();
        watchdog_.reset();
        setConfirmDialog({});
        ClearRegistrations();
        CoreTest::TearDown();
    }

    frmGames01& setup() { return *kit::Forms::find<frmGames01>(); }
    frmDisplay01* display() { return kit::Forms::find<frmDisplay01>(); }
    frmGameOver* gameOver() { return kit::Forms::find<frmGameOver>(); }

    // The set-up: number of players (as picked from the list) and the names.
    void players(const QStringList& names) {
        auto& combo = setup().comboBox(QStringLiteral("cmbPlayers"));
        combo.setText(QString::number(names.size()));
        setup().cmbPlayers_Click();
        for (int i = 0; i < names.size(); ++i)
            setup().comboBox(QStringLiteral("cmbName"), i + 1).setText(names[i]);
    }
    void tick(const char* box, bool on) {
        setup().checkBox(QString::fromLatin1(box)).setValue(on ? 1 : 0);
    }
    void choose(const char* option) {
        setup().optionButton(QString::fromLatin1(option)).setValue(true);
    }

    // The board: the keys of these codes, one each time "THROW DART" has the focus.
    void darts(const QStringList& codes) {
        for (const QString& c : codes) {
            const int index = SegmentIndex(c);
            const int key = index > 0 ? G.KeyMapQMX4702[index] : 0;
            // A dart that misses the board sends no key: the board has no "M00".
            if (key <= 0 || key >= 1000) ADD_FAILURE() << "no board key for " << c.toStdString();
            keys_.push_back(key);
        }
    }
    // An action run once, from inside the event loop, as soon as `when` holds.
    void whenever(std::function<bool()> when, std::function<void()> act) {
        actions_.push_back({std::move(when), std::move(act)});
    }
    bool dartsLeft() const { return next_ < keys_.size(); }
    int keysPressed() const { return int(next_); }
    // True while "THROW DART" waits for a key, after `pressed` keys of the script.
    bool promptAfter(int pressed) const {
        frmKeyTrap* trap = kit::Forms::find<frmKeyTrap>();
        return int(next_) == pressed && trap && trap->visible() && trap->hasFocus();
    }

    void play() { setup().CmdPlay_Click(); }
    // Pumps events until `done` (a Play Again queued by the game-over box runs in here).
    void pumpUntil(const std::function<bool()>& done) {
        kit::Wait::pumpUntil([&] { return done() || watchdog_->fired(); });
    }

    bool confirmAnswer = true;
    QStringList thrown;  // segment codes of the darts the game got, in order

private:
    void step() {
        for (auto& a : actions_)
            if (a.when && a.when()) {
                auto act = std::move(a.act);
                a.when = nullptr;
                act();
                return;
            }
        frmKeyTrap* trap = kit::Forms::find<frmKeyTrap>();
        if (!trap || !trap->visible() || !trap->hasFocus() || next_ >= keys_.size()) return;
        if (G.DartInput.KeyCode != 0) return;
        testenv::TestBoard::tap(keys_[next_++]);
    }

    struct Action {
        std::function<bool()> when;
        std::function<void()> act;
    };
    std::vector<int> keys_;
    std::size_t next_ = 0;
    std::vector<Action> actions_;
    QPointer<QTimer> board_;
    std::unique_ptr<testenv::Watchdog> watchdog_;
};

// A statistics file's bytes from its rows of numbers (11 rows of 21, zeros elsewhere).
inline QByteArray statsFile(const std::vector<std::pair<int, std::vector<int>>>& rows) {
    QByteArray out;
    for (int r = 0; r <= 10; ++r) {
        std::vector<int> values(21, 0);
        for (const auto& [row, v] : rows)
            if (row == r)
                for (std::size_t i = 0; i < v.size(); ++i) values[i] = v[i];
        for (int v : values) out += (v < 0 ? "-" : " ") + QByteArray::number(std::abs(v)) + " ";
        out += "\r\r\n";
    }
    return out;
}

}  // namespace x01test
