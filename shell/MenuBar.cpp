#include "shell/MenuBar.h"

#include <QEvent>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "core/Dialogs.h"
#include "core/GameState.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/Prompts.h"
#include "platform/Wait.h"
#include "shell/GameForms.h"
#include "shell/GameRegistry.h"
#include "shell/HelpForm.h"

namespace {

kit::Form* formNamed(const char* name) {
    return kit::Forms::find(QString::fromLatin1(name));
}

void unloadNamed(const char* name) {
    kit::Forms::unload(formNamed(name));
}

// Swallows the activation of a held form's window: a late activation (one the window
// system still had queued from before the question) must not run the scoreboard's
// Form_Activate, which would give the throw prompt the focus.
class ActivationBlocker : public QObject {
public:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        return event->type() == QEvent::WindowActivate;
    }
};

// Holds the whole program still while the bar asks a question: every loaded form is
// disabled, its activation ignored and its running timers stopped; afterwards all is
// given back as it was. The box asking is loaded later and stays live. Without the hold
// a game timer (the stuck-panel check bringing up the throw prompt, say), the scoreboard
// reacting to an activation, or a click on the bar or the game-over box would take the
// focus from the box, and the box counts losing the focus as "no".
class ProgramHold {
public:
    ProgramHold() {
        kit::Wait::suspendGame();
        for (kit::Form* form : kit::Forms::loaded()) {
            if (form->enabled()) {
                disabled_.append(form);
                form->setEnabled(false);
            }
            watched_.append(form);
            form->window()->installEventFilter(&blocker_);
            for (kit::Control* c : form->controls()) {
                if (c->kind() != kit::Kind::Timer) continue;
                auto* timer = static_cast<kit::Timer*>(c);
                if (!timer->running()) continue;
                timer->stop();
                stopped_.append(timer);
            }
        }
    }
    ~ProgramHold() { release(); }
    ProgramHold(const ProgramHold&) = delete;
    ProgramHold& operator=(const ProgramHold&) = delete;

    // Forms unloaded meanwhile stay as their unload left them.
    void release() {
        if (held_) kit::Wait::resumeGame();
        held_ = false;
        for (const QPointer<kit::Form>& form : watched_)
            if (form) form->window()->removeEventFilter(&blocker_);
        for (const QPointer<kit::Form>& form : disabled_)
            if (form && form->isLoaded()) form->setEnabled(true);
        for (const QPointer<kit::Timer>& timer : stopped_)
            if (timer && timer->enabled() && timer->form().isLoaded())
                timer->setInterval(timer->interval());  // starts it again
        watched_.clear();
        disabled_.clear();
        stopped_.clear();
    }

private:
    bool held_ = true;
    ActivationBlocker blocker_;
    QList<QPointer<kit::Form>> watched_;
    QList<QPointer<kit::Form>> disabled_;
    QList<QPointer<kit::Timer>> stopped_;
};

// The throw prompt takes the focus back, unless the game-over box is up: that box keeps
// it, and a hidden prompt (between turns, during the stuck-panel check) is not brought up.
void FocusThrowPrompt() {
    if (G.GameOverShowing) return;
    kit::Form* trap = formNamed("frmKeyTrap");
    if (trap && trap->visible()) trap->setFocus();
}

void EnableGameCounter(bool enabled) {
    if (!G.GameCountOn) return;
    if (kit::Form* counter = formNamed("frmGameCnt")) counter->setEnabled(enabled);
}

// What help or the options hub hid, so that resuming shows exactly that again.
struct Overlay {
    bool active = false;
    bool keyTrapShown = false;
    bool removeShown = false;
};
Overlay g_overlay;

// Back-to-games once it is confirmed: the abort code, the sticky abandoned state (so the
// game ends from any wait, not only a dart wait), every game form unloaded, the set-up
// form shown. Touches nothing of the bar, which unloads itself here.
void LeaveGame(ProgramHold& hold) {
    G.DartInput.KeyCode = kKeyAbort;
    // Only a running loop has a wait to leave; after the game's end (the game-over box
    // up) a state left set would wait for the next game to clear it.
    if (GameLoopRunning()) kit::Wait::setAbandoned(true);

    for (const char* name : {"frmKeyTrap", "frmRemove", "frmKeyCheck", "frmGameOver", "frmCompHit"})
        unloadNamed(name);
    G.RestoreLastPlayers = true;
    G.GameOverShowing = false;
    kit::Forms::unload(G.DisplayForm.find());
    unloadNamed(frmMenuBar::kName);
    // The two Football pop-ups and the '01 counter; then the pop-ups that a game abandoned
    // in the middle of an animation or a special key wait would otherwise leave on the
    // screen over the set-up form (its own code that hides them never runs).
    for (const char* name : {"frmGoalPost", "frmRef", "frmGameCnt", "frmPictures",
                             "frmPicturesHunt", "frmONE", "frm4down"})
        unloadNamed(name);
    if (g_overlay.active) kit::Wait::resumeGame();
    g_overlay = Overlay{};

    hold.release();
    if (kit::Form* setup = G.SetupForm.find()) setup->show();
}

}  // namespace

