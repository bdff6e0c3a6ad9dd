#pragma once
#include <QString>

#include "platform/Form.h"

// The small modal boxes behind the core's dialog drivers (Confirm, AddPlayer,
// PlayerNameExists) and the board-model dialog. Each waits inside its own load event
// until it is answered; those waits pump events but are not game waits, so they work the
// same during a game and after one was abandoned.

// Installs the shell's boxes as the core's dialog hooks, and the notice of statistics that
// could not be saved (start-up does this first).
void InstallDialogHooks();

// Shows a two-second notice in the duplicate-name box ("Player Already Exists" is one).
void ShowNotice(const QString& text);

// Why a new player name is refused, as the notice that says so; empty when it is taken.
// The roster file must read it back as the same one name, and its statistics need a file
// name (StatsNameFits). Every place where names are entered asks this.
QString NewNameRefusal(const QString& name);

// Adds a name to the roster (AddKnownPlayer); when the roster cannot take it, says why
// in a notice instead of dropping it silently. True when the name was added.
bool AddNewPlayerToRoster(const QString& name);

// Notices of names the roster cannot take.
extern const char* const kNoticeNameExists;
extern const char* const kNoticeNameBlank;
extern const char* const kNoticeNameComma;
extern const char* const kNoticeRosterFull;
extern const char* const kNoticeNameRefused;  // any other name the roster cannot keep
extern const char* const kNoticeNameTooLong;  // its statistics file name would be too long
// A player's statistics file could not be written (the details go to the log; a name too
// long for a file name is said on a second line).
extern const char* const kNoticeStatsNotSaved;

// A yes/no question of one or two lines.
class frmConfirm : public kit::Form {
public:
    static constexpr const char* kName = "frmConfirm";
    frmConfirm();
    void Form_Load() override;
    void Form_LostFocus() override;
    void cmdOK_Click();
    void cmdCancel_Click();
};

// The name of a new player. A name already on the roster, or one the roster file cannot
// keep (nothing but blanks, a comma, ...) is refused with a notice; the box closes either way.
class frmAddPlayer : public kit::Form {
public:
    static constexpr const char* kName = "frmAddPlayer";
    frmAddPlayer();
    void Form_Load() override;
    void cmdOK_Click();
    void cmdCancel_Click();
};

// The two-second notice.
class frmSplash : public kit::Form {
public:
    static constexpr const char* kName = "frmSplash";
    frmSplash();
    void Form_Load() override;
    // The text the next load shows; ShowNotice sets it.
    static QString NextText;
};

// The default board model. Its callers load it and pump events until ModelDialogDone.
class frmModelSelect : public kit::Form {
public:
    static constexpr const char* kName = "frmModelSelect";
    frmModelSelect();
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void cmdOK_Click();
    void cmdCancel_Click();
};
