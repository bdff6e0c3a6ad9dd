/*
 * Gives the football plays their shared steps on the scoreboard and the referee form: scores,
 * flashes, signals and checks for an abandoned game. The timed effects switch on a form timer,
 * wait for its flag to be raised and switch the timer off again.
 */
#include "core/GameHelpers.h"
#include "core/GameState.h"
#include "games/football/PlayFormsFootball.h"
#include "games/football/StateFootball.h"
#include "shell/ScoreboardFamily.h"

namespace fbplay {

void showTeamScore(int team) {
    board().label(QStringLiteral("labScore"), team).setCaption(QString::number(G.TeamScore[team]));
}

void dartFill(kit::BgrColor colour) {
    frmDisplayFB& f = board();
    f.shape(QStringLiteral("bdrDart")).setFillColor(colour);
    const kit::BgrColor text = colour == 0xFFFFFF ? 0x000000 : 0xFFFFFF;
    for (int d = 1; d <= 3; ++d) f.label(QStringLiteral("labDart"), d).setForeColor(text);
}

void addToScore(int team, int points) {
    G.TeamScore[team] = int16(G.TeamScore[team] + points);
    showTeamScore(team);
}

// Cleared first so that an old tick does not end the wait, and cleared again so that the next wait
// needs a new one. The flag is held by reference and must outlive the wait.
void waitTick(bool& flag) {
    flag = false;
    kit::Wait::gameWaitUntil([&flag] { return flag; });
    flag = false;
}

void flashBanner(const char* name) {
    kit::Label& label = board().label(QString::fromLatin1(name));
    // The banner stays visible after the flash, so the caller has to hide it.
    label.setVisible(true);
    kit::Timer& timer = board().timer(QStringLiteral("tmrFlash100"));
    timer.setEnabled(true);
    G.FlashTick = false;
    FlashColourSteps([&label](kit::BgrColor c) { label.setForeColor(c); });
    timer.setEnabled(false);
}

void refereeSignal(const char* first, const char* second, kit::Timer& timer, bool& flag) {
    signal(first, true);
    timer.setEnabled(true);
    // Takes four ticks and leaves the first picture showing.
    for (int k = 0; k < 2; ++k) {
        signal(first, false);
        signal(second, true);
        waitTick(flag);
        signal(second, false);
        signal(first, true);
        waitTick(flag);
    }
    timer.setEnabled(false);
}

kit::BgrColor teamColour(int team) {
    // Colours are stored blue, green, red, so 0x0000FF is red.
    return team == 1 ? 0x0000FF : 0xFF0000;
}

void endIfAbandoned() {
    if (G.DartInput.KeyCode == kKeyAbort) throw kit::GameAbandoned{};
    kit::Wait::throwIfAbandoned();
}

void pumpOnce() {
    // The check follows the events, so an abandon handled among them takes effect at once.
    kit::Wait::pumpPending();
    kit::Wait::throwIfAbandoned();
}

}  // namespace fbplay