frmMenuBar::frmMenuBar() : Form(QString::fromLatin1(kName)) {
    setBorderStyle(kit::BorderStyle::None);
    setShowInTaskbar(false);
    setBackColor(0x000000);
    move(0, 0, 15135, 420);

    auto button = [this](const char* name, double left, double width, const char* caption) {
        kit::Button& b = addButton(QString::fromLatin1(name))
                             .at(left, 45, width, 330)
                             .text(QString::fromLatin1(caption))
                             .fore(0xFFFFFF)
                             .back(0x404040)
                             .fontSpec(QStringLiteral("Arial"), 8, true);
        return &b;
    };
    button("cmdBackGames", 240, 915, "MENU")->onClick = [this] { cmdBackGames_Click(); };
    button("cmdOptions", 1320, 1275, "OPTIONS")->onClick = [this] { cmdOptions_Click(); };
    button("cmdHelp", 2760, 915, "HELP")->onClick = [this] { cmdHelp_Click(); };
    kit::Image& logo = addImage(QStringLiteral("imgLogo"))
                           .setStretch(true)
                           .setPicture(QStringLiteral("shell/menu_title"))
                           .at(5662, 30, 3900, 365);
    logo.onClick = [this] { imgLogo_Click(); };
    button("cmdResetCnt", 11760, 1995, "RESET COUNTER")->onClick = [this] { cmdResetCnt_Click(); };
    button("cmdQuit", 14640, 375, "X")->onClick = [this] { cmdQuit_Click(); };
}

void frmMenuBar::Form_Load() {
    // The bar sits just above the board, clear of a title bar the board may have.
    placeBeside(G.DisplayForm.find(), true);
    setPosition(G.GameAreaLeft, G.GameAreaTop - 450);
    button(QStringLiteral("cmdResetCnt")).setVisible(G.GameCountOn);
}

void frmMenuBar::Form_Click() {
    ActivateDisplayForm();
}

void frmMenuBar::imgLogo_Click() {
    ActivateDisplayForm();
}

void frmMenuBar::cmdBackGames_Click() {
    ProgramHold hold;
    if (!Confirm(QStringLiteral("Return to ") + G.GameId + QStringLiteral(" Menu?"),
                 QStringLiteral("(This game will End)"))) {
        hold.release();
        ActivateDisplayForm();
        FocusThrowPrompt();
        return;
    }
    LeaveGame(hold);
}

void LeaveGameToSetup() {
    ProgramHold hold;
    LeaveGame(hold);
}

void frmMenuBar::cmdQuit_Click() {
    ProgramHold hold;
    // Ends the program at once, from inside whatever wait the game is in; nothing is saved.
    if (Confirm(QStringLiteral("Quit Dartboard Games?"), QString())) kit::quitProgram();
    hold.release();
    ActivateDisplayForm();
}

void frmMenuBar::cmdHelp_Click() {
    OpenHelp(G.GameId, HelpOpener::MenuBar);
    SuspendGameForOverlay();
}

void frmMenuBar::cmdOptions_Click() {
    const QString hub = QStringLiteral("frmOptions");
    if (!IsFormRegistered(hub)) return;
    // Cleared before the hub loads, so that whatever it reads there it knows it came
    // from a game.
    G.MenuFromStart = false;
    LoadRegisteredForm(hub);
    SuspendGameForOverlay();
}

void frmMenuBar::cmdResetCnt_Click() {
    G.SetsWon[1] = G.SetsWon[2] = 0;
    G.LegsWon[1] = G.LegsWon[2] = 0;
    if (kit::Form* counter = formNamed("frmGameCnt")) {
        for (int side = 1; side <= 2; ++side) {
            counter->label(QStringLiteral("labSetWin"), side).setCaption(QStringLiteral("0"));
            counter->label(QStringLiteral("labLegWin"), side).setCaption(QStringLiteral("0"));
        }
    }
    if (kit::Form* display = G.DisplayForm.find()) display->setEnabled(true);
    EnableGameCounter(true);
    ActivateDisplayForm();
    FocusThrowPrompt();
}

void SuspendGameForOverlay() {
    kit::Form* trap = formNamed("frmKeyTrap");
    kit::Form* remove = formNamed("frmRemove");
    // The game stands still behind help or the hub: no pause ends, no dart is thrown and
    // no prompt comes up until it resumes.
    if (!g_overlay.active) kit::Wait::suspendGame();
    g_overlay.active = true;
    g_overlay.keyTrapShown = trap && trap->visible();
    g_overlay.removeShown = remove && remove->visible();
    if (trap) trap->hide();
    if (remove) remove->hide();
    if (kit::Form* check = formNamed("frmKeyCheck")) check->hide();
    if (kit::Form* display = G.DisplayForm.find()) display->setEnabled(false);
    if (kit::Form* over = formNamed("frmGameOver")) over->setEnabled(false);
    if (kit::Form* bar = formNamed(frmMenuBar::kName)) bar->hide();
    for (const char* name : {"frmGoalPost", "frmRef"})
        if (kit::Form* popup = formNamed(name)) popup->hide();
    EnableGameCounter(false);
}

void ResumeSuspendedGame() {
    const Overlay was = g_overlay;
    g_overlay = Overlay{};
    if (was.active) kit::Wait::resumeGame();
    if (kit::Form* over = formNamed("frmGameOver")) over->setEnabled(true);
    // The game may have ended meanwhile (the game-over box's buttons stay live behind
    // help): then there is nothing to resume.
    kit::Form* display = G.DisplayForm.find();
    if (!display) return;
    display->setEnabled(true);
    if (kit::Form* remove = formNamed("frmRemove"); remove && (!was.active || was.removeShown))
        remove->show();
    if (kit::Form* trap = formNamed("frmKeyTrap");
        trap && !G.GameOverShowing && (!was.active || was.keyTrapShown))
        trap->show();
    ActivateDisplayForm();
    EnableGameCounter(true);
    FocusThrowPrompt();
}
