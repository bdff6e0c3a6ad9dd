#pragma once
#include <QString>
#include <functional>

namespace kit {

class Form;

// The modal text prompt over `owner`: the typed text, empty when nothing was typed or it was
// cancelled. Its title bar offers close only, which cancels it.
QString inputBox(const Form& owner, const QString& prompt, const QString& title);
using InputBoxHandler = std::function<QString(const QString& prompt, const QString& title)>;
void setInputBoxHandler(InputBoxHandler handler);

// Today's date as short-date text, month first ("12/17/2026").
QString todayShortDate();
void setTodayHandler(std::function<QString()> handler);

// Ends the program at once, saving nothing (tests replace it).
[[noreturn]] void quitProgram();
void setQuitHandler(std::function<void()> handler);

}  // namespace kit
