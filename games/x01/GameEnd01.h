#pragma once
#include <QString>
#include <QStringList>
#include <array>

#include "core/Arrays.h"

// The end of an '01 game: who won, the legs-and-sets counter, the game's statistics, the
// game-over table and the order of the players for the next game.
namespace x01 {

// The player announced as the winner when `outPlayer` went out. In four-player team play
// a frozen player who goes out loses for his team: the other team's first player wins.
int WinnerOf01(int outPlayer, bool outWhileFrozen);
bool FrozenRuleViolated01(bool outWhileFrozen);

// Counts a leg for the side of `winnerName` (sides matched by name, exactly as written)
// and closes a set or the match when a side has reached it. Returns the result text
// " LEG!", " SET!" or " MATCH!"; also the counts as they stood with the leg included,
// before a set or the match was closed (the counter window shows those).
struct LegResult {
    QString text;
    std::array<int, 3> legsShown{};
    std::array<int, 3> setsShown{};
};
LegResult CountLeg01(const QString& winnerName);

// RankedNames: players by ascending score, equal scores in player order; every player is
// placed whatever his score. In team play TeamRankedNames too (first players, then
// their partners), the announced winner's team first.
void RankPlayersState01(int winner);

// The texts of name boxes 1, 2, ... for the next game (boxes after the list keep theirs).
// `gotchaChecked`: the set-up form's Gotcha box.
QStringList NextGameNames01(bool gotchaChecked);
// Names i = 1..count of `names`, stopping at the first empty one.
QStringList NamesUpToEmpty01(const Arr<QString, 8>& names, int count);

// Figures of the game-over table for the winning dart.
void RecordWinnerFigures01();

}  // namespace x01

// Statistics of the finished game for every player, saved to their files.
void RecordEndOfGameStats01();
// Ranks the players and builds the order of the next game.
void RankPlayers01();
// The whole end of the game after the winning dart: statistics, counter, announcement,
// the game-over form and the ranking.
void EndGame01();
