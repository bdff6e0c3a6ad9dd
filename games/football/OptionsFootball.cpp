/*
 * Carries the set-up choices between the form's texts, the stored defaults and the running game.
 * FootballChoiceProblem is the gate: StartFootballState converts the texts without checking them
 * again, so it should run only on choices that passed. Storing and restoring use the same slot
 * numbers and have to be changed together.
 */
#include "games/football/OptionsFootball.h"

#include "core/GameState.h"
#include "games/football/StateFootball.h"
#include "platform/NumberText.h"

const char* const kNoticeFootballPlayers = "2, 4, 6 Or 8 Players";
const char* const kNoticeFootballField = "Field Too Short";
const char* const kNoticeFootballPossessions = "Possessions: 2 To 8";

namespace {
int number(const QString& text) {
    return kit::textToInt16(text);
}
}  // namespace

// The match is on the exact text, so "10" without its ":00" would count as 60 darts.
// QuarterTimeText adds that ending to a stored 10, which gives 40.
int QuarterDartsFor(const QString& quarterTime) {
    if (quarterTime == QLatin1String("10:00")) return 40;
    if (quarterTime == QLatin1String("15:00")) return 60;
    if (quarterTime == QLatin1String("20:00")) return 80;
    if (quarterTime == QLatin1String("25:00")) return 100;
    return 60;
}

QString QuarterTimeText(const Value& stored) {
    return stored.toText() + QStringLiteral(":00");
}

// Reports just the first problem found. Possessions are judged only in the possession game, so a
// leftover value does not block a time game.
QString FootballChoiceProblem(const FootballChoices& c) {
    const int players = number(c.players);
    if (players < 2 || players > 8 || players % 2 != 0)
        return QString::fromLatin1(kNoticeFootballPlayers);
    if (number(c.field) <= 0) return QString::fromLatin1(kNoticeFootballField);
    const int possessions = number(c.possessions);
    if (c.possessionMode && (possessions < 2 || possessions > 8))
        return QString::fromLatin1(kNoticeFootballPossessions);
    return {};
}

// The team names have no slot, so restored choices come back with HOME and AWAY.
void StoreFootballDefaults(const FootballChoices& c) {
    G.GameDefaults[0] = number(c.field);
    G.GameDefaults[1] = number(c.players);
    G.GameDefaults[2] = number(c.defenseBull);
    G.GameDefaults[3] = c.timeMode;
    G.GameDefaults[4] = c.possessionMode;
    G.GameDefaults[5] = c.quarterTime;
    G.GameDefaults[6] = c.possessions;
    G.GameDefaults[7] = c.convertByBull;
    G.GameDefaults[8] = c.convertByTriple;
    G.GameDefaults[9] = c.blitz;
    G.GameDefaults[10] = c.blitzValue;
}

FootballChoices FootballChoicesFromDefaults() {
    FootballChoices c;
    c.field = G.GameDefaults[0].toText();
    c.players = G.GameDefaults[1].toText();
    c.defenseBull = G.GameDefaults[2].toText();
    c.timeMode = G.GameDefaults[3].toBool();
    c.possessionMode = G.GameDefaults[4].toBool();
    c.quarterTime = QuarterTimeText(G.GameDefaults[5]);
    c.possessions = G.GameDefaults[6].toText();
    c.convertByBull = G.GameDefaults[7].toBool();
    c.convertByTriple = G.GameDefaults[8].toBool();
    // Any stored value other than 0 becomes 1, because StartFootballState switches the blitz on
    // only for exactly 1.
    c.blitz = G.GameDefaults[9].toNumber() != 0 ? 1 : 0;
    c.blitzValue = G.GameDefaults[10].toText();
    return c;
}

void StartFootballState(const FootballChoices& c) {
    // Must come first, as a reset further down would wipe the options stored here.
    ResetFootballState();
    G.DoubleBull = false;  // every bull is worth 50
    G.FieldLength = int16(number(c.field));
    G.GameVariant = QStringLiteral("Football");
    G.NumPlayers = int16(number(c.players));
    FB.PossessionsPerTeam = int16(number(c.possessions));
    FB.PossessionMode = c.possessionMode;
    FB.QuarterDarts = int16(QuarterDartsFor(c.quarterTime));
    FB.DartsLeft = FB.QuarterDarts;
    FB.Quarter = 1;
    FB.DefenseBullValue = int16(number(c.defenseBull));
    FB.ConvertByBull = c.convertByBull;
    FB.BlitzOn = c.blitz == 1;
    FB.BlitzValue = int16(number(c.blitzValue));
    FB.TeamName[1] = c.team1;
    FB.TeamName[2] = c.team2;

    G.RoundNumber = 0;
    FB.PossessionNumber = 1;
    // A field of 250 gives a scale of 2.5, and a length of 0 would give 0, which is why such a
    // field is refused beforehand.
    FB.FieldScale = float(G.FieldLength) / 100.0f;
    FB.OffenseTeam = 1;
    FB.BallPosition = OwnTwenty(1);
    G.TurnTotal = 0;
    FB.Down = 1;
    G.FlashTick = false;

    G.GameStats.fill(0);
    G.PlayerScore.fill(0);
}
