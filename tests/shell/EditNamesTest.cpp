// The roster editor: its grid for every size of roster, and delete, rename, add, OK and
// CANCEL against the roster in memory, the roster file and the per-player board table.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QtTest/QTest>

#include "FakeGame.h"
#include "core/Dialogs.h"
#include "core/GameState.h"
#include "core/KeyMaps.h"
#include "core/Roster.h"
#include "core/Statistics.h"
#include "platform/Kit.h"
#include "shell/DialogForms.h"
#include "shell/EditNamesForm.h"
#include "support/CoreTest.h"
#include "support/LongNames.h"
#include "support/LoopActions.h"
#include "support/TestBoard.h"

namespace {

const QString kNames = QStringLiteral("game/names.txt");

QStringList numberedNames(int count) {
    QStringList names;
    for (int i = 1; i <= count; ++i) names << QStringLiteral("PLAYER%1").arg(i);
    return names;
}

class EditNamesTest : public testenv::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        InstallDialogHooks();
        setConfirmDialog([this] {
            questions_ << G.ConfirmQuestion + QStringLiteral(" | ") + G.ConfirmDetail;
            G.DialogResult = yes_;
        });
        G.BoardModel = QStringLiteral("QMX4702");
        // Every two-second notice, by its text.
        notices_ = std::make_unique<fakegame::FormAnswerer>(
            QStringLiteral("frmSplash"), [this](kit::Form& f) {
                notices_seen_ << f.label(QStringLiteral("labSplash")).caption();
            });
    }
    void TearDown() override {
        notices_.reset();
        setConfirmDialog({});
        setAddPlayerDialog({});
        setNameExistsNotice({});
        CoreTest::TearDown();
    }

    // The roster in memory and in its file, and a board table built from it.
    void roster(const QStringList& names) {
        G.PlayerList.fill(QString());
        QByteArray file;
        for (int i = 0; i < names.size(); ++i) {
            G.PlayerList[i] = names[i];
            file += names[i].toLatin1() + "\r\n";
        }
        writeBytes(kNames, file);
        G.PlayerRemote.fill(QString());
        BuildPlayerRemoteTable();
    }
    static QStringList memory() {
        QStringList out;
        for (int i = 0; i <= 100 && !G.PlayerList[i].isEmpty(); ++i) out << G.PlayerList[i];
        return out;
    }
    static QString modelOf(const QString& name) {
        for (int row = 0; row <= 100; ++row)
            if (G.PlayerRemote(row, 0) == name) return G.PlayerRemote(row, 1);
        return QStringLiteral("<none>");
    }

    static frmEditNames& open() { return kit::Forms::get<frmEditNames>(); }

    // Clicks `button` of the editor; the add-player box that it opens gets `typed` and OK
    // (or CANCEL when `typed` is null). Returns how many boxes were answered.
    int answerNameBox(kit::Button& button, const char* typed) {
        fakegame::FormAnswerer box(QStringLiteral("frmAddPlayer"), [&](kit::Form& f) {
            prefills_ << f.textBox(QStringLiteral("txtNameBox")).text();
            EXPECT_FALSE(open().enabled());
            if (!typed) {
                f.button(QStringLiteral("cmdCancel")).click();
                return;
            }
            f.textBox(QStringLiteral("txtNameBox")).setText(QString::fromUtf8(typed));
            f.button(QStringLiteral("cmdOk")).click();
        });
        button.click();
        return box.answered();
    }
    int rename(int row, const char* typed) {
        return answerNameBox(open().button(QStringLiteral("cmdEdit"), row), typed);
    }
    int add(const char* typed) {
        return answerNameBox(open().button(QStringLiteral("cmdAdd")), typed);
    }

    static void tick(int row) { open().checkBox(QStringLiteral("chkDelete"), row).setValue(1); }
    static bool shownForDeletion(int row) {
        frmEditNames& f = open();
        const bool red = f.label(QStringLiteral("labName"), row).foreColor() == 0x0000FF;
        const bool white = f.label(QStringLiteral("labName"), row).foreColor() == 0xFFFFFF;
        const bool editable = f.button(QStringLiteral("cmdEdit"), row).enabled();
        const bool ticked = f.checkBox(QStringLiteral("chkDelete"), row).value() == 1;
        EXPECT_TRUE(red ? !editable && ticked : white && editable && !ticked) << "row " << row;
        return red;
    }
    static QStringList shownNames() {
        QStringList out;
        for (int i : open().indexes(QStringLiteral("labName")))
            out << open().label(QStringLiteral("labName"), i).caption();
        return out;
    }

    bool yes_ = true;
    QStringList questions_, prefills_, notices_seen_;
    std::unique_ptr<fakegame::FormAnswerer> notices_;
};

