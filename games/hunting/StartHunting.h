#pragma once
#include <QString>

// What the Hunting set-up form turns into a game: the options as the defaults file
// "\Defaults\Hunter.dat" keeps them, the field size and kills as typed, the staggered
// start and the clean state a game starts from.

constexpr int kHuntingGame = 2;  // game index and defaults file number

// The options, slot by slot of the defaults file (slots 6..10 are kept as read).
struct HuntOptions {
    int field = 200;          // slot 0
    int players = 4;          // slot 1
    bool doubleBull = false;  // slot 2, 0 or 1
    int kills = 3;            // slot 3
    bool mathHelp = false;    // slot 4, 0 or 1
    bool staggered = false;   // slot 5, 0 or 1
};
void StoreHuntDefaults(const HuntOptions& options);

// The field size of a typed text: its number rounded, or 200 when there is none or it
// lies outside 200..500 (then *replaced is set, and the box shows "200").
int FieldLengthOfText(const QString& text, bool* replaced = nullptr);
// The kills needed of a typed text, kept to what the game is built for: 2..5, and 2..4
// with math help (the scoreboard has room for four trophies beside the distances). A text
// without a number plays the usual 3.
int KillsOfText(const QString& text, bool mathHelp);

// The distance between the players' start positions: the field shared out, rounded to
// the nearest whole number with a half going to the even one (500 / 8 = 62.5 gives 62).
int StaggeredStep(int field, int players);

// Everything a game starts from, with NumPlayers, PlayerName, FieldLength, KillsNeeded
// set: the start positions (spread over the field when staggered), no kills, no
// statistics, no shot records, no dart thrown, round 0; Gotcha on for the game.
void StartHuntingGame(bool staggered);
