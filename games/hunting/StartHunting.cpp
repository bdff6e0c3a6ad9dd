/*
 * Turns the set-up form's choices into values a game can use and resets G for a new game. The text
 * functions bring typed values into range, StoreHuntDefaults copies the options into the defaults
 * slots, and StartHuntingGame clears the state and places the players. It reads NumPlayers and
 * FieldLength, so both must be set before it runs.
 */
#include "games/hunting/StartHunting.h"

#include <algorithm>
#include <cmath>

#include "core/GameState.h"
#include "games/hunting/RulesHunting.h"
#include "platform/NumberText.h"

void StoreHuntDefaults(const HuntOptions& o) {
    G.GameDefaults[0] = o.field;
    G.GameDefaults[1] = o.players;
    G.GameDefaults[2] = o.doubleBull ? 1 : 0;
    G.GameDefaults[3] = o.kills;
    G.GameDefaults[4] = o.mathHelp ? 1 : 0;
    G.GameDefaults[5] = o.staggered ? 1 : 0;
}

int FieldLengthOfText(const QString& text, bool* replaced) {
    const double v = kit::leadingNumber(text);
    // Tested before rounding, so 500.4 counts as too large and gives 200, although it would round
    // to 500.
    const bool out = v < kMinFieldLength || v > kMaxFieldLength;
    if (replaced) *replaced = out;
    return out ? kMinFieldLength : kit::toInt16(v);
}

int KillsOfText(const QString& text, bool mathHelp) {
    bool isNumber = false;
    const double v = kit::leadingNumber(text, &isNumber);
    if (!isNumber) return 3;
    return std::clamp<int>(kit::toInt16(v), kMinKillsNeeded,
                           mathHelp ? kMaxKillsNeeded - 1 : kMaxKillsNeeded);
}

int StaggeredStep(int field, int players) {
    if (players < 1) return 0;
    return kit::toInt16(double(field) / players);
}

void StartHuntingGame(bool staggered) {
    G.Gotcha = true;
    G.TeamPlay = false;
    G.RolloverAllowed = true;
    // Keeps the loop below within the eight player places and the divisor of the step above 0.
    const int n = std::clamp<int>(G.NumPlayers, 1, 8);
    const int step = StaggeredStep(G.FieldLength, n);
    G.PlayerScore.fill(0);
    G.Kills.fill(0);
    G.KillsComplete.fill(false);
    G.ScoreHist.fill(0);
    G.KillsHist.fill(0);
    G.KillsCompleteHist.fill(false);
    G.TurnTotalHist.fill(0);
    G.GotchaHist.fill(0);
    // Has to follow the fills above, which clear round 0 too. Eight staggered players on a field
    // of 500 start 62 apart, on 0, 62, 124 and so on up to 434.
    for (int j = 1; j <= n; ++j) {
        G.PlayerScore[j] = staggered ? float((j - 1) * step) : 0.0f;
        // Round 0 is the start: dart 1 as the start position, dart 3 as the end of the
        // "turn" before the first, which the undo and the shot records use.
        G.ScoreHist(0, j, 1) = int16(HuntPosition(j));
        G.ScoreHist(0, j, 3) = int16(HuntPosition(j));
    }
    G.RoundNumber = 0;
    G.DartNumber = 0;
    G.FlashTick = false;
    G.DeerSave = false;
    G.GameStats.fill(0);
    for (int p = 1; p <= 8; ++p)
        for (int c = 1; c <= 7; ++c) G.GameOverStats(p, c) = 0;
    for (int r = 1; r <= kLastHistoryRound; ++r)
        for (int p = 1; p <= 8; ++p)
            for (int d = 1; d <= 3; ++d) G.DartTextHist(r, p, d) = QStringLiteral("0");
    ResetHuntTurn();
}
