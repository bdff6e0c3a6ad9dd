/*
 * Builds the small dialogs that are opened through installed hooks, and passes their answers back
 * in the shared state G. For a question or a new name, Forms::get loads the form, Form_Load shows
 * it and pumps events until a handler sets G.DialogClosed, and the hook then unloads it; the
 * answer is left in G.DialogResult. A notice works the same way but ends by itself. The
 * board-model box differs: its Form_Load returns at once, and the hook waits for
 * G.ModelDialogDone. The flags outlive the forms, so a form that is waited for clears its flag
 * before it is shown.
 */
#include "shell/DialogForms.h"

#include "core/Dialogs.h"
#include "core/GameState.h"
#include "core/KeyMaps.h"
#include "core/Roster.h"
#include "core/SettingsFormat.h"
#include "core/Statistics.h"
#include "platform/Kit.h"

const char* const kNoticeNameExists = "Player Already Exists";
const char* const kNoticeNameBlank = "Player Name Is Blank";
const char* const kNoticeNameComma = "No Commas In Names";
const char* const kNoticeRosterFull = "Player List Is Full";
const char* const kNoticeNameRefused = "Name Not Allowed";
const char* const kNoticeNameTooLong = "Name Too Long";
const char* const kNoticeStatsNotSaved = "Statistics Not Saved";

namespace {

// The dialogs' shared frame: black, a fixed dialog border, not in the task bar; only the
// board-model box has a control box.
void dialogFrame(kit::Form& f, double width, double height, bool controlBox) {
    f.setBorderStyle(kit::BorderStyle::FixedDialog);
    f.setShowInTaskbar(false);
    f.setControlBox(controlBox);
    f.setBackColor(0x000000);
    f.move(0, 0, width, height);
}

kit::Button& pictureButton(kit::Form& f, const char* name, double l, double t, double w, double h,
                           const char* picture) {
    return f.addButton(QString::fromLatin1(name))
        .at(l, t, w, h)
        .back(0x000000)
        .setPicture(QString::fromLatin1(picture));
}

}  // namespace

// Gives the first reason that applies, or an empty text when the name can be kept. The order
// decides the wording: "Ann,Bob" is told about the comma before the more general tests run.
// Whether the name is already taken is not looked at here.
QString NewNameRefusal(const QString& name) {
    // Trimming is for this test alone: a name of blanks is refused, but " Ann" goes on with its
    // blank.
    if (name.trimmed().isEmpty()) return QString::fromLatin1(kNoticeNameBlank);
    if (name.contains(QLatin1Char(','))) return QString::fromLatin1(kNoticeNameComma);
    if (!IsStorableName(name)) return QString::fromLatin1(kNoticeNameRefused);
    if (!StatsNameFits(name)) return QString::fromLatin1(kNoticeNameTooLong);
    return {};
}

void InstallDialogHooks() {
    // By the time get returns, Form_Load has waited for the answer, so the form can go at once.
    // The answer outlives it in G.
    setConfirmDialog([] {
        kit::Forms::get<frmConfirm>();
        kit::Forms::unload<frmConfirm>();
    });
    setAddPlayerDialog([] {
        kit::Forms::get<frmAddPlayer>();
        kit::Forms::unload<frmAddPlayer>();
    });
    setNameExistsNotice([] { ShowNotice(QString::fromLatin1(kNoticeNameExists)); });
    setStatsNotice([](const QString& path, const QString& problem) {
        qWarning("Statistics not saved: %s: %s", qPrintable(path), qPrintable(problem));
        // The one cause a player can mend is said on the notice; the others are in the log.
        const bool tooLong = problem == QLatin1String(kStatsNameTooLong);
        ShowNotice(
            QString::fromLatin1(kNoticeStatsNotSaved) +
            (tooLong ? QStringLiteral("\n") + QString::fromLatin1(kNoticeNameTooLong) : QString()));
    });
    // Form_Load does not wait for this form, so the hook does. There is no unload here: OK, Cancel
    // and the close box take the form down themselves.
    setBoardModelDialog([] {
        kit::Forms::get<frmModelSelect>();
        kit::Wait::pumpUntil([] { return G.ModelDialogDone; });
    });
}

