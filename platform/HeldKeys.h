#pragma once
class QKeyEvent;

namespace kit {

// Which keys are down, for the whole program. A key is held from its first key-down to
// its key-up, whichever window either went to. While it is held, the display server
// repeats it (as it does for a stuck board segment); those repeats say "still held" and
// are never a new key-down, also when they come without the repeat flag, as a key-up and
// a key-down stamped with the same time.
//
// A key-up can be lost: when the window that had the focus hides on the key-down (the
// throw prompt does), the key-up may go to no window of the program. So a key-down
// without the repeat flag is always a new key-down, a key that has neither repeated nor
// come up for a second counts as up again, and only its repeats prove that a key whose
// key-down went elsewhere is still down.
class HeldKeys {
public:
    // Notes a key-down; true when it is a new key-down, false for a repeat.
    static bool press(const QKeyEvent* e);
    // Notes a key-up; true when the key came up, false for half of a repeat.
    static bool release(const QKeyEvent* e);

    // The key went down and has not come up.
    static bool isHeld(int virtualKey);
    // A key that is held and has repeated since its key-down, the one that went down
    // first; 0 when none has.
    static int repeatingKey();
    // Forgets every key (a test starts with none down).
    static void clear();
};

}  // namespace kit
