#pragma once
// Small reaches into the Football forms that the plays share. The scoreboard and the
// pop-ups are loaded by the game's set-up; a play runs only while they are.
#include <QString>

#include "games/football/DisplayFootball.h"
#include "games/football/PopUpsFootball.h"
#include "platform/Kit.h"
#include "shell/PicturesForm.h"

namespace fbplay {

inline frmDisplayFB& board() {
    return kit::Forms::get<frmDisplayFB>();
}
inline frmGoalPost& goalPost() {
    return kit::Forms::get<frmGoalPost>();
}
inline frmRef& referee() {
    return kit::Forms::get<frmRef>();
}
inline frmPictures& pictures() {
    return kit::Forms::get<frmPictures>();
}

inline void showLabel(kit::Form& f, const char* name, bool visible) {
    f.label(QString::fromLatin1(name)).setVisible(visible);
}
inline void banner(const char* name, bool visible) {
    showLabel(board(), name, visible);
}
inline void signal(const char* name, bool visible, int index = -1) {
    referee().image(QString::fromLatin1(name), index).setVisible(visible);
}
// The dart box's fill; the dart texts turn dark on the white of a signal, so that a dart
// thrown while one shows (the conversion dart) stays readable.
void dartFill(kit::BgrColor colour);
inline void dartBorder(kit::BgrColor colour) {
    board().shape(QStringLiteral("bdrDart")).setBorderColor(colour);
}
// A pop-up's background from one of its picture stores.
inline void backdrop(kit::Form& f, const char* store, int index = -1) {
    f.setPicture(f.image(QString::fromLatin1(store), index).picture());
}
// The score of a team as the scoreboard shows it.
void showTeamScore(int team);
// Adds to the score of a team and shows it.
void addToScore(int team, int points);
// Waits for the next tick of `flag` on a timer of any form, then clears it.
void waitTick(bool& flag);
// A label of the scoreboard flashes through the celebration colours, 24 ticks.
void flashBanner(const char* name);
// The referee's two-frame signal, twice, paced by `flag` (names of the two pictures).
void refereeSignal(const char* first, const char* second, kit::Timer& timer, bool& flag);
// The colour of a team: red for team 1, blue for team 2.
kit::BgrColor teamColour(int team);
// The dart just waited for was the abandon: the game ends here.
void endIfAbandoned();
// Handles the events waiting now; an abandon among them ends the game here.
void pumpOnce();

}  // namespace fbplay
