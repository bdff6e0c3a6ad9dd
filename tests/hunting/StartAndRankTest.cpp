/*
 * Checks what a Hunting game starts from and how its players are ordered when it is over. The
 * start tests cover the staggered positions, the reading of typed options and the slots these take
 * in the defaults. The ranking tests fill names, kills and positions in the shared state G, call
 * RankHuntersForNextGame and compare the three name lists it leaves there. Kills and positions are
 * set after newHunt, which sets up the players they belong to.
 */
#include <gtest/gtest.h>

#include "HuntDriver.h"
#include "core/SettingsFiles.h"
#include "games/hunting/RankHunting.h"
#include "support/CoreTest.h"

using namespace hunt_test;

namespace {

class HuntStart : public testenv::CoreTest {};

// Player lists count from 1, so n is also the last index read. Joining the names lets one
// comparison check the whole order.
QString names(const Arr<QString, 8>& list, int n) {
    QStringList out;
    for (int i = 1; i <= n; ++i) out << list[i];
    return out.join(u',');
}

TEST_F(HuntStart, StaggeredStepsShareTheFieldRoundingHalvesToEven) {
    const int fields[4] = {200, 300, 400, 500};
    // players 2..8 by field size 200, 300, 400, 500
    const int steps[7][4] = {{100, 150, 200, 250}, {67, 100, 133, 167}, {50, 75, 100, 125},
                             {40, 60, 80, 100},    {33, 50, 67, 83},    {29, 43, 57, 71},
                             {25, 38, 50, 62}};
    // Only eight players give exact halves: 300 / 8 = 37.5 goes up to 38 and 500 / 8 = 62.5 goes
    // down to 62, the even neighbour each time. Plain rounding up would give 63.
    for (int players = 2; players <= 8; ++players)
        for (int f = 0; f < 4; ++f)
            EXPECT_EQ(StaggeredStep(fields[f], players), steps[players - 2][f])
                << players << " players on " << fields[f];
}

TEST_F(HuntStart, PlayersStartSpreadOrAllOnZero) {
    newHunt({"", "", "", ""}, 200, 3, true);
    for (int p = 1; p <= 4; ++p) {
        EXPECT_EQ(pos(p), 50 * (p - 1));
        // Round 0 of the history holds the start position, which an undo of a player's first dart
        // goes back to.
        EXPECT_EQ(G.ScoreHist(0, p, 1), 50 * (p - 1));
    }
    newHunt({"", "", "", "", "", "", "", ""}, 500, 3, true);
    // The step is rounded before it is multiplied: 7 * 62 = 434, not 7 * 62.5 = 437.5.
    EXPECT_EQ(pos(8), 434);
    newHunt({"", "", "", ""}, 200, 3, false);
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(pos(p), 0);
    EXPECT_TRUE(G.Gotcha);
    // Round 100, player 8, dart 3 is the far corner of the history, so this shows that the set-up
    // reaches its end.
    EXPECT_EQ(G.DartTextHist(100, 8, 3), QStringLiteral("0"));
}

TEST_F(HuntStart, TypedFieldAndKillsAreKeptToWhatTheGameIsBuiltFor) {
    struct Field {
        const char* text;
        int field;
        bool replaced;
    };
    // Text that is no number and numbers out of range both give 200 and report a replacement.
    // Rounding 299.6 to 300 does not count as one.
    for (const Field c :
         {Field{"250", 250, false}, Field{"500", 500, false}, Field{"150", 200, true},
          Field{"600", 200, true}, Field{"big", 200, true}, Field{"299.6", 300, false}}) {
        bool replaced = false;
        EXPECT_EQ(FieldLengthOfText(QString::fromLatin1(c.text), &replaced), c.field) << c.text;
        EXPECT_EQ(replaced, c.replaced) << c.text;
    }
    struct Kills {
        const char* text;
        bool mathHelp;
        int kills;
    };
    // Empty or unreadable text gives the usual 3, whereas a number out of range goes to the nearer
    // limit, so "0" gives 2 and not 3. Math help lowers the upper limit from 5 to 4.
    for (const Kills c :
         {Kills{"3", false, 3}, Kills{"5", false, 5}, Kills{"5", true, 4}, Kills{"0", false, 2},
          Kills{"1", false, 2}, Kills{"9", false, 5}, Kills{"", false, 3}, Kills{"x", true, 3}}) {
        EXPECT_EQ(KillsOfText(QString::fromLatin1(c.text), c.mathHelp), c.kills)
            << c.text << " math help " << c.mathHelp;
    }
}

TEST_F(HuntStart, OptionsGoIntoTheirDefaultsSlots) {
    LoadGameDefaults(kHuntingGame);
    // Slot 7 is not one of the Hunting options; storing them must leave it as it was.
    G.GameDefaults[7] = QStringLiteral("kept");
    StoreHuntDefaults({300, 6, true, 4, true, false});
    SaveGameDefaults(kHuntingGame);
    // Clears the values in memory, so that what is checked afterwards can only come from the saved
    // defaults.
    G.GameDefaults.fill(Value());
    LoadGameDefaults(kHuntingGame);
    EXPECT_EQ(G.GameDefaults[0].toNumber(), 300);
    EXPECT_EQ(G.GameDefaults[1].toNumber(), 6);
    EXPECT_EQ(G.GameDefaults[2].toNumber(), 1);
    EXPECT_EQ(G.GameDefaults[3].toNumber(), 4);
    EXPECT_EQ(G.GameDefaults[4].toNumber(), 1);
    EXPECT_EQ(G.GameDefaults[5].toNumber(), 0);
    EXPECT_EQ(G.GameDefaults[7].toText(), QStringLiteral("kept"));
}

// -- ranking ----------------------------------------------------------------------------------

class HuntRanking : public testenv::CoreTest {};

// In the first case Win has 3 kills, Four has 2 and Three has 1, so the ranking is Win, Four,
// Three despite Three's better position. The next game reverses the hunters, the weakest first.
// The deer stay behind the hunters in all three lists and keep their own order, and PlayerName
// keeps the hunters in slot order.
TEST_F(HuntRanking, HuntersByKillsAndPositionThenTheDeer) {
    struct Case {
        const char* name;
        std::initializer_list<const char*> players;
        std::initializer_list<int> kills;
        std::initializer_list<int> positions;
        const char* playerNames;  // PlayerName afterwards
        const char* ranked;
        const char* next;
    };
    // clang-format off
    const Case cases[] = {
        {"the winner, a deer and two hunters",
         {"Win", "DEER1", "Three", "Four"}, {3, 0, 1, 2}, {200, 60, 120, 30},
         "Win,Three,Four,DEER1", "Win,Four,Three,DEER1", "Three,Four,Win,DEER1"},
        {"equal keys keep their slot order",
         {"A", "B", "C"}, {3, 1, 1}, {200, 40, 40},
         "A,B,C", "A,B,C", "C,B,A"},
        {"deer in slots 1 and 3 of five",
         {"deer2", "H1", "DEER3", "H2", "H3"}, {0, 0, 0, 0, 3}, {10, 20, 30, 40, 200},
         "H1,H2,H3,deer2,DEER3", "H3,H2,H1,deer2,DEER3", "H1,H2,H3,deer2,DEER3"},
        {"kills outrank position: one kill far along below two near the start",
         {"Far", "Near"}, {1, 2}, {199, 1},
         "Far,Near", "Near,Far", "Far,Near"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newHunt(c.players);
        int p = 0;
        for (int k : c.kills) G.Kills[++p] = int16(k);
        place(c.positions);
        RankHuntersForNextGame();
        const int n = int(c.players.size());
        EXPECT_EQ(G.NumPlayers, n);
        EXPECT_EQ(names(G.PlayerName, n), QString::fromLatin1(c.playerNames));
        EXPECT_EQ(names(G.RankedNames, n), QString::fromLatin1(c.ranked));
        EXPECT_EQ(names(G.NextGameOrder, n), QString::fromLatin1(c.next));
    }
}

TEST_F(HuntRanking, OnePlayerIsRankedAndTheNextOrderLeftAlone) {
    newHunt({"Solo"});
    // A marker that must survive: a single player is ranked, but no order for a next game is
    // written.
    G.NextGameOrder[1] = QStringLiteral("before");
    RankHuntersForNextGame();
    EXPECT_EQ(G.RankedNames[1], QStringLiteral("Solo"));
    EXPECT_EQ(G.NextGameOrder[1], QStringLiteral("before"));
}

}  // namespace
