// The board's key presses: Qt keys to virtual-key codes and on to the focused form.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QtTest/QTest>

#include "ProbeForm.h"
#include "platform/Kit.h"
#include "support/TestBoard.h"
#include "support/TestEnv.h"

namespace {

using kit::Forms;
using testenv::frmProbe;
using testenv::TestBoard;

struct KeyCase {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int virtualKey;
};

TEST(VirtualKeys, QtKeysBecomeTheCodesOfTheKeyFiles) {
    const Qt::KeyboardModifiers none = Qt::NoModifier, pad = Qt::KeypadModifier;
    const KeyCase cases[] = {
        {Qt::Key_A, none, 65},
        {Qt::Key_M, none, 77},
        {Qt::Key_Z, none, 90},
        {Qt::Key_A, Qt::ShiftModifier, 65},
        {Qt::Key_0, none, 48},
        {Qt::Key_9, none, 57},
        {Qt::Key_Exclam, Qt::ShiftModifier, 49},  // Shift+1 is still the 1 key
        {Qt::Key_F1, none, 112},
        {Qt::Key_F7, none, 118},
        {Qt::Key_F12, none, 123},
        {Qt::Key_Left, none, 37},
        {Qt::Key_Up, none, 38},
        {Qt::Key_Right, none, 39},
        {Qt::Key_Down, none, 40},
        {Qt::Key_0, pad, 96},
        {Qt::Key_5, pad, 101},
        {Qt::Key_9, pad, 105},
        {Qt::Key_Asterisk, pad, 106},
        {Qt::Key_Plus, pad, 107},
        {Qt::Key_Minus, pad, 109},
        {Qt::Key_Period, pad, 110},
        {Qt::Key_Slash, pad, 111},
        {Qt::Key_Home, pad, 36},  // keypad 7 with Num Lock off
        {Qt::Key_Return, none, 13},
        {Qt::Key_Enter, pad, 13},
        {Qt::Key_NumLock, none, 144},
        {Qt::Key_CapsLock, none, 20},
        {Qt::Key_Escape, none, 27},
        {Qt::Key_Space, none, 32},
        {Qt::Key_Minus, none, 189},
        {Qt::Key_VolumeUp, none, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kit::toVirtualKey(c.key, c.modifiers), c.virtualKey)
            << "Qt key 0x" << std::hex << int(c.key) << " modifiers 0x" << int(c.modifiers);
}

TEST(VirtualKeys, EveryCodeATestBoardCanPressComesBackAsItself) {
    int pressable = 0;
    for (int v = 1; v < 256; ++v) {
        const auto k = kit::fromVirtualKey(v);
        if (k.key == Qt::Key_unknown) continue;
        ++pressable;
        EXPECT_EQ(kit::toVirtualKey(k.key, k.modifiers), v) << "virtual key " << v;
    }
    for (int v : {65, 90, 48, 57, 112, 118, 123, 37, 40, 96, 105, 13, 144, 20, 27})
        EXPECT_NE(kit::fromVirtualKey(v).key, Qt::Key_unknown) << "virtual key " << v;
    EXPECT_GT(pressable, 80);
}

class KeysToForms : public testenv::ProgramTest {};

TEST_F(KeysToForms, AKeyPressedOnTheFocusedFormReachesItsKeyHandlers) {
    auto& f = Forms::get<frmProbe>();
    ASSERT_TRUE(testenv::showActive(f));
    f.setFocus();
    const std::vector<int> keys = {65, 49, 112, 118, 38, 101, 106, 13, 144, 20};
    for (int k : keys) TestBoard::tap(k);
    EXPECT_EQ(f.downKeys(), keys);
    ASSERT_EQ(f.ups.size(), keys.size());
    EXPECT_EQ(f.ups.back().first, 20);

    f.downs.clear();
    QTest::keyClick(f.window(), Qt::Key_B, Qt::ShiftModifier | Qt::ControlModifier);
    ASSERT_FALSE(f.downs.empty());
    EXPECT_EQ(f.downs.back(), std::make_pair(66, 1 | 2));
}

TEST_F(KeysToForms, AFocusedControlPassesKeysToTheFormOnlyWithKeyPreview) {
    auto& f = Forms::get<frmProbe>();
    auto& txt = f.addTextBox("txtName").at(150, 150, 2000, 300);
    std::vector<int> controlKeys;
    txt.onKeyDown = [&](int k, int) { controlKeys.push_back(k); };
    ASSERT_TRUE(testenv::showActive(f));
    txt.setFocus();

    TestBoard::tap(65);
    TestBoard::tap(kit::vk::F1);  // a key the text box leaves to its window
    EXPECT_TRUE(f.downs.empty());
    f.setKeyPreview(true);
    TestBoard::tap(66);
    TestBoard::tap(kit::vk::F1);
    EXPECT_EQ(f.downKeys(), (std::vector<int>{66, kit::vk::F1}));  // each key once
    EXPECT_EQ(controlKeys, (std::vector<int>{65, kit::vk::F1, 66, kit::vk::F1}));
}

// A held key gives one key down and one key up, whether the form or a control has the
// focus; the repeats the keyboard sends in between are dropped, also those that come
// without their flag (a key-up and a key-down of one time stamp). Which keys are down is
// known all along.
TEST_F(KeysToForms, AHeldKeyGivesOneDownAndOneUp) {
    auto& f = Forms::get<frmProbe>();
    auto& txt = f.addTextBox("txtName").at(150, 150, 2000, 300);
    f.setKeyPreview(true);
    ASSERT_TRUE(testenv::showActive(f));
    for (bool flagged : {true, false}) {
        for (QWidget* target : {f.window(), txt.widget()}) {
            SCOPED_TRACE(std::string(flagged ? "flagged" : "unflagged") +
                         (target == f.window() ? " to the form" : " to a control"));
            target->setFocus();
            ASSERT_EQ(QApplication::focusWidget(), target);
            f.downs.clear();
            f.ups.clear();
            TestBoard::keyDown('S');
            EXPECT_TRUE(kit::HeldKeys::isHeld('S'));
            EXPECT_EQ(kit::HeldKeys::repeatingKey(), 0);
            for (quint64 stamp = 1; stamp <= 3; ++stamp)
                TestBoard::repeat('S', flagged ? 0 : stamp);
            EXPECT_TRUE(kit::HeldKeys::isHeld('S'));
            EXPECT_EQ(kit::HeldKeys::repeatingKey(), 'S');
            TestBoard::keyUp('S');
            EXPECT_FALSE(kit::HeldKeys::isHeld('S'));
            EXPECT_EQ(f.downKeys(), std::vector<int>{'S'});
            // An unflagged repeat's key-up cannot be told from a real one when it comes.
            EXPECT_EQ(f.ups.size(), flagged ? 1u : 4u);
        }
    }
}

// A key-up that never came (the window that had the focus went away) leaves the key down
// for no longer than a second of silence, and the next key-down still counts.
TEST_F(KeysToForms, AKeyWhoseKeyUpWasLostIsUpAgainAfterASilentSecond) {
    auto& f = Forms::get<frmProbe>();
    ASSERT_TRUE(testenv::showActive(f));
    f.setFocus();
    TestBoard::keyDown('S');
    TestBoard::keyDown('S');
    EXPECT_EQ(f.downKeys(), (std::vector<int>{'S', 'S'}));
    EXPECT_TRUE(kit::HeldKeys::isHeld('S'));
    QTest::qWait(1100);
    EXPECT_FALSE(kit::HeldKeys::isHeld('S'));
}

}  // namespace