// The form's size and its buttons by the columns in use, and the last row in its column.
TEST_F(EditNamesTest, GridLayoutForEverySizeOfRoster) {
    struct Case {
        int names;
        int rosterCount;
        double width, height, buttonsTop, addLeft, okLeft, cancelLeft;
        int lastColumn, lastRowInColumn;
    };
    const Case cases[] = {
        {0, 0, 4005, 2955, 1680, 90, 2040, 2710, 0, 0},
        {1, 0, 4005, 2955, 1680, 90, 2040, 2710, 0, 0},
        {24, 23, 4005, 2955 + 360 * 23, 1680 + 360 * 23, 90, 2040, 2710, 0, 23},
        {25, 24, 4005, 2955 + 8640, 1680 + 8640, 90, 2040, 2710, 0, 24},
        {26, 25, 8010, 11000, 10320, 2092, 4042, 4712, 1, 0},
        {49, 48, 8010, 11000, 10320, 2092, 4042, 4712, 1, 23},
        {50, 49, 8010, 11000, 10320, 2092, 4042, 4712, 1, 24},
        {51, 50, 12015, 11000, 10320, 4095, 6045, 6715, 2, 0},
        {74, 73, 12015, 11000, 10320, 4095, 6045, 6715, 2, 23},
        {75, 74, 12015, 11000, 10320, 4095, 6045, 6715, 2, 24},
        {76, 75, 16020, 11000, 10320, 6097, 8047, 8717, 3, 0},
        {100, 99, 16020, 11000, 10320, 6097, 8047, 8717, 3, 24},
        {101, 100, 16020, 11000, 10320, 6097, 8047, 8717, 3, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names);
        roster(numberedNames(c.names));
        frmEditNames& f = open();
        EXPECT_EQ(G.RosterCount, c.rosterCount);
        EXPECT_EQ(f.indexes(QStringLiteral("labName")).size(), c.rosterCount + 1);
        EXPECT_EQ(f.width(), c.width);
        EXPECT_EQ(f.height(), c.height);
        EXPECT_EQ(f.image(QStringLiteral("imgTitle")).width(), c.width);
        for (const char* name : {"cmdAdd", "cmdOK", "cmdCancel"})
            EXPECT_EQ(f.button(QString::fromLatin1(name)).top(), c.buttonsTop) << name;
        EXPECT_EQ(f.button(QStringLiteral("cmdAdd")).left(), c.addLeft);
        EXPECT_EQ(f.button(QStringLiteral("cmdOK")).left(), c.okLeft);
        EXPECT_EQ(f.button(QStringLiteral("cmdCancel")).left(), c.cancelLeft);

        const int last = c.rosterCount;
        const double across = 4005.0 * c.lastColumn, down = 360.0 * c.lastRowInColumn;
        EXPECT_EQ(f.checkBox(QStringLiteral("chkDelete"), last).left(), 360 + across);
        EXPECT_EQ(f.label(QStringLiteral("labName"), last).left(), 1080 + across);
        EXPECT_EQ(f.label(QStringLiteral("labName"), last).top(), 1125 + down);
        EXPECT_EQ(f.button(QStringLiteral("cmdEdit"), last).left(), 2880 + across);
        EXPECT_EQ(f.button(QStringLiteral("cmdEdit"), last).top(), 1125 + down);
        const kit::Line& rule = f.line(QStringLiteral("Line1"), last);
        EXPECT_EQ(rule.x1(), 120 + across);
        EXPECT_EQ(rule.x2(), 3885 + across);
        EXPECT_EQ(rule.y1(), 1440 + down);
        EXPECT_TRUE(f.label(QStringLiteral("labName"), last).visible());
        EXPECT_EQ(f.label(QStringLiteral("labName"), last).caption(),
                  c.names ? QStringLiteral("PLAYER%1").arg(c.names) : QString());
        for (int column = 0; column <= 3; ++column)
            EXPECT_EQ(f.label(QStringLiteral("labPlayer"), column).visible(),
                      column <= c.lastColumn);
        const QSizeF screen = kit::screenSizeTwips();
        EXPECT_EQ(f.left(), (screen.width() - f.width()) / 2);
        EXPECT_EQ(f.top(), (screen.height() - f.height()) / 2);
        f.button(QStringLiteral("cmdCancel")).click();
    }
}

