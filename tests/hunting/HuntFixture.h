#pragma once
// A fresh program started through the game-selection form with Hunting chosen: the
// Hunting set-up form is up and the operator's choices are made on its controls. The
// board is played by the Cricket tests' robot.
#include <QStringList>

#include "core/GameState.h"
#include "core/Statistics.h"
#include "games/hunting/DisplayHunt.h"
#include "games/hunting/SetupFormHunt.h"
#include "platform/Kit.h"
#include "support/BoardRobot.h"
#include "support/GameProgramTest.h"

namespace hunt_test {

using testenv::BoardRobot;

// Keys of the default board model for singles, doubles and trebles of 1..20.
inline int singleKey(int n) {
    return testenv::key::single(n);
}
inline int doubleKey(int n) {
    return testenv::key::doubled(n);
}
inline int trebleKey(int n) {
    return testenv::key::treble(n);
}

class HuntProgram : public testenv::OneGameTest<frmDisplayHunt, frmGamesHunt> {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        startAtSetUp(2, "COMP5\r\nDEER3\r\nAlice\r\nBob\r\nCarol\r\n", 1);
    }

    // The operator's choices: names, field, kills and options by check-box name.
    static void choose(const QStringList& names, const QString& field = QStringLiteral("200"),
                       const QString& kills = QStringLiteral("2"),
                       const QStringList& options = {}) {
        frmGamesHunt& f = setup();
        for (const char* box : {"chkDoubleBull", "chkMathHelp", "chkStag"})
            f.checkBox(QString::fromLatin1(box)).setValue(0);
        kit::ComboBox& players = f.comboBox(QStringLiteral("cmbPlayers"));
        for (int i = 0; i < players.listCount(); ++i)
            if (players.list(i) == QString::number(names.size())) players.setListIndex(i);
        for (const QString& box : options) f.checkBox(box).setValue(1);
        f.comboBox(QStringLiteral("cmbGame")).setText(field);
        f.comboBox(QStringLiteral("cmbKills")).setText(kills);
        for (int i = 0; i < names.size(); ++i)
            f.comboBox(QStringLiteral("cmbName"), i + 1).setText(names[i]);
    }
};

}  // namespace hunt_test