void ShowNotice(const QString& text) {
    // The text must be set before get, because the constructor copies it into the label.
    // Afterwards NextText goes back to its usual value, so a text meant for one notice does not
    // turn up in the next.
    frmSplash::NextText = text;
    kit::Forms::get<frmSplash>();
    kit::Forms::unload<frmSplash>();
    frmSplash::NextText = QString::fromLatin1(kNoticeNameExists);
}

bool AddNewPlayerToRoster(const QString& name) {
    const QString refusal = NewNameRefusal(name);
    if (!refusal.isEmpty()) {
        ShowNotice(refusal);
        return false;
    }
    if (AddKnownPlayer(name)) return true;
    ShowNotice(QString::fromLatin1(kNoticeRosterFull));
    return false;
}

// frmConfirm -----------------------------------------------------------------------------

frmConfirm::frmConfirm() : Form(QString::fromLatin1(kName)) {
    dialogFrame(*this, 5505, 2115, false);
    addLabel(QStringLiteral("labQuestion"), 0)
        .at(120, 240, 5295, 495)
        .fore(0xFFFFFF)
        .fontSpec(QStringLiteral("Arial"), 15.75)
        .align(kit::AlignCenter)
        .setBackStyle(0);
    addLabel(QStringLiteral("labQuestion"), 1)
        .at(120, 720, 5295, 495)
        .fore(0xFFFFFF)
        .fontSpec(QStringLiteral("Arial"), 12)
        .align(kit::AlignCenter)
        .setBackStyle(0);
    pictureButton(*this, "cmdOk", 600, 1320, 1695, 495, "shell/dialog_ok").onClick = [this] {
        cmdOK_Click();
    };
    kit::Button& cancel =
        pictureButton(*this, "cmdCancel", 3000, 1320, 1695, 495, "shell/dialog_cancel");
    cancel.onClick = [this] { cmdCancel_Click(); };
    // Escape answers no. Enter does not answer yes: a board key must never quit a game.
    setCancelButton(&cancel);
}

void frmConfirm::Form_Load() {
    label(QStringLiteral("labQuestion"), 0).setCaption(G.ConfirmQuestion);
    label(QStringLiteral("labQuestion"), 1).setCaption(G.ConfirmDetail);
    // Cleared before the wait: the flag may still be true from the last dialog that closed, and
    // pumpUntil would then return at once with an old answer.
    G.DialogClosed = false;
    centreOnScreen();
    show();
    setFocus();
    kit::Wait::pumpUntil([] { return G.DialogClosed; });
}

// Going to another window counts as no. The test keeps an answer already given: after OK, losing
// the focus must not turn the yes into a no.
void frmConfirm::Form_LostFocus() {
    if (!G.DialogClosed) cmdCancel_Click();
}

void frmConfirm::cmdOK_Click() {
    G.DialogClosed = true;
    G.DialogResult = true;
}

void frmConfirm::cmdCancel_Click() {
    G.DialogClosed = true;
    G.DialogResult = false;
}

// frmAddPlayer ---------------------------------------------------------------------------

namespace {
bool g_checkingName = false;  // a notice is up: the box takes no second answer meanwhile
}

