/*
 * Orders the players for the next game, hunters by result and deer behind them. The player slots
 * keep their former order within each group, while RankedNames takes the hunters from the highest
 * key down.
 */
#include "games/hunting/RankHunting.h"

#include <algorithm>
#include <array>

#include "core/GameHelpers.h"
#include "core/GameState.h"
#include "core/PlayerKinds.h"
#include "games/hunting/RulesHunting.h"

// Kills outweigh position as long as the position stays below 1000: 2 kills at 350 give 2350, 1
// kill at 900 gives 1900.
int HunterRankKey(int player) {
    return G.Kills[player] * 1000 + HuntPosition(player);
}

void RankHuntersForNextGame() {
    const int n = std::clamp<int>(G.NumPlayers, 0, 8);
    if (n == 1) {
        G.RankedNames[1] = G.PlayerName[1];
        return;
    }
    struct Entry {
        QString name;
        int key;
        bool deer;
    };
    std::array<Entry, 8> order;
    for (int i = 1; i <= n; ++i)
        order[i - 1] = {G.PlayerName[i], HunterRankKey(i), IsDeerPlayer(int16(i))};
    // Deer behind the hunters, each group in its slot order.
    std::stable_partition(order.begin(), order.begin() + n, [](const Entry& e) { return !e.deer; });
    const int hunters = int(
        std::count_if(order.begin(), order.begin() + n, [](const Entry& e) { return !e.deer; }));
    for (int s = 1; s <= n; ++s) G.PlayerName[s] = order[s - 1].name;
    for (int s = hunters + 1; s <= n; ++s) {
        G.RankedNames[s] = order[s - 1].name;
        G.NextGameOrder[s] = order[s - 1].name;
    }
    // Stable, so hunters with equal keys stay in slot order.
    std::stable_sort(order.begin(), order.begin() + hunters,
                     [](const Entry& a, const Entry& b) { return a.key > b.key; });
    for (int s = 1; s <= hunters; ++s) G.RankedNames[s] = order[s - 1].name;

    // BuildNextGameOrder runs with the hunters' count, because the deer's places were filled
    // above; the real count is put back after it.
    G.NumPlayers = int16(hunters);
    BuildNextGameOrder();
    G.NumPlayers = int16(n);
}
