#include "platform/Prompts.h"

#include <QApplication>
#include <QDate>
#include <QInputDialog>
#include <cstdlib>

namespace kit {

namespace {
InputBoxHandler g_input;
std::function<QString()> g_today;
std::function<void()> g_quit;
}  // namespace

QString inputBox(const QString& prompt, const QString& title) {
    if (g_input) return g_input(prompt, title);
    bool ok = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), title, prompt,
                                               QLineEdit::Normal, QString(), &ok);
    return ok ? text : QString();
}

void setInputBoxHandler(InputBoxHandler handler) { g_input = std::move(handler); }

QString todayShortDate() {
    if (g_today) return g_today();
    return QDate::currentDate().toString(QStringLiteral("M/d/yyyy"));
}

void setTodayHandler(std::function<QString()> handler) { g_today = std::move(handler); }

void quitProgram() {
    if (g_quit) g_quit();
    std::_Exit(0);
}

void setQuitHandler(std::function<void()> handler) { g_quit = std::move(handler); }

}  // namespace kit