// A tick asks first; OK drops the ticked names from the roster and its file only: the
// player's statistics file stays.
TEST_F(EditNamesTest, DeleteTicksAskAndOkRemovesOnlyTheRosterEntries) {
    roster({"ANN", "BOB", "CAT", "DAN"});
    const QString statsOfCat = StatsFile(QStringLiteral("CAT"), QStringLiteral("2026"));
    ASSERT_TRUE(kit::makeFolder(QFileInfo(statsOfCat).path()));
    ASSERT_TRUE(CreateStatsFile(statsOfCat));
    open();

    yes_ = false;
    tick(1);
    EXPECT_FALSE(shownForDeletion(1));
    yes_ = true;
    tick(2);
    EXPECT_TRUE(shownForDeletion(2));
    EXPECT_EQ(questions_,
              QStringList({"Delete 'BOB' from Player List? | " + QString(kDeleteDetail),
                           "Delete 'CAT' from Player List? | " + QString(kDeleteDetail)}));
    EXPECT_EQ(QString::fromLatin1(kDeleteDetail),
              QStringLiteral("(The player's statistics are kept)"));
    // Clearing a tick asks nothing.
    open().checkBox(QStringLiteral("chkDelete"), 2).setValue(0);
    EXPECT_FALSE(shownForDeletion(2));
    EXPECT_EQ(questions_.size(), 2);
    tick(2);
    tick(0);
    EXPECT_EQ(memory(), QStringList({"ANN", "BOB", "CAT", "DAN"}));  // nothing yet

    open().button(QStringLiteral("cmdOK")).click();
    EXPECT_EQ(kit::Forms::find<frmEditNames>(), nullptr);
    EXPECT_EQ(readBytes(kNames), QByteArray("BOB\r\nDAN\r\n"));
    EXPECT_EQ(memory(), QStringList({"BOB", "DAN"}));
    EXPECT_TRUE(G.PlayerList[2].isEmpty() && G.PlayerList[100].isEmpty());
    EXPECT_TRUE(QFile::exists(statsOfCat));
}

TEST_F(EditNamesTest, RenameReachesTheRosterItsFileAndTheBoardTable) {
    roster({"ANN", "BOB", "CAT"});
    G.PlayerRemote(1, 1) = QStringLiteral("RZT6C194");  // BOB throws at his own board
    open();

    EXPECT_EQ(rename(1, "BEA"), 1);
    EXPECT_EQ(prefills_, QStringList({"BOB"}));
    EXPECT_EQ(shownNames(), QStringList({"ANN", "BEA", "CAT"}));
    // Another player's name is refused with the notice; only the case of letters is a new name.
    rename(2, "ANN");
    EXPECT_EQ(notices_seen_, QStringList({kNoticeNameExists}));
    rename(0, "Ann");
    // The name renamed away is free again within the visit.
    rename(2, "BOB");
    EXPECT_EQ(shownNames(), QStringList({"Ann", "BEA", "BOB"}));
    EXPECT_EQ(memory(), QStringList({"ANN", "BOB", "CAT"}));  // nothing stored yet

    open().button(QStringLiteral("cmdOK")).click();
    EXPECT_EQ(readBytes(kNames), QByteArray("Ann\r\nBEA\r\nBOB\r\n"));
    EXPECT_EQ(memory(), QStringList({"Ann", "BEA", "BOB"}));
    EXPECT_EQ(modelOf(QStringLiteral("BEA")), QStringLiteral("RZT6C194"));
    EXPECT_EQ(modelOf(QStringLiteral("Ann")), QStringLiteral("QMX4702"));
    // The new BOB is the old CAT, with CAT's model.
    EXPECT_EQ(modelOf(QStringLiteral("BOB")), QStringLiteral("QMX4702"));
    EXPECT_EQ(modelOf(QStringLiteral("CAT")), QStringLiteral("<none>"));
}

