#pragma once
// A fresh program started through the game-selection form, with the screen laid out and
// the settings loaded, and a Football game's state set up as Play sets it. The scoreboard
// is the running game's display form.
#include <QStringList>

#include "core/GameState.h"
#include "core/Statistics.h"
#include "games/football/DisplayFootball.h"
#include "games/football/OptionsFootball.h"
#include "games/football/StateFootball.h"
#include "platform/Kit.h"
#include "support/GameProgramTest.h"

namespace football_test {

class FootballProgram : public testenv::GameProgramTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        startAtGameSelection("COMP3\r\nAlice\r\nBob\r\nCarol\r\nDave\r\n", 1, [] {});
        ChooseGame(kFootball);
        G.DisplayForm = kit::formType<frmDisplayFB>();
    }

    // A game as Play starts it, with these names in seats 1..n.
    static void startGame(FootballChoices c, const QStringList& names) {
        c.players = QString::number(names.size());
        for (int p = 1; p <= 8; ++p)
            G.PlayerName[p] = p <= names.size() ? names[p - 1] : QStringLiteral("PLAYER %1").arg(p);
        StartFootballState(c);
    }
    static frmDisplayFB& board() { return *kit::Forms::find<frmDisplayFB>(); }
    static QString caption(const char* name, int index = -1) {
        return board().label(QString::fromLatin1(name), index).caption();
    }
};

}  // namespace football_test
