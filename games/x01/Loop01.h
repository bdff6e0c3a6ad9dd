#pragma once

// The '01 game itself: rounds of three-dart turns until a player goes out, with the
// board's commands, the end-of-turn jeers, bust, celebration and pauses. Runs inside the
// set-up form's Play handler; returns when the game is won (the game-over box is up) or
// abandoned.
void PlayGame01();
// Resets the turn state for CurrentPlayer.
void StartTurn01();

namespace x01 {
// The end-of-turn jeers: "UnderTwenty" for 10..24 points with more than 30 left after the
// second dart and no bust, "UnderTen" below 10 points, "Social" for 69 left or scored.
struct Jeers {
    bool underTwenty = false;
    bool underTen = false;
    bool social = false;
};
Jeers JeersFor(float scoreAfterDart2, float score, int turnTotal, bool bust);
}  // namespace x01
