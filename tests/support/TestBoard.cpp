#include "TestBoard.h"

#include <QApplication>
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

void TestBoard::tap(int virtualKey) {
    keyDown(virtualKey);
    keyUp(virtualKey);
}

}  // namespace testenv
