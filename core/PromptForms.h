#pragma once
#include "platform/Form.h"

// The three panels of the prompt area below a scoreboard. They are the same size and
// placed at the same spot, so they cover each other exactly.

// The half-second stuck-panel check before every human dart: a key that is still down
// at the tick (pressed during the check or before it) is a stuck segment or button and
// raises the warning; once no key is down, the throw prompt comes up.
class frmKeyCheck : public kit::Form {
public:
    static constexpr const char* kName = "frmKeyCheck";
    frmKeyCheck();
    void Form_Load() override;
    void Form_KeyDown(int keyCode, int shift) override;

    void KeyCheck();

    // The check's state, for the code that shows it and for tests.
    bool keyHeld() const { return KeyHeld; }
    int heldKeyCode() const { return HeldKeyCode; }
    bool keyCaught() const { return KeyCaught; }
    // Ends a running check without bringing up the throw prompt (the game was left).
    void cancelCheck();

private:
    void tmrKeyCheck_Timer();
    bool KeyHeld = false;
    int HeldKeyCode = 0;
    bool KeyCaught = false;
    bool FlashRed = false;
    bool inKeyDown_ = false;
};

// "THROW DART": the next key that goes down (but Num Lock and Caps Lock) is the dart.
class frmKeyTrap : public kit::Form {
public:
    static constexpr const char* kName = "frmKeyTrap";
    frmKeyTrap();
    void Form_Load() override;
    void Form_KeyDown(int keyCode, int shift) override;

    void KeyTrap();
};

// "REMOVE DARTS", flashing between a human player's turns.
class frmRemove : public kit::Form {
public:
    static constexpr const char* kName = "frmRemove";
    frmRemove();
    void Form_Load() override;

private:
    void tmrFlash_Timer();
};

// Size of the three panels, in twips.
constexpr double kPromptPanelWidth = 5025;
constexpr double kPromptPanelHeight = 675;

// What a scoreboard's activation does with the prompts: the focus goes back to the one
// that is up (the stuck-panel check or "THROW DART"). Neither is brought up here: while
// no dart is awaited (between turns, during an animation) a board key would be taken as
// a dart and lost, and bringing up "THROW DART" during the check would skip the check.
void RefocusDartPrompt();