frmAddPlayer::frmAddPlayer() : Form(QString::fromLatin1(kName)) {
    dialogFrame(*this, 5505, 2250, false);
    addLabel(QStringLiteral("labQuestion"), 0)
        .at(120, 120, 5295, 495)
        .text(QStringLiteral("New Player Name:"))
        .fore(0xFFFFFF)
        .back(0x000000)
        .fontSpec(QStringLiteral("Arial"), 15.75)
        .align(kit::AlignCenter);
    addTextBox(QStringLiteral("txtNameBox"))
        .at(1440, 600, 2655, 645)
        .fore(0xFFFFFF)
        .back(0x000000)
        .fontSpec(QStringLiteral("Times New Roman"), 20.25, true);
    kit::Button& ok = pictureButton(*this, "cmdOk", 840, 1440, 1695, 495, "shell/dialog_ok");
    ok.onClick = [this] { cmdOK_Click(); };
    kit::Button& cancel =
        pictureButton(*this, "cmdCancel", 3000, 1440, 1695, 495, "shell/dialog_cancel");
    cancel.onClick = [this] { cmdCancel_Click(); };
    setDefaultButton(&ok);
    setCancelButton(&cancel);
}

void frmAddPlayer::Form_Load() {
    kit::TextBox& box = textBox(QStringLiteral("txtNameBox"));
    // G.EnteredName works both ways. It first fills the box with a suggestion, then is emptied, so
    // that after a cancel or a refusal the caller finds no name in it.
    box.setText(G.EnteredName);
    G.EnteredName.clear();
    G.DialogClosed = false;
    centreOnScreen();
    show();
    box.setFocus();
    kit::Wait::pumpUntil([] { return G.DialogClosed; });
}

// A refused name closes the dialog too, with G.DialogResult false and G.EnteredName empty; the
// player is not kept here to correct it.
void frmAddPlayer::cmdOK_Click() {
    if (g_checkingName) return;
    // Taken as typed: blanks around a name are part of it.
    const QString name = textBox(QStringLiteral("txtNameBox")).text();
    // Showing a notice pumps events, so a second click on OK or Cancel can arrive while this
    // handler is still running. The flag makes both handlers return without effect until the first
    // answer is settled.
    g_checkingName = true;
    bool accepted = false;
    // A name the roster file cannot keep is refused like a duplicate: a comma, for one,
    // would split it in two in every file that holds it.
    const QString refusal = NewNameRefusal(name);
    if (!refusal.isEmpty())
        ShowNotice(refusal);
    else
        accepted = !PlayerNameExists(name);
    g_checkingName = false;
    if (accepted) G.EnteredName = name;
    G.DialogResult = accepted;
    G.DialogClosed = true;
}

void frmAddPlayer::cmdCancel_Click() {
    // Without this test a cancel during a notice would close the dialog, and cmdOK_Click would
    // then write its own result over it.
    if (g_checkingName) return;
    G.DialogClosed = true;
    G.DialogResult = false;
}

// frmSplash ------------------------------------------------------------------------------

QString frmSplash::NextText = QString::fromLatin1(kNoticeNameExists);

frmSplash::frmSplash() : Form(QString::fromLatin1(kName)) {
    dialogFrame(*this, 4095, 1305, false);
    addLabel(QStringLiteral("labSplash"))
        .at(60, 390, 3975, 855)
        .text(NextText)
        .fore(0xFFFFFF)
        .back(0x000000)
        .fontSpec(QStringLiteral("Arial"), 18)
        .align(kit::AlignCenter);
}

// There is no button: the form stays up while pumpFor runs, and returning from here lets
// ShowNotice unload it.
void frmSplash::Form_Load() {
    centreOnScreen();
    show();
    // A dialog wait, not a game wait: the notice also runs after a game was abandoned.
    kit::Wait::pumpFor(2);
}

// frmModelSelect -------------------------------------------------------------------------

