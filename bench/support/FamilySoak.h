#pragma once
#include <QApplication>
#include <functional>

class SetupFamilyForm;

// Soaks of a game of the set-up family: computer players only, through the set-up form's
// Play and the real loop, each finished game's game-over box continued.
struct SoakResult {
    int finished = 0, hung = 0;
    long rounds = 0;
    int longest = 0;
    double seconds = 0, slowest = 0;
};

// Plays `games` games on `setup` (found again before every game), `prepare` choosing the
// options of game g.
SoakResult soakFamily(QApplication& app, int games, const std::function<SetupFamilyForm*()>& setup,
                      const std::function<void(SetupFamilyForm&, int)>& prepare);

// One line: games finished and hung, rounds, time per game.
void reportSoak(const char* what, int games, const SoakResult& r, double scale);

// Picks `players` players on the form, each a computer drawn at random.
void nameComputers(SetupFamilyForm& form, int players);
