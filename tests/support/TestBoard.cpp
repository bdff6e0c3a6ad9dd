/*
 * Turns virtual-key codes into Qt key events along two routes. The direct functions deliver at
 * once to the widget target() picks, and do nothing when there is none. The queue functions hand
 * stamped events to the window system, which delivers them when events are next handled.
 */
#include "TestBoard.h"

#include <qpa/qwindowsysteminterface.h>

#include <QApplication>
#include <QKeyEvent>
#include <QtTest/QTest>

#include "platform/VirtualKeys.h"

namespace testenv {

QWidget* TestBoard::target() {
    if (QWidget* w = QApplication::focusWidget()) return w;
    return QApplication::activeWindow();
}

void TestBoard::keyDown(int virtualKey) {
    const auto k = kit::fromVirtualKey(virtualKey);
    if (QWidget* w = target()) QTest::keyPress(w, k.key, k.modifiers);
}

void TestBoard::keyUp(int virtualKey) {
    const auto k = kit::fromVirtualKey(virtualKey);
    if (QWidget* w = target()) QTest::keyRelease(w, k.key, k.modifiers);
}

void TestBoard::repeat(int virtualKey, quint64 stamp) {
    const auto k = kit::fromVirtualKey(virtualKey);
    // A stamp of 0 selects the flagged form: repeat(k) marks both events as auto-repeat, while
    // repeat(k, 500) sends both unmarked with time 500.
    const bool flagged = stamp == 0;
    for (QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
        // Looked up anew for each event, since handling the key-up may move the focus or close the
        // window.
        QWidget* w = target();
        if (!w) return;
        QKeyEvent e(type, k.key, k.modifiers, QString(), flagged);
        e.setTimestamp(stamp);
        QApplication::sendEvent(w, &e);
    }
}

namespace {
void queueKey(QEvent::Type type, int virtualKey, quint64 stampMs, QWindow* window, quint32 scan,
              bool autoRepeat = false) {
    const auto k = kit::fromVirtualKey(virtualKey);
    // With no window given, the focus window is picked now, at queueing, not at delivery.
    QWindowSystemInterface::handleExtendedKeyEvent(window ? window : QGuiApplication::focusWindow(),
                                                   ulong(stampMs), type, k.key, k.modifiers, scan,
                                                   0, 0, QString(), autoRepeat);
}
}  // namespace

void TestBoard::queueKeyDown(int virtualKey, quint64 stampMs, QWindow* window, quint32 scanCode) {
    queueKey(QEvent::KeyPress, virtualKey, stampMs, window, scanCode);
}

void TestBoard::queueKeyUp(int virtualKey, quint64 stampMs, QWindow* window, quint32 scanCode) {
    queueKey(QEvent::KeyRelease, virtualKey, stampMs, window, scanCode);
}

void TestBoard::queueRepeat(int virtualKey, quint64 stampMs, bool flagged, quint32 scanCode) {
    for (QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress})
        queueKey(type, virtualKey, stampMs, nullptr, scanCode, flagged);
}

void TestBoard::tap(int virtualKey) {
    // Handling the key-down may move the focus, so the key-up can reach a different widget.
    keyDown(virtualKey);
    keyUp(virtualKey);
}

}  // namespace testenv
