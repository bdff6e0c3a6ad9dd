#pragma once
// A game test's fresh program: no games registered, no start-up observer, a fixed date and
// a names list; the fixture then registers its games and opens the game-selection form,
// and a test of one game chooses it. Also what the game tests read back: a player's
// statistics and how often a sound played, and screenshots on request.
#include <QDir>
#include <QString>
#include <QWidget>
#include <functional>

#include "core/Dialogs.h"
#include "core/GameState.h"
#include "core/Statistics.h"
#include "platform/Kit.h"
#include "shell/GameOver.h"
#include "shell/GameRegistry.h"
#include "shell/GameSelect.h"
#include "shell/Startup.h"
#include "support/CoreTest.h"

namespace testenv {

class GameProgramTest : public CoreTest {
protected:
    // Call from SetUp, after CoreTest::SetUp.
    void startProgram(const char* names) {
        ClearRegistrations();
        SetStartupObserver({});
        kit::setTodayHandler([] { return QStringLiteral("6/3/2026"); });
        writeBytes(QStringLiteral("game/names.txt"), names);
    }
    // Call from SetUp, after CoreTest::SetUp: the program started with `names`, the games
    // `registerGames` registers, and the game selection up. Darts are taken out in 3 s,
    // computers wait `compShotDelay` s before each dart and show no hit map.
    void startAtGameSelection(const char* names, int compShotDelay,
                              const std::function<void()>& registerGames) {
        startProgram(names);
        registerGames();
        kit::Forms::get<frmGameSelect>();
        G.RemoveDartsDelay = 3;
        G.CompShotDelay = int16(compShotDelay);
        G.CompShowHitMap = false;
    }
    static frmGameOver* gameOver() { return kit::Forms::find<frmGameOver>(); }
    void TearDown() override {
        setConfirmDialog({});
        ClearRegistrations();
        CoreTest::TearDown();
    }

    StatsTable statsOf(const QString& name) {
        StatsTable t{};
        EXPECT_TRUE(ReadStatsFile(StatsFile(name, G.StatsSeason), &t)) << name.toStdString();
        return t;
    }
    int played(const char* file) {
        int n = 0;
        for (const auto& p : sounds().played) n += p.file == QLatin1String(file);
        return n;
    }
};

// A test of one game: the program at the game selection with only that game, which has
// been chosen, so its set-up form is up.
template <class Board, class SetUpForm>
class OneGameTest : public GameProgramTest {
protected:
    // Call from SetUp, after CoreTest::SetUp; see startAtGameSelection.
    void startAtSetUp(int gameIndex, const char* names, int compShotDelay) {
        startAtGameSelection(names, compShotDelay,
                             [gameIndex] { RegisterGame<Board, SetUpForm>(gameIndex); });
        ChooseGame(gameIndex);
        ASSERT_NE(kit::Forms::find<SetUpForm>(), nullptr);
    }
    static SetUpForm& setup() { return *kit::Forms::find<SetUpForm>(); }
    static Board* board() { return kit::Forms::find<Board>(); }
};

}  // namespace testenv
