#pragma once
#include "platform/Colors.h"

// The colours the boards, set-up forms and pop-ups paint with, as BgrColor values (blue,
// green, red bytes).
namespace kit::palette {

constexpr BgrColor kBlack = 0x000000;
constexpr BgrColor kWhite = 0xFFFFFF;
constexpr BgrColor kRed = 0x0000FF;
constexpr BgrColor kDarkRed = 0x0000C0;
constexpr BgrColor kLightRed = 0x8080FF;
constexpr BgrColor kGreen = 0x00FF00;
constexpr BgrColor kLightGreen = 0x80FF80;
constexpr BgrColor kBlue = 0xFF0000;
constexpr BgrColor kYellow = 0x00FFFF;
constexpr BgrColor kDarkYellow = 0x00C0C0;
constexpr BgrColor kOrange = 0x0080FF;
constexpr BgrColor kLightGrey = 0xC0C0C0;
constexpr BgrColor kGrey = 0x808080;
constexpr BgrColor kDarkGrey = 0x404040;
// The dark plate behind the player panels and prompts of the boards.
constexpr BgrColor kPanel = 0x202020;

// Every board marks the player in turn the same way: score and name in yellow, the other
// players' in grey.
constexpr BgrColor kThrowerScore = kYellow;
constexpr BgrColor kThrowerName = kDarkYellow;
constexpr BgrColor kIdleScore = kLightGrey;
constexpr BgrColor kIdleName = kGrey;

}  // namespace kit::palette
