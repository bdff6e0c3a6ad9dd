#pragma once

// The end of a Hunting game, with the winner in CurrentPlayer: every player's statistics
// recorded, the winner flashed on the scoreboard, the game-over box with his name, and
// the players ranked into the order of the next game. Gotcha is off again afterwards.
void HuntGameOver();