// Two players who swap names keep their own boards.
TEST_F(EditNamesTest, SwappedNamesKeepTheirOwnBoards) {
    roster({"ANN", "BOB"});
    G.PlayerRemote(0, 1) = QStringLiteral("RZT6C194");
    open();
    rename(0, "TMP");
    rename(1, "ANN");
    rename(0, "BOB");
    open().button(QStringLiteral("cmdOK")).click();
    EXPECT_EQ(readBytes(kNames), QByteArray("BOB\r\nANN\r\n"));
    EXPECT_EQ(modelOf(QStringLiteral("BOB")), QStringLiteral("RZT6C194"));
    EXPECT_EQ(modelOf(QStringLiteral("ANN")), QStringLiteral("QMX4702"));
}

TEST_F(EditNamesTest, AddPutsTheNameAtTheEndAndClearsTheTicks) {
    roster({"ANN", "BOB"});
    open();
    tick(0);
    ASSERT_TRUE(shownForDeletion(0));
    EXPECT_EQ(add("CAT"), 1);
    EXPECT_EQ(prefills_, QStringList({""}));
    EXPECT_EQ(shownNames(), QStringList({"ANN", "BOB", "CAT"}));
    EXPECT_EQ(G.RosterCount, 2);
    EXPECT_FALSE(shownForDeletion(0));  // the deletion is not made
    EXPECT_TRUE(open().enabled());
    // A name already listed in this visit, or one with a comma, is refused with a notice.
    add("CAT");
    add("SMITH, J");
    EXPECT_EQ(notices_seen_, QStringList({kNoticeNameExists, kNoticeNameComma}));
    EXPECT_EQ(shownNames(), QStringList({"ANN", "BOB", "CAT"}));

    open().button(QStringLiteral("cmdOK")).click();
    EXPECT_EQ(readBytes(kNames), QByteArray("ANN\r\nBOB\r\nCAT\r\n"));
    EXPECT_EQ(memory(), QStringList({"ANN", "BOB", "CAT"}));
}

// Names in any alphabet are stored as typed (UTF-8 once one needs it) and read back so.
TEST_F(EditNamesTest, NamesInAnyAlphabetAreKeptThroughARestart) {
    roster({"ANN", "BOB"});
    open();
    EXPECT_EQ(add("Иван"), 1);
    EXPECT_EQ(rename(1, "Олег"), 1);
    EXPECT_TRUE(notices_seen_.isEmpty());
    open().button(QStringLiteral("cmdOK")).click();
    EXPECT_EQ(readBytes(kNames), QStringLiteral("ANN\r\nОлег\r\nИван\r\n").toUtf8());
    resetGameState();
    LoadPlayerList();
    EXPECT_EQ(memory(), QStringList({"ANN", "Олег", "Иван"}));
}

