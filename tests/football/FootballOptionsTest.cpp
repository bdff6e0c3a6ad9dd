// The Football set-up's choices without the form: the quarter time, the defaults file and
// the check made before a game starts.
#include <gtest/gtest.h>

#include "FootballRulesSupport.h"
#include "core/SettingsFiles.h"
#include "games/football/OptionsFootball.h"
#include "support/CoreTest.h"

using namespace football_test;

namespace {

class FootballOptions : public testenv::CoreTest {};

// The four listed times give four darts a minute, so 10:00 gives 40. Other text is not calculated:
// 27:00 would come to 108 by that rate but gets 60, as does an empty time.
TEST_F(FootballOptions, QuarterTimeGivesDartsPerQuarter) {
    const std::pair<const char*, int> cases[] = {{"10:00", 40},  {"15:00", 60}, {"20:00", 80},
                                                 {"25:00", 100}, {"27:00", 60}, {"", 60}};
    for (auto [text, darts] : cases) EXPECT_EQ(QuarterDartsFor(QString::fromLatin1(text)), darts);
}

// Follows the choices the whole way round: into G.GameDefaults, out to the file, back into
// G.GameDefaults and into a fresh FootballChoices.
TEST_F(FootballOptions, DefaultsRoundTripThroughTheFile) {
    FootballChoices c;
    c.field = QStringLiteral("300");
    c.players = QStringLiteral("6");
    c.defenseBull = QStringLiteral("35");
    c.timeMode = true;
    c.possessionMode = false;
    c.quarterTime = QStringLiteral("15:00");
    c.possessions = QStringLiteral("7");
    c.convertByBull = false;
    c.convertByTriple = true;
    c.blitz = 1;
    c.blitzValue = QStringLiteral("45");
    StoreFootballDefaults(c);
    SaveGameDefaults(kFootball);
    // The comparison is byte for byte, so the order of the eleven lines, the CRLF endings and the
    // spacing all count. Field, players, defence bull and blitz have a space on either side; the
    // quarter time, possessions and blitz value do not.
    EXPECT_EQ(
        readBytes(QStringLiteral("Defaults/Football.dat")),
        " 300 \r\n 6 \r\n 35 \r\nTrue\r\nFalse\r\n15:00\r\n7\r\nFalse\r\nTrue\r\n 1 \r\n45\r\n");

    // Emptied so that the values checked next can only have come from the file, not from what
    // StoreFootballDefaults left in memory.
    G.GameDefaults.fill(Value());
    LoadGameDefaults(kFootball);
    // Slot 5, counting from 0, is the file's sixth line. Since it reads back as the number 15,
    // FootballChoicesFromDefaults has to turn it into the text 15:00 again.
    EXPECT_EQ(G.GameDefaults[5].toNumber(), 15) << "the quarter time reads back as minutes";
    const FootballChoices back = FootballChoicesFromDefaults();
    EXPECT_EQ(back.field, c.field);
    EXPECT_EQ(back.players, c.players);
    EXPECT_EQ(back.defenseBull, c.defenseBull);
    EXPECT_EQ(back.timeMode, true);
    EXPECT_EQ(back.possessionMode, false);
    EXPECT_EQ(back.quarterTime, QStringLiteral("15:00"));
    EXPECT_EQ(back.possessions, c.possessions);
    EXPECT_EQ(back.convertByBull, false);
    EXPECT_EQ(back.convertByTriple, true);
    EXPECT_EQ(back.blitz, 1);
    EXPECT_EQ(back.blitzValue, c.blitzValue);

    // A time typed outside the list comes back as typed, and plays 60-dart quarters.
    c.quarterTime = QStringLiteral("27:00");
    StoreFootballDefaults(c);
    SaveGameDefaults(kFootball);
    LoadGameDefaults(kFootball);
    EXPECT_EQ(FootballChoicesFromDefaults().quarterTime, QStringLiteral("27:00"));
}

TEST_F(FootballOptions, InstalledDefaultsShowTenMinutes) {
    // Nothing is stored first, so the value comes from the defaults as the test finds them.
    LoadGameDefaults(kFootball);
    EXPECT_EQ(FootballChoicesFromDefaults().quarterTime, QStringLiteral("10:00"));
}

TEST_F(FootballOptions, PlayRefusesWhatTheGameCannotPlay) {
    // A null notice marks choices that must be accepted.
    struct Case {
        const char* players;
        const char* field;
        bool possessionMode;
        const char* possessions;
        const char* notice;
    };
    // The accepted rows include the limits, 2 and 8 for both players and possessions. Player
    // counts must also be even, and the field a number above zero. Each refused row has a single
    // bad value, so the table does not settle which notice wins when several are wrong.
    const Case cases[] = {
        {"4", "250", true, "5", nullptr},
        {"2", "200", true, "2", nullptr},
        {"8", "350", true, "8", nullptr},
        {"3", "250", true, "5", kNoticeFootballPlayers},
        {"7", "250", true, "5", kNoticeFootballPlayers},
        {"0", "250", true, "5", kNoticeFootballPlayers},
        {"10", "250", true, "5", kNoticeFootballPlayers},
        {"4", "0", true, "5", kNoticeFootballField},
        {"4", "-50", true, "5", kNoticeFootballField},
        {"4", "long", true, "5", kNoticeFootballField},
        {"4", "250", true, "1", kNoticeFootballPossessions},
        {"4", "250", true, "9", kNoticeFootballPossessions},
        {"4", "250", false, "9", nullptr},  // the time game has no possession markers
    };
    for (const Case& k : cases) {
        FootballChoices c;
        c.players = QString::fromLatin1(k.players);
        c.field = QString::fromLatin1(k.field);
        c.possessionMode = k.possessionMode;
        c.timeMode = !k.possessionMode;
        c.possessions = QString::fromLatin1(k.possessions);
        // FootballChoiceProblem answers with an empty text when there is nothing to refuse, so a
        // null notice is turned into one for the comparison.
        EXPECT_EQ(FootballChoiceProblem(c), QString::fromLatin1(k.notice ? k.notice : ""))
            << k.players << " " << k.field << " " << k.possessions;
    }
}

TEST_F(FootballOptions, StartLeavesNothingOfAnAbandonedGame) {
    // What an abandoned game may leave pending.
    field(250, 2, 30, 4);
    // Everything StartFootballState must clear is first given a value other than its cleared one;
    // otherwise the checks below could pass without any clearing.
    FB.FieldGoalTry = FB.LastChance = FB.InterceptionMade = FB.InterceptionReturn = true;
    FB.SafetyShootAgain = FB.FumbleLost = FB.Overtime = FB.GameDecided = true;
    G.PuntMode = G.ExtraPointPending = G.RecoveryDart = true;
    G.TeamScore[1] = 21;
    FB.PlayerFootballStats(3, kFbOffense) = 99;
    FB.QuarterScore(2, 3) = 7;
    G.GameStats(1, kFootball, fbstat::Points) = 6;

    FootballChoices c;
    c.players = QStringLiteral("6");
    c.field = QStringLiteral("300");
    c.timeMode = true;
    c.possessionMode = false;
    c.quarterTime = QStringLiteral("20:00");
    c.team1 = QStringLiteral("LIONS");
    StartFootballState(c);

    // The flags are joined with "or", so one left standing fails the check, though the message
    // will not say which.
    EXPECT_FALSE(FB.FieldGoalTry || FB.LastChance || FB.InterceptionMade || FB.InterceptionReturn ||
                 FB.SafetyShootAgain || FB.FumbleLost || FB.Overtime || FB.GameDecided);
    EXPECT_FALSE(G.PuntMode || G.ExtraPointPending || G.RecoveryDart);
    EXPECT_EQ(G.TeamScore[1], 0);
    EXPECT_EQ(FB.PlayerFootballStats(3, kFbOffense), 0);
    EXPECT_EQ(FB.QuarterScore(2, 3), 0);
    EXPECT_EQ(G.GameStats(1, kFootball, fbstat::Points), 0);
    EXPECT_EQ(G.NumPlayers, 6);
    EXPECT_EQ(FB.OffenseTeam, 1);
    // The own 20 is scaled to the field's length: 20 hundredths of 300 is 60.
    EXPECT_EQ(FB.BallPosition, 60) << "team 1's own 20 on a 300 field";
    EXPECT_EQ(FB.Down, 1);
    // A quarter time of 20:00 gives 80 darts, and the first quarter starts with all of them left.
    EXPECT_EQ(FB.QuarterDarts, 80);
    EXPECT_EQ(FB.DartsLeft, 80);
    EXPECT_FALSE(G.DoubleBull);
    // Only team 1 was named in the choices, so team 2 shows the default name.
    EXPECT_EQ(FB.TeamName[1], QStringLiteral("LIONS"));
    EXPECT_EQ(FB.TeamName[2], QStringLiteral("AWAY"));
}

}  // namespace
