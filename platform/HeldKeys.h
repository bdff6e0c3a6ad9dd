#pragma once
#include <QtGlobal>
#include <functional>
#include <vector>
class QKeyEvent;

namespace kit {

// Which keys are down, for the whole program. A key is held from its first key-down to
// its key-up, whichever window either went to. The key-up (and every repeat) belongs to
// the physical key that went down, known by its native scan code where the window system
// gives one: a keypad 3 that goes down with Num Lock on and comes up with it off reads as
// PgDn on its way up, and is still keypad 3 coming up. While it is held, the display server
// repeats it (as it does for a stuck board segment); those repeats say "still held" and
// are never a new key-down, also when they come without the repeat flag, as a key-up and
// a key-down stamped with the same time.
//
// A key-up can be lost: when the window that had the focus hides on the key-down (the
// throw prompt does), the key-up may go to no window of the program. So a key-down
// without the repeat flag is always a new key-down, a key that has neither repeated nor
// come up for a second counts as up again, and only its repeats prove that a key whose
// key-down went elsewhere is still down.
//
// Every key event the program gets passes through here first (an application-wide event
// filter notes it, whichever window it went to), so the key-downs are also kept in order
// with what came of them: the dart prompts read there the keys tapped while the program
// was held or its prompt was not up.
class HeldKeys {
public:
    // One key-down and what came of it.
    struct Down {
        int key = 0;
        quint64 seq = 0;        // its place among the key-downs, from 1
        quint64 stamp = 0;      // the event's own time stamp, ms; 0 when it had none
        qint64 arrivedMs = 0;   // when the program got it, on its own clock
        bool up = false;        // its key-up has come
        bool repeated = false;  // it repeated: a key held down, never a tap
        bool paused = false;    // it went down while the game was suspended (help, a question)
        double clockAt = 0;     // when the program got it, in program seconds (kit::Clock)
        bool withAlt = false;   // it went down with Alt held: a shortcut, as Alt+F4
    };

    // A key that has neither repeated nor come up for this long counts as up again: longer
    // than the pause before a held key starts to repeat (half a second or so on common
    // desktops, up to a second at the slowest setting).
    static constexpr qint64 kSilenceMs = 1000;

    // Notes a key-down; true when it is a new key-down, false for a repeat.
    static bool press(const QKeyEvent* e);
    // Notes a key-up; true when the key came up, false for half of a repeat.
    static bool release(const QKeyEvent* e);

    // The key went down and has not come up.
    static bool isHeld(int virtualKey);
    // A key that is held and has repeated since its key-down, the one that went down
    // first; 0 when none has. Keys for which `ignore` is true are passed over.
    static int repeatingKey(const std::function<bool(int)>& ignore = {});
    // Some key is held, repeated or not, but those for which `ignore` is true.
    static bool anyHeld(const std::function<bool(int)>& ignore = {});
    // The latest key-down noted; 0 before the first.
    static quint64 lastDownSeq();
    // The key-down `seq`, when it is still kept (the latest few hundred are).
    static const Down* down(quint64 seq);
    // The key-downs after `seq`, oldest first.
    static std::vector<Down> downsAfter(quint64 seq);
    // Milliseconds from key-down `a` to key-down `b`: by their own time stamps when both
    // have one, else by when they arrived.
    static qint64 msBetween(const Down& a, const Down& b);
    // Now, on the clock of Down::arrivedMs.
    static qint64 nowMs();
    // Called with every new key-down as it is noted, before any window handles it,
    // whichever window it went to; one listener at a time, none to stop.
    static void setDownListener(std::function<void(const Down&)> listener);

    // Forgets every key (a test starts with none down).
    static void clear();
};

}  // namespace kit
