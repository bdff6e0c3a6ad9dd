/*
 * Plays the fake game to its end and then presses each button of the game-over box, checking which
 * forms are gone, which form is back and how often Play ran. The fixture starts the program,
 * registers the fake game and enters its set-up form; a click on cmdPlay then runs the whole game
 * before it returns, because the darts are thrown automatically. Play Again differs: it only
 * queues the next game, so those tests must pump events until the box is up again. The last test
 * checks where the boxes load.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "FakeGame.h"
#include "core/GameState.h"
#include "core/PromptForms.h"
#include "platform/Kit.h"
#include "shell/GameOver.h"
#include "shell/GameSelect.h"

using fakegame::ShellTest;

namespace {

// A form of another part of the program that a game may leave up, known only by name.
template <const char* Name>
class StandIn : public kit::Form {
public:
    static constexpr const char* kName = Name;
    StandIn() : Form(QString::fromLatin1(Name)) {}
};
// Named arrays, because a string literal cannot be a template argument. Each one gives StandIn a
// separate type with its own kName.
constexpr char kMenuBar[] = "frmMenuBar";
constexpr char kPicturesHunt[] = "frmPicturesHunt";
constexpr char kCompHit[] = "frmCompHit";
constexpr char kGameCnt[] = "frmGameCnt";

class GameOverTest : public ShellTest {
protected:
    // The menu, and the fake game's set-up form chosen from it.
    fakegame::frmGamesFake& chooseFakeGame(fakegame::Options options = {}) {
        // The order matters: the keys are prepared once the program is up, and the fake forms must
        // be registered before the button looks for them. The key set here replaces any
        // autoThrowKey a test passed.
        startProgram();
        options.autoThrowKey = fakegame::prepareBoardKeys();
        fakegame::install(0, options);
        kit::Forms::find<frmGameSelect>()->button("cmd01Game").click();
        return *kit::Forms::find<fakegame::frmGamesFake>();
    }
    static bool gameOverUp() {
        frmGameOver* over = kit::Forms::find<frmGameOver>();
        return over && over->visible();
    }
    // Waits (program time, at most a long while) until the game-over box is up again.
    static void waitForGameOver(int completed) {
        // The completed count alone is not enough: it can rise while CmdPlay_Click is still on the
        // stack. Depth 0 says that call has returned. A timeout is not reported here, so callers
        // check the state afterwards.
        kit::Wait::pumpFor(600, [completed] {
            return fakegame::log().completed == completed && fakegame::log().depth == 0 &&
                   gameOverUp();
        });
    }
};

}  // namespace

TEST_F(GameOverTest, ContinueTearsTheGameDownAndShowsTheSetUpForm) {
    fakegame::Options options;
    options.darts = 2;
    options.pauseSeconds = 0.5;
    fakegame::frmGamesFake& setup = chooseFakeGame(options);
    setup.button("cmdPlay").click();
    ASSERT_EQ(fakegame::log().completed, 1);
    ASSERT_TRUE(gameOverUp());
    EXPECT_TRUE(G.GameOverShowing);
    EXPECT_FALSE(setup.visible());

    // Everything a game may have left up.
    kit::Forms::get<StandIn<kMenuBar>>();
    // get loads a form that is not up yet, so from here each of these is a loaded form that
    // Continue has to find and unload.
    kit::Forms::get<StandIn<kPicturesHunt>>();
    kit::Forms::get<StandIn<kCompHit>>();
    kit::Forms::get<StandIn<kGameCnt>>();
    kit::Forms::get<frmStats>();
    kit::Forms::get<frmRemove>();
    kit::Forms::get<frmKeyCheck>();
    kit::Forms::get<frmKeyTrap>();
    // Lowered so that the check below can only pass if Continue raises it.
    G.RestoreLastPlayers = false;

    kit::Forms::find<frmGameOver>()->button("cmdContinue").click();

    EXPECT_FALSE(G.GameOverShowing);
    EXPECT_TRUE(G.RestoreLastPlayers);
    for (const char* name :
         {"frmDisplayFake", "frmMenuBar", "frmRemove", "frmKeyCheck", "frmKeyTrap", "frmGameOver",
          "frmStats", "frmPicturesHunt", "frmCompHit", "frmGameCnt"})
        EXPECT_EQ(kit::Forms::find(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_TRUE(setup.visible());
    EXPECT_FALSE(kit::Forms::find<frmGameSelect>()->visible());
    EXPECT_EQ(fakegame::log().plays, 1);
    // A replay would be queued and not show at once, so a second of events has to pass before the
    // count proves there was none.
    kit::Wait::pumpFor(1);
    EXPECT_EQ(fakegame::log().plays, 1);
}

TEST_F(GameOverTest, MainMenuReturnsThroughTheSetUpForm) {
    chooseFakeGame().button("cmdPlay").click();
    ASSERT_TRUE(gameOverUp());

    kit::Forms::find<frmGameOver>()->button("cmdMainMenu").click();

    // The box leaves by way of the set-up form's own return handler, which then brings the menu
    // back.
    EXPECT_EQ(fakegame::log().returns, 1);
    EXPECT_EQ(kit::Forms::find<fakegame::frmGamesFake>(), nullptr);
    EXPECT_EQ(kit::Forms::find<frmGameOver>(), nullptr);
    EXPECT_EQ(kit::Forms::find<fakegame::frmDisplayFake>(), nullptr);
    EXPECT_TRUE(kit::Forms::find<frmGameSelect>()->visible());
    EXPECT_FALSE(G.GameOverShowing);
}

TEST_F(GameOverTest, PlayAgainRunsTheNextGameAfterTheClickReturns) {
    fakegame::Options options;
    options.darts = 1;
    chooseFakeGame(options).button("cmdPlay").click();
    ASSERT_TRUE(gameOverUp());

    constexpr int kReplays = 20;
    for (int i = 1; i <= kReplays; ++i) {
        SCOPED_TRACE(i);
        kit::Forms::find<frmGameOver>()->button("cmdPlayAgain").click();
        // Queued: the click has returned before the next game starts.
        EXPECT_EQ(fakegame::log().plays, i);
        EXPECT_EQ(kit::Forms::find<frmGameOver>(), nullptr);
        waitForGameOver(i + 1);
        ASSERT_EQ(fakegame::log().completed, i + 1);
        ASSERT_TRUE(gameOverUp());
    }
    const fakegame::Log& log = fakegame::log();
    EXPECT_EQ(log.plays, kReplays + 1);
    EXPECT_EQ(log.abandoned, 0);
    // No Play ever ran inside another, which is what queuing the replay gives; a direct call would
    // go one level deeper each time.
    EXPECT_EQ(log.maxDepth, 1);
    // Every replay starts from the same depth of the stack.
    const auto [low, high] = std::minmax_element(log.stackMarks.begin() + 1, log.stackMarks.end());
    EXPECT_LT(*high - *low, 4096u);
    int boxes = 0;
    for (kit::Form* f : kit::Forms::loaded())
        boxes += f->formName() == QLatin1String("frmGameOver");
    EXPECT_EQ(boxes, 1);
}

TEST_F(GameOverTest, BoxesSitInTheGameArea) {
    ComputeScreenLayout(15360, 11520);  // 1024 pixels wide
    frmGameOver& over = kit::Forms::get<frmGameOver>();
    EXPECT_EQ(over.left(), 3682.5);
    EXPECT_EQ(over.top(), 1485);
    EXPECT_FALSE(over.visible());
    // Loading the box is enough to raise the flag, even though it is not visible yet.
    EXPECT_TRUE(G.GameOverShowing);
    frmStats& stats = kit::Forms::get<frmStats>();
    EXPECT_EQ(stats.left(), 3750);
    EXPECT_EQ(stats.top(), 2007.5);
    EXPECT_FALSE(stats.visible());
}
