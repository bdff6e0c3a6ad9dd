// The Hunting scoreboard and its animations, driven from a game state set up by hand.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QImage>

#include "HuntDriver.h"
#include "HuntFixture.h"
#include "core/PromptForms.h"
#include "games/hunting/KillAnimation.h"
#include "games/hunting/PicturesHunt.h"
#include "games/hunting/ScoreboardHunting.h"
#include "support/LoopActions.h"

using namespace hunt_test;

namespace {

// Checks what the Hunting scoreboard shows by writing the game state in G directly, calling the
// display functions and reading captions, colours, pictures and positions back from the form's
// controls. show() starts a game, lays out the board and draws it for player 1; a test then
// changes G and has to call the matching Show function again, because nothing redraws by itself
// here. Animations and screenshots use the same board. Tests that need a second board unload the
// form first, so that the next show() lays out a new one.
class HuntBoard : public HuntProgram {
protected:
    // A game of `names` laid out on the scoreboard, player 1 to throw.
    void show(std::initializer_list<const char*> names, int kills = 3) {
        newHunt(names, 200, kills);
        SetupHuntDisplay();
        // Sets CurrentPlayer and the round, which the two draws below depend on, so it has to come
        // before them.
        turn(1, 1);
        ShowHuntTurn();
        ShowHuntDart();
    }
    // Dereferences board() unchecked, so it can be used only after show() and before the form is
    // unloaded.
    frmDisplayHunt& b() { return *board(); }
    kit::Label& label(const char* name, int index = -1) {
        return b().label(QString::fromLatin1(name), index);
    }
    // place() changes only G.PlayerScore; the captions follow only when they are written like
    // this.
    void showPositions() {
        for (int p = 1; p <= G.NumPlayers; ++p)
            label("labScore", p).setCaption(QString::number(HuntPosition(p)));
    }
};

TEST_F(HuntBoard, FramesStandTogetherForFourPlayersOrFewer) {
    struct Case {
        std::initializer_list<const char*> names;
        std::initializer_list<double> tops;  // of frames 1, 3, 5, 7
    };
    // Row r holds players 2r + 1 and 2r + 2. With six players, row 2 is players 5 and 6 at top
    // 5460. Up to four players the rows start lower, at 2440 instead of 180.
    for (const Case& c : {Case{{"", ""}, {2440}}, Case{{"", "", "", ""}, {2440, 5580}},
                          Case{{"", "", "", "", "", ""}, {180, 2820, 5460}}}) {
        show(c.names);
        int row = 0;
        for (double top : c.tops) {
            EXPECT_EQ(b().frame(QStringLiteral("fraPlayer"), 2 * row + 1).top(), top);
            EXPECT_EQ(b().frame(QStringLiteral("fraPlayer"), 2 * row + 2).top(), top);
            EXPECT_EQ(b().shape(QStringLiteral("bdrPlayer"), 2 * row + 1).top(), top - 60);
            ++row;
        }
        EXPECT_EQ(b().frame(QStringLiteral("fraPlayer"), 2).left(), 11535);
        // Without the unload the next case would be laid out on a form whose frames the previous
        // case had already moved.
        kit::Forms::unload<frmDisplayHunt>();
        kit::Wait::pumpPending();
    }
}

TEST_F(HuntBoard, TrophiesAndBordersFollowTheKills) {
    show({"", ""}, 3);
    // Two kills of the three needed: antlers fill slots 1 and 2, slot 3 shows the plaque of the
    // kill still to come, and slot 4 is hidden because the game doesn't ask for a fourth.
    G.Kills[1] = 2;
    ShowHuntDart();
    const kit::Picture antler = b().pictureBox(QStringLiteral("picAntler")).picture();
    const kit::Picture plaque = b().pictureBox(QStringLiteral("picPlaque")).picture();
    EXPECT_EQ(b().pictureBox(QStringLiteral("picKill1"), 1).picture(), antler);
    EXPECT_EQ(b().pictureBox(QStringLiteral("picKill2"), 1).picture(), antler);
    EXPECT_EQ(b().pictureBox(QStringLiteral("picKill3"), 1).picture(), plaque);
    EXPECT_TRUE(b().pictureBox(QStringLiteral("picKill3"), 1).visible());
    EXPECT_FALSE(b().pictureBox(QStringLiteral("picKill4"), 1).visible());
    EXPECT_EQ(label("labRollOver").caption(), QStringLiteral("ROLLOVER"));
    EXPECT_EQ(b().shape(QStringLiteral("bdrPlayer"), 1).borderColor(), 0xFFFFFFu);

    // No kill check runs here, so the count and the completion flag have to be set together by
    // hand.
    G.Kills[1] = 3;
    G.KillsComplete[1] = true;
    ShowHuntDart();
    EXPECT_EQ(b().shape(QStringLiteral("bdrPlayer"), 1).borderColor(), 0x00FF00u);
    EXPECT_EQ(b().shape(QStringLiteral("bdrPlayer"), 0).borderColor(), 0x00FF00u);
    EXPECT_EQ(label("labRollOver").caption(), QStringLiteral("KICKBACK"));
    // The test makes no UpdateBounceBack call after completing the kills, so the flag has to be
    // right after ShowHuntDart alone.
    EXPECT_TRUE(G.BounceBack);
}

TEST_F(HuntBoard, DartTexts) {
    struct Case {
        const char* code;
        int number;
        const char* shown;
    };
    // The number is passed apart from the code and is left out for bulls, misses and commands.
    // TOGGLE gets the word for its first letter, T, while RIGHT begins with none of M, S, D or T
    // and reads as a problem.
    for (const Case c : {Case{"T20", 20, "TRIPLE  20"}, Case{"D25", 25, "DOUBLE BULL"},
                         Case{"S25", 25, "SINGLE BULL"}, Case{"M00", 0, "MISSED "},
                         Case{"RIGHT", 0, "PROBLEM "}, Case{"TOGGLE", 0, "TRIPLE "}})
        EXPECT_EQ(HuntDartText(QString::fromLatin1(c.code), c.number),
                  QString::fromLatin1(c.shown));
    // Here the number has to come out of the text itself: S03 loses its leading zero, and a
    // recorded miss does show its 0, unlike the live text above.
    struct Recorded {
        const char* text;
        const char* shown;
    };
    for (const Recorded c : {Recorded{"M00", "MISSED  0"}, Recorded{"S20", "SINGLE  20"},
                             Recorded{"S03", "SINGLE  3"}, Recorded{"D25", "DOUBLE BULL"}})
        EXPECT_EQ(HuntRecordedDartText(QString::fromLatin1(c.text)), QString::fromLatin1(c.shown));
}

TEST_F(HuntBoard, MathHelpShowsTheDistanceRoundTheField) {
    G.MathHelp = true;
    show({"", "", "", ""});
    // Player 1 stands on 150 of a field of 200. Player 2 on 40 is reached past the end, 200 - 150
    // + 40 = 90 away; player 3 on 170 is 20 away. Player 4 on 0 gets no distance, nor does the
    // thrower.
    place({150, 40, 170, 0});
    ShowMathHelp();
    EXPECT_EQ(label("labCheat", 2).caption(), QStringLiteral("90"));
    EXPECT_EQ(label("labCheat", 3).caption(), QStringLiteral("20"));
    EXPECT_TRUE(label("labCheat", 3).visible());
    EXPECT_FALSE(label("labCheat", 4).visible());
    EXPECT_FALSE(label("labCheat", 1).visible());
}

TEST_F(HuntBoard, ARotatePlayerShowsTheRotationNameInTheCentrePanel) {
    show({"Ann", "Rotate", "DEER3"});
    BuildRotationList();
    AdvanceRotation();
    // The rotation has to be built and advanced before the turn is drawn, or there would be no
    // name to put in the centre. The player's own frame keeps the name Rotate.
    turn(1, 2);
    ShowHuntTurn();
    EXPECT_EQ(label("labName", 0).caption(), QStringLiteral("Ann"));
    EXPECT_EQ(label("labName", 2).caption(), QStringLiteral("Rotate"));
}

TEST_F(HuntBoard, ShooterPictureAimsAtTheVictimsFrame) {
    struct Case {
        int players, victim, picture;
        double left;
    };
    // Up to four players the frames stand one row lower, so the picture is the victim's number
    // plus 2: victim 2 of 3 gives picture 4. With more players the number is used as it is.
    for (const Case c :
         {Case{6, 7, 7, 840}, Case{3, 2, 4, 480}, Case{4, 4, 6, 720}, Case{8, 1, 1, 720},
          Case{8, 5, 5, 480}, Case{8, 8, 8, 240}, Case{5, 6, 6, 720}, Case{2, 1, 3, 480}}) {
        const ShooterPicture s = ShooterFor(c.victim, c.players);
        EXPECT_EQ(s.picture, c.picture) << c.players << " players, victim " << c.victim;
        EXPECT_EQ(s.left, c.left) << c.players << " players, victim " << c.victim;
    }
}

TEST_F(HuntBoard, KillAnimationTakesItsTicksOfProgramTimeAndRestoresTheBoard) {
    show({"DEER3", "Bob", "Carol"});
    kit::Shape& border = b().shape(QStringLiteral("bdrPlayer"), 2);
    // A colour set beforehand shows that the animation puts back what it found and not a fixed
    // default.
    border.setBorderColor(0x00FF00);
    kit::BgrColor during = 0;
    testenv::WhenReady when;
    // Runs while AnimateKill is waiting between ticks, the only time the red border can be seen.
    // If the shooter never appears, during stays 0 and the check below fails.
    when.when([this] { return b().image(QStringLiteral("imgVarno"), 0).visible(); },
              [&] { during = border.borderColor(); });

    // At 100x a 20 ms tick would fall below the timers' 1 ms of real time; 10x keeps
    // every tick its length of program time.
    kit::Clock::setTimeScale(10);
    QElapsedTimer real;
    real.start();
    // Program time is measured apart from real time: 340 + 1400 + 640 ms makes 2.38 s on this
    // clock, but only about 0.24 s of real time at 10x.
    const double start = kit::Clock::now();
    AnimateKill(2);
    const double took = kit::Clock::now() - start;
    // 17 ticks of 20 ms, 7 of 200 ms and 16 of 40 ms.
    EXPECT_GE(took, 2.38 - 0.02);
    EXPECT_LT(real.elapsed(), 2000) << "the time scale makes it quick";
    EXPECT_EQ(during, 0x0000FFu) << "the victim's border is red meanwhile";
    EXPECT_EQ(border.borderColor(), 0x00FF00u);
    EXPECT_EQ(label("labScore", 2).caption(), QStringLiteral("0"));
    EXPECT_FALSE(b().image(QStringLiteral("imgVarno"), 0).visible());
    EXPECT_FALSE(b().image(QStringLiteral("shot6"), 2).visible());
    EXPECT_FALSE(b().shape(QStringLiteral("Hole"), 2).visible());
    // Picture 4 is the one for victim 2 in a game of three, as in the table of the test above.
    EXPECT_EQ(b().image(QStringLiteral("imgVarno"), 0).picture(),
              b().image(QStringLiteral("imgDeer"), 4).picture())
        << "a deer shoots with the deer's picture";
    EXPECT_EQ(played("snort1.wav"), 1);
    EXPECT_EQ(played("gun1.wav"), 1);
    EXPECT_FALSE(b().timer(QStringLiteral("tmrFlash100")).enabled());
}

// Renders the set-up form, the scoreboard in the middle of games of three and eight
// players (a kill under way, a lame gun) and the pop-up's pictures; with
// DARTS_SCREENSHOTS naming a folder the pictures are saved there to be looked at.
TEST_F(HuntBoard, Screenshots) {
    const QString folder = qEnvironmentVariable("DARTS_SCREENSHOTS");
    // The form is rendered and checked even when no folder is named; only the saving depends on
    // it.
    auto save = [&](kit::Form& f, const QString& file) {
        const QImage shot = f.window()->grab().toImage();
        EXPECT_FALSE(shot.isNull());
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            shot.save(folder + QLatin1Char('/') + file);
        }
        return shot;
    };
    setup().checkBox(QStringLiteral("chkMathHelp")).setValue(1);
    setup().checkBox(QStringLiteral("chkStag")).setValue(1);
    save(setup(), QStringLiteral("hunting-setup.png"));

