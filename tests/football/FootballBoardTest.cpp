// The Football scoreboard: where the ball line, markers and clock go, what the turn start
// and each dart draw, and the game end on the game-over box with the statistics saved.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "FootballFixture.h"
#include "FootballRobot.h"
#include "core/PromptForms.h"
#include "games/football/GameEndFootball.h"
#include "games/football/PlaysFootball.h"
#include "games/football/PopUpsFootball.h"
#include "games/football/ScoreboardFootball.h"
#include "shell/GameForms.h"
#include "shell/GameOver.h"
#include "shell/PicturesForm.h"
#include "support/LoopActions.h"

using namespace football_test;

namespace {

// Drives the scoreboard with hand-set game state instead of played darts. Most tests call
// startGame, then InitFootballDisplay, then change the shared G and FB globals, call one of the
// board's drawing functions and read the result back from the form's controls. That order matters,
// because the drawing functions take the situation from G and FB at the moment they are called.
// The game-end tests run EndFootballGame inside RunGameLoop, which returns true when the game
// ended and false when it was abandoned, and then look at the game-over box, the forms left open
// and the saved statistics.
class FootballBoardTest : public FootballProgram {};

TEST(FootballBoardPlaces, BallLineMarkersClockAndDartTexts) {
    const struct {
        int ball;
        // The line starts at 304 and moves 4 units for each whole yard, the second argument being
        // points per yard. Ball 125 at 2.5 is 50 yards, so 304 + 200 = 504. Ball 51 is 20.4 yards
        // and stays at 384 because the fraction is dropped, and balls outside 0 to 250 are held at
        // the ends, 304 and 704.
        double x;
    } lines[] = {{50, 384}, {0, 304}, {-10, 304}, {125, 504}, {250, 704}, {300, 704}, {51, 384}};
    for (const auto& l : lines) EXPECT_EQ(BallLineX(l.ball, 2.5f), l.x) << l.ball;
    // A longer field changes the scale but not the drawing: 70 / 3.5 is again 20 yards, so 304 +
    // 80 = 384.
    EXPECT_EQ(BallLineX(70, 3.5f), 384);

    // The arguments are team, number of markers and marker index. Neighbours stand 48 apart, so
    // team 1's fifth of five is at 20 + 192 = 212.
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(MarkerLeft(1, 5, n), 20 + 48 * (n - 1));
        EXPECT_EQ(MarkerLeft(2, 5, n), 758 + 48 * (n - 1));
    }
    // Fewer markers stay centred on the same middle: three fewer than five shift the first one
    // right by 3 * 24, from 20 to 92.
    EXPECT_EQ(MarkerLeft(1, 2, 1), 92);
    // Eight markers for team 2 do not follow that centring, which would start them at 758 - 72 =
    // 686. They start at 624, so the eighth stands at 960.
    EXPECT_EQ(MarkerLeft(2, 8, 8), 624 + 7 * 48);

    // Each row is darts left, minutes, seconds. A dart is worth 15 seconds, so 7 darts are 105
    // seconds, shown as 1:45.
    const int clocks[][3] = {{40, 10, 0}, {7, 1, 45}, {5, 1, 15}, {0, 0, 0}, {100, 25, 0}};
    for (const auto& c : clocks) {
        // Starting from -1 makes an output that ClockOf never writes fail the check, even in the
        // row that expects 0:00.
        int m = -1, s = -1;
        ClockOf(c[0], &m, &s);
        EXPECT_EQ(m, c[1]) << c[0];
        EXPECT_EQ(s, c[2]) << c[0];
    }

    // The first letter of the code picks the word and the number is appended to it, except that 25
    // reads BULL and 0 adds nothing. TOGGLE therefore reads as a triple without a number, while UP
    // matches no word and gives an empty text. The double space before a number and the trailing
    // space after MISSED are part of the expected text.
    const struct {
        const char* code;
        int number;
        const char* text;
    } darts[] = {{"T20", 20, "TRIPLE  20"},
                 {"D25", 25, "DOUBLE BULL"},
                 {"S25", 25, "SINGLE BULL"},
                 {"M00", 0, "MISSED "},
                 {"S05", 5, "SINGLE  5"},
                 {"TOGGLE", 0, "TRIPLE "},
                 {"UP", 0, ""}};
    for (const auto& d : darts)
        EXPECT_EQ(FootballDartText(QString::fromLatin1(d.code), d.number),
                  QString::fromLatin1(d.text))
            << d.code;
}

