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
    const bool flagged = stamp == 0;
    for (QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
        QWidget* w = target();
        if (!w) return;
        QKeyEvent e(type, k.key, k.modifiers, QString(), flagged);
        e.setTimestamp(stamp);
        QApplication::sendEvent(w, &e);
    }
}

namespace {
void queueKey(QEvent::Type type, int virtualKey, quint64 stampMs, QWindow* window) {
    const auto k = kit::fromVirtualKey(virtualKey);
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
        window ? window : QGuiApplication::focusWindow(), ulong(stampMs), type, k.key, k.modifiers);
}
}  // namespace

void TestBoard::queueKeyDown(int virtualKey, quint64 stampMs, QWindow* window) {
    queueKey(QEvent::KeyPress, virtualKey, stampMs, window);
}

void TestBoard::queueKeyUp(int virtualKey, quint64 stampMs, QWindow* window) {
    queueKey(QEvent::KeyRelease, virtualKey, stampMs, window);
}

void TestBoard::tap(int virtualKey) {
    keyDown(virtualKey);
    keyUp(virtualKey);
}

}  // namespace testenv