frmModelSelect::frmModelSelect() : Form(QString::fromLatin1(kName)) {
    dialogFrame(*this, 6450, 4560, true);
    setCaption(QStringLiteral("Board Model"));
    addImage(QStringLiteral("imgModelTitle"))
        .at(240, 120, 2700, 675)
        .setStretch(true)
        .setPicture(QStringLiteral("shell/model_title"));
    addLabel(QStringLiteral("labSelect"))
        .at(240, 960, 2700, 300)
        .text(QStringLiteral("SELECT MODEL#"))
        .fore(0xFFFFFF)
        .back(0x000000)
        .fontSpec(QStringLiteral("Arial"), 9.75, true)
        .align(kit::AlignCenter);
    kit::ComboBox& combo = addComboBox(QStringLiteral("cmbModel"), -1, nullptr, kit::ComboDropDown)
                               .at(480, 1320, 2220, 375)
                               .fore(0xFFFFFF)
                               .back(0x000000)
                               .fontSpec(QStringLiteral("Arial"), 11.25, true);
    combo.items(BoardModelNames());
    kit::Button& ok = pictureButton(*this, "cmdOK", 240, 2280, 1215, 495, "shell/dialog_ok");
    ok.onClick = [this] { cmdOK_Click(); };
    kit::Button& cancel =
        pictureButton(*this, "cmdCancel", 1725, 2280, 1215, 495, "shell/dialog_cancel");
    cancel.onClick = [this] { cmdCancel_Click(); };
    setCancelButton(&cancel);
    addImage(QStringLiteral("imgBoardBack"))
        .at(3360, 240, 2880, 3120)
        .setStretch(true)
        .setPicture(QStringLiteral("shell/model_board_back"));
    addLabel(QStringLiteral("labBoardBack"))
        .at(3360, 3420, 2880, 300)
        .text(QStringLiteral("(Back of Dart Board)"))
        .fore(0xFFFFFF)
        .back(0x000000)
        .fontSpec(QStringLiteral("Arial"), 9.75)
        .align(kit::AlignCenter);
    addLabel(QStringLiteral("labNote"))
        .at(120, 3900, 6210, 330)
        .text(QStringLiteral("Note: The Model# is located on the back of the dart board"))
        .fore(0xFFFFFF)
        .back(0x000000)
        .fontSpec(QStringLiteral("Arial"), 9.75, true)
        .align(kit::AlignCenter);
}

// Returns as soon as the form is up. When G.BoardModel is empty the box starts empty, and Cancel
// and the close box are refused until it holds a text.
void frmModelSelect::Form_Load() {
    G.ModelDialogDone = false;
    centreOnScreen();
    comboBox(QStringLiteral("cmbModel")).setText(G.BoardModel);
    show();
    comboBox(QStringLiteral("cmbModel")).setFocus();
}

// Runs for unload() as well as for the close box. OK and Cancel set the flag before they unload,
// so the first test lets them through, and only the close box gets as far as the check for an
// empty text.
void frmModelSelect::Form_Unload(bool& cancel) {
    // The close box answers like Cancel: refused while the model box is empty, otherwise
    // it ends the caller's wait.
    if (G.ModelDialogDone) return;
    if (comboBox(QStringLiteral("cmbModel")).text().isEmpty()) {
        cancel = true;
        return;
    }
    G.ModelDialogDone = true;
}

void frmModelSelect::cmdOK_Click() {
    const QString model = comboBox(QStringLiteral("cmbModel")).text();
    // Only a model with a key file is stored: any other text would leave the darts of
    // every player without a model of his own decoded with whichever key map came last.
    if (!IsBoardModel(model)) return;
    // The model goes both into G and, as one line, into the model file. An unknown text has ended
    // at the test above: the dialog stays open and nothing is stored.
    G.BoardModel = model;
    kit::TextFileWriter file;
    file.printLine(SettingsText(Value(model)));
    file.commit(kit::ProgramFolder::file(QString::fromLatin1(kBoardModelFile)));
    G.ModelDialogDone = true;
    unload();
}

// Text picked but not confirmed is dropped with the form; G.BoardModel and its file stay as they
// were.
void frmModelSelect::cmdCancel_Click() {
    if (comboBox(QStringLiteral("cmbModel")).text().isEmpty()) return;
    G.ModelDialogDone = true;
    unload();
}
