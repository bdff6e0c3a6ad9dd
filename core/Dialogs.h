#pragma once
#include <QString>
#include <functional>

// The drivers of the program's small modal dialogs. A driver sets the shared dialog
// variables (ConfirmQuestion, ConfirmDetail, EnteredName), clears DialogResult and
// DialogClosed, and runs the dialog through a replaceable hook: the shell installs hooks
// that load the dialog form (its load shows it and pumps events until DialogClosed),
// then unload it; tests install answerers that set DialogResult (and EnteredName).

using DialogHook = std::function<void()>;
// frmConfirm: shows ConfirmQuestion and ConfirmDetail; sets DialogResult.
void setConfirmDialog(DialogHook hook);
// frmAddPlayer: takes EnteredName as the pre-fill; on OK leaves the accepted name in
// EnteredName and sets DialogResult.
void setAddPlayerDialog(DialogHook hook);
// frmSplash: the two-second notice "Player Already Exists".
void setNameExistsNotice(DialogHook hook);

// Asks a yes/no question; true only when the user pressed OK. With no dialog installed,
// or while another dialog is still waiting for its answer, the answer is no.
bool Confirm(const QString& question, const QString& detail);

// Asks for a new player name, `prefill` shown at first; true when a new, unlisted name
// was accepted (it is then in EnteredName). On false EnteredName is empty.
bool AddPlayer(const QString& prefill);

// True when the name equals a roster entry, letter for letter (the empty name matches an
// empty entry), after showing the duplicate notice.
bool PlayerNameExists(const QString& name);
