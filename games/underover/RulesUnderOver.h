#pragma once
#include <QString>

#include "core/GameState.h"

// The Under/Over rules over the shared state, with no form in them. Every player has a
// target of his own (PlayerScore): a turn of three darts must total below it ("Unders")
// or above it ("Overs"), and the total becomes his next target whether the turn passed
// or not. A failed turn costs a life; the last player with lives left wins.

constexpr int16 kUndersStartTarget = 181;
constexpr int16 kOversStartTarget = 0;
constexpr int16 kMostLives = 5;

bool IsOversGame();
int16 UnderOverStartTarget();

// The lives a game starts with from the text of the lives box: a number is rounded and
// kept within 1..5 (the markers the scoreboard has; 0 or fewer lives would never let the
// game end), and text that is no number gives the box's default value, 3.
int16 UnderOverLivesFrom(const QString& text);

// The start of a game for every player slot 1..8: the start target (also in the round-1
// history), UOLives lives (the histories of rounds 0 and 1), nobody out, and no places
// from an earlier game, so an abandoned game never leaves another game's names in them.
void ResetUnderOverGame();

// A turn's start: no darts yet, nothing failed, and the player not out in this round.
void BeginUnderOverTurn();
// A scored dart of `points` (a command dart scores 0): the running total, its history
// and whether the turn is failing.
void ScoreUnderOverDart(int points);
// Whether a turn total fails against the target in force: a total equal to the target
// fails in both modes.
bool UnderOverTurnFails(int total, int target);
// A total exactly one under ("Unders") or one over ("Overs") the target in force.
bool IsOneUnderOver(int total, int target);

// What the end of CurrentPlayer's turn did.
struct UnderOverTurnEnd {
    bool failed = false;        // a life was lost
    bool eliminated = false;    // the last one
    int place = 0;              // the eliminated player's place (2..8), 0 otherwise
    bool gameOver = false;      // exactly one player has lives left
    bool tie = false;           // the total equalled the target
    bool oneUnderOver = false;  // a one-under or one-over turn (counted in slot 7)
};
// Ends CurrentPlayer's turn: the new target (its history in the next round), the life
// lost, the elimination with its place, and whether the game is over. A tie and a
// one-under/over turn are told only while the game goes on.
UnderOverTurnEnd EndUnderOverTurn();

// Players 1..NumPlayers who still have lives.
int PlayersWithLives();
// The player with lives left (the highest-numbered one, were there several); 0 for none.
int16 UnderOverWinner();
// "1st".."8th"; empty for any other place.
QString PlaceText(int place);

// What taking back a dart did.
enum class UnderOverUndo {
    Nothing,       // no dart before the awaited one, or none the histories hold
    SameTurn,      // an earlier dart of the current turn is awaited again
    PreviousTurn,  // the third dart of the previous player who threw is awaited again
};
// The board's "LEFT": takes back the dart before the awaited one (DartNumber), walking
// back over players who were out, and restores the target, running total, lives and
// place in the game of the player found from the histories.
UnderOverUndo TakeBackUnderOverDart();
