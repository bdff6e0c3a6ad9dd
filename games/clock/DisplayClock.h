#pragma once
#include "shell/ScoreboardFamily.h"

// The Around the Clock scoreboard: the board with its twenty numbers and a ring for the
// bull, one of which is lit as the target of the player in turn, the round, the last
// dart, and a panel per player with his name and target. The game code reaches its
// controls by name.
class frmDisplayClock : public ScoreboardFamilyForm {
public:
    static constexpr const char* kName = "frmDisplayClock";
    frmDisplayClock();
};
