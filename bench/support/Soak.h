#pragma once
#include <QApplication>
#include <QString>
#include <QTemporaryDir>
#include <functional>

// The fresh program folder a soak plays in: the assets copied in, the kit started on it
// with a fixed random seed and a recording sound player, and a names list of the
// computers COMP1 to COMP9. Set the platform (soakPlatform) before the QApplication and
// make the folder after it.
void soakPlatform();

class SoakFolder {
public:
    SoakFolder();
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

// One of the computers COMP1 to COMP9, drawn at random.
QString randomComputer();

// Runs play(0), play(1), ... from the event loop, each once the last has returned, as a
// Play click or Play Again does in the program, so the forms a game unloads are deleted in
// between. Stops after `count` games or when play returns false; exits the event loop then
// (exit, not quit: quitting would close every window, the set-up forms too).
void runSoak(QApplication& app, int count, const std::function<bool(int)>& play);

// A game played under a watchdog: `play` (the set-up form's Play) runs it to its end; a game
// still running after a minute is abandoned and counted stuck.
struct WatchedGame {
    bool stuck = false;
    double seconds = 0;
};
WatchedGame playWatched(const std::function<void()>& play);