TEST_F(FootballBoardTest, PossessionGameShowsItsMarkersAndTheTurn) {
    FootballChoices c;
    c.possessions = QStringLiteral("5");
    c.field = QStringLiteral("250");
    startGame(c, {QStringLiteral("Alice"), QStringLiteral("Bob")});
    InitFootballDisplay();
    frmDisplayFB& f = board();
    EXPECT_TRUE(f.visible());
    EXPECT_FALSE(f.frame(QStringLiteral("fraClock")).visible());
    // The board has markers for up to eight possessions, and those beyond the chosen five must be
    // hidden for both teams, shape and label alike.
    for (int n = 1; n <= 8; ++n) {
        EXPECT_EQ(f.shape(QStringLiteral("FBPosT1"), n).visible(), n <= 5) << n;
        EXPECT_EQ(f.label(QStringLiteral("labposT2"), n).visible(), n <= 5) << n;
    }
    // The fifth marker is at 758 + 4 * 48 = 950. A label sits 8 units to the right of its shape,
    // so team 1's third label is at 20 + 96 + 8 = 124.
    EXPECT_EQ(f.shape(QStringLiteral("FBPosT2"), 5).left(), 950);
    EXPECT_EQ(f.label(QStringLiteral("labposT1"), 3).left(), 124);
    EXPECT_EQ(caption("labName", 2), QStringLiteral("Bob"));
    EXPECT_TRUE(f.frame(QStringLiteral("fraPlayer"), 2).visible());
    EXPECT_FALSE(f.frame(QStringLiteral("fraPlayer"), 3).visible());
    // The prompt's load sized its border in pixels.
    EXPECT_NEAR(f.shape(QStringLiteral("bdrKeyTrap")).left(),
                (G.PromptLeft - G.GameAreaLeft - 75) / 15, 0.01);

    // Team 2 on defence, ball at team 1's own 20: the defensive bull and blitz labels.
    FB.BlitzOn = true;
    // Only the throwing side changes here. The offence stays as startGame left it, with team 1,
    // which is why the distance is asked for team 1: 250 - 50 = 200, shown as 1st & 200.
    G.CurrentPlayer = 2;
    FB.ThrowingTeam = 2;
    G.DistanceToGoal = DistanceToGoalOf(1);
    ShowTurnSituation(2);
    G.DartNumber = 0;
    ShowFootballDart();
    // Colours are in blue-green-red order: 0xFFFF is yellow, 0xFF is red and 0xFF0000 is blue.
    // Yellow marks the possession being played and the player throwing, grey 0x808080 the others.
    EXPECT_EQ(f.label(QStringLiteral("labposT1"), 1).foreColor(), 0xFFFFu);
    EXPECT_TRUE(f.label(QStringLiteral("labBull")).visible());
    EXPECT_EQ(caption("labBull"), QStringLiteral("DEFENSIVE BULL = 25"));
    // The test does not fix the blitz number, so the expected text is built from the number and
    // value the game holds, and the range check below covers the number itself.
    EXPECT_EQ(caption("labBlitz"),
              QStringLiteral("BLITZ TRIPLE %1 = %2").arg(FB.BlitzNumber).arg(FB.BlitzValue));
    EXPECT_TRUE(FB.BlitzNumber >= 1 && FB.BlitzNumber <= 20);
    EXPECT_EQ(f.label(QStringLiteral("labName"), 2).foreColor(), 0xFFFFu);
    EXPECT_EQ(f.label(QStringLiteral("labName"), 1).foreColor(), 0x808080u);
    EXPECT_TRUE(f.image(QStringLiteral("imgDefense"), 2).visible());
    EXPECT_FALSE(f.image(QStringLiteral("imgOffense"), 1).visible());
    // The ball at 50 on a 250 field is 20 yards, so the line is at 304 + 80 = 384.
    EXPECT_EQ(f.line(QStringLiteral("PossLine")).x1(), 384);
    EXPECT_EQ(caption("labDnPos"), QStringLiteral("1st & 200"));

    // Team 2 with the ball at 120 on 3rd down, possession 2: blue, team 1's marker spent.
    FB.OffenseTeam = 2;
    FB.PossessionNumber = 2;
    FB.Down = 3;
    // Team 2 plays towards 0, so its distance to the goal is the ball position itself: 120 gives
    // 3rd & 120. For team 1 the same ball would be 130 away.
    FB.BallPosition = 120;
    G.DistanceToGoal = DistanceToGoalOf(2);
    ShowTurnSituation(2);
    // Dart 1 has now been thrown, so its text replaces the dart picture in the first slot.
    G.DartNumber = 1;
    G.DartInput.SegmentCode = QStringLiteral("T20");
    G.DartInput.Number = 20;
    ShowFootballDart();
    EXPECT_EQ(caption("labDnPos"), QStringLiteral("3rd & 120"));
    EXPECT_EQ(f.label(QStringLiteral("labDnPos")).foreColor(), 0xFF0000u);
    EXPECT_EQ(f.label(QStringLiteral("labposT2"), 2).foreColor(), 0xFFFFu);
    EXPECT_EQ(f.label(QStringLiteral("labposT1"), 2).foreColor(), 0x808080u);
    EXPECT_EQ(f.shape(QStringLiteral("FBPosT1"), 2).fillColor(), 0x404040u);
    EXPECT_EQ(caption("labDart", 1), QStringLiteral("TRIPLE  20"));
    EXPECT_FALSE(f.pictureBox(QStringLiteral("picDart"), 1).visible());
    EXPECT_TRUE(f.image(QStringLiteral("imgOffense"), 2).visible());
    EXPECT_EQ(f.label(QStringLiteral("labBull")).left(), 352);

    // A last-chance turn of the eighth possession has no marker to light.
    FB.PossessionsPerTeam = 8;
    // Number 9 lies past the last marker index, 8, so using it directly as an index would ask the
    // form for a control it does not have.
    FB.PossessionNumber = 9;
    FB.OffenseTeam = 1;
    FB.LastChance = true;
    ShowTurnSituation(1);
    ShowFootballDart();
    EXPECT_TRUE(f.label(QStringLiteral("labLastChance")).visible());
}

