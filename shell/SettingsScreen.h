#pragma once
#include <QString>
#include <functional>

#include "platform/Form.h"

// What the options hub's settings screens (time delay, sounds, board model per player)
// share, so they look alike and Escape acts the same on each.

// The screen's frame: borderless, black, kept out of the task bar, `width` x `height`
// twips with a grey edge, and the title picture stretched over the place the caller gives
// it (`.at(...)` on the image returned).
kit::Image& SettingsScreenFrame(kit::Form& f, double width, double height,
                                const QString& titlePicture);

// The OK and CANCEL picture buttons, side by side at `top`; CANCEL is also what Escape
// presses.
void SettingsScreenButtons(kit::Form& f, double okLeft, double cancelLeft, double top,
                           std::function<void()> ok, std::function<void()> cancel);
