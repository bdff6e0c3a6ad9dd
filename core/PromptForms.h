#pragma once
#include <set>

#include "platform/Form.h"
#include "platform/HeldKeys.h"

// The three panels of the prompt area below a scoreboard. They are the same size and
// placed at the same spot, so they cover each other exactly.

// The half-second stuck-panel check before every human dart: a key that repeats, or
// stays down a second, is a stuck segment or button and raises the warning while it is
// down; it is never a dart. A key down at the tick for less than that is a hit on its way
// up: the check looks again shortly. Once no key is down, the check ends. A key that went
// down and came up during the check, or since the player's last dart of this turn (while
// a sound held the program, an animation ran or a pop-up was up), is a dart thrown early:
// the check ends with it as the dart, the first of them in order (the next check takes
// the next), and the throw prompt comes up only when there is none. A key within 100 ms
// of the dart before it is that dart registering twice, and is dropped. Keys no board
// sends (lock keys, modifiers) count for nothing here. The first dart of a turn: for two
// seconds after the last turn's last dart no key is a dart, and the check lasts at least
// that long.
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
    // The first key tapped early that counts as a dart; 0 when there is none.
    int takeEarlyDart();
    bool KeyHeld = false;
    int HeldKeyCode = 0;
    bool KeyCaught = false;
    bool FlashRed = false;
    bool inKeyDown_ = false;
    // "THROW DART" is up while a key that went down before the check, and has not come
    // up, has not repeated yet: the ticks go on until it repeats (stuck) or is up.
    bool watching_ = false;
    // Key-downs after this one are this check's; the dart before them, 0 when none.
    quint64 since_ = 0;
    quint64 dartBefore_ = 0;
    // No key that came before this is a dart (program seconds; 0 for none).
    double quietUntil_ = 0;
    // Key-downs whose key-up never came: stuck, never darts, also once it comes.
    std::set<quint64> stuck_;
};

// "THROW DART": the next key that goes down (but Num Lock and Caps Lock) is the dart,
// whichever of the program's windows it went to.
class frmKeyTrap : public kit::Form {
public:
    static constexpr const char* kName = "frmKeyTrap";
    frmKeyTrap();
    void Form_Load() override;

    void KeyTrap();

private:
    void takeDart(const kit::HeldKeys::Down& d);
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

// Forgets the player's last dart: keys from before the next check are no darts (the turn
// has ended, or the game was left). It was the turn's last dart: for two seconds after
// it no key is a dart.
void ForgetLastDart();

// The next dart is a throw of its own at a target just shown (Football's conversion):
// keys from before its check count for nothing; the turn goes on.
void ThrowAtANewTarget();
