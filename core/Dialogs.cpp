/*
 * Runs the modal dialogs through replaceable hooks, with the shared state G carrying texts in and
 * answers out. Confirm and AddPlayer store their texts, then runDialog clears the old answer,
 * calls the hook and reads DialogResult once it returns. PlayerNameExists calls its notice
 * directly, outside that guard, so it can also appear while a dialog is open.
 */
#include "core/Dialogs.h"

#include "core/GameState.h"

namespace {

DialogHook g_confirm;
DialogHook g_addPlayer;
DialogHook g_nameExists;
// The dialogs share DialogClosed and DialogResult, so a second one opened while the first
// is still waiting would answer both: it is refused instead.
bool g_dialogOpen = false;

bool runDialog(const DialogHook& hook) {
    if (!hook || g_dialogOpen) return false;
    G.DialogResult = false;
    G.DialogClosed = false;
    g_dialogOpen = true;
    // Clearing the flag in a destructor frees the dialogs again even when the hook throws.
    struct Reset {
        ~Reset() { g_dialogOpen = false; }
    } reset;
    hook();
    return G.DialogResult;
}

}  // namespace

void setConfirmDialog(DialogHook hook) {
    g_confirm = std::move(hook);
}
void setAddPlayerDialog(DialogHook hook) {
    g_addPlayer = std::move(hook);
}
void setNameExistsNotice(DialogHook hook) {
    g_nameExists = std::move(hook);
}

bool Confirm(const QString& question, const QString& detail) {
    // Tested before the texts are stored, or a refused call would overwrite those of the waiting
    // dialog.
    if (g_dialogOpen) return false;
    G.ConfirmQuestion = question;
    G.ConfirmDetail = detail;
    return runDialog(g_confirm);
}

bool AddPlayer(const QString& prefill) {
    if (g_dialogOpen) return false;
    G.EnteredName = prefill;
    const bool accepted = runDialog(g_addPlayer);
    if (!accepted) G.EnteredName.clear();
    return accepted;
}

bool PlayerNameExists(const QString& name) {
    for (int i = 0; i <= 100; ++i) {
        if (G.PlayerList[i] == name) {
            if (g_nameExists) g_nameExists();
            return true;
        }
    }
    return false;
}
