#pragma once
#include <QList>
#include <QString>

#include "platform/Forms.h"

// The shell cannot name the games' form classes (they live in libraries above it), so the
// program registers each game's scoreboard and set-up form here, by game index, before the
// game-selection form loads. The same goes for the shell's own forms that are built later
// than the menu (the options hub, help): they are registered by name.
struct RegisteredGame {
    kit::FormType display;  // the scoreboard (DisplayForm)
    kit::FormType setup;    // the set-up form (SetupForm)
};

void RegisterGame(int gameIndex, const kit::FormType& display, const kit::FormType& setup);
template <class Display, class Setup>
void RegisterGame(int gameIndex) {
    RegisterGame(gameIndex, kit::formType<Display>(), kit::formType<Setup>());
}
// The registered forms of a game; both null when the game is not part of this build.
RegisteredGame RegisteredGameForms(int gameIndex);
bool IsGameRegistered(int gameIndex);

// Forms the menu opens by name ("frmOptions", "frmHelp").
void RegisterForm(const kit::FormType& form);
template <class T>
void RegisterForm() {
    RegisterForm(kit::formType<T>());
}
bool IsFormRegistered(const QString& name);
// Loads (or finds) a registered form; nullptr when no form of that name is registered.
kit::Form* LoadRegisteredForm(const QString& name);
// A registered form's type, to make it the running game's DisplayForm or SetupForm (the
// clock game, which has no game index); null when it is not registered.
kit::FormType RegisteredFormType(const QString& name);

// Every registered form: the games' scoreboards and set-up forms, then the named ones.
QList<kit::FormType> RegisteredForms();

// Forgets every registration (tests).
void ClearRegistrations();
