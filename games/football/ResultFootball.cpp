#include "games/football/ResultFootball.h"

#include "core/Statistics.h"
#include "games/football/StateFootball.h"

void CheckGameDecided() {
    FB.GameDecided = false;
    if (FB.Overtime || FB.LastChance) return;
    const int left = FB.PossessionsPerTeam - FB.PossessionNumber;
    // Team 1 with the ball still has this possession to play, team 2 only its answer: the
    // margins allow for what each side can still score.
    const int team1 = G.TeamScore[1], team2 = G.TeamScore[2];
    if (FB.OffenseTeam == 1) {
        FB.GameDecided = team2 > team1 + 10 * left + 16 || team1 > team2 + 10 * left + 10;
    } else {
        const int margin = 10 * left + 8;
        FB.GameDecided = team2 > team1 + margin || team1 > team2 + margin;
    }
}

void CompleteQuarterScore() {
    for (int t = 1; t <= 2; ++t) {
        int quarters = 0;
        for (int q = 1; q <= 4; ++q) quarters += FB.QuarterScore(t, q);
        FB.QuarterScore(t, 5) = int16(G.TeamScore[t] - quarters);
        FB.QuarterScore(t, 0) = int16(quarters + FB.QuarterScore(t, 5));
    }
}

int16 FootballWinner() {
    return int16(G.TeamScore[1] > G.TeamScore[2] ? 1 : 2);
}

QString WinnerText(int team) {
    return FB.TeamName[team] + QStringLiteral("   WINS!");
}

void TotalPlayerStats() {
    for (int p = 1; p <= G.NumPlayers; ++p)
        FB.PlayerFootballStats(p, kFbTotal) =
            int16(FB.PlayerFootballStats(p, kFbOffense) + FB.PlayerFootballStats(p, kFbDefense));
}

int16 PickFootballMvp(int team) {
    int16 mvp = 0;
    int best = 0;
    for (int p = team; p <= G.NumPlayers; p += 2) {
        if (FB.PlayerFootballStats(p, kFbTotal) > best) {
            best = FB.PlayerFootballStats(p, kFbTotal);
            mvp = int16(p);
        }
    }
    return mvp;
}

void RecordFootballWin() {
    // Seats beyond the player count get a win in the table too; nothing saves them.
    for (int p = G.CurrentPlayer; p <= 8; p += 2) AddStat(int16(p), fbstat::Won, 1, true);
    for (int p = 1; p <= G.NumPlayers; ++p) {
        AddStat(int16(p), fbstat::Played, 1, true);
        SavePlayerStats(int16(p));
    }
}