    G.MathHelp = true;
    G.DoubleBull = true;
    show({"Alice", "COMP5", "DEER3"}, 3);
    place({120, 45, 133});
    showPositions();
    G.Kills[1] = 2;
    turn(4, 1);
    ShowHuntTurn();
    // decode() records the code under the current DartNumber, so the counter has to go up first.
    ++G.DartNumber;
    decode(QStringLiteral("T20"));
    ShowHuntDart();
    // The kill halfway: the shooter up, the hole and a burst in the victim's frame.
    b().shape(QStringLiteral("bdrPlayer"), 3).setBorderColor(0x0000FF);
    // The halfway state is put together by hand, because AnimateKill would have restored the board
    // by the time it returned.
    PickShooterPicture(3);
    b().image(QStringLiteral("imgVarno"), 0).setTop(425);
    b().image(QStringLiteral("imgVarno"), 0).setVisible(true);
    b().shape(QStringLiteral("Hole"), 3).setVisible(true);
    b().image(QStringLiteral("shot3"), 3).setVisible(true);
    const QImage shot = save(b(), QStringLiteral("hunting-3-players-kill.png"));
    EXPECT_EQ(shot.width(), 1009);
    kit::Forms::unload<frmDisplayHunt>();
    kit::Forms::unload<frmKeyTrap>();  // its load places the prompt border of the next board
    kit::Wait::pumpPending();