// ADD and EDIT refuse a name whose statistics file name would be too long, and take one at
// the limit; a name of that kind already on the roster stays there.
TEST_F(EditNamesTest, ANameTooLongForItsStatisticsFileIsRefusedAndAListedOneIsKept) {
    const QString listed(300, QLatin1Char('M'));
    roster({"ANN", listed});
    open();
    QStringList expected = {QStringLiteral("ANN"), listed};
    for (const testenv::LongName& n : testenv::LongNames()) {
        SCOPED_TRACE(n.what);
        notices_seen_.clear();
        EXPECT_EQ(add(n.name.toUtf8().constData()), 1);
        if (n.fits) expected << n.name;
        EXPECT_EQ(shownNames(), expected);
        EXPECT_EQ(notices_seen_, n.fits ? QStringList() : QStringList{kNoticeNameTooLong});
    }
    notices_seen_.clear();
    EXPECT_EQ(rename(0, QString(245, QLatin1Char('A')).toUtf8().constData()), 1);
    EXPECT_EQ(notices_seen_, QStringList{kNoticeNameTooLong});
    EXPECT_EQ(shownNames(), expected);

    open().button(QStringLiteral("cmdOK")).click();
    EXPECT_EQ(memory(), expected);
    resetGameState();
    LoadPlayerList();
    EXPECT_EQ(memory(), expected);
}

// A full roster refuses a new name with a notice before anyone types it.
TEST_F(EditNamesTest, FullRosterRefusesANewNameWithANotice) {
    roster(numberedNames(101));
    const QByteArray file = readBytes(kNames);
    open();
    EXPECT_EQ(add("EXTRA"), 0);
    EXPECT_EQ(notices_seen_, QStringList({kNoticeRosterFull}));
    EXPECT_EQ(shownNames(), numberedNames(101));
    open().button(QStringLiteral("cmdOK")).click();
    EXPECT_EQ(memory(), numberedNames(101));
    EXPECT_EQ(readBytes(kNames), file);
}

// CANCEL stores nothing of the visit, in memory or on disk; the next visit starts from
// the roster as it was.
TEST_F(EditNamesTest, CancelStoresNothing) {
    roster({"ANN", "BOB"});
    const QByteArray file = readBytes(kNames);
    const auto board = G.PlayerRemote;
    open();
    rename(0, "ZOE");
    add("CAT");
    tick(1);
    open().button(QStringLiteral("cmdCancel")).click();
    EXPECT_EQ(kit::Forms::find<frmEditNames>(), nullptr);
    EXPECT_EQ(memory(), QStringList({"ANN", "BOB"}));
    EXPECT_EQ(readBytes(kNames), file);
    EXPECT_TRUE(G.PlayerRemote.d == board.d);
    kit::Wait::pumpPending();
    EXPECT_EQ(shownNames(), QStringList({"ANN", "BOB"}));
}

TEST_F(EditNamesTest, EmptyRosterShowsOneEmptyRowThatEditFills) {
    roster({});
    open();
    EXPECT_EQ(shownNames(), QStringList({""}));
    rename(0, "ANN");
    open().button(QStringLiteral("cmdOK")).click();
    EXPECT_EQ(readBytes(kNames), QByteArray("ANN\r\n"));
    EXPECT_EQ(memory(), QStringList({"ANN"}));

    // An empty roster left empty writes an empty file.
    roster({});
    open().button(QStringLiteral("cmdOK")).click();
    EXPECT_EQ(readBytes(kNames), QByteArray());
}

TEST_F(EditNamesTest, OkWithNothingChangedRewritesTheSameFile) {
    const QByteArray installed = readBytes(kNames);
    LoadPlayerList();
    writeBytes(kNames, "");
    open().button(QStringLiteral("cmdOK")).click();
    EXPECT_EQ(readBytes(kNames), installed);
}

// Escape asks for a new player, as it always has; it never throws the visit away.
TEST_F(EditNamesTest, EscapeAsksForANewPlayer) {
    roster({"ANN"});
    open();
    rename(0, "BEA");
    fakegame::FormAnswerer box(QStringLiteral("frmAddPlayer"),
                               [](kit::Form& f) { f.button(QStringLiteral("cmdCancel")).click(); });
    open().setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(open().window()));
    testenv::TestBoard::tap(27);
    EXPECT_TRUE(testenv::waitFor([&] { return box.answered() > 0; }));
    kit::Wait::pumpPending();
    EXPECT_EQ(box.answered(), 1);
    ASSERT_NE(kit::Forms::find<frmEditNames>(), nullptr);
    EXPECT_EQ(shownNames(), QStringList({"BEA"}));
}

}  // namespace
