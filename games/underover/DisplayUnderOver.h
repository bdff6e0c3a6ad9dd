#pragma once
#include "platform/Form.h"
#include "shell/ScoreboardFamily.h"

// The Under/Over scoreboard: eight player panels with name, target and up to five life
// markers, and a centre panel with the name and running total of the player in turn,
// the round, the three darts of the turn, the mode picture and the "LAST LIFE!" warning.
// The game code reaches its controls by name.
class frmDisplayUO : public ScoreboardFamilyForm {
public:
    static constexpr const char* kName = "frmDisplayUO";
    frmDisplayUO();
};

// The pop-up of a one-under or one-over turn: a "1" that grows over the centre panel
// above the mode's word. Its timer sets MarkTick every 10 ms while the "1" grows.
class frmONE : public kit::Form {
public:
    static constexpr const char* kName = "frmONE";
    frmONE();
    // Places the pop-up over the centre panel and names the mode.
    void Form_Load() override;
    // Shows the pop-up and grows the "1" from 30 to 150 points, a step of 2 each tick (a
    // game wait: an abandoned game unwinds out of it).
    void ZoomOne();
};
