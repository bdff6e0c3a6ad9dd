/*
 * Translates key codes both ways between Qt and the Windows numbering. Going to a virtual key, the
 * keypad's codes are tried first, then the letter, digit and function-key ranges, then a table of
 * single keys. The way back handles the ranges and keypad operators itself and finds other keys by
 * running candidates through the forward translation, so the two directions agree.
 */
#include "platform/VirtualKeys.h"

#include <unordered_map>

namespace kit {

namespace {
// Keys whose code does not follow from a range; shifted symbols map to their key.
const std::unordered_map<int, int>& namedKeys() {
    // Several Qt keys may share one code, as Key_Semicolon and Key_Colon share 186, so the table
    // cannot simply be read backwards. Note that vk::Menu (18) is the Alt key's code, while
    // Qt::Key_Menu gets 93.
    static const std::unordered_map<int, int> table = {
        {Qt::Key_Backspace, vk::Back},    {Qt::Key_Tab, vk::Tab},
        {Qt::Key_Backtab, vk::Tab},       {Qt::Key_Return, vk::Return},
        {Qt::Key_Enter, vk::Return},      {Qt::Key_Shift, vk::Shift},
        {Qt::Key_Control, vk::Control},   {Qt::Key_Alt, vk::Menu},
        {Qt::Key_Pause, vk::Pause},       {Qt::Key_CapsLock, vk::Capital},
        {Qt::Key_Escape, vk::Escape},     {Qt::Key_Space, vk::Space},
        {Qt::Key_PageUp, vk::Prior},      {Qt::Key_PageDown, vk::Next},
        {Qt::Key_End, vk::End},           {Qt::Key_Home, vk::Home},
        {Qt::Key_Left, vk::Left},         {Qt::Key_Up, vk::Up},
        {Qt::Key_Right, vk::Right},       {Qt::Key_Down, vk::Down},
        {Qt::Key_Insert, vk::Insert},     {Qt::Key_Delete, vk::Delete},
        {Qt::Key_NumLock, vk::NumLock},   {Qt::Key_ScrollLock, vk::Scroll},
        {Qt::Key_Print, 44},              {Qt::Key_Menu, 93},
        {Qt::Key_Semicolon, 186},         {Qt::Key_Colon, 186},
        {Qt::Key_Equal, 187},             {Qt::Key_Plus, 187},
        {Qt::Key_Comma, 188},             {Qt::Key_Less, 188},
        {Qt::Key_Minus, 189},             {Qt::Key_Underscore, 189},
        {Qt::Key_Period, 190},            {Qt::Key_Greater, 190},
        {Qt::Key_Slash, 191},             {Qt::Key_Question, 191},
        {Qt::Key_QuoteLeft, 192},         {Qt::Key_AsciiTilde, 192},
        {Qt::Key_BracketLeft, 219},       {Qt::Key_BraceLeft, 219},
        {Qt::Key_Backslash, 220},         {Qt::Key_Bar, 220},
        {Qt::Key_BracketRight, 221},      {Qt::Key_BraceRight, 221},
        {Qt::Key_Apostrophe, 222},        {Qt::Key_QuoteDbl, 222},
        {Qt::Key_Exclam, '1'},            {Qt::Key_At, '2'},
        {Qt::Key_NumberSign, '3'},        {Qt::Key_Dollar, '4'},
        {Qt::Key_Percent, '5'},           {Qt::Key_AsciiCircum, '6'},
        {Qt::Key_Ampersand, '7'},         {Qt::Key_Asterisk, '8'},
        {Qt::Key_ParenLeft, '9'},         {Qt::Key_ParenRight, '0'},
    };
    return table;
}

// With the keypad modifier, these keys are the keypad's own.
int keypadKey(int qtKey) {
    // Key_7 on the keypad gives 96 + 7 = 103, where the main row's 7 gives 55.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return vk::Numpad0 + (qtKey - Qt::Key_0);
    switch (qtKey) {
        case Qt::Key_Asterisk: return vk::Multiply;
        case Qt::Key_Plus: return vk::Add;
        case Qt::Key_Minus: return vk::Subtract;
        // Some keyboard layouts type a comma with the keypad's decimal key, so both characters
        // give 110.
        case Qt::Key_Period:
        case Qt::Key_Comma: return vk::Decimal;
        case Qt::Key_Slash: return vk::Divide;
        case Qt::Key_Enter:
        case Qt::Key_Return: return vk::Return;
        // Zero sends toVirtualKey on to the ordinary keys: Home pressed on the keypad still gets
        // 36 from the named table.
        default: return 0;
    }
}
}  // namespace

int toVirtualKey(int qtKey, Qt::KeyboardModifiers modifiers) {
    // This must come before the digit range and the table, which would otherwise turn keypad 5
    // into 53 instead of 101 and keypad minus into 189 instead of 109.
    if (modifiers & Qt::KeypadModifier) {
        if (int k = keypadKey(qtKey)) return k;
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return '0' + (qtKey - Qt::Key_0);
    // Key_F5 gives 112 + 4 = 116.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return vk::F1 + (qtKey - Qt::Key_F1);
    const auto& table = namedKeys();
    auto it = table.find(qtKey);
    return it == table.end() ? 0 : it->second;
}

// Passing the returned key and modifiers to toVirtualKey gives the same code again, except for
// Key_unknown, which gives 0.
QtKeyPress fromVirtualKey(int v) {
    if (v >= 'A' && v <= 'Z') return {Qt::Key(Qt::Key_A + (v - 'A')), Qt::NoModifier};
    if (v >= '0' && v <= '9') return {Qt::Key(Qt::Key_0 + (v - '0')), Qt::NoModifier};
    // The keypad modifier has to go with the digit, or 103 would come back as the main row's 7.
    if (v >= vk::Numpad0 && v <= vk::Numpad0 + 9)
        return {Qt::Key(Qt::Key_0 + (v - vk::Numpad0)), Qt::KeypadModifier};
    if (v >= vk::F1 && v <= vk::F1 + 23) return {Qt::Key(Qt::Key_F1 + (v - vk::F1)), Qt::NoModifier};
    switch (v) {
        case vk::Multiply: return {Qt::Key_Asterisk, Qt::KeypadModifier};
        case vk::Add: return {Qt::Key_Plus, Qt::KeypadModifier};
        case vk::Subtract: return {Qt::Key_Minus, Qt::KeypadModifier};
        case vk::Decimal: return {Qt::Key_Period, Qt::KeypadModifier};
        case vk::Divide: return {Qt::Key_Slash, Qt::KeypadModifier};
        default: break;
    }
    // First Qt key of the named table that gives this code (unshifted keys come first).
    static const int preferred[] = {
        Qt::Key_Backspace, Qt::Key_Tab, Qt::Key_Return, Qt::Key_Shift, Qt::Key_Control,
        Qt::Key_Alt, Qt::Key_Pause, Qt::Key_CapsLock, Qt::Key_Escape, Qt::Key_Space,
        Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Home, Qt::Key_Left,
        Qt::Key_Up, Qt::Key_Right, Qt::Key_Down, Qt::Key_Insert, Qt::Key_Delete,
        Qt::Key_NumLock, Qt::Key_ScrollLock, Qt::Key_Print, Qt::Key_Menu, Qt::Key_Semicolon,
        Qt::Key_Equal, Qt::Key_Comma, Qt::Key_Minus, Qt::Key_Period, Qt::Key_Slash,
        Qt::Key_QuoteLeft, Qt::Key_BracketLeft, Qt::Key_Backslash, Qt::Key_BracketRight,
        Qt::Key_Apostrophe};
    // A code newly added to namedKeys also needs its unshifted key in this list, or it ends as
    // Key_unknown here.
    for (int k : preferred) {
        // Asked without modifiers, Key_Minus answers 189; with the keypad modifier it would answer
        // 109 and 189 would find no key.
        if (toVirtualKey(k, Qt::NoModifier) == v) return {Qt::Key(k), Qt::NoModifier};
    }
    return {Qt::Key_unknown, Qt::NoModifier};
}

}  // namespace kit
