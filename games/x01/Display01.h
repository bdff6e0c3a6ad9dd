#pragma once
#include <array>
#include <cstdint>

#include "platform/Form.h"

namespace x01 {
struct UndoOutcome;
}

// The '01 scoreboard. The game code reaches its controls by name, so the names below are
// its interface: player frames fraPlayer(1..8) with labName/labScore(1..8), the centre
// labName(0)/labScore(0) inside bdrPlayer(0), team frames fraTeam(1..4), the dart box
// labDart/picDart(1..3) in bdrDart, labRound, labCum in bdrCum, the rule and jeer labels
// and the celebration pictures. Its three timers only set the shared tick flags.
class frmDisplay01 : public kit::Form {
public:
    static constexpr const char* kName = "frmDisplay01";
    frmDisplay01();
    void Form_Load() override;
    // Shows the menu bar and gives the focus to the game-over box while it is up, else to
    // the throw prompt; shows the game counter while it is on.
    void Form_Activate() override;

    // Where the score background of each start score lives.
    static QString backgroundFor(int startScore);
};

namespace x01 {
// Place of player frame p (Left, Top) and of team frame t in the layout for n players.
struct FramePlace {
    double left = 0, top = 0;
};
FramePlace PlayerFramePlace01(int players, bool teams, int p);
FramePlace TeamFramePlace01(int players, int t);
// The in/out text of the scoreboard ("" when both rules are open).
QString InOutText01(bool doubleIn, bool masterIn, bool doubleOut, bool masterOut);
// "##0.00" as the next-up box writes points per dart and per round.
QString TwoDecimals01(double v);
}  // namespace x01

// Loads and lays out the scoreboard, the menu bar and the prompt forms for a new game.
void SetUpScoreboard01();
void HighlightCurrentPlayer01(std::int16_t player);
void ShowDart01();
void ShowNextUpPanel01();
// The scoreboard after an undo: every score, the thrower's colours and centre, the dart
// labels of the reopened turn and the dart pictures.
void ShowUndoneDart01(const x01::UndoOutcome& out);
// The scoreboard while it is loaded; nullptr once the game's forms are gone.
frmDisplay01* Display01();
