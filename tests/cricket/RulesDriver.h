#pragma once
#include <QString>
#include <initializer_list>
#include <utility>

#include "core/GameState.h"
#include "core/Statistics.h"
#include "games/cricket/RulesCricket.h"
#include "games/cricket/UndoCricket.h"

// Plays Cricket darts through the rules in the game loop's order, without forms: what the
// dart decoding writes, then the bull slot, the number map, the scoring, the closed slots,
// elimination and the winner test.
namespace cricket_test {

struct Options {
    int players = 2;
    const char* variant = "Regular";
    bool cutThroat = false;
    bool master = false;
    bool elimination = false;
    bool team = false;
    bool doubleBull = false;
};

inline void startGame(const Options& o) {
    G.GameIndex = 1;
    G.GameId = QStringLiteral("Cricket");
    G.NumPlayers = int16(o.players);
    G.GameVariant = QString::fromLatin1(o.variant);
    G.CutThroat = o.cutThroat;
    G.MasterCricket = o.master;
    G.Elimination = o.elimination;
    G.TeamPlay = o.team;
    G.DoubleBull = o.doubleBull;
    for (int p = 1; p <= 8; ++p) G.PlayerName[p] = QStringLiteral("P%1").arg(p);
    ResetCricketGame();
}

// Marks of a player: {slot, marks} pairs, slot 21 the bull.
inline void setMarks(int player, std::initializer_list<std::pair<int, int>> marks) {
    for (auto [slot, m] : marks) G.Marks(player, slot) = int16(m);
}
inline void closeAll(int player) {
    for (int s = 15; s <= 21; ++s) G.Marks(player, s) = 3;
}

// Ends the turn in progress (a big turn is counted as the marks replay does) and starts
// the turn of `player` in `round`.
inline void turn(int round, int player) {
    if (G.CurrentPlayer >= 1 && TurnMarks() >= 4) AddStat(G.CurrentPlayer, 6, 1, true);
    G.RoundNumber = int16(round);
    G.CurrentPlayer = int16(player);
    BeginCricketTurn();
}

// What the decoding leaves for a segment code such as "T20", "S25", "M00".
inline void decode(const QString& code) {
    G.DartInput.clear();
    G.DartInput.KeyCode = 65;
    G.DartInput.SegmentCode = code;
    const QChar kind = code.at(0);
    G.DartInput.Multiplier = kind == QLatin1Char('S')   ? 1
                             : kind == QLatin1Char('D') ? 2
                             : kind == QLatin1Char('T') ? 3
                                                        : 0;
    G.DartInput.Number = code.mid(1).toInt();
    if (hasHistorySlot(G.RoundNumber))
        G.DartTextHist(G.RoundNumber, G.CurrentPlayer, G.DartNumber) = code;
    AddStat(G.CurrentPlayer, 2, 1, true);
}

// Throws the next dart of the turn; returns whether it counted.
inline bool dart(const char* code) {
    ++G.DartNumber;
    decode(QString::fromLatin1(code));
    if (G.DartInput.SegmentCode == QLatin1String("S25") ||
        G.DartInput.SegmentCode == QLatin1String("D25"))
        G.DartInput.Number = kBullSlot;
    if (IsRandomTargetsVariant()) MapCricketNumber();
    const bool counted = ScoreCricketDart();
    UpdateClosedNumbers();
    if (G.CutThroat && G.Elimination) ApplyElimination();
    G.WinnerFound = false;
    CheckCricketWinner();
    return counted;
}

inline void skip() {
    ++G.DartNumber;
    RecordSkippedDarts();
}

// The board's LEFT at the dart that is awaited next: as the loop does it.
inline CricketUndo undo() {
    ++G.DartNumber;
    const CricketUndo what = TakeBackCricketDart();
    --G.DartNumber;
    return what;
}

inline double stat(int player, int slot) {
    return G.GameStats(player, 1, slot);
}

}  // namespace cricket_test