// Overtime possessions are numbered on from the regular ones, so the marker index is the number
// less the possessions per team: 4 - 3 = 1. Only one marker for each team remains, placed as a run
// of one: team 1's shape at 20 + 4 * 24 = 116 and team 2's label at 758 + 96 + 8 = 862.
TEST_F(FootballBoardTest, OvertimeRenewsTheFirstMarkers) {
    FootballChoices c;
    c.possessions = QStringLiteral("3");
    startGame(c, {QStringLiteral("Alice"), QStringLiteral("Bob")});
    InitFootballDisplay();
    frmDisplayFB& f = board();
    FB.Overtime = true;
    FB.PossessionNumber = 4;
    FB.OffenseTeam = 2;
    ShowTurnSituation(2);
    EXPECT_FALSE(f.shape(QStringLiteral("FBPosT1"), 2).visible());
    EXPECT_FALSE(f.label(QStringLiteral("labposT2"), 3).visible());
    EXPECT_EQ(f.shape(QStringLiteral("FBPosT1"), 1).left(), 116);
    EXPECT_EQ(f.label(QStringLiteral("labposT2"), 1).left(), 862);
    EXPECT_EQ(f.label(QStringLiteral("labposT2"), 1).foreColor(), 0xFFFFu);
    EXPECT_EQ(f.label(QStringLiteral("labposT1"), 1).foreColor(), 0x808080u);
    // At number 5 the first overtime round is over for both teams, so team 2's first marker must
    // now have the spent fill, 0x404040.
    FB.PossessionNumber = 5;
    ShowTurnSituation(2);
    EXPECT_EQ(f.shape(QStringLiteral("FBPosT2"), 1).fillColor(), 0x404040u);
}

