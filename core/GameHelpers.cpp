/*
 * Sets up data that several games share and places scoreboard borders, working on the global state
 * G. The ranking helper turns the finished game's order into the next starting order, and the team
 * helper pairs players by halves of the list. The Football helpers fill lookup tables, one from
 * constants and one from a data file. Each routine stands alone, but those that depend on players,
 * game or form need G filled in first.
 */
#include "core/GameHelpers.h"

#include <algorithm>

#include "core/GameState.h"
#include "platform/Files.h"
#include "platform/Form.h"
#include "platform/NumberText.h"

namespace {

// The name arrays have slots for eight players, so a count outside 0..8 is clamped before it
// becomes an index.
int playersInGame() {
    return std::clamp(int(G.NumPlayers), 0, 8);
}

// Left and Top of one kick frame; false (nothing stored) when either cannot be read.
bool readPoint(kit::SequentialReader& in, std::int16_t* left, std::int16_t* top) {
    // Both numbers are read before either is stored, so a pair cut off halfway leaves the caller's
    // point untouched.
    double a = 0, b = 0;
    if (!in.readNumber(&a) || !in.readNumber(&b)) return false;
    *left = kit::toInt16(a);
    *top = kit::toInt16(b);
    return true;
}

}  // namespace

void BuildNextGameOrder() {
    const int n = playersInGame();
    const Arr<QString, 8> ranked = G.RankedNames;
    // With 4 players, rank 1 goes to slot 4 and rank 4 to slot 1.
    for (int i = 1; i <= n; ++i) G.NextGameOrder[n - i + 1] = ranked[i];

    // An empty first team name means there is no team ranking, and the team order stays as it was.
    if (!G.TeamPlay || G.TeamRankedNames[1].isEmpty()) return;
    const Arr<QString, 8> teams = G.TeamRankedNames;
    const int h = n / 2;
    // With 6 players h is 3: ranks 1, 2, 3 go to slots 3, 2, 1 and ranks 4, 5, 6 to slots 6, 5, 4.
    for (int i = 1; i <= h; ++i) {
        G.TeamNextGameOrder[h + 1 - i] = teams[i];
        G.TeamNextGameOrder[n + 1 - i] = teams[h + i];
    }
}

void PositionPlayerBorders() {
    kit::Form* form = G.DisplayForm.find();
    if (!form) return;
    const bool hunting = G.GameId == QLatin1String("Hunter");
    const double up = hunting ? 60 : 90;
    const double back = hunting ? 255 : 180;
    for (int p = 1; p <= 8; ++p) {
        const kit::Control& frame = form->control(QStringLiteral("fraPlayer"), p);
        kit::Control& border = form->control(QStringLiteral("bdrPlayer"), p);
        border.setTop(frame.top() - up);
        border.setLeft(frame.left() - back);
    }
    if (G.GameId != QLatin1String("01")) return;
    for (int t = 1; t <= 4; ++t) {
        const kit::Control& frame = form->control(QStringLiteral("fraTeam"), t);
        kit::Control& border = form->control(QStringLiteral("bdrTeam"), t);
        border.setTop(frame.top() - 75);
        border.setLeft(frame.left() - 60);
    }
}

void SetUpTeams01() {
    const int n = G.NumPlayers;
    if (n != 4 && n != 6 && n != 8) return;
    const int h = n / 2;
    // With 6 players, player 2 gets partner 5 and player 5 gets partner 2, both in team 2.
    for (int p = 1; p <= n; ++p) {
        G.PartnerOf[p] = std::int16_t(p <= h ? p + h : p - h);
        G.TeamOf[p] = std::int16_t(p <= h ? p : p - h);
    }
}

void InitBoardNeighbours() {
    // number, side flag, first neighbour, second neighbour
    static const std::int16_t table[20][4] = {
        {1, 0, 20, 18}, {2, 0, 17, 15}, {3, 0, 19, 17}, {4, 0, 18, 13}, {5, 1, 12, 20},
        {6, 0, 13, 10}, {7, 1, 16, 19}, {8, 1, 11, 16}, {9, 1, 14, 12}, {10, 0, 15, 6},
        {11, 1, 8, 14}, {12, 1, 9, 5},  {13, 0, 4, 6},  {14, 1, 11, 9}, {15, 0, 2, 10},
        {16, 1, 8, 7},  {17, 0, 3, 2},  {18, 0, 1, 4},  {19, 1, 7, 3},  {20, 1, 5, 1}};
    // The first column picks the slot, so row order does not matter: number 20 gets flag 1 and
    // neighbours 5 and 1.
    for (const auto& row : table) {
        G.BoardNeighbour(row[0], 0) = row[1];
        G.BoardNeighbour(row[0], 1) = row[2];
        G.BoardNeighbour(row[0], 2) = row[3];
    }
}

void LoadKickPaths() {
    kit::SequentialReader in = kit::SequentialReader::open(
        kit::ProgramFolder::file(QStringLiteral("\\data\\FootballPos.dat")));
    if (!in.ok()) return;
    std::int16_t left = 0, top = 0;
    // The file has no labels, so position alone gives a number its meaning: the made kicks come
    // first, path by path and frame by frame, Left before Top.
    for (int path = 1; path <= 3; ++path) {
        for (int frame = 1; frame <= 10; ++frame) {
            if (!readPoint(in, &left, &top)) return;
            G.GoodKickPath(path, frame, 1) = left;
            G.GoodKickPath(path, frame, 2) = top;
        }
    }
    for (int path = 1; path <= 5; ++path) {
        for (int frame = 1; frame <= 10; ++frame) {
            if (!readPoint(in, &left, &top)) return;
            G.MissKickPath(path, frame, 1) = left;
            G.MissKickPath(path, frame, 2) = top;
        }
    }
}

QString SegmentKindWord(QChar letter) {
    switch (letter.unicode()) {
        case 'S':
            return QStringLiteral("SINGLE");
        case 'D':
            return QStringLiteral("DOUBLE");
        case 'T':
            return QStringLiteral("TRIPLE");
        case 'M':
            return QStringLiteral("MISSED");
        default:
            return QStringLiteral("PROBLEM");
    }
}
