/*
 * Covers the list of known players: loading it from the names file, adding to it, finding a name
 * in it, and the dialogs that ask for a name or a yes or no. The file and G.PlayerList must agree,
 * so tests compare the file's bytes as well as the list and often reload it. Dialogs are replaced
 * by handlers that read their question from G and leave their answer there, which lets each call
 * run through without a window.
 */
#include <QFile>

#include "core/Dialogs.h"
#include "core/Roster.h"
#include "support/CoreTest.h"

namespace {

class RosterTest : public testenv::CoreTest {
protected:
    // The handlers capture local variables of a test by reference and are not part of the game
    // state, so they are removed here.
    void TearDown() override {
        setConfirmDialog({});
        setAddPlayerDialog({});
        setNameExistsNotice({});
        testenv::CoreTest::TearDown();
    }
    // The first empty entry ends the roster. A full one has no such entry, and the loop then ends
    // with the array.
    static QStringList roster() {
        QStringList out;
        for (const QString& n : G.PlayerList) {
            if (n.isEmpty()) break;
            out << n;
        }
        return out;
    }
    void writeNames(int count) {
        QByteArray bytes;
        for (int i = 1; i <= count; ++i) bytes += "Player" + QByteArray::number(i) + "\r\n";
        writeBytes("game/names.txt", bytes);
    }
};

TEST_F(RosterTest, TheRosterLoadsUpToABlankLineTheEndOrTheHundredAndFirstName) {
    LoadPlayerList();
    EXPECT_EQ(roster(), (QStringList{"COMP3", "COMP5", "COMP7", "COMP9"}));  // installed

    // A comma splits an unquoted line into two names, and the space after it is dropped. Lines
    // that look like numbers stay text, so 007 keeps its zeros. Quotes are taken off, but a quoted
    // name with a comma inside ends the list, so Ann is not reached.
    const struct {
        const char* content;
        QStringList expected;
    } cases[] = {
        {"Ann\r\nBob\r\nCy", {"Ann", "Bob", "Cy"}},
        {"Ann\r\n\r\nBob\r\n", {"Ann"}},
        {"", {}},
        {"Smith, John\r\nAnn\r\n", {"Smith", "John", "Ann"}},
        {"2Pac\r\n007\r\n-1 up\r\n", {"2Pac", "007", "-1 up"}},
        {"\"O'Neil\"\r\n\"Smith, John\"\r\nAnn\r\n", {"O'Neil"}},
    };
    for (const auto& c : cases) {
        resetGameState();
        writeBytes("game/names.txt", c.content);
        LoadPlayerList();
        EXPECT_EQ(roster(), c.expected) << c.content;
    }

    resetGameState();
    // Of the 105 names, 101 fit into indexes 0 to 100, so the last one kept is Player101 at index
    // 100.
    writeNames(105);
    LoadPlayerList();
    ASSERT_EQ(roster().size(), 101);
    EXPECT_EQ(G.PlayerList[100], QStringLiteral("Player101"));

    resetGameState();
    QFile::remove(file("game/names.txt"));
    LoadPlayerList();
    EXPECT_TRUE(roster().isEmpty());
}

TEST_F(RosterTest, AddingAPlayerAppendsToTheFileTheRosterAndTheBoardTable) {
    LoadPlayerList();
    // Row 0 is already taken, so the new player goes to row 1. He gets the current default model,
    // while the model in row 0 stays what it was.
    G.BoardModel = QStringLiteral("RZT6C194");
    G.PlayerRemote(0, 0) = QStringLiteral("COMP3");
    G.PlayerRemote(0, 1) = QStringLiteral("QMX4702");
    ASSERT_TRUE(AddKnownPlayer(QStringLiteral("Mary Ann")));
    EXPECT_EQ(readBytes("game/names.txt"),
              QByteArray("COMP3\r\nCOMP5\r\nCOMP7\r\nCOMP9\r\nMary Ann\r\n"));
    EXPECT_EQ(G.PlayerList[4], QStringLiteral("Mary Ann"));
    EXPECT_EQ(G.PlayerRemote(1, 0), QStringLiteral("Mary Ann"));
    EXPECT_EQ(G.PlayerRemote(1, 1), QStringLiteral("RZT6C194"));

    // A file whose last name has no line end still gets the new name on a line of its own.
    resetGameState();
    writeBytes("game/names.txt", "Ann");
    LoadPlayerList();
    ASSERT_TRUE(AddKnownPlayer(QStringLiteral("Bob")));
    EXPECT_EQ(readBytes("game/names.txt"), QByteArray("Ann\r\nBob\r\n"));
    resetGameState();
    LoadPlayerList();
    EXPECT_EQ(roster(), (QStringList{"Ann", "Bob"}));
}

TEST_F(RosterTest, NamesThatWouldNotReadBackAndAFullRosterAreRefused) {
    LoadPlayerList();
    const QByteArray before = readBytes("game/names.txt");
    // Each of these would come back from the file as something else: split at the comma or the
    // line end, taken for the end of the list, or stripped of its quote.
    for (const char* bad : {"Smith, John", "", "   ", "two\r\nlines", "\"Quoted"})
        EXPECT_FALSE(AddKnownPlayer(QString::fromLatin1(bad))) << bad;
    EXPECT_EQ(readBytes("game/names.txt"), before);
    EXPECT_EQ(roster().size(), 4);

    resetGameState();
    writeNames(101);
    LoadPlayerList();
    const QByteArray full = readBytes("game/names.txt");
    EXPECT_FALSE(AddKnownPlayer(QStringLiteral("One Too Many")));
    EXPECT_EQ(readBytes("game/names.txt"), full);
    // A refused name must not reach the board table either, so nothing is left half added.
    EXPECT_TRUE(G.PlayerRemote(0, 0).isEmpty());
}

TEST_F(RosterTest, ANameExistsOnlyLetterForLetterAndTheNoticeShowsWhenItDoes) {
    int notices = 0;
    setNameExistsNotice([&] { ++notices; });
    LoadPlayerList();
    EXPECT_TRUE(PlayerNameExists(QStringLiteral("COMP5")));
    EXPECT_FALSE(PlayerNameExists(QStringLiteral("comp5")));
    EXPECT_TRUE(PlayerNameExists(QString()));  // equals an empty entry
    EXPECT_EQ(notices, 2);

    resetGameState();
    // With all 101 entries filled there is no empty one left for the empty name to match.
    writeNames(101);
    LoadPlayerList();
    EXPECT_FALSE(PlayerNameExists(QString()));
}

TEST_F(RosterTest, ConfirmAsksThroughTheDialogAndReturnsItsAnswer) {
    EXPECT_FALSE(Confirm(QStringLiteral("Quit?"), QString())) << "no dialog: no";
    QString shown;
    bool answer = true;
    // The handler takes the place of the dialog: it finds the question and detail in G, and
    // Confirm returns what it leaves in DialogResult.
    setConfirmDialog([&] {
        shown = G.ConfirmQuestion + QLatin1Char('|') + G.ConfirmDetail;
        G.DialogResult = answer;
        G.DialogClosed = true;
    });
    EXPECT_TRUE(
        Confirm(QStringLiteral("Return to 01 Menu?"), QStringLiteral("(This game will End)")));
    EXPECT_EQ(shown, QStringLiteral("Return to 01 Menu?|(This game will End)"));
    answer = false;
    EXPECT_FALSE(Confirm(QStringLiteral("Quit?"), QString()));
}

TEST_F(RosterTest, AddPlayerGivesTheAcceptedNameOrAnEmptyOne) {
    // The handler notes the suggested name before overwriting it, because EnteredName carries both
    // the suggestion in and the typed name out.
    QString prefillSeen;
    QString typed;
    setAddPlayerDialog([&] {
        prefillSeen = G.EnteredName;
        G.EnteredName = typed;
        G.DialogResult = !typed.isEmpty();
        G.DialogClosed = true;
    });
    typed = QStringLiteral("Zoe");
    EXPECT_TRUE(AddPlayer(QStringLiteral("Zo")));
    EXPECT_EQ(prefillSeen, QStringLiteral("Zo"));
    EXPECT_EQ(G.EnteredName, QStringLiteral("Zoe"));

    // The suggested "Old Name" must not survive a cancel, or a caller could take it for an
    // accepted name.
    typed.clear();  // cancelled
    EXPECT_FALSE(AddPlayer(QStringLiteral("Old Name")));
    EXPECT_TRUE(G.EnteredName.isEmpty());
}

TEST_F(RosterTest, ASecondDialogWhileOneWaitsIsRefused) {
    // It starts as true and the confirm handler would also answer true, so false can only mean
    // that the inner question was refused while AddPlayer was waiting. The last call shows that
    // the refusal does not stick.
    bool inner = true;
    setAddPlayerDialog([&] {
        inner = Confirm(QStringLiteral("Delete?"), QString());
        G.EnteredName = QStringLiteral("Zoe");
        G.DialogResult = true;
    });
    setConfirmDialog([] { G.DialogResult = true; });
    EXPECT_TRUE(AddPlayer(QString()));
    EXPECT_FALSE(inner);
    EXPECT_TRUE(Confirm(QStringLiteral("Delete?"), QString())) << "free again once answered";
}

}  // namespace
