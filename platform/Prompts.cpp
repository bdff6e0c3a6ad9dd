#include "platform/Prompts.h"

#include <QDate>
#include <QInputDialog>
#include <cstdlib>

#include "platform/Form.h"
#include "platform/WindowHints.h"

namespace kit {

namespace {
InputBoxHandler g_input;
std::function<QString()> g_today;
std::function<void()> g_quit;
}  // namespace

QString inputBox(const Form& owner, const QString& prompt, const QString& title) {
    if (g_input) return g_input(prompt, title);
    // Its form is its parent, never whichever window happens to be active: a box without
    // a parent is a window of its own, and the window system may count closing it as the
    // program's last window going away.
    QInputDialog box(owner.window(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                         Qt::WindowCloseButtonHint);
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setTextEchoMode(QLineEdit::Normal);
    setWindowHints(&box, false, false);
    return box.exec() == QDialog::Accepted ? box.textValue() : QString();
}

void setInputBoxHandler(InputBoxHandler handler) {
    g_input = std::move(handler);
}

QString todayShortDate() {
    if (g_today) return g_today();
    return QDate::currentDate().toString(QStringLiteral("M/d/yyyy"));
}

void setTodayHandler(std::function<QString()> handler) {
    g_today = std::move(handler);
}

void quitProgram() {
    if (g_quit) g_quit();
    std::_Exit(0);
}

void setQuitHandler(std::function<void()> handler) {
    g_quit = std::move(handler);
}

}  // namespace kit
