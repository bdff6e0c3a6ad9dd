#pragma once
#include <QString>

#include "platform/Form.h"

// The computer hit map: a small window beside the scoreboard on which the aim area and
// the darts of a computer's turn are drawn. The games load it at the start of a computer
// player's turn while CompShowHitMap is on and unload it after the turn.
class frmCompHit : public kit::Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmCompHit";
    frmCompHit();
    // Placed beside the game area: on the right for odd players, on the left for even.
    void Form_Load() override;
};

// Draws a computer's dart on the hit map (loading the form when needed): the aim area of
// `area` map units around the aim point, a circle under the logarithmic model and a
// square under the uniform one, and the dart's mark, shpDart(DartNumber), centred on the
// landing point (x, y). Does nothing while CompShowHitMap is off.
void ShowComputerHit(int x, int y, int area, const QString& aim);
