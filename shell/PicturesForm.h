#pragma once
#include "platform/Form.h"

// The picture pop-up that floats over a game's scoreboard: it shows one picture at a
// time as its own background, copied by the caller from one of its hidden image stores.
// Football shows its play pictures on it, Cricket its white horse. Borderless, drawing in
// pixels; its 700 ms timer only sets FlashTick; a key pressed while it has the focus is
// stored in DartInput.KeyCode.
class frmPictures : public kit::Form {
public:
    static constexpr const char* kName = "frmPictures";
    frmPictures();
    // Places the pop-up: tall and further right over the Cricket scoreboard, wide over
    // the middle of the field for any other game.
    void Form_Load() override;
    void Form_KeyDown(int keyCode, int shift) override;
};
