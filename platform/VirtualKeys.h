#pragma once
#include <Qt>

namespace kit {

// The board's key presses arrive as Qt key events; the key files hold Windows
// virtual-key codes. This is the one place that translates between the two.
namespace vk {
constexpr int Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Menu = 18, Pause = 19,
              Capital = 20, Escape = 27, Space = 32, Prior = 33, Next = 34, End = 35, Home = 36,
              Left = 37, Up = 38, Right = 39, Down = 40, Insert = 45, Delete = 46, Numpad0 = 96,
              Multiply = 106, Add = 107, Subtract = 109, Decimal = 110, Divide = 111, F1 = 112,
              NumLock = 144, Scroll = 145;
}

// 0 when the key has no virtual-key code.
int toVirtualKey(int qtKey, Qt::KeyboardModifiers modifiers);

// The Qt key and modifiers that produce a virtual-key code (for test boards).
struct QtKeyPress {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
QtKeyPress fromVirtualKey(int virtualKey);

}  // namespace kit
