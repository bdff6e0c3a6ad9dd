// Darts the board sends while a game shows something between two darts of one turn (an
// animation, a pop-up): each is the turn's next dart, in order, once the game is ready for
// it; but Football's conversion is a throw of its own at a target shown after the
// touchdown. The keys are the display server's, queued with their own time stamps.
#include <gtest/gtest.h>

#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "app/ProgramForms.h"
#include "core/GameState.h"
#include "core/PromptForms.h"
#include "games/football/PopUpsFootball.h"
#include "games/football/StateFootball.h"
#include "platform/HeldKeys.h"
#include "platform/Kit.h"
#include "shell/GameSelect.h"
#include "shell/MenuBar.h"
#include "shell/SetupFamily.h"
#include "support/BoardRobot.h"
#include "support/GameProgramTest.h"
#include "support/LoopActions.h"
#include "support/TestBoard.h"

namespace {

using testenv::BoardRobot;
using testenv::TestBoard;
namespace key = testenv::key;

// Names the players of a family set-up form; `field` goes into its game-type box.
void choosePlayers(const QStringList& names, const QString& field) {
    auto& f = dynamic_cast<SetupFamilyForm&>(*G.SetupForm.find());
    f.comboBox(QStringLiteral("cmbPlayers")).setText(QString::number(names.size()));
    f.cmbPlayers_Click();
    for (int i = 0; i < names.size(); ++i)
        f.comboBox(QStringLiteral("cmbName"), i + 1).setText(names[i]);
    f.comboBox(QStringLiteral("cmbGame")).setText(field);
}

bool boardShows(const char* control, int index = -1) {
    kit::Form* board = G.DisplayForm.find();
    return board && board->control(QString::fromLatin1(control), index).visible();
}

class DartsWithinATurn : public testenv::GameProgramTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        startProgram("Ann\r\nBob\r\n");
        RegisterProgramForms();
        kit::Forms::get<frmGameSelect>();
        G.RemoveDartsDelay = 3;
    }
};

TEST_F(DartsWithinATurn, KeysSentDuringAnAnimationAreTheTurnsNextDarts) {
    struct Row {
        const char* what;
        int game;
        std::function<void()> choose;
        std::vector<int> atPrompts;     // darts thrown at "THROW DART", the last one starts it
        std::function<bool()> showing;  // true while the animation or pop-up is up
        std::vector<int> during;        // darts thrown meanwhile, 400 ms apart
        int round;                      // the turn of the last dart at a prompt: its round
        const char* turn;               // ... its darts, as its history holds them
        int darts;                      // every dart counted for Ann
    };
    const Row rows[] = {
        {"Hunting: the kill animation",
         2,
         [] {
             choosePlayers({"Ann", "Bob"}, QStringLiteral("200"));
             G.SetupForm.find()->comboBox(QStringLiteral("cmbKills")).setText(QStringLiteral("2"));
         },
         // Ann 30, Bob 41; then Ann lands on 41 and shoots Bob.
         {key::single(10), key::single(10), key::single(10), key::single(20), key::single(20),
          key::S1, key::single(11)},
         [] { return boardShows("imgVarno", 0); },
         {key::single(9), key::single(20)},
         2,
         "S11 S09 S20",
         6},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        G.DartTextHist.fill(QString());
        ChooseGame(row.game);
        row.choose();
        std::size_t next = 0;
        quint64 stamp = 1'000'000;
        quint64 pressedSeq = 0;
        bool sent = false, ended = false;
        std::string turn;
        QTimer robot;
        robot.setInterval(0);
        QObject::connect(&robot, &QTimer::timeout, [&] {
            if (ended) return;
            // A key queued at a prompt is on its way until the program has noted it.
            const bool noted = kit::HeldKeys::lastDownSeq() >= pressedSeq;
            if (next < row.atPrompts.size() && noted && BoardRobot::promptIsUp()) {
                stamp += 1000;
                TestBoard::queueKeyDown(row.atPrompts[next], stamp);
                TestBoard::queueKeyUp(row.atPrompts[next], stamp + 60);
                pressedSeq = kit::HeldKeys::lastDownSeq() + 1;
                ++next;
            } else if (next == row.atPrompts.size() && !sent && row.showing()) {
                sent = true;
                for (std::size_t k = 0; k < row.during.size(); ++k) {
                    const quint64 at = stamp + 400 * (k + 1);
                    TestBoard::queueKeyDown(row.during[k], at);
                    TestBoard::queueKeyUp(row.during[k], at + 60);
                }
            } else if (sent && kit::Forms::find<frmRemove>() &&
                       kit::Forms::find<frmRemove>()->visible()) {
                ended = true;
                QStringList darts;
                for (int d = 1; d <= 3; ++d)
                    if (!G.DartTextHist(row.round, 1, d).isEmpty())
                        darts << G.DartTextHist(row.round, 1, d);
                turn = darts.join(QLatin1Char(' ')).toStdString();
                LeaveGameToSetup();
            }
        });
        robot.start();
        testenv::Watchdog watchdog(10000);
        G.SetupForm.find()->button(QStringLiteral("CmdPlay")).click();
        EXPECT_TRUE(sent) << "nothing was shown after the last dart at a prompt";
        EXPECT_TRUE(ended) << "the turn never ended";
        EXPECT_EQ(turn, row.turn);
        EXPECT_EQ(G.GameStats(1, G.GameIndex, 2), row.darts);
        G.SetupForm.find()->button(QStringLiteral("cmdReturn")).click();
        kit::Wait::pumpPending();
    }
}

