#pragma once

// The order of the players after a Hunting game. Hunters are ranked by kills x 1000 +
// position, the best first, equal keys in slot order; deer are moved behind the hunters
// (PlayerName itself is reordered so) and keep their places at the end of both lists.
// RankedNames: the hunters best first, then the deer; NextGameOrder: the hunters worst
// first, then the deer. A one-player game ranks its player and changes nothing else.
void RankHuntersForNextGame();

// The ranking key of a player.
int HunterRankKey(int player);
