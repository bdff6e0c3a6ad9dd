#pragma once
// Whole Practice games through the real forms: the game menu's button opens the set-up
// form, Play runs the game, computers throw by simulation and the board's keys arrive at
// the throw prompt for the humans; the time scale removes the waiting.
#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>

#include "core/Dialogs.h"
#include "core/GameState.h"
#include "core/SegmentCodes.h"
#include "core/Statistics.h"
#include "games/practice/DisplayPractice.h"
#include "games/practice/PracticeState.h"
#include "games/practice/SetupFormPractice.h"
#include "platform/Kit.h"
#include "shell/MenuBar.h"
#include "support/BoardRobot.h"
#include "support/GameProgramTest.h"
#include "support/LoopActions.h"

namespace practice_test {

using testenv::BoardRobot;
namespace key = testenv::key;

// The key of a segment code on the default board model (see the README's chart).
inline int keyOf(const QString& code) {
    if (code == QLatin1String("S25")) return key::OuterBull;
    if (code == QLatin1String("D25")) return key::InnerBull;
    if (code == QLatin1String("SKIP")) return key::Skip;
    const int n = code.right(2).toInt();
    if (n < 1 || n > 20) return 0;
    switch (code.at(0).toLatin1()) {
        case 'S':
            return key::single(n);
        case 'D':
            return key::doubled(n);
        case 'T':
            return key::treble(n);
    }
    return 0;
}

// With PRACTICE_SCREENSHOTS set to a folder, the forms in their typical states are saved
// there as PNG files.
inline void save(kit::Form& form, const QString& name) {
    testenv::saveScreenshot("PRACTICE_SCREENSHOTS", form, name);
}

class PracticeGame : public testenv::OneGameTest<frmDisplayPR, frmGamesPR> {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        resetPracticeState();
        startAtSetUp(6, "COMP2\r\nCOMP5\r\nCOMP9\r\nAlice\r\nBob\r\nCarol\r\n", 0);
    }

    static void choose(const QString& drill, const QStringList& names, bool doubleBull = false) {
        frmGamesPR& f = setup();
        f.comboBox(QStringLiteral("cmbGame")).setText(drill);
        f.comboBox(QStringLiteral("cmbPlayers")).setText(QString::number(names.size()));
        f.cmbPlayers_Click();
        for (int i = 0; i < names.size(); ++i)
            f.comboBox(QStringLiteral("cmbName"), i + 1).setText(names[i]);
        f.checkBox(QStringLiteral("chkDoubleBull")).setValue(doubleBull ? 1 : 0);
    }

    // Leaves the game from the menu bar, confirmed, once `ready` holds.
    void leaveWhen(std::function<bool()> ready) {
        setConfirmDialog([] { G.DialogResult = true; });
        when_.when(std::move(ready), [] {
            kit::Forms::find<frmMenuBar>()->button(QStringLiteral("cmdBackGames")).click();
        });
    }

    bool hasStats(const QString& name) const {
        return QFile::exists(StatsFile(name, G.StatsSeason));
    }
    // The current target's code as the board shows it.
    static QString shownTarget() {
        return board() ? board()->label(QStringLiteral("labTarget"), 1).caption() : QString();
    }

    testenv::WhenReady when_;
};

}  // namespace practice_test
