#pragma once
#include <QString>

#include "core/Value.h"

// The Football set-up's choices as the form's boxes hold them, and what becomes of them:
// the eleven slots of the defaults file, the check made at Play, and the start of a game.
struct FootballChoices {
    QString field = QStringLiteral("250");
    QString players = QStringLiteral("4");
    QString defenseBull = QStringLiteral("25");
    bool timeMode = false;
    bool possessionMode = true;
    QString quarterTime = QStringLiteral("10:00");
    QString possessions = QStringLiteral("5");
    bool convertByBull = true;
    bool convertByTriple = false;
    int blitz = 0;  // the check box: 0 or 1
    QString blitzValue = QStringLiteral("40");
    QString team1 = QStringLiteral("HOME");
    QString team2 = QStringLiteral("AWAY");
};

// Darts per quarter for a quarter time: "10:00" 40, "15:00" 60, "20:00" 80, "25:00" 100,
// any other text 60 (15 game seconds a dart).
int QuarterDartsFor(const QString& quarterTime);
// The quarter time box's text from the defaults slot, which reads back as its minutes.
QString QuarterTimeText(const Value& stored);

// Why Play cannot start a game with these choices, or empty when it can. The play needs
// two teams of equal size (2, 4, 6 or 8 players), a field of some length (the scoreboard
// divides by its scale) and, in the possession game, 2 to 8 possessions (the scoreboard
// has a marker for each of eight).
QString FootballChoiceProblem(const FootballChoices& c);
extern const char* const kNoticeFootballPlayers;
extern const char* const kNoticeFootballField;
extern const char* const kNoticeFootballPossessions;

// GameDefaults slots 0..10 from the choices, and the choices the slots restore.
void StoreFootballDefaults(const FootballChoices& c);
FootballChoices FootballChoicesFromDefaults();

// Play's start of a game: the options into the game state, the team names, team 1 with
// the ball at its own 20 on 1st down, every flag of the running game False, scores,
// tallies, statistics and player scores cleared. The player names are the caller's.
void StartFootballState(const FootballChoices& c);
