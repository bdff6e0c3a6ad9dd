#pragma once
#include <QList>
#include <QString>
#include <cstdint>

// The rules that turn one dart into a new '01 score, over the shared game state only:
// in and out rules, the bust, team totals, the frozen rule and the Gotcha resets. Nothing
// here touches a form or plays a sound; the procedures named after the game's steps
// (ScoreDart01, CheckFrozen01, ApplyGotcha) add the sounds, statistics and animations.
namespace x01 {

// In rule: while the thrower is at the start score, may this dart count?
bool CountsUnderInRule(bool doubleIn, bool masterIn, int multiplier, int number);

// Out rule: does a counting dart that leaves `newScore` bust the turn?
struct OutRule {
    bool doubleOut = false;
    bool masterOut = false;
    bool frozen = false;  // the thrower is frozen (team play)
    int numPlayers = 0;
};
bool BustsUnderOutRule(const OutRule& rule, float newScore, int multiplier, int number);

// What scoring one dart did, for the caller's sounds and counts.
struct DartOutcome {
    bool counted = false;    // the points were taken off
    bool bust = false;       // this dart bust the turn
    bool frozenOut = false;  // ... by a frozen thrower reaching 0 (no bust is counted)
};

// Scores G.DartInput for G.CurrentPlayer at (G.RoundNumber, G.DartNumber): the score,
// G.TurnTotal, the team totals, G.BustThisTurn and the dart's history entries.
DartOutcome ScoreDartState01();

// The score the thrower ends a bust turn with: the turn-start score; under Gotcha an
// overshoot of n leaves n points (a bust on 0 or 1 under double or master out goes back
// to the turn-start score, since a player may never stand on 0 without having won).
float BustEndScore01();

// Team totals: TeamScore(t) = the scores of team t's two players.
void RecomputeTeamScores01();

// The frozen rule: the thrower is frozen when his partner alone has more points left
// than some opposing team has together (never while the thrower has more than 180).
bool IsFrozen01(int player);

// Gotcha: every other player whose score equals the thrower's goes back to the start
// score; returns them in player order with the scores they had (none while the thrower
// is at the start score). Records each reset in GotchaHist so that an undo can give it
// back.
struct GotchaReset {
    int victim = 0;
    int oldScore = 0;
};
QList<GotchaReset> GotchaResetsState01();

// The history entries exist for rounds 0..100 only; a later round plays on unrecorded.
bool HistoryRound(int round);
// The score with which `player` began his turn of `round` (the start score in round 1).
float TurnStartScoreOf01(int round, int player);

// The text of one dart on the scoreboard from its segment code ("S20" -> "SINGLE  20",
// "D25" -> "DOUBLE BULL", "M00" -> "MISSED "). "RIGHT" and "TOGGLE", which use up a dart,
// read as a miss; other commands give "", which leaves the dart's label as it was.
QString DartLabelText01(const QString& segmentCode, int number);
// The same rebuilt from a history text ("0" = not thrown reads "MISSED  0").
QString HistoryDartLabelText01(const QString& historyText);

// The score as the scoreboard writes it: "X" for 2 left under double out.
QString ScoreCaption01(float score);

}  // namespace x01

// The game's steps: the rules above with their sounds, statistics and animations.
// Scores the dart in DartInput ("Bust" or "FrozenOut" on a bust, the bust counted).
void ScoreDart01();
// Sets Frozen for CurrentPlayer at the start of his turn (team play); a freeze is counted
// for his partner.
void CheckFrozen01();
// Sends back every player whose score the thrower's now equals, with "Gotcha", the flash
// and the count-up of each.
void ApplyGotcha();
