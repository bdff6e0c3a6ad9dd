#include "games/cricket/GameEndCricket.h"

#include <QList>
#include <algorithm>

#include "core/GameHelpers.h"
#include "core/Statistics.h"

namespace {
constexpr int kStatPlayed = 0, kStatWon = 1;
}  // namespace

void RecordGameEndStats() {
    AddStat(G.CurrentPlayer, kStatWon, 1, true);
    for (int p = 1; p <= G.NumPlayers; ++p) {
        AddStat(int16(p), kStatPlayed, 1, true);
        SavePlayerStats(int16(p));
    }
}

void RankPlayersByScore() {
    const int n = G.NumPlayers;
    if (n <= 1) {
        G.RankedNames[1] = G.PlayerName[1];
        return;
    }
    QList<int> order;
    for (int p = 1; p <= n; ++p) order.append(p);
    // By score alone, from the lowest up and ties in player order, in every variant: the
    // next game, which starts from the other end, opens with the highest score. Every
    // score is placed, however high, so no name of an earlier ranking is left behind.
    std::stable_sort(order.begin(), order.end(),
                     [](int a, int b) { return G.PlayerScore[a] < G.PlayerScore[b]; });
    for (int k = 0; k < n; ++k) G.RankedNames[k + 1] = G.PlayerName[order[k]];
    BuildNextGameOrder();
}
