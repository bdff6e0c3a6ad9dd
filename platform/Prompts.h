#pragma once
#include <QString>
#include <functional>

namespace kit {

// The modal text prompt: the typed text, empty when nothing was typed or it was cancelled.
QString inputBox(const QString& prompt, const QString& title);
using InputBoxHandler = std::function<QString(const QString& prompt, const QString& title)>;
void setInputBoxHandler(InputBoxHandler handler);

// Today's date as short-date text, month first ("12/17/2026").
QString todayShortDate();
void setTodayHandler(std::function<QString()> handler);

// Ends the program at once, saving nothing (tests replace it).
[[noreturn]] void quitProgram();
void setQuitHandler(std::function<void()> handler);

}  // namespace kit
