/*
 * Settles a finished '01 game in the shared state G: who won, what the leg does to the match, the
 * ranking, the names for the next game and the winner's averages. The winner from WinnerOf01 is
 * meant to lead the ranking. CountLeg01 has to run before NextGameNames01, which picks the
 * starting side from the counts it leaves. Players, teams and sides are numbered from 1.
 */
#include "games/x01/GameEnd01.h"

#include <algorithm>
#include <vector>

#include "core/GameState.h"
#include "games/x01/Rules01.h"

namespace x01 {

bool FrozenRuleViolated01(bool outWhileFrozen) {
    return outWhileFrozen && G.TeamPlay && G.NumPlayers == 4;
}

// After a violation the result is the first player of the other team, since player t leads team t.
// If player 3 of team 1 goes out while frozen, player 2 is returned.
int WinnerOf01(int outPlayer, bool outWhileFrozen) {
    if (!FrozenRuleViolated01(outWhileFrozen)) return outPlayer;
    return G.TeamOf[outPlayer] == 1 ? 2 : 1;
}

namespace {
// A side wins a set (or the match) with a majority of the legs (sets) it is played over.
int majorityOf(int bestOf) {
    // Best of 5 needs 3. The clamp turns zero or less into a majority of 1, so a side without a
    // win never meets it.
    return std::max(bestOf, 0) / 2 + 1;
}

// Second names count only in team play. An unknown name gives 0, and CountLeg01 then adds no leg.
int sideOf(const QString& name) {
    const bool teams = G.TeamPlay;
    if (name == G.GameCountSide1[1] || (teams && name == G.GameCountSide1[2])) return 1;
    if (name == G.GameCountSide2[1] || (teams && name == G.GameCountSide2[2])) return 2;
    return 0;
}
}  // namespace

LegResult CountLeg01(const QString& winnerName) {
    LegResult out;
    const int side = sideOf(winnerName);
    if (side != 0) G.LegsWon[side] = int16(G.LegsWon[side] + 1);
    // Copied after the new leg is added but before any reset, so the deciding leg can still be
    // shown once G is back at zero.
    for (int s = 1; s <= 2; ++s) {
        out.legsShown[s] = G.LegsWon[s];
        out.setsShown[s] = G.SetsWon[s];
    }
    const int legsNeeded = majorityOf(G.LegsBestOf);
    const int setsNeeded = majorityOf(G.SetsBestOf);
    out.text = QStringLiteral(" LEG!");
    if (G.SetsBestOf <= 1) {
        if (G.LegsWon[1] >= legsNeeded || G.LegsWon[2] >= legsNeeded) {
            G.LegsWon[1] = G.LegsWon[2] = 0;
            out.text = QStringLiteral(" MATCH!");
        }
        return out;
    }
    // With best of 3 sets and 3 legs, a side holding one set and one leg that wins again reaches 2
    // legs, then 2 sets. The legs are cleared, and the match test below replaces SET with MATCH
    // and clears everything.
    for (int s = 1; s <= 2; ++s) {
        if (G.LegsWon[s] >= legsNeeded) {
            G.SetsWon[s] = int16(G.SetsWon[s] + 1);
            G.LegsWon[1] = G.LegsWon[2] = 0;
            out.text = QStringLiteral(" SET!");
            break;
        }
    }
    if (G.SetsWon[1] >= setsNeeded || G.SetsWon[2] >= setsNeeded) {
        G.SetsWon[1] = G.SetsWon[2] = 0;
        G.LegsWon[1] = G.LegsWon[2] = 0;
        out.text = QStringLiteral(" MATCH!");
    }
    return out;
}

void RankPlayersState01(int winner) {
    const int n = G.NumPlayers;
    if (n == 1) {
        G.RankedNames[1] = G.PlayerName[1];
        return;
    }
    // Every player is placed, so no place keeps a name from an earlier game; the announced
    // winner leads (it differs from the scores only after a frozen-rule violation).
    std::vector<int> order;
    for (int p = 1; p <= n; ++p) order.push_back(p);
    // The lowest remaining score comes first, and the stable sort leaves equal scores in player
    // order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        if ((a == winner) != (b == winner)) return a == winner;
        return G.PlayerScore[a] < G.PlayerScore[b];
    });
    for (int i = 0; i < n; ++i) G.RankedNames[i + 1] = G.PlayerName[order[std::size_t(i)]];

    if (!G.TeamPlay) return;
    const int h = n / 2;
    if (h < 1) return;
    // Must come before the sort below, which compares the team scores.
    RecomputeTeamScores01();
    const int winnerTeam = winner >= 1 && winner <= 8 ? G.TeamOf[winner] : 0;
    std::vector<int> teams;
    for (int t = 1; t <= h; ++t) teams.push_back(t);
    std::stable_sort(teams.begin(), teams.end(), [&](int a, int b) {
        if ((a == winnerTeam) != (b == winnerTeam)) return a == winnerTeam;
        return G.TeamScore[a] < G.TeamScore[b];
    });
    for (int j = 1; j <= h; ++j) {
        const int t = teams[std::size_t(j - 1)];
        // Leaders fill the first half and partners the second. With four players and team 2
        // winning, the order is player 2, player 1, partner of 2, partner of 1.
        G.TeamRankedNames[j] = G.PlayerName[t];
        G.TeamRankedNames[h + j] = G.PlayerName[G.PartnerOf[t]];
    }
}

QStringList NamesUpToEmpty01(const Arr<QString, 8>& names, int count) {
    QStringList out;
    for (int i = 1; i <= std::min(count, 8); ++i) {
        if (names[i].isEmpty()) break;
        out << names[i];
    }
    return out;
}

QStringList NextGameNames01(bool gotchaChecked) {
    if (G.GameCountOn && G.AlternateStarts) {
        // An even total lets side 1 start, an odd one side 2. After a match the counts are zero,
        // so side 1 begins.
        const int won = G.SetsWon[1] + G.SetsWon[2] + G.LegsWon[1] + G.LegsWon[2];
        if (won % 2 == 0)
            return {G.GameCountSide1[1], G.GameCountSide2[1], G.GameCountSide1[2],
                    G.GameCountSide2[2]};
        return {G.GameCountSide2[1], G.GameCountSide1[1], G.GameCountSide2[2], G.GameCountSide1[2]};
    }
    if (G.TeamPlay) return NamesUpToEmpty01(G.TeamNextGameOrder, G.NumPlayers);
    return NamesUpToEmpty01(gotchaChecked ? G.RankedNames : G.NextGameOrder, G.NumPlayers);
}

void RecordWinnerFigures01() {
    const int w = G.CurrentPlayer;
    if (G.TurnTotal >= 100) G.GameOverStats(w, 3) += 1;
    // Full rounds before this one plus the darts of this turn: round 5, dart 2 gives 14, so 501
    // makes about 35.79 a dart and 100.2 a round. The checks prevent division by zero.
    const int darts = (G.RoundNumber - 1) * 3 + G.DartNumber;
    if (darts > 0) G.GameOverStats(w, 1) = double(G.StartScore01) / darts;
    if (G.RoundNumber > 0) G.GameOverStats(w, 2) = double(G.StartScore01) / G.RoundNumber;
}

}  // namespace x01
