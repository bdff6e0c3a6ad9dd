// Decoding a key into the current player's dart or command.
#include <gtest/gtest.h>

#include "core/DartDecode.h"
#include "core/GameState.h"
#include "DartTestSupport.h"

using namespace dartstest;

namespace {

// Keys of the installed default model.
constexpr int kS01 = '1', kS20 = 'P', kD03 = 'D', kD20 = 191, kT19 = 123;
constexpr int kOuterBull = 219, kInnerBull = 221;
// Three of the directions are the arrow keys' own codes, but RIGHT is 113: the Right arrow itself,
// 39, is in no key map and decodes as "TOGGLE".
constexpr int kSkip = 112, kLeft = 37, kRight = 113, kUp = 38, kDown = 40;
constexpr int kHome = 36;  // in no key map

// Each test starts from a fresh board set up after the base fixture. Tests that loop over cases
// call resetGameState and setUpBoard again for each case, because the counters would otherwise
// carry over.
class DartDecode : public testenv::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        setUpBoard();
    }
    // Both helpers read player 1's row for the game in G.GameIndex at the time of the call, so a
    // test that changes the game index reads the counters of the game it decoded in.
    double darts() const { return G.GameStats(1, G.GameIndex, 2); }
    double bullStat() const { return G.GameStats(1, G.GameIndex, 6); }
};

struct DecodeCase {
    const char* what;
    int key;
    bool doubleBull;
    const char* code;
    // Points are not always number times multiplier: with double bull off, the outer bull is 25
    // with multiplier 1 yet scores 50, and the inner bull keeps multiplier 2 for the same 50.
    int points, multiplier, number;
    // "bulls" is 1 for either bull, "doubleBulls" for the inner one only. "bullColumn" weighs
    // them: the inner bull adds 2 with double bull on but 1 with it off.
    int bulls, doubleBulls, bullColumn;
    QStringList sounds;
    int t20Key = 0;  // not 0: the key file gives treble 20 this key instead of F7
};

TEST_F(DartDecode, SegmentsGiveTheirScoreCountsAndSounds) {
    const QStringList none;
    // A hit sounds once per multiple, so a double gives two and a treble three; a bull's cheer
    // comes after them.
    const QStringList two = {"hit.wav", "hit.wav"};
    const QStringList three = {"hit.wav", "hit.wav", "hit.wav"};
    const DecodeCase cases[] = {
        {"single one ('01 jeers it)", kS01, true, "S01", 1, 1, 1, 0, 0, 0, {"hardfart.wav"}},
        {"single twenty", kS20, true, "S20", 20, 1, 20, 0, 0, 0, none},
        {"double twenty", kD20, true, "D20", 40, 2, 20, 0, 0, 0, two},
        {"F7 is treble twenty", 118, true, "T20", 60, 3, 20, 0, 0, 0, three},
        {"F7 is treble twenty whatever key the file gives it", 118, true, "T20", 60, 3, 20, 0, 0, 0,
         three, 124},
        {"treble nineteen", kT19, true, "T19", 57, 3, 19, 0, 0, 0, three},
        {"outer bull, double bull on", kOuterBull, true, "S25", 25, 1, 25, 1, 0, 1, {"woohoo.wav"}},
        {"inner bull, double bull on",
         kInnerBull,
         true,
         "D25",
         50,
         2,
         25,
         1,
         1,
         2,
         {"hit.wav", "hit.wav", "woohoo.wav"}},
        {"outer bull, double bull off",
         kOuterBull,
         false,
         "S25",
         50,
         1,
         25,
         1,
         0,
         1,
         {"woohoo.wav"}},
        {"inner bull, double bull off",
         kInnerBull,
         false,
         "D25",
         50,
         2,
         25,
         1,
         1,
         1,
         {"hit.wav", "hit.wav", "woohoo.wav"}},
        {"simulated miss off the board", 2000, true, "M00", 0, 0, 0, 0, 0, 0, none},
    };
    const QByteArray keyFile = readBytes(QStringLiteral("keyfiles/QMX4702.txt"));
    QList<QByteArray> lines = keyFile.split('\n');
    ASSERT_EQ(lines[59].trimmed(), "118") << "line 60 holds treble 20";
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.what);
        resetGameState();
        // The 118 has to be put back explicitly, because "lines" is shared by the whole loop and
        // would still hold the 124 of an earlier case.
        lines[59] = c.t20Key ? QByteArray::number(c.t20Key) : QByteArray("118");
        writeBytes(QStringLiteral("keyfiles/QMX4702.txt"), lines.join('\n'));
        // Comes after the file is written, so that the board is set up with this case's key for
        // treble 20.
        setUpBoard();
        ASSERT_EQ(G.BoardModel, QStringLiteral("QMX4702"));
        sounds().clear();
        G.DoubleBull = c.doubleBull;
        // Round 7, dart 2 and player 1 differ from one another, so a history entry stored with its
        // indexes swapped would not be found below.
        G.RoundNumber = 7;
        G.DartNumber = 2;
        DecodeDartKey(c.key);
        EXPECT_FALSE(G.UnknownKeyFlag);
        EXPECT_EQ(G.DartInput.SegmentCode, c.code);
        EXPECT_EQ(G.DartInput.Points, c.points);
        EXPECT_EQ(G.DartInput.Multiplier, c.multiplier);
        EXPECT_EQ(G.DartInput.Number, c.number);
        // The miss counts as a dart thrown too, although it scores nothing.
        EXPECT_EQ(darts(), 1);
        EXPECT_EQ(bullStat(), c.bulls);  // '01 counts bulls in its statistics
        EXPECT_EQ(G.BullsThisTurn, c.bulls);
        EXPECT_EQ(G.DoubleBullsThisTurn, c.doubleBulls);
        // The 7 is a column here, not the round set above; BullsAddUpOverATurn reads the same
        // column in round 1.
        EXPECT_EQ(G.GameOverStats(1, 7), c.bullColumn);
        EXPECT_EQ(G.DartTextHist(7, 1, 2), c.code);
        EXPECT_EQ(G.BullsHist(7, 1, 2), c.bulls);
        EXPECT_EQ(G.DoubleBullsHist(7, 1, 2), c.doubleBulls);
        EXPECT_EQ(sounds().files(), c.sounds);
    }
}