// The conversion after a touchdown with dart 1, 2 or 3: a key thrown during the
// touchdown's show, or after it before the conversion's own prompt (while the target
// rolls, or during the remove-darts pause after a third-dart touchdown), counts for
// nothing. "THROW DART" comes up for the conversion, and its key is the conversion dart.
TEST_F(DartsWithinATurn, TheConversionIsTheKeyAtItsOwnPrompt) {
    enum Stray { None, DuringTheShow, BeforeThePrompt };
    const char* strayName[] = {"no key", "a key during the show", "a key before the prompt"};
    for (int touchdownDart = 1; touchdownDart <= 3; ++touchdownDart) {
        for (Stray stray : {None, DuringTheShow, BeforeThePrompt}) {
            SCOPED_TRACE("touchdown with dart " + std::to_string(touchdownDart) + ", " +
                         strayName[stray]);
            ChooseGame(3);
            choosePlayers({"Ann", "Bob"}, QStringLiteral("200"));
            G.SetupForm.find()->optionButton(QStringLiteral("optPoss")).setValue(true);
            // Ann to 39 from the goal; Bob's defence moves nothing; Ann's treble scores
            // with the turn's dart `touchdownDart`.
            std::vector<int> atPrompts = {key::T20, key::T20, key::S1, key::S1, key::S1, key::S1};
            for (int d = 1; d < touchdownDart; ++d) atPrompts.push_back(key::S1);
            atPrompts.push_back(key::T20);
            auto strayNow = [&] {
                if (stray == DuringTheShow) return boardShows("labTouchdown");
                auto* post = kit::Forms::find<frmGoalPost>();
                if (stray != BeforeThePrompt || !post || !post->visible()) return false;
                auto* remove = kit::Forms::find<frmRemove>();
                return touchdownDart == 3 ? G.ExtraPointPending && remove && remove->visible()
                                          : !G.ExtraPointPending;
            };
            std::size_t next = 0;
            quint64 stamp = 1'000'000;
            quint64 pressedSeq = 0;
            bool strayed = false, prompted = false, ended = false;
            QString conversion;
            QTimer robot;
            robot.setInterval(0);
            QObject::connect(&robot, &QTimer::timeout, [&] {
                if (ended) return;
                const bool noted = kit::HeldKeys::lastDownSeq() >= pressedSeq;
                auto press = [&](int k) {
                    stamp += 1000;
                    TestBoard::queueKeyDown(k, stamp);
                    TestBoard::queueKeyUp(k, stamp + 60);
                    pressedSeq = kit::HeldKeys::lastDownSeq() + 1;
                };
                if (next < atPrompts.size() && noted && BoardRobot::promptIsUp()) {
                    press(atPrompts[next++]);
                } else if (next == atPrompts.size() && stray != None && !strayed && strayNow()) {
                    strayed = true;
                    press(key::single(9));
                } else if (next == atPrompts.size() && !prompted && noted &&
                           G.ExtraPointPending && BoardRobot::promptIsUp()) {
                    prompted = true;
                    press(key::single(5));
                } else if (prompted && noted && !G.ExtraPointPending &&
                           kit::Forms::find<frmRemove>() &&
                           kit::Forms::find<frmRemove>()->visible()) {
                    ended = true;
                    conversion = G.DartInput.SegmentCode;
                    LeaveGameToSetup();
                }
            });
            robot.start();
            testenv::Watchdog watchdog(10000);
            G.SetupForm.find()->button(QStringLiteral("CmdPlay")).click();
            EXPECT_EQ(strayed, stray != None) << "the stray key's moment never came";
            EXPECT_TRUE(prompted) << "no THROW DART for the conversion";
            EXPECT_TRUE(ended) << "the turn never ended";
            EXPECT_EQ(conversion, "S05");
            // Ann's darts: three, the touchdown turn's, the conversion.
            EXPECT_EQ(G.GameStats(1, G.GameIndex, 2), 3 + touchdownDart + 1);
            G.SetupForm.find()->button(QStringLiteral("cmdReturn")).click();
            kit::Wait::pumpPending();
        }
    }
}

}  // namespace
