#pragma once
#include "core/GameState.h"

// The Around the Clock play loop: rounds of turns of three darts, without end, until a
// player's 21st hit. Runs inside the set-up form's Play handler (through the shell's
// game-loop runner); returns after the winner's game-over box, or at once when the game
// has been abandoned. It keeps no statistics and ranks no players.
void PlayClockGame();

// Loads and shows the scoreboard, the menu bar and the prompt panels, and lays out the
// players' panels by the number of players.
void SetupClockDisplay();
// The start of `player`'s turn: his colours, the previous player's idle colours, and his
// target lit on the board.
void HighlightClockPlayer(int16 player);
// After a dart that did not win: the player's new target, lit on the board, and the dart.
void ShowClockTarget(int16 player);
// The winner's colour flash and the game-over box.
void ClockGameOver(int16 player);
