// Board models, key files, the per-player board table and the key map of a dart.
#include <gtest/gtest.h>

#include <QFile>
#include <set>

#include "core/DartDecode.h"
#include "core/KeyMaps.h"
#include "DartTestSupport.h"
#include "platform/VirtualKeys.h"

using namespace dartstest;

namespace {

// Tests run LoadKeyFiles on the installed files or on ones they write, then look at the maps in G
// or send a key through the decoder.
class KeyFiles : public testenv::CoreTest {
protected:
    // The dialog handler captures a test's local variables by reference, so it is removed before
    // another test could call it.
    void TearDown() override {
        setBoardModelDialog({});
        CoreTest::TearDown();
    }
    void writeKeyFile(const char* model, const QByteArray& text) {
        writeBytes(QStringLiteral("keyfiles/%1.txt").arg(model), text);
    }
    // Clears the previous dart and the unknown flag first, so the answer belongs to this key
    // alone. An unknown key gives "?", which cannot be mistaken for a segment code.
    static QString decode(int key) {
        G.DartInput.clear();
        G.UnknownKeyFlag = false;
        DecodeDartKey(key);
        return G.UnknownKeyFlag ? QStringLiteral("?") : G.DartInput.SegmentCode;
    }
};

TEST_F(KeyFiles, EveryInstalledModelGivesEachSegmentAKeyAKeyboardCanType) {
    LoadKeyFiles();
    // The order must match BoardModelNames(), because index m picks both the map and the name
    // shown when a check fails.
    const Arr<int16, 100>* maps[] = {&G.KeyMapQMX4702, &G.KeyMapRZT6C194, &G.KeyMapQMX4702A,
                                     &G.KeyMapQMX4702B};
    for (int m = 0; m < 4; ++m) {
        SCOPED_TRACE(BoardModelNames()[m].toStdString());
        const auto& map = *maps[m];
        // Index 0 is not read from the file. It holds 2000, the code of a simulated miss, which
        // the decoder turns into M00.
        EXPECT_EQ(map[0], 2000);
        // The decoder takes the first index that matches, so a key used twice would make the later
        // segment impossible to enter. The insert reports false for such a repeat.
        std::set<int> seen;
        for (int i = 1; i <= 67; ++i) {
            const int key = map[i];
            SCOPED_TRACE(i);
            EXPECT_TRUE(seen.insert(key).second) << "key " << key << " used twice";
            // Num Lock and Caps Lock never reach the decoder; Right arrow stays "TOGGLE";
            // F7 is treble twenty on every model.
            EXPECT_NE(key, 144);
            EXPECT_NE(key, 20);
            EXPECT_NE(key, 39);
            if (key == 118) {
                EXPECT_EQ(i, 60);
            }
            // The code is turned into a Qt key press and back. If the two conversions disagreed,
            // pressing the key would reach the decoder as another code and score a different
            // segment.
            const kit::QtKeyPress press = kit::fromVirtualKey(key);
            ASSERT_NE(press.key, Qt::Key_unknown) << "key " << key;
            EXPECT_EQ(kit::toVirtualKey(press.key, press.modifiers), key);
        }
        // Indexes 1 to 62 are segments and 63 to 67 buttons. The rest of the map stays 0.
        for (int i = 68; i <= 100; ++i) EXPECT_EQ(map[i], 0);
    }
}

// Keys 150, 151, ... for the first `count` segment indexes, one a line.
QByteArray keyLines(int count, int first = 150) {
    // Because the first key is 150 and the first index 1, index i holds 149 + i: keyLines(62) ends
    // with 211 at index 62.
    QByteArray text;
    for (int k = 0; k < count; ++k) text += QByteArray::number(first + k) + "\r\n";
    return text;
}

TEST_F(KeyFiles, ValuesAreReadInOrderUpToAnExactEnd) {
    struct Case {
        const char* what;
        QByteArray text;
        std::vector<int> expected;  // from index 60 on; the rest of the 62 are 150 + i - 1
    };
    const Case cases[] = {
        {"END after the segments: no buttons", keyLines(62) + "END\r\n65\r\n", {209, 210, 211, 0}},
        {"commas separate values", keyLines(60) + "65,66, 67\n68\n", {209, 65, 66, 67, 68}},
        {"leading numbers, rounded", keyLines(59) + " 70.6\n12x\n 99 \n", {71, 12, 99, 0}},
        {"a file without END ends at its end", keyLines(63), {209, 210, 211, 212, 0}},
        {"the highest key code", keyLines(61) + "254\r\n", {209, 210, 254, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without a fresh state, buttons read by one case would still be in the map when a later,
        // shorter file expects 0 there.
        resetGameState();
        writeKeyFile("QMX4702B", c.text);
        LoadKeyFiles();
        for (int i = 1; i < 60; ++i) EXPECT_EQ(G.KeyMapQMX4702B[i], 149 + i) << "index " << i;
        for (std::size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(G.KeyMapQMX4702B[int(i) + 60], c.expected[i]) << "index " << i + 60;
        EXPECT_EQ(G.KeyMapQMX4702B[0], 2000);
        EXPECT_EQ(G.KeyMapQMX4702[1], '1');  // the other files are read as installed
    }
}

TEST_F(KeyFiles, ADamagedKeyFileStopsStartUpAsAMissingOneDoesNamingIt) {
    struct Case {
        const char* what;
        QByteArray text;
        const char* detail;  // what the message says is wrong
    };
    // The line where the damage sits decides the name in the message. Singles take indexes 1 to
    // 20, doubles 21 to 40 and trebles 41 to 60, with D25 at 62. So a bad line after 20 good ones
    // is D01, and one after 30 is D11. The garbage case gives its length of 16 because its zero
    // bytes would otherwise cut the text short.
    const Case cases[] = {
        {"missing", {}, ""},
        {"empty", "", "keys to 0 of the 62 segments: S01 has none"},
        {"garbage", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "The key of S01 reads"},
        {"short, ending at END", keyLines(61) + "END\r\n",
         "keys to 61 of the 62 segments: D25 has none"},
        {"short, ending at its end", keyLines(40), "keys to 40 of the 62 segments: T01 has none"},
        {"a blank line", keyLines(10) + "\r\n" + keyLines(60), "S11 reads \"\""},
        {"a lower-case end", keyLines(20) + "end\r\n", "D01 reads \"end\""},
        {"a zero", keyLines(30) + "0\r\n", "D11 reads \"0\""},
        {"a negative code", keyLines(5) + "-3\r\n", "S06 reads \"-3\""},
        {"the simulated miss", keyLines(61) + "2000\r\n", "D25 reads \"2000\""},
        {"one past the highest key code", keyLines(61) + "255\r\n", "D25 reads \"255\""},
        {"a word among the buttons", keyLines(63) + "SKIP\r\nEND\r\n", "LEFT reads \"SKIP\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetGameState();
        if (QByteArray(c.what) == "missing")
            QFile::remove(file("keyfiles/RZT6C194.txt"));
        else
            writeKeyFile("RZT6C194", c.text);
        // Loading must end in the exception. Reaching the line after the call is itself a failure,
        // and the path and message are checked only once the error is caught.
        try {
            LoadKeyFiles();
            ADD_FAILURE() << "no error";
        } catch (const testenv::FatalFileError& e) {
            EXPECT_TRUE(e.path.endsWith("keyfiles/RZT6C194.txt")) << e.path.toStdString();
            const QString message = QString::fromUtf8(e.what());
            // One message for every kind of damage, then what is wrong.
            EXPECT_TRUE(
                message.contains("The key file of the board model RZT6C194 is missing, "
                                 "damaged or cannot be read."))
                << e.what();
            EXPECT_TRUE(message.contains(QString::fromLatin1(c.detail))) << e.what();
        }
        EXPECT_EQ(G.KeyMapRZT6C194[1], 0);  // nothing of a damaged file is taken
    }
}

TEST_F(KeyFiles, OnlyTheFirstHundredValuesAreRead) {
    // The map has indexes 0 to 100 and index 0 is taken by the simulated miss, so 100 values fit.
    // The 101st has no slot and must not be written past the end.
    QByteArray text;
    for (int k = 1; k <= 101; ++k) text += QByteArray::number(k) + "\n";
    writeKeyFile("QMX4702", text);
    LoadKeyFiles();
    EXPECT_EQ(G.KeyMapQMX4702[100], 100);
}

TEST_F(KeyFiles, TheDecoderTakesTheFirstMatchingIndex) {
    // 'A' for S03 and again for D10; F7 for S05; Right arrow for the RIGHT button.
    QByteArray text;
    // Index 60 gets 150 + 60 = 210, which is why that key decodes as T20 below. 'A' stands at
    // index 3 and again at 30, so S03 must win over D10.
    for (int i = 1; i <= 67; ++i) {
        int key = 150 + i;  // codes no other line uses
        if (i == 3 || i == 30) key = 'A';
        if (i == 5) key = 118;
        if (i == 65) key = 39;
        text += QByteArray::number(key) + "\n";
    }
    writeKeyFile("QMX4702", text + "END\n");
    G.BoardModel = QStringLiteral("QMX4702");
    LoadKeyFiles();
    EXPECT_EQ(decode('A'), "S03");
    EXPECT_EQ(decode(118), "S05");
    EXPECT_EQ(decode(39), "RIGHT");
    EXPECT_EQ(decode(150 + 60), "T20");
    EXPECT_EQ(decode(2000), "M00");
}

TEST_F(KeyFiles, TheBoardModelFileNamesOneOfTheFourModels) {
    for (const QString& model : BoardModelNames()) {
        writeBytes("game/model.txt", model.toLatin1() + "\r\n");
        LoadBoardModel();
        EXPECT_EQ(G.BoardModel, model);
    }
}

TEST_F(KeyFiles, AnInvalidModelWithoutTheDialogStopsStartUpNamingTheFile) {
    // Names are matched exactly: lower case, an empty file and a space inside the name all count
    // as invalid.
    for (const QByteArray& text :
         {QByteArray("qmx4702\r\n"), QByteArray(""), QByteArray("QMX 4702\r\n")}) {
        SCOPED_TRACE(text.toStdString());
        writeBytes("game/model.txt", text);
        // The inner catch checks which file the error names and then throws it again. Without
        // that, EXPECT_THROW would see no exception and fail.
        EXPECT_THROW(
            {
                try {
                    LoadBoardModel();
                } catch (const testenv::FatalFileError& e) {
                    EXPECT_TRUE(e.path.endsWith("game/model.txt"));
                    throw;
                }
            },
            testenv::FatalFileError);
    }
    QFile::remove(file("game/model.txt"));
    EXPECT_THROW(LoadBoardModel(), testenv::FatalFileError);
}

TEST_F(KeyFiles, AnInvalidModelAsksTheDialogUntilAValidOneIsStored) {
    writeBytes("game/model.txt", "QMX9999\r\n");
    int shown = 0;
    // The handler answers through the file and ModelDialogDone, which must be false again at each
    // showing. After the first one the file still holds QMX9999, so the loader asks again. After
    // the second it reads RZT6C194 and stops.
    setBoardModelDialog([&] {
        ++shown;
        EXPECT_FALSE(G.ModelDialogDone);
        // The first time the operator cancels; the second time he picks a model.
        if (shown == 2) writeBytes("game/model.txt", "RZT6C194\r\n");
        G.ModelDialogDone = true;
    });
    LoadBoardModel();
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(G.BoardModel, "RZT6C194");
}

TEST_F(KeyFiles, ThePlayerBoardTableHoldsTheRosterButComputersAndGHOST) {
    G.BoardModel = QStringLiteral("QMX4702A");
    // The order and letter case matter. COMP3, GHOST and comp9 get no row, while the lower-case
    // ghost does, and the empty entry ends the list before Zed is reached.
    const char* roster[] = {"COMP3", "Bob",   "GHOST", "ghost", "DEER2",
                            "BLIND", "comp9", "Ann",   "",      "Zed"};
    for (int i = 0; i < 10; ++i) G.PlayerList[i] = QString::fromLatin1(roster[i]);
    BuildPlayerRemoteTable();
    // Rows are filled without gaps: Bob moves from roster entry 1 to row 0, and Ann from entry 7
    // to row 4.
    const char* rows[] = {"Bob", "ghost", "DEER2", "BLIND", "Ann"};
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(G.PlayerRemote(r, 0), rows[r]);
        EXPECT_EQ(G.PlayerRemote(r, 1), "QMX4702A");
    }
    EXPECT_EQ(G.PlayerRemote(5, 0), "");
}

TEST_F(KeyFiles, AFullRosterFillsEveryRow) {
    G.BoardModel = QStringLiteral("QMX4702");
    // Entries 0 to 100 make 101 names, leaving no empty entry to stop at, so the table needs as
    // many rows as the roster has entries.
    for (int i = 0; i <= 100; ++i) G.PlayerList[i] = QStringLiteral("P%1").arg(i);
    BuildPlayerRemoteTable();
    EXPECT_EQ(G.PlayerRemote(100, 0), "P100");
}

TEST_F(KeyFiles, EachPlayerThrowsWithTheKeyMapOfHisBoard) {
    LoadKeyFiles();
    G.BoardModel = QStringLiteral("QMX4702");
    // Column 0 is the player's name and column 1 his board model. The third row holds a model in
    // the wrong letter case, which matches none of the four.
    G.PlayerRemote(0, 0) = QStringLiteral("Bob");
    G.PlayerRemote(0, 1) = QStringLiteral("RZT6C194");
    G.PlayerRemote(1, 0) = QStringLiteral("Ann");
    G.PlayerRemote(1, 1) = QStringLiteral("QMX4702");
    G.PlayerRemote(2, 0) = QStringLiteral("Odd");
    G.PlayerRemote(2, 1) = QStringLiteral("qmx4702");
    G.CurrentPlayer = 1;

    G.PlayerName[1] = QStringLiteral("Bob");
    SelectPlayerKeyMap();
    EXPECT_EQ(G.CurrentKeyMap, G.KeyMapRZT6C194);

    G.PlayerName[1] = QStringLiteral("Carl");  // no row: the default model
    SelectPlayerKeyMap();
    EXPECT_EQ(G.CurrentKeyMap, G.KeyMapQMX4702);

    // Bob's map is selected again because Carl left the default one in place. Otherwise, keeping
    // the map and falling back to the default would look the same for Odd.
    G.PlayerName[1] = QStringLiteral("Bob");
    SelectPlayerKeyMap();
    G.PlayerName[1] = QStringLiteral("Odd");  // a row with no valid model keeps the map
    SelectPlayerKeyMap();
    EXPECT_EQ(G.CurrentKeyMap, G.KeyMapRZT6C194);

    // A new default model moves the players without a row, not those with one.
    G.BoardModel = QStringLiteral("QMX4702A");
    G.PlayerName[1] = QStringLiteral("Ann");
    SelectPlayerKeyMap();
    EXPECT_EQ(G.CurrentKeyMap, G.KeyMapQMX4702);
    G.PlayerName[1] = QStringLiteral("Carl");
    SelectPlayerKeyMap();
    EXPECT_EQ(G.CurrentKeyMap, G.KeyMapQMX4702A);
}

TEST_F(KeyFiles, ADartIsDecodedWithTheThrowersBoard) {
    setUpBoard();
    G.PlayerRemote(0, 0) = QStringLiteral("Bob");
    G.PlayerRemote(0, 1) = QStringLiteral("RZT6C194");
    G.PlayerName[1] = QStringLiteral("Bob");
    // No call to SelectPlayerKeyMap is made here: decoding a key must itself pick the map of the
    // current player. The same key therefore gives S01 for Bob and D01 for Alice.
    EXPECT_EQ(decode('A'), "S01");  // RZT6C194: singles on A..T
    G.PlayerName[1] = QStringLiteral("Alice");
    EXPECT_EQ(decode('A'), "D01");  // QMX4702: doubles from A
}

}  // namespace