TEST_F(FootballBoardTest, TimeGameClockTurnsRedInTheLastTwoMinutesOfAHalf) {
    FootballChoices c;
    c.timeMode = true;
    c.possessionMode = false;
    startGame(c, {QStringLiteral("Alice"), QStringLiteral("Bob")});
    InitFootballDisplay();
    frmDisplayFB& f = board();
    EXPECT_TRUE(f.frame(QStringLiteral("fraClock")).visible());
    EXPECT_FALSE(f.shape(QStringLiteral("FBPosT1"), 1).visible());
    EXPECT_EQ(caption("labMin") + caption("labColon") + caption("labSec"), QStringLiteral("10:00"));
    EXPECT_EQ(caption("labDartLeft"), QStringLiteral("40"));
    // Red needs both conditions: the second or fourth quarter, and at most 8 darts left, which is
    // 8 * 15 = 120 seconds. Nine darts in the second quarter are 2:15 and stay white, as do 7
    // darts in the first quarter and 3 in overtime, which is quarter 5.
    const struct {
        int quarter, darts;
        const char* label;
        kit::BgrColor colour;
    } cases[] = {{1, 7, "1st", 0xFFFFFF}, {2, 7, "2nd", 0xFF}, {2, 9, "2nd", 0xFFFFFF},
                 {3, 8, "3rd", 0xFFFFFF}, {4, 8, "4th", 0xFF}, {5, 3, "OT", 0xFFFFFF}};
    for (const auto& k : cases) {
        FB.Quarter = int16(k.quarter);
        FB.DartsLeft = int16(k.darts);
        ShowGameClock();
        EXPECT_EQ(caption("labQuarter"), QString::fromLatin1(k.label));
        EXPECT_EQ(f.label(QStringLiteral("labSec")).foreColor(), k.colour)
            << k.quarter << " " << k.darts;
        EXPECT_EQ(f.label(QStringLiteral("labColon")).foreColor(), k.colour);
    }
    FB.DartsLeft = 7;
    ShowGameClock();
    EXPECT_EQ(caption("labMin") + QLatin1Char(':') + caption("labSec"), QStringLiteral("1:45"));
    // ShowGameClock also stores the time it draws in FB, so the fields must agree with the
    // captions.
    EXPECT_EQ(FB.ClockMinutes, 1);
    EXPECT_EQ(FB.ClockSeconds, 45);
}

