#include "platform/HeldKeys.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <map>

#include "platform/VirtualKeys.h"

namespace kit {

namespace {

// Longer than the pause before a held key starts to repeat (half a second or so on
// common desktops, up to a second at the slowest setting).
constexpr qint64 kSilenceMs = 1000;

struct Held {
    qint64 order = 0;       // when it went down, as a count of key-downs
    qint64 lastSeen = 0;    // real time, ms: its key-down or latest repeat
    bool repeated = false;  // a repeat has come since its key-down
};

// Key-ups that reach a window the forms kit does not handle (a child widget of a
// control, a message box) are noted here too; noting a key-up twice does no harm.
class KeyUpWatcher : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override;
};

struct State {
    std::map<int, Held> held;
    std::map<int, quint64> lastKeyUpStamp;  // by key: the event time of its last key-up
    qint64 downs = 0;
    QElapsedTimer clock;
    KeyUpWatcher* watcher = nullptr;

    State() { clock.start(); }
    bool heldNow(int key) {
        auto it = held.find(key);
        if (it == held.end()) return false;
        if (clock.elapsed() - it->second.lastSeen < kSilenceMs) return true;
        held.erase(it);  // its key-up never came
        return false;
    }
};

State& state() {
    static State s;
    if (!s.watcher && QCoreApplication::instance()) {
        s.watcher = new KeyUpWatcher(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(s.watcher);
    }
    return s;
}

int keyOf(const QKeyEvent* e) {
    return toVirtualKey(e->key(), e->modifiers());
}

bool KeyUpWatcher::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyRelease) HeldKeys::release(static_cast<QKeyEvent*>(e));
    return QObject::eventFilter(watched, e);
}

}  // namespace

bool HeldKeys::press(const QKeyEvent* e) {
    const int key = keyOf(e);
    if (key == 0) return !e->isAutoRepeat();  // a key with no code is never a dart
    State& s = state();
    const bool wasHeld = s.heldNow(key);
    // A repeat whose flag the display server left off: the key-up just before it carries
    // the very same time stamp, which no finger can do.
    auto up = s.lastKeyUpStamp.find(key);
    const bool unflaggedRepeat =
        e->timestamp() != 0 && up != s.lastKeyUpStamp.end() && up->second == e->timestamp();
    const bool repeat = e->isAutoRepeat() || unflaggedRepeat;
    Held& h = s.held[key];
    if (!wasHeld) h = Held{++s.downs, 0, false};
    h.lastSeen = s.clock.elapsed();
    if (repeat) h.repeated = true;
    return !repeat;
}

bool HeldKeys::release(const QKeyEvent* e) {
    const int key = keyOf(e);
    if (key != 0) {
        State& s = state();
        auto it = s.held.find(key);
        if (!e->isAutoRepeat()) {
            if (it != s.held.end()) s.held.erase(it);
            s.lastKeyUpStamp[key] = e->timestamp();
        } else if (it != s.held.end()) {
            it->second.lastSeen = s.clock.elapsed();
            it->second.repeated = true;
        }
    }
    return !e->isAutoRepeat();
}

bool HeldKeys::isHeld(int virtualKey) {
    return virtualKey != 0 && state().heldNow(virtualKey);
}

int HeldKeys::repeatingKey() {
    State& s = state();
    int first = 0;
    qint64 firstOrder = 0;
    for (auto it = s.held.begin(); it != s.held.end();) {
        const int key = it->first;
        const Held h = it->second;
        ++it;  // heldNow may erase the entry just passed
        if (!h.repeated || !s.heldNow(key)) continue;
        if (first == 0 || h.order < firstOrder) {
            first = key;
            firstOrder = h.order;
        }
    }
    return first;
}

void HeldKeys::clear() {
    State& s = state();
    s.held.clear();
    s.lastKeyUpStamp.clear();
}

}  // namespace kit
