#pragma once
// A fresh program started through the game-selection form with Cricket chosen: the
// Cricket set-up form is up and the operator's choices are made on its controls.
#include <QStringList>

#include "core/GameState.h"
#include "core/Statistics.h"
#include "games/cricket/DisplayCricket.h"
#include "games/cricket/SetupFormCricket.h"
#include "platform/Kit.h"
#include "support/GameProgramTest.h"

namespace cricket_test {

class CricketProgram : public testenv::OneGameTest<frmDisplayCricket, frmGamesCricket> {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        startAtSetUp(1, "COMP3\r\nCOMP5\r\nAlice\r\nBob\r\nCarol\r\nDave\r\n", 1);
    }

    // The operator's choices: game type, players and names, options by check-box name.
    static void choose(const QString& type, const QStringList& names,
                       const QStringList& options = {}) {
        frmGamesCricket& f = setup();
        for (const char* box :
             {"chkDoubleBull", "chkCutThroat", "chkMaster", "chkElim", "chkTeam", "chkHelp"})
            f.checkBox(QString::fromLatin1(box)).setValue(0);
        kit::ComboBox& game = f.comboBox(QStringLiteral("cmbGame"));
        for (int i = 0; i < game.listCount(); ++i)
            if (game.list(i) == type) game.setListIndex(i);
        kit::ComboBox& players = f.comboBox(QStringLiteral("cmbPlayers"));
        for (int i = 0; i < players.listCount(); ++i)
            if (players.list(i) == QString::number(names.size())) players.setListIndex(i);
        for (const QString& box : options) f.checkBox(box).setValue(1);
        for (int i = 0; i < names.size(); ++i)
            f.comboBox(QStringLiteral("cmbName"), i + 1).setText(names[i]);
    }
};

}  // namespace cricket_test
