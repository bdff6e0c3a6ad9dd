#pragma once
// What the Bermuda and Around the Clock tests share: the board's keys by board number, a
// program with the two games registered and a roster, and screenshots on request.
#include <QDir>
#include <QString>

#include "core/Dialogs.h"
#include "core/GameState.h"
#include "core/Statistics.h"
#include "games/bermuda/DisplayBermuda.h"
#include "games/bermuda/SetupFormBermuda.h"
#include "games/clock/DisplayClock.h"
#include "games/clock/SetupFormClock.h"
#include "platform/Kit.h"
#include "shell/MenuBar.h"
#include "support/BoardRobot.h"
#include "support/GameProgramTest.h"

namespace party_test {

// Virtual keys of the default board model (see the README's chart).
namespace key = testenv::key;

// With BT_SCREENSHOTS set to a folder, the forms in their typical states are saved there
// as PNG files.
inline void save(kit::Form& form, const QString& name) {
    testenv::saveScreenshot("BT_SCREENSHOTS", form, name);
}

class PartyGameTest : public testenv::GameProgramTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        startAtGameSelection("COMP3\r\nCOMP5\r\nCOMP9\r\nAlice\r\nBob\r\nCarol\r\n", 0, [] {
            RegisterGame<frmDisplayBT, frmGamesBT>(5);
            RegisterForm<frmClockGames>();
            RegisterForm<frmDisplayClock>();
        });
    }

    // Picks `names.size()` players in a family set-up form and names them.
    static void choosePlayers(SetupFamilyForm& f, const QStringList& names) {
        f.comboBox(QStringLiteral("cmbPlayers")).setText(QString::number(names.size()));
        f.cmbPlayers_Click();
        for (int i = 0; i < names.size(); ++i)
            f.comboBox(QStringLiteral("cmbName"), i + 1).setText(names[i]);
    }
    bool hasStatsFile(const QString& name) { return QFile::exists(StatsFile(name, G.StatsSeason)); }

    // A robot's watch: leaves the game from the menu bar the first time `now` holds, and
    // records that it did.
    static void leaveOnceWhen(bool& left, bool now) {
        if (left || !now) return;
        left = true;
        kit::Forms::find<frmMenuBar>()->button(QStringLiteral("cmdBackGames")).click();
    }
    // After leaving from the menu bar: the set-up form is back, with no board and no
    // game-over box.
    template <class Board>
    static void expectBackAtSetUp(kit::Form& setup) {
        kit::Wait::pumpPending();
        EXPECT_TRUE(setup.visible());
        EXPECT_EQ(kit::Forms::find<Board>(), nullptr);
        EXPECT_EQ(gameOver(), nullptr);
    }
};

}  // namespace party_test