TEST_F(DartDecode, CommandsAbortAndUnknownKeysWriteOnlyWhatTheySay) {
    struct Case {
        const char* what;
        int key;
        const char* code;  // nullptr: SegmentCode untouched
        bool unknown;
    };
    const Case cases[] = {
        {"SKIP", kSkip, "SKIP", false},
        {"LEFT", kLeft, "LEFT", false},
        {"RIGHT", kRight, "RIGHT", false},
        {"UP", kUp, "UP", false},
        {"DOWN", kDown, "DOWN", false},
        {"Right arrow, in no map", 39, "TOGGLE", false},
        {"abort", 1000, nullptr, false},
        {"a key in no map", kHome, nullptr, true},
        // 0 is no key: never the miss, whose key-map entry is empty.
        {"no key", 0, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetGameState();
        setUpBoard();
        sounds().clear();
        // A marker no decode produces: finding it afterwards proves that the abort code and
        // unknown keys leave the segment code alone.
        G.DartInput.SegmentCode = QStringLiteral("before");
        DecodeDartKey(c.key);
        EXPECT_EQ(G.DartInput.SegmentCode, c.code ? QString::fromLatin1(c.code) : "before");
        EXPECT_EQ(G.UnknownKeyFlag, c.unknown);
        EXPECT_EQ(G.DartInput.Points + G.DartInput.Multiplier + G.DartInput.Number, 0);
        EXPECT_EQ(darts(), 0);
        EXPECT_EQ(G.BullsThisTurn, 0);
        // Round 1, player 1, dart 1 is the entry a real dart would have filled here.
        EXPECT_EQ(G.DartTextHist(1, 1, 1), "");
        EXPECT_TRUE(sounds().played.empty());
    }
}

// A decode copies the board model's keys into CurrentKeyMap, but the abort code returns before
// that. The second decode shows that the map does get filled for an ordinary key, so the zero
// after the abort means something.
TEST_F(DartDecode, AbortLeavesTheKeyMapUnselected) {
    G.CurrentKeyMap.fill(0);
    DecodeDartKey(1000);
    EXPECT_EQ(G.CurrentKeyMap[1], 0);
    DecodeDartKey(kS01);
    EXPECT_EQ(G.CurrentKeyMap[1], kS01);
}

TEST_F(DartDecode, DecodeOnlyNamesTheSegmentAndTouchesNothingElse) {
    G.DecodeOnly = true;
    DecodeDartKey(kInnerBull);
    EXPECT_EQ(G.DartInput.SegmentCode, "D25");
    EXPECT_EQ(G.DartInput.Points, 0);
    EXPECT_EQ(darts(), 0);
    EXPECT_EQ(G.BullsThisTurn, 0);
    EXPECT_EQ(G.GameOverStats(1, 7), 0);
    EXPECT_EQ(G.DartTextHist(1, 1, 1), "");
    EXPECT_TRUE(sounds().played.empty());

    // With DecodeOnly set, an unknown key raises no flag and the code of the previous decode
    // stays, so "D25" here is left over from the inner bull above.
    DecodeDartKey(kHome);
    EXPECT_FALSE(G.UnknownKeyFlag);
    EXPECT_EQ(G.DartInput.SegmentCode, "D25");

    DecodeDartKey(kSkip);
    EXPECT_EQ(G.DartInput.SegmentCode, "SKIP");
}

// The bull statistic grows in '01 and Football but not in Cricket, Hunter or Practice. In Practice
// the sounds depend on the variant: "Bulleye" sounds for the bull and not for double 20,
// "1DartOut" the other way round for the outer bull.
TEST_F(DartDecode, HitSoundsAndBullStatisticsFollowTheGame) {
    struct Case {
        const char* gameId;
        const char* variant;
        int gameIndex;
        const char* player;
        int key;
        QStringList sounds;
        int bullStat;
    };
    const QStringList none;
    const Case cases[] = {
        {"Cricket", "Regular", 1, "Alice", kOuterBull, {"woohoo.wav"}, 0},
        {"Cricket", "Regular", 1, "Alice", kS01, none, 0},  // "One" is '01's only
        {"Football", "Football", 3, "Alice", kOuterBull, {"woohoo.wav"}, 1},
        {"Hunter", "01", 2, "Alice", kD03, {"hit.wav", "hit.wav"}, 0},
        {"Hunter", "01", 2, "Alice", kInnerBull, {"hit.wav", "hit.wav"}, 0},
        {"Practice", "Bulleye", 6, "Alice", kOuterBull, {"hit.wav"}, 0},
        {"Practice", "Bulleye", 6, "Alice", kD20, none, 0},
        {"Practice", "1DartOut", 6, "Alice", kD20, {"hit.wav", "hit.wav"}, 0},
        {"Practice", "1DartOut", 6, "Alice", kOuterBull, none, 0},
        {"Practice", "Singles", 6, "Alice", 118, none, 0},
        {"01", "01", 0, "COMP5", kInnerBull, {"hit.wav", "hit.wav"}, 1},  // no cheer for a computer
        {"01", "01", 0, "DEER3", kOuterBull, {"woohoo.wav"}, 1},
        {"01", "01", 0, "GHOST", kOuterBull, {"woohoo.wav"}, 1},
        {"01", "01", 0, "COMP5", kS01, {"hardfart.wav"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.gameId) + "/" + c.variant + "/" + c.player);
        resetGameState();
        setUpBoard();
        sounds().clear();
        G.GameId = QString::fromLatin1(c.gameId);
        G.GameVariant = QString::fromLatin1(c.variant);
        G.GameIndex = std::int16_t(c.gameIndex);
        G.PlayerName[1] = QString::fromLatin1(c.player);
        DecodeDartKey(c.key);
        EXPECT_EQ(sounds().files(), c.sounds);
        EXPECT_EQ(bullStat(), c.bullStat);
        // The dart is counted in every game, even where it makes no sound.
        EXPECT_EQ(darts(), 1);
    }
}

TEST_F(DartDecode, BullsAddUpOverATurn) {
    const int keys[] = {kInnerBull, kOuterBull, kInnerBull};
    for (int d = 1; d <= 3; ++d) {
        G.DartNumber = std::int16_t(d);
        DecodeDartKey(keys[d - 1]);
    }
    EXPECT_EQ(G.BullsThisTurn, 3);
    EXPECT_EQ(G.DoubleBullsThisTurn, 2);
    // 2 + 1 + 2: each inner bull adds two to this column while double bull is on.
    EXPECT_EQ(G.GameOverStats(1, 7), 5);
    EXPECT_EQ(bullStat(), 3);
    // The history holds the turn's running total after each dart, not that dart's own bulls: after
    // inner and outer it is 2 bulls, 1 of them double, and after the third dart 3 bulls.
    EXPECT_EQ(G.BullsHist(1, 1, 2), 2);
    EXPECT_EQ(G.DoubleBullsHist(1, 1, 2), 1);
    EXPECT_EQ(G.BullsHist(1, 1, 3), 3);
}

// Round 100 is the last with a history entry. In round 101 the score, dart count and bull count
// still go on, and only the entry is left out.
TEST_F(DartDecode, ADartPastTheLastHistoryRoundIsScoredWithoutAnEntry) {
    G.RoundNumber = 100;
    DecodeDartKey(kD20);
    EXPECT_EQ(G.DartTextHist(100, 1, 1), "D20");

    G.RoundNumber = 101;
    G.DartNumber = 2;
    DecodeDartKey(kInnerBull);
    EXPECT_EQ(G.DartInput.SegmentCode, "D25");
    EXPECT_EQ(G.DartInput.Points, 50);
    EXPECT_EQ(darts(), 2);
    EXPECT_EQ(G.BullsThisTurn, 1);
    // Dart 2 of round 100 is still empty, so the dart of round 101 was not stored in the last
    // round instead.
    EXPECT_EQ(G.DartTextHist(100, 1, 2), "");
}

}  // namespace