TEST_F(FootballBoardTest, DecidedTimeGameEndsOnTheGameOverBoxWithStatistics) {
    FootballChoices c;
    c.timeMode = true;
    c.possessionMode = false;
    c.team2 = QStringLiteral("LIONS");
    startGame(c, {QStringLiteral("Alice"), QStringLiteral("Bob"), QStringLiteral("Carol"),
                  QStringLiteral("PLAYER 4")});
    InitFootballDisplay();
    // Team 2 (Bob and PLAYER 4) won 14-7; both have a total of 145.
    G.TeamScore[1] = 7;
    G.TeamScore[2] = 14;
    // The quarters entered account for only 7 of team 2's 14 points. The box score must show the
    // remaining 7 as overtime, which is checked on labBoxOT below.
    FB.QuarterScore(1, 1) = 7;
    FB.QuarterScore(2, 2) = 7;
    FB.QuarterScore(2, 3) = 0;
    // Bob's total is 120 + 25 = 145, level with seat 4's 145 from offence alone. Alice's 300 is
    // the highest of all but belongs to the losing team, so it must not win her the MVP line,
    // though her row still shows it.
    FB.PlayerFootballStats(2, kFbOffense) = 120;
    FB.PlayerFootballStats(2, kFbDefense) = 25;
    FB.PlayerFootballStats(4, kFbOffense) = 145;
    FB.PlayerFootballStats(1, kFbOffense) = 300;
    G.GameStats(2, kFootball, fbstat::Bulls) = 3;
    G.GameStats(2, kFootball, fbstat::Touchdowns) = 2;
    G.GameStats(2, kFootball, fbstat::Points) = 14;

    const bool ended = RunGameLoop([] { EndFootballGame(); });
    ASSERT_TRUE(ended);
    EXPECT_EQ(kit::Forms::find<frmGoalPost>(), nullptr);
    EXPECT_EQ(kit::Forms::find<frmRef>(), nullptr);
    EXPECT_EQ(kit::Forms::find<frmPictures>(), nullptr);
    // The winner's flash has to finish on white for the name and border, and its timer is still on
    // when the loop ends.
    EXPECT_EQ(board().label(QStringLiteral("labTeam"), 2).foreColor(), 0xFFFFFFu);
    EXPECT_EQ(board().shape(QStringLiteral("bdrTeam"), 2).borderColor(), 0xFFFFFFu);
    EXPECT_TRUE(board().timer(QStringLiteral("tmrFlash100")).enabled());

    frmGameOver* over = kit::Forms::find<frmGameOver>();
    ASSERT_NE(over, nullptr);
    EXPECT_TRUE(over->visible());
    EXPECT_TRUE(G.GameOverShowing);
    EXPECT_EQ(over->height(), 9255);
    EXPECT_EQ(over->label(QStringLiteral("labPlayer")).caption(), QStringLiteral("LIONS   WINS!"));
    EXPECT_FALSE(over->label(QStringLiteral("Label1")).visible());
    EXPECT_EQ(over->label(QStringLiteral("labTeam")).caption(), QString())
        << "no leftover \"TEAM 1\" under team 2's win";
    EXPECT_FALSE(over->frame(QStringLiteral("fraStats")).visible());
    EXPECT_EQ(over->label(QStringLiteral("labMVPName")).caption(), QStringLiteral("Bob"))
        << "145 each: the lower seat";
    EXPECT_EQ(over->label(QStringLiteral("labMVPpts"), 2).caption(), QStringLiteral("145"));
    EXPECT_EQ(over->label(QStringLiteral("labMVPBull"), 2).caption(), QStringLiteral("3"));
    EXPECT_EQ(over->label(QStringLiteral("labMVPOff"), 1).caption(), QStringLiteral("300"));
    // The box shows one row for each seat in play, so with four players row 5 is hidden.
    EXPECT_TRUE(over->label(QStringLiteral("labMVPPlay"), 4).visible());
    EXPECT_FALSE(over->label(QStringLiteral("labMVPPlay"), 5).visible());
    EXPECT_EQ(over->label(QStringLiteral("labMVPTeam"), 2).caption(), QStringLiteral("LIONS"));
    ASSERT_TRUE(over->frame(QStringLiteral("fraScoreBox")).visible());
    EXPECT_EQ(over->label(QStringLiteral("labBoxQ2"), 2).caption(), QStringLiteral("7"));
    EXPECT_EQ(over->label(QStringLiteral("labBoxOT"), 2).caption(), QStringLiteral("7"));
    EXPECT_EQ(over->label(QStringLiteral("labBoxF"), 2).caption(), QStringLiteral("14"));
    EXPECT_EQ(over->label(QStringLiteral("labBoxF"), 1).caption(), QStringLiteral("7"));
    // The winner's final score is yellow and the loser's stays white.
    EXPECT_EQ(over->label(QStringLiteral("labBoxF"), 2).foreColor(), 0xFFFFu);
    EXPECT_EQ(over->label(QStringLiteral("labBoxF"), 1).foreColor(), 0xFFFFFFu);

    // The table is read by player name after the game end. A loser's game still counts as played,
    // as Carol's entry shows, but not as won.
    const StatsTable bob = statsOf(QStringLiteral("Bob"));
    EXPECT_EQ(bob[kFootball][fbstat::Played], 1);
    EXPECT_EQ(bob[kFootball][fbstat::Won], 1);
    EXPECT_EQ(bob[kFootball][fbstat::Touchdowns], 2);
    EXPECT_EQ(bob[kFootball][fbstat::Points], 14);
    EXPECT_EQ(statsOf(QStringLiteral("Alice"))[kFootball][fbstat::Won], 0);
    EXPECT_EQ(statsOf(QStringLiteral("Carol"))[kFootball][fbstat::Played], 1);
    EXPECT_FALSE(QFileInfo::exists(StatsFile(QStringLiteral("PLAYER 4"), G.StatsSeason)))
        << "a name not on the roster has no file";

    // Continue brings the set-up form's place back and closes the game's forms.
    over->cmdContinue_Click();
    kit::Wait::pumpFor(0);
    EXPECT_EQ(kit::Forms::find<frmDisplayFB>(), nullptr);
    EXPECT_FALSE(G.GameOverShowing);
}

TEST_F(FootballBoardTest, PossessionGameEndHidesTheBoxScore) {
    FootballChoices c;
    startGame(c, {QStringLiteral("Alice"), QStringLiteral("Bob")});
    InitFootballDisplay();
    G.TeamScore[1] = 3;
    // A player needs a total above 0 to be named, so -5 leaves the name empty even though seat 1's
    // team won.
    FB.PlayerFootballStats(1, kFbDefense) = -5;
    ASSERT_TRUE(RunGameLoop([] { EndFootballGame(); }));
    frmGameOver* over = kit::Forms::find<frmGameOver>();
    ASSERT_NE(over, nullptr);
    EXPECT_FALSE(over->frame(QStringLiteral("fraScoreBox")).visible());
    EXPECT_TRUE(over->frame(QStringLiteral("fraMVP")).visible());
    EXPECT_EQ(over->label(QStringLiteral("labMVPName")).caption(), QString()) << "nobody above 0";
    EXPECT_EQ(over->label(QStringLiteral("labPlayer")).caption(), QStringLiteral("HOME   WINS!"));
}

