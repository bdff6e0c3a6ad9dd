/*
 * Keeps two tables for the whole program, one from game index to a game's pair of form types, one
 * from lower-cased form name to form type. Registering the same key again replaces the earlier
 * entry, and the lookups leave the tables unchanged. An unknown key gives a null type or null
 * pointer, not an error.
 */
#include "shell/GameRegistry.h"

#include <QHash>
#include <map>

namespace {
std::map<int, RegisteredGame>& games() {
    static std::map<int, RegisteredGame> g;
    return g;
}
QHash<QString, kit::FormType>& forms() {
    static QHash<QString, kit::FormType> f;
    return f;
}
}  // namespace

void RegisterGame(int gameIndex, const kit::FormType& display, const kit::FormType& setup) {
    games()[gameIndex] = RegisteredGame{display, setup};
}

RegisteredGame RegisteredGameForms(int gameIndex) {
    auto it = games().find(gameIndex);
    return it == games().end() ? RegisteredGame{} : it->second;
}

// Judged by the set-up form alone: a scoreboard registered without one does not count.
bool IsGameRegistered(int gameIndex) {
    return !RegisteredGameForms(gameIndex).setup.isNull();
}

void RegisterForm(const kit::FormType& form) {
    forms().insert(form.name.toLower(), form);
}

bool IsFormRegistered(const QString& name) {
    return forms().contains(name.toLower());
}

kit::Form* LoadRegisteredForm(const QString& name) {
    auto it = forms().find(name.toLower());
    if (it == forms().end() || !it->get) return nullptr;
    return &it->get();
}

kit::FormType RegisteredFormType(const QString& name) {
    return forms().value(name.toLower());
}

QList<kit::FormType> RegisteredForms() {
    QList<kit::FormType> all;
    // The games come out in index order, the named forms in no fixed order.
    for (const auto& entry : games()) {
        const RegisteredGame& game = entry.second;
        if (!game.display.isNull()) all.append(game.display);
        if (!game.setup.isNull()) all.append(game.setup);
    }
    for (const kit::FormType& f : forms()) all.append(f);
    return all;
}

void ClearRegistrations() {
    games().clear();
    forms().clear();
}
