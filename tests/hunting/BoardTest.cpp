// The Hunting scoreboard and its animations, driven from a game state set up by hand.
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "HuntDriver.h"
#include "HuntFixture.h"
#include "games/hunting/KillAnimation.h"
#include "games/hunting/ScoreboardHunting.h"
#include "support/LoopActions.h"

using namespace hunt_test;

namespace {

class HuntBoard : public HuntProgram {
protected:
    // A game of `names` laid out on the scoreboard, player 1 to throw.
    void show(std::initializer_list<const char*> names, int kills = 3) {
        newHunt(names, 200, kills);
        SetupHuntDisplay();
        turn(1, 1);
        ShowHuntTurn();
        ShowHuntDart();
    }
    frmDisplayHunt& b() { return *board(); }
    kit::Label& label(const char* name, int index = -1) {
        return b().label(QString::fromLatin1(name), index);
    }
};

TEST_F(HuntBoard, FramesStandTogetherForFourPlayersOrFewer) {
    struct Case {
        std::initializer_list<const char*> names;
        std::initializer_list<double> tops;  // of frames 1, 3, 5, 7
    };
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
        kit::Forms::unload<frmDisplayHunt>();
        kit::Wait::pumpPending();
    }
}

TEST_F(HuntBoard, TrophiesAndBordersFollowTheKills) {
    show({"", ""}, 3);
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

    G.Kills[1] = 3;
    G.KillsComplete[1] = true;
    ShowHuntDart();
    EXPECT_EQ(b().shape(QStringLiteral("bdrPlayer"), 1).borderColor(), 0x00FF00u);
    EXPECT_EQ(b().shape(QStringLiteral("bdrPlayer"), 0).borderColor(), 0x00FF00u);
    EXPECT_EQ(label("labRollOver").caption(), QStringLiteral("KICKBACK"));
    EXPECT_TRUE(G.BounceBack);
}

TEST_F(HuntBoard, DartTexts) {
    struct Case {
        const char* code;
        int number;
        const char* shown;
    };
    for (const Case c : {Case{"T20", 20, "TRIPLE  20"}, Case{"D25", 25, "DOUBLE BULL"},
                         Case{"S25", 25, "SINGLE BULL"}, Case{"M00", 0, "MISSED "},
                         Case{"RIGHT", 0, "PROBLEM "}, Case{"TOGGLE", 0, "TRIPLE "}})
        EXPECT_EQ(HuntDartText(QString::fromLatin1(c.code), c.number),
                  QString::fromLatin1(c.shown));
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
    border.setBorderColor(0x00FF00);
    kit::BgrColor during = 0;
    testenv::WhenReady when;
    when.when([this] { return b().image(QStringLiteral("imgVarno"), 0).visible(); },
              [&] { during = border.borderColor(); });

    QElapsedTimer real;
    real.start();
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
    EXPECT_EQ(b().image(QStringLiteral("imgVarno"), 0).picture(),
              b().image(QStringLiteral("imgDeer"), 4).picture())
        << "a deer shoots with the deer's picture";
    EXPECT_EQ(played("snort1.wav"), 1);
    EXPECT_EQ(played("gun1.wav"), 1);
    EXPECT_FALSE(b().timer(QStringLiteral("tmrFlash100")).enabled());
}

}  // namespace
