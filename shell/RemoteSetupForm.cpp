/*
 * Edits the board model held for each player in G.PlayerRemote, where column 0 is the name and
 * column 1 the model. Loading fills the name list from the table, and choosing a name brings up
 * its model. Nothing reaches the table before OK, which checks the model and writes it; OK and
 * Cancel both end by unloading the form and then showing the options hub.
 */
#include "shell/RemoteSetupForm.h"

#include "core/GameState.h"
#include "core/KeyMaps.h"
#include "platform/Kit.h"
#include "shell/OptionsHub.h"
#include "shell/SettingsScreen.h"

using namespace kit::palette;

namespace {
// The last row index, inclusive: the loops below cover rows 0 to 100, which is 101 rows.
constexpr int kLastRow = 100;

const QString kNameBox = QStringLiteral("cmbName");
const QString kModelBox = QStringLiteral("cmbModel");
}  // namespace

frmRemoteSetup::frmRemoteSetup() : Form(QString::fromLatin1(kName)) {
    SettingsScreenFrame(*this, 6885, 3960, QStringLiteral("options/remote_title"))
        .at(240, 150, 6405, 630);

    auto caption = [this](const char* name, double left, double width, const char* text) {
        addLabel(QString::fromLatin1(name))
            .at(left, 1080, width, 330)
            .text(QString::fromLatin1(text))
            .fore(kWhite)
            .back(kBlack)
            .fontSpec(QStringLiteral("Arial"), 12, true)
            .align(kit::AlignCenter);
    };
    caption("labName", 360, 3375, "PLAYER NAME");
    caption("labModel", 4080, 2445, "MODEL#");

    kit::ComboBox& name = addComboBox(kNameBox, -1, nullptr, kit::ComboDropDown)
                              .at(360, 1470, 3375, 420)
                              .fore(kWhite)
                              .back(kBlack)
                              .fontSpec(QStringLiteral("Arial"), 11.25, true);
    name.onClick = [this] { cmbName_Click(); };
    addComboBox(kModelBox, -1, nullptr, kit::ComboDropDown)
        .at(4080, 1470, 2445, 420)
        .fore(kWhite)
        .back(kBlack)
        .fontSpec(QStringLiteral("Arial"), 11.25, true)
        .items({QStringLiteral("QMX4702"), QStringLiteral("RZT6C194")});

    SettingsScreenButtons(
        *this, 1560, 4110, 2760, [this] { cmdOK_Click(); }, [this] { cmdCancel_Click(); });
}

// The name list stops at the first row with an empty name, so the table is expected to be filled
// from row 0 without gaps. The boxes start on row 0's name and model.
void frmRemoteSetup::Form_Load() {
    kit::ComboBox& name = comboBox(kNameBox);
    for (int row = 0; row <= kLastRow && !G.PlayerRemote(row, 0).isEmpty(); ++row)
        name.addItem(G.PlayerRemote(row, 0));
    comboBox(kModelBox).setText(G.PlayerRemote(0, 1));
    name.setText(G.PlayerRemote(0, 0));
    centreOnScreen();
    show();
    name.setFocus();
}

void frmRemoteSetup::cmbName_Click() {
    const QString chosen = comboBox(kNameBox).text();
    // The scan doesn't stop at a match, so if a name stands in several rows the model of the last
    // one is shown. A name in no row leaves the model box as it was.
    for (int row = 0; row <= kLastRow; ++row)
        if (G.PlayerRemote(row, 0) == chosen) comboBox(kModelBox).setText(G.PlayerRemote(row, 1));
}

void frmRemoteSetup::cmdOK_Click() {
    const QString name = comboBox(kNameBox).text();
    const QString model = comboBox(kModelBox).text();
    bool listed = false;
    // The test for an empty name matters: unused rows have empty names too, and a blank box would
    // otherwise match them.
    for (int row = 0; row <= kLastRow; ++row)
        listed = listed || (!name.isEmpty() && G.PlayerRemote(row, 0) == name);
    // A model no key file belongs to would leave that player's darts decoded with
    // whichever key map was used last, so the dialog stays open until a known model is
    // given. A name in no row changes nothing, whatever the model.
    if (listed && !IsBoardModel(model)) return;
    if (listed) {
        // Each row with this name gets the model, so duplicates can't end up with different
        // boards.
        for (int row = 0; row <= kLastRow; ++row)
            if (G.PlayerRemote(row, 0) == name) G.PlayerRemote(row, 1) = model;
    }
    // Nothing of the form is used after the unload; the hub is reached through a free function.
    unload();
    ShowOptionsHub();
}

void frmRemoteSetup::cmdCancel_Click() {
    unload();
    ShowOptionsHub();
}
