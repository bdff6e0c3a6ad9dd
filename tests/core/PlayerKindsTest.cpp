/*
 * Checks how a name alone decides whether a person, a computer, a deer or a ghost throws, and how
 * the skill digit is read from it. The first test passes names directly to the functions. The
 * second goes through player numbers, which look the name up in G.PlayerName.
 */
#include "core/PlayerKinds.h"
#include "support/CoreTest.h"

namespace {

enum class Kind { Human, Computer, Deer, Ghost };

TEST(PlayerKinds, TheNameTellsWhoThrows) {
    // Keywords count in all capitals or all lower case, not mixed: Comp5 is a person. A skill runs
    // from 1 to 9, so COMP0 is a person too, and spaces around the name also spoil the match.
    const struct {
        const char* name;
        Kind kind;
        int skill;
    } cases[] = {
        {"COMP5", Kind::Computer, 5},      {"comp9", Kind::Computer, 9},
        {"COMPUTER 7", Kind::Computer, 7}, {"COMP1", Kind::Computer, 1},
        {"Comp5", Kind::Human, 0},         {"COMP0", Kind::Human, 0},
        {"COMP", Kind::Human, 0},          {"COMP5X", Kind::Human, 0},
        {"PLAYER 1", Kind::Human, 0},      {"", Kind::Human, 0},
        {"DEER1", Kind::Deer, 1},          {"deer 9", Kind::Deer, 9},
        {"DEERX", Kind::Human, 0},         {"Deer4", Kind::Human, 0},
        {"ghost", Kind::Ghost, 0},         {"GHOST", Kind::Ghost, 0},
        {"BLIND", Kind::Ghost, 0},         {"blind", Kind::Ghost, 0},
        {"Ghost", Kind::Human, 0},         {"GHOSTS", Kind::Human, 0},
        {" COMP5", Kind::Human, 0},        {"COMP5 ", Kind::Human, 0},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        EXPECT_EQ(IsComputerName(name), c.kind == Kind::Computer) << c.name;
        EXPECT_EQ(IsDeerName(name), c.kind == Kind::Deer) << c.name;
        EXPECT_EQ(IsGhostName(name), c.kind == Kind::Ghost) << c.name;
        if (c.skill) {
            EXPECT_EQ(SkillOfName(name), c.skill) << c.name;
        }
    }
}

class PlayerKindsOfPlayers : public testenv::CoreTest {};

TEST_F(PlayerKindsOfPlayers, TheTestsReadThePlayersNameAndSlotZeroIsNobody) {
    G.PlayerName[1] = QStringLiteral("COMP3");
    G.PlayerName[2] = QStringLiteral("deer2");
    G.PlayerName[8] = QStringLiteral("BLIND");
    // Slot 0 holds a computer's name on purpose: the answer must still be no, as for 9, which is
    // past the last player.
    G.PlayerName[0] = QStringLiteral("COMP3");
    EXPECT_TRUE(IsComputerPlayer(1));
    EXPECT_TRUE(IsDeerPlayer(2));
    EXPECT_TRUE(IsGhostPlayer(8));
    EXPECT_FALSE(IsComputerPlayer(0));
    EXPECT_FALSE(IsComputerPlayer(9));
    EXPECT_FALSE(IsDeerPlayer(1));
}

}  // namespace
