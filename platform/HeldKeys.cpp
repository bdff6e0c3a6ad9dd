#include "platform/HeldKeys.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <deque>
#include <functional>
#include <map>

#include "platform/Clock.h"
#include "platform/VirtualKeys.h"
#include "platform/Wait.h"

namespace kit {

namespace {

// How many key-downs are kept: far more than a board sends while the program is held.
constexpr std::size_t kDownsKept = 256;

struct Held {
    qint64 order = 0;       // when it went down, as a count of key-downs
    qint64 lastSeen = 0;    // real time, ms: its key-down or latest repeat
    bool repeated = false;  // a repeat has come since its key-down
};

// Every key event is noted here before any window sees it, also those that go to a window
// the forms kit does not handle (a child widget of a control, a message box) or to a form
// that is not the focused one. The forms' own handlers ask again about the same event.
class KeyWatcher : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override;
};

struct State {
    std::map<int, Held> held;
    // By physical key (native scan code): the virtual key it went down as. Its key-up and
    // repeats are that key, whatever they read as: Num Lock may change while it is down,
    // and a keypad 3 that went down comes up as PgDn.
    std::map<quint32, int> keyOfScan;
    std::map<int, quint64> lastKeyUpStamp;  // by key: the event time of its last key-up
    qint64 downs = 0;
    std::deque<HeldKeys::Down> log;  // the latest key-downs, oldest first
    quint64 lastSeq = 0;
    QElapsedTimer clock;
    KeyWatcher* watcher = nullptr;
    std::function<void(const HeldKeys::Down&)> listener;
    // The event noted last, so that asking about it again (the filter, then the form's
    // handler, then each widget it propagates to) notes it once. Events are built on the
    // stack, so a later one may lie at the same address: it must match in every field, and
    // it is forgotten once the event loop comes round again (a key pressed twice without a
    // key-up between is two events, even when nothing else tells them apart).
    struct Seen {
        const QKeyEvent* event = nullptr;
        QEvent::Type type = QEvent::None;
        int qtKey = 0;
        quint64 stamp = 0;
        bool autoRepeat = false;
        bool operator==(const Seen&) const = default;
    };
    Seen last;
    bool lastResult = false;

    static Seen seen(const QKeyEvent* e) {
        return {e, e->type(), e->key(), e->timestamp(), e->isAutoRepeat()};
    }
    bool isLast(const QKeyEvent* e) const { return last == seen(e); }
    bool forgetScheduled = false;
    bool remember(const QKeyEvent* e, bool result) {
        last = seen(e);
        lastResult = result;
        if (!forgetScheduled && watcher) {
            forgetScheduled = true;
            QMetaObject::invokeMethod(
                watcher,
                [this] {
                    forgetScheduled = false;
                    last = {};
                },
                Qt::QueuedConnection);
        }
        return result;
    }
    // The latest key-down of `key` still kept.
    HeldKeys::Down* latestDown(int key) {
        for (auto it = log.rbegin(); it != log.rend(); ++it)
            if (it->key == key) return &*it;
        return nullptr;
    }

    State() { clock.start(); }
    bool heldNow(int key) {
        auto it = held.find(key);
        if (it == held.end()) return false;
        if (clock.elapsed() - it->second.lastSeen < HeldKeys::kSilenceMs) return true;
        held.erase(it);  // its key-up never came
        return false;
    }
};

State& state() {
    static State s;
    if (!s.watcher && QCoreApplication::instance()) {
        s.watcher = new KeyWatcher(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(s.watcher);
    }
    return s;
}

int keyOf(const QKeyEvent* e) {
    return toVirtualKey(e->key(), e->modifiers());
}

// The virtual key a key-up or repeat belongs to: that of its physical key's key-down.
int pressedKeyOf(const State& s, const QKeyEvent* e) {
    if (const quint32 scan = e->nativeScanCode()) {
        auto it = s.keyOfScan.find(scan);
        if (it != s.keyOfScan.end()) return it->second;
    }
    return keyOf(e);
}

bool KeyWatcher::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress) HeldKeys::press(static_cast<QKeyEvent*>(e));
    if (e->type() == QEvent::KeyRelease) HeldKeys::release(static_cast<QKeyEvent*>(e));
    return QObject::eventFilter(watched, e);
}

bool notePress(State& s, const QKeyEvent* e);
bool noteRelease(State& s, const QKeyEvent* e);

}  // namespace

bool HeldKeys::press(const QKeyEvent* e) {
    State& s = state();
    if (s.isLast(e)) return s.lastResult;
    return s.remember(e, notePress(s, e));
}

bool HeldKeys::release(const QKeyEvent* e) {
    State& s = state();
    if (s.isLast(e)) return s.lastResult;
    return s.remember(e, noteRelease(s, e));
}

