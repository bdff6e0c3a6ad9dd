// The Practice forms as they look: every caption whole in its control, the player rows
// for the number of players, and (with PRACTICE_SCREENSHOTS set) pictures of them.

#include "PracticeGameFixture.h"
#include "platform/CaptionFit.h"

using namespace practice_test;

namespace {

// Checks the controls that can be seen: one inside a hidden container is skipped even if it is
// marked visible itself. state only labels the failure message, so one helper serves the set-up
// form and the boards.
void expectCaptionsFit(const kit::Form& form, const char* state) {
    for (const kit::Control* c : form.controls()) {
        if (!c->visible() || (c->container() && !c->container()->visible())) continue;
        EXPECT_EQ(kit::captionOverflow(*c), QString())
            << state << ": " << c->name().toStdString() << "(" << c->index() << ") \""
            << c->caption().toStdString() << "\"";
    }
}

// choose() sets the drill as text, which works whether or not the list offers it, so the number of
// list entries is checked separately.
TEST_F(PracticeGame, TheSetUpFormOffersTheFourDrillsAndItsCaptionsFit) {
    setup().checkBox(QStringLiteral("chkDoubleBull")).setValue(1);
    choose(QStringLiteral("Random Out"), {QStringLiteral("Alice"), QStringLiteral("Bob")}, true);
    expectCaptionsFit(setup(), "set-up");
    EXPECT_EQ(setup().checkBox(QStringLiteral("chkDoubleBull")).foreColor(), 0xFF00FFu);
    EXPECT_EQ(setup().comboBox(QStringLiteral("cmbGame")).listCount(), 4);
    save(setup(), QStringLiteral("practice_setup"));
}

// One board to check. The length of names sets the number of players, and tops needs an entry for
// each of them, since it is read at p - 1.
struct Look {
    const char* drill;
    QStringList names;
    QList<double> tops;  // frame Tops of players 1..n
};

// Players sit two to a row, odd numbers on the left and even ones on the right, so tops come in
// equal pairs. Player 1 gets a long name to put the captions to the test.
TEST_F(PracticeGame, EachDrillsBoardLaysOutItsPlayersAndItsCaptionsFit) {
    const QString longName = QStringLiteral("Maximilian Longname");
    const Look looks[] = {
        {"Singles", {"Alice", "Bob"}, {3880, 3880}},
        {"1 Dart Out", {"Alice", "Bob", "Carol"}, {2280, 2280, 5620}},
        {"Bulls-Eye", {"Alice"}, {3880}},
        {"Random Out", {"Alice", "Bob", "Carol", "COMP2", "COMP5"}, {1040, 1040, 3880, 3880, 6720}},
        {"Plimsy's Game",
         {"Alice", "Bob", "Carol", "COMP2", "COMP5", "COMP9", "Dee", "Eve"},
         {210, 210, 2850, 2850, 5490, 5490, 8130, 8130}},
    };
    for (const Look& l : looks) {
        SCOPED_TRACE(l.drill);
        QStringList names = l.names;
        names[0] = longName;
        choose(QString::fromLatin1(l.drill), names);
        // Starts false for each drill; without the check after the game, a board that never
        // reached its third dart would pass unnoticed.
        bool checked = false;
        // A Random Out dart of more than the out number (3 at least) would end the turn early.
        const bool randomOut = QLatin1String(l.drill) == QLatin1String("Random Out");
        // The smallest out number, 3, less two darts of 1 still leaves 1, so the third prompt
        // comes. The other drills take a bull and a treble, which give longer captions.
        const QString first = randomOut ? QStringLiteral("S01") : QStringLiteral("D25");
        const QString second = randomOut ? QStringLiteral("S01") : QStringLiteral("T20");
        BoardRobot robot(BoardRobot::keys({keyOf(first), keyOf(second)}));
        setConfirmDialog([] { G.DialogResult = true; });
        robot.watch = [&] {
            // At the third dart two captions are filled and one dart picture is left, so both
            // states show at once. checked is set before the menu click that leaves the game.
            if (checked || !board() || G.DartNumber != 3 || !BoardRobot::promptIsUp()) return;
            checked = true;
            frmDisplayPR& b = *board();
            const int n = int(names.size());
            for (int p = 1; p <= 8; ++p) {
                EXPECT_EQ(b.frame(QStringLiteral("fraPlayer"), p).visible(), p <= n) << p;
                if (p > n) continue;
                EXPECT_EQ(b.frame(QStringLiteral("fraPlayer"), p).top(), l.tops[p - 1]) << p;
                EXPECT_EQ(b.shape(QStringLiteral("bdrPlayer"), p).top(), l.tops[p - 1] - 90);
                EXPECT_EQ(b.frame(QStringLiteral("fraPlayer"), p).left(), p % 2 ? 420 : 11550);
            }
            EXPECT_EQ(b.label(QStringLiteral("labDart"), 1).caption(),
                      randomOut ? QStringLiteral("SINGLE 1") : QStringLiteral("DOUBLE BULL"));
            EXPECT_EQ(b.label(QStringLiteral("labDart"), 2).caption(),
                      randomOut ? QStringLiteral("SINGLE 1") : QStringLiteral("TRIPLE 20"));
            EXPECT_TRUE(b.pictureBox(QStringLiteral("picDart"), 3).visible());
            EXPECT_EQ(b.label(QStringLiteral("labRound")).caption(), QStringLiteral("1"));
            expectCaptionsFit(b, l.drill);
            // The picture's name takes six characters of the drill without spaces: 1 Dart Out
            // gives practice_board_1Dart.
            save(b, QStringLiteral("practice_board_%1")
                        .arg(QString::fromLatin1(l.drill).left(6).remove(QLatin1Char(' '))));
            kit::Forms::find<frmMenuBar>()->button(QStringLiteral("cmdBackGames")).click();
        };
        setup().CmdPlay_Click();
        ASSERT_FALSE(robot.stuck());
        EXPECT_TRUE(checked);
        kit::Wait::pumpPending();
    }
}

}  // namespace