// The board is unloaded inside one of the flash's waits. The flash switches its timer on
// just before its first wait, and the game end waits nowhere else before it, so the timer
// being on marks the flash for the whole of it. (A tick of that timer does not: the flash
// clears it as soon as its wait sees it, and a poll that came a moment later missed it.)
TEST_F(FootballBoardTest, AbandonDuringTheWinnersFlashTouchesNoUnloadedForm) {
    // The flag is declared before the watcher that captures it by reference, so it outlives the
    // watcher, which must itself exist for the whole game loop.
    FootballChoices c;
    startGame(c, {QStringLiteral("Alice"), QStringLiteral("Bob")});
    InitFootballDisplay();
    G.TeamScore[2] = 6;
    // The watcher takes this timer being on as the sign of the flash. Were it on already, the
    // board would be unloaded before the flash began and the test would prove nothing.
    ASSERT_FALSE(board().timer(QStringLiteral("tmrFlash100")).enabled());
    bool left = false;
    testenv::WhenReady when;
    when.when(
        [] {
            // The lookup can give null once the board is unloaded, so the pointer is tested before
            // the timer is read.
            frmDisplayFB* b = kit::Forms::find<frmDisplayFB>();
            return b && b->timer(QStringLiteral("tmrFlash100")).enabled();
        },
        [&] {
            left = true;
            // The board goes first and the abandon flag second, both while EndFootballGame is
            // still inside its wait. When that wait returns, the game end must leave without using
            // its board and without opening the game-over box.
            kit::Forms::unload<frmDisplayFB>();
            kit::Wait::setAbandoned(true);
        });
    EXPECT_FALSE(RunGameLoop([] { EndFootballGame(); }));
    // Without this check the test could pass on a run in which the watcher never acted.
    EXPECT_TRUE(left);
    kit::Wait::pumpFor(0);
    EXPECT_EQ(kit::Forms::find<frmDisplayFB>(), nullptr);
    EXPECT_EQ(kit::Forms::find<frmGameOver>(), nullptr);
}

}  // namespace

namespace {

// Adds nothing to the fixture; the separate name only groups the touchdown tests in a suite of
// their own.
class FootballTouchdownTest : public FootballBoardTest {};

// A touchdown that levels the score in a last-chance turn passes the next seat over, but
// an intercepting player in the last seat is not pushed past it.
TEST_F(FootballTouchdownTest, LevelLastChanceTouchdownSkipsASeatButNeverPastTheLast) {
    G.RemoveDartsDelay = 0;
    // Both seats run the same steps. Scorer 1 moves on from seat 1 to 2, while scorer 2 would move
    // to seat 3 of a two-player game and has to stay at 2.
    for (int scorer : {1, 2}) {
        SCOPED_TRACE(scorer);
        FootballChoices c;
        // The new game state must also clear the last round's scores. Round one leaves both teams
        // on 7, and in round two team 2 has to start from 0 to end on 7.
        startGame(c, {QStringLiteral("Alice"), QStringLiteral("Bob")});
        InitFootballDisplay();
        const int team = TeamOfPlayer(scorer);
        // The other team has 7, so the touchdown with its converted extra point levels the score
        // instead of winning the game.
        G.TeamScore[OtherTeam(team)] = 7;
        FB.LastChance = true;
        FB.OffenseTeam = int16(team);
        FB.ThrowingTeam = int16(team);
        G.CurrentPlayer = int16(scorer);
        G.DartNumber = 1;
        // The robot answers the conversion prompt that ScoreTouchdown opens, so it has to be in
        // place before the loop starts.
        football_test::FootballRobot robot(football_test::FootballRobot::darts({}));
        ASSERT_TRUE(RunGameLoop([] { ScoreTouchdown(); }));
        EXPECT_EQ(G.TeamScore[team], 7);
        EXPECT_EQ(G.CurrentPlayer, 2) << "seat 1 passes seat 2 over; seat 2 stays the last";
        EXPECT_EQ(FB.OffenseTeam, OtherTeam(team));
        EXPECT_EQ(FB.Down, 0);
        // The next round needs a new board, so all forms are destroyed, and then the selection
        // form and the display form type that SetUp had provided are put back.
        kit::Forms::destroyAll();
        kit::Forms::get<frmGameSelect>();
        G.DisplayForm = kit::formType<frmDisplayFB>();
    }
}

}  // namespace