namespace {

// A repeat whose flag the display server left off: the key-up just before it carries the
// very same time stamp, which no finger can do.
bool isUnflaggedRepeat(const State& s, int key, const QKeyEvent* e) {
    auto up = s.lastKeyUpStamp.find(key);
    return e->timestamp() != 0 && up != s.lastKeyUpStamp.end() && up->second == e->timestamp();
}

bool notePress(State& s, const QKeyEvent* e) {
    int key = keyOf(e);
    if (const quint32 scan = e->nativeScanCode()) {
        auto it = s.keyOfScan.find(scan);
        if (it != s.keyOfScan.end() && it->second != key) {
            const int before = it->second;
            if (e->isAutoRepeat() || isUnflaggedRepeat(s, before, e)) {
                key = before;  // still the key it went down as
            } else if (s.held.erase(before)) {
                // A new key-down of a physical key that never came up: its key-up was lost.
                if (HeldKeys::Down* d = s.latestDown(before)) d->up = true;
            }
        }
        if (key != 0)
            s.keyOfScan[scan] = key;
        else
            s.keyOfScan.erase(scan);
    }
    if (key == 0) return !e->isAutoRepeat();  // a key with no code is never a dart
    const bool wasHeld = s.heldNow(key);
    const bool repeat = e->isAutoRepeat() || isUnflaggedRepeat(s, key, e);
    Held& h = s.held[key];
    if (!wasHeld) h = Held{++s.downs, 0, false};
    h.lastSeen = s.clock.elapsed();
    if (repeat) h.repeated = true;

    HeldKeys::Down* before = s.latestDown(key);
    if (repeat) {
        // The key never came up: an unflagged repeat's key-up was half of the repeat.
        if (before) {
            before->repeated = true;
            before->up = false;
        }
        return false;
    }
    if (before) before->up = true;  // a key-down without a key-up before it: that one was lost
    s.log.push_back({key, ++s.lastSeq, e->timestamp(), s.clock.elapsed(), false, false,
                     Wait::suspended(), Clock::now(), e->modifiers().testFlag(Qt::AltModifier)});
    if (s.log.size() > kDownsKept) s.log.pop_front();
    if (s.listener) {
        const HeldKeys::Down noted = s.log.back();
        auto listener = s.listener;  // it may replace itself
        listener(noted);
    }
    return true;
}

bool noteRelease(State& s, const QKeyEvent* e) {
    const int key = pressedKeyOf(s, e);
    if (key != 0) {
        auto it = s.held.find(key);
        HeldKeys::Down* down = s.latestDown(key);
        if (!e->isAutoRepeat()) {
            if (it != s.held.end()) s.held.erase(it);
            s.lastKeyUpStamp[key] = e->timestamp();
            if (down) down->up = true;
        } else {
            if (it != s.held.end()) {
                it->second.lastSeen = s.clock.elapsed();
                it->second.repeated = true;
            }
            if (down) down->repeated = true;
        }
    }
    return !e->isAutoRepeat();
}

}  // namespace

bool HeldKeys::isHeld(int virtualKey) {
    return virtualKey != 0 && state().heldNow(virtualKey);
}

int HeldKeys::repeatingKey(const std::function<bool(int)>& ignore) {
    State& s = state();
    int first = 0;
    qint64 firstOrder = 0;
    for (auto it = s.held.begin(); it != s.held.end();) {
        const int key = it->first;
        const Held h = it->second;
        ++it;  // heldNow may erase the entry just passed
        if (!h.repeated || (ignore && ignore(key)) || !s.heldNow(key)) continue;
        if (first == 0 || h.order < firstOrder) {
            first = key;
            firstOrder = h.order;
        }
    }
    return first;
}

bool HeldKeys::anyHeld(const std::function<bool(int)>& ignore) {
    State& s = state();
    for (auto it = s.held.begin(); it != s.held.end();) {
        const int key = it->first;
        ++it;  // heldNow may erase the entry just passed
        if (!(ignore && ignore(key)) && s.heldNow(key)) return true;
    }
    return false;
}

quint64 HeldKeys::lastDownSeq() {
    return state().lastSeq;
}

const HeldKeys::Down* HeldKeys::down(quint64 seq) {
    for (const Down& d : state().log)
        if (d.seq == seq) return &d;
    return nullptr;
}

std::vector<HeldKeys::Down> HeldKeys::downsAfter(quint64 seq) {
    std::vector<Down> out;
    for (const Down& d : state().log)
        if (d.seq > seq) out.push_back(d);
    return out;
}

qint64 HeldKeys::nowMs() {
    return state().clock.elapsed();
}

void HeldKeys::setDownListener(std::function<void(const Down&)> listener) {
    state().listener = std::move(listener);
}

qint64 HeldKeys::msBetween(const Down& a, const Down& b) {
    if (a.stamp != 0 && b.stamp != 0) return qint64(b.stamp) - qint64(a.stamp);
    return b.arrivedMs - a.arrivedMs;
}

void HeldKeys::clear() {
    State& s = state();
    s.held.clear();
    s.keyOfScan.clear();
    s.lastKeyUpStamp.clear();
    s.log.clear();
    s.last = {};
}

}  // namespace kit
