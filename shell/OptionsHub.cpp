#include "shell/OptionsHub.h"

#include <QPointer>

#include "core/GameState.h"
#include "core/KeyMaps.h"
#include "platform/Kit.h"
#include "shell/ComputerSetupForm.h"
#include "shell/DialogForms.h"
#include "shell/EditNamesForm.h"
#include "shell/GameRegistry.h"
#include "shell/MenuBar.h"
#include "shell/RemoteSetupForm.h"
#include "shell/SoundsForm.h"
#include "shell/TimeDelayForm.h"

namespace {

constexpr double kWidth = 5490, kHeight = 9015;
constexpr double kButtonWidth = 3555, kButtonHeight = 615;
constexpr double kButtonLeft = (kWidth - kButtonWidth) / 2;
constexpr double kFirstButtonTop = 1320, kButtonStep = 930;

const QString kStatistics = QStringLiteral("frmStatistics");

// Where RETURN goes when the hub was opened from a game that has ended meanwhile (its
// scoreboard unloaded by the game-over box behind the hub): the game's set-up form, or the
// menu when that is gone too.
void showWhatIsLeft() {
    kit::Form* target = G.SetupForm.find();
    if (!target) target = kit::Forms::find(QStringLiteral("frmGameSelect"));
    if (!target) return;
    target->setEnabled(true);
    target->show();
    target->setFocus();
}

}  // namespace

void ShowOptionsHub() {
    if (kit::Form* hub = kit::Forms::find<frmOptions>()) hub->show();
}

frmOptions::frmOptions() : Form(QString::fromLatin1(kName)) {
    setBorderStyle(kit::BorderStyle::None);
    setShowInTaskbar(false);
    setBackColor(0x000000);
    move(0, 0, kWidth, kHeight);

    addShape(QStringLiteral("shpEdge"))
        .at(0, 0, kWidth, kHeight)
        .setBorderColor(0x808080)
        .setBorderWidth(1);
    addImage(QStringLiteral("imgTitle"))
        .at(kButtonLeft, 240, kButtonWidth, 855)
        .setStretch(true)
        .setPicture(QStringLiteral("options/hub_title"));

    struct Entry {
        const char* name;
        const char* picture;
        void (frmOptions::*handler)();
    };
    const Entry entries[] = {
        {"cmdModel", "options/hub_model", &frmOptions::cmdModel_Click},
        {"cmdDelays", "options/hub_time_delay", &frmOptions::cmdDelays_Click},
        {"cmdSounds", "options/hub_sounds", &frmOptions::cmdSounds_Click},
        {"cmdNames", "options/hub_player_list", &frmOptions::cmdNames_Click},
        {"cmdStatistics", "options/hub_statistics", &frmOptions::cmdStatistics_Click},
        {"cmdRemoteSetup", "options/hub_remote_setup", &frmOptions::cmdRemoteSetup_Click},
        {"cmdComputer", "options/hub_computer", &frmOptions::cmdComputer_Click},
        {"cmdDone", "options/hub_return", &frmOptions::cmdDone_Click},
    };
    double top = kFirstButtonTop;
    for (const Entry& e : entries) {
        auto handler = e.handler;
        addButton(QString::fromLatin1(e.name))
            .at(kButtonLeft, top, kButtonWidth, kButtonHeight)
            .back(0x000000)
            .setPicture(QString::fromLatin1(e.picture))
            .onClick = [this, handler] { (this->*handler)(); };
        top += kButtonStep;
    }
}

void frmOptions::Form_Load() {
    centreOnScreen();
    show();
}

void frmOptions::cmdModel_Click() {
    hide();
    QPointer<frmOptions> self(this);
    kit::Forms::get<frmModelSelect>();
    // The dialog only closes; this handler is what brings the hub back, after the key
    // files are read again (also when the same model was chosen: edited key files count).
    kit::Wait::pumpUntil([] { return G.ModelDialogDone; });
    LoadKeyFiles();
    if (self && self->isLoaded()) show();
}

void frmOptions::cmdDelays_Click() {
    hide();
    kit::Forms::get<frmTimeDelay>();
}

void frmOptions::cmdSounds_Click() {
    hide();
    kit::Forms::get<frmSounds>();
}

void frmOptions::cmdNames_Click() {
    hide();
    kit::Forms::get<frmEditNames>();
}

void frmOptions::cmdStatistics_Click() {
    if (!IsFormRegistered(kStatistics)) return;
    hide();
    LoadRegisteredForm(kStatistics);
}

void frmOptions::cmdRemoteSetup_Click() {
    hide();
    kit::Forms::get<frmRemoteSetup>();
}

void frmOptions::cmdComputer_Click() {
    hide();
    kit::Forms::get<frmComputerSetup>();
}

void frmOptions::cmdDone_Click() {
    if (G.MenuFromStart) {
        if (kit::Form* menu = kit::Forms::find(QStringLiteral("frmGameSelect"))) {
            menu->setEnabled(true);
            menu->show();
            menu->setFocus();
        }
        G.MenuFromStart = false;
    } else {
        // Opened from the menu bar: the game resumes only when its scoreboard is still
        // there (the game-over box behind the hub may have closed the game meanwhile).
        const bool gameUp = G.DisplayForm.find() != nullptr;
        ResumeSuspendedGame();
        if (!gameUp) showWhatIsLeft();
    }
    unload();
}