    G.MathHelp = false;
    show({"Alice", "Bob", "Carol", "Dave", "DEER2", "DEER4", "Rotate", "COMP9"}, 5);
    place({10, 60, 110, 160, 0, 35, 85, 199});
    showPositions();
    // Gives 1, 2, 3, 4, 5, 0, 1, 2 kills, a spread of trophy rows; player 4 is then raised to the
    // five needed.
    for (int p = 1; p <= 8; ++p) G.Kills[p] = int16(p % 6);
    G.Kills[4] = 5;
    G.KillsComplete[4] = true;
    turn(12, 4);
    ShowHuntTurn();
    ShowHuntDart();
    // ShowTrophies draws for the current player only, so each player is made current in turn, and
    // player 4 again at the end.
    for (int p = 1; p <= 8; ++p) {
        G.CurrentPlayer = int16(p);
        ShowTrophies();
    }
    G.CurrentPlayer = 4;
    ShowTrophies();
    ShowLameGun();
    save(b(), QStringLiteral("hunting-8-players-lame-gun.png"));

    frmPicturesHunt& pop = kit::Forms::get<frmPicturesHunt>();
    pop.setPicture(pop.image(QStringLiteral("imgKillPic"), 2).picture());
    pop.label(QStringLiteral("labKill"), 0).setVisible(true);
    save(pop, QStringLiteral("hunting-double-kill.png"));
    pop.setPicture(pop.image(QStringLiteral("imgKillPic"), 5).picture());
    // Label 0 is still visible from the picture before and would appear beside label 2.
    pop.label(QStringLiteral("labKill"), 0).setVisible(false);
    pop.label(QStringLiteral("labKill"), 2).setVisible(true);
    save(pop, QStringLiteral("hunting-deer-save.png"));
}

}  // namespace
