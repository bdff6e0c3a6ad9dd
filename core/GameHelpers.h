#pragma once
#include <QString>
#include <array>

#include "platform/Colors.h"

// Small helpers several games share; all work on the shared state (G).

// NextGameOrder(1..NumPlayers) = RankedNames reversed (the loser first); in team play
// also TeamNextGameOrder from TeamRankedNames, each half reversed on its own so partners
// stay aligned and the worst team comes first.
void BuildNextGameOrder();

// Places the borders "bdrPlayer"(1..8) around the frames "fraPlayer"(1..8) of the running
// game's scoreboard, and on the '01 scoreboard "bdrTeam"(1..4) around "fraTeam"(1..4).
void PositionPlayerBorders();

// '01 teams: players p and p + N/2 are partners of team p, for N = 4, 6 or 8 players;
// other numbers of players leave PartnerOf and TeamOf as they are.
void SetUpTeams01();

// Football: each board number's side of the board and its two neighbours.
void InitBoardNeighbours();

// Football: the kick paths of "\data\FootballPos.dat" (3 made, 5 missed, 10 frames each,
// Left and Top in pixels of the goal-post pop-up). Reading stops at the first error;
// entries not read keep their values.
void LoadKickPaths();

// The celebration colours in their order (red, orange, yellow, green, cyan, blue, magenta,
// white): game-over and celebration flashes step through them one colour per FlashTick.
constexpr std::array<kit::BgrColor, 8> FlashColourCycle = {0x0000FF, 0x0080FF, 0x00FFFF, 0x00FF00,
                                                           0xFFFF00, 0xFF0000, 0xFF00FF, 0xFFFFFF};

// The word a dart caption gives a segment's letter: S SINGLE, D DOUBLE, T TRIPLE, M MISSED,
// anything else (a null letter too) PROBLEM.
QString SegmentKindWord(QChar letter);
