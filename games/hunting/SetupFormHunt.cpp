#include "games/hunting/SetupFormHunt.h"

#include <QPointer>
#include <algorithm>

#include "core/GameState.h"
#include "core/SettingsFiles.h"
#include "games/hunting/LoopHunting.h"
#include "games/hunting/RulesHunting.h"
#include "games/hunting/StartHunting.h"
#include "platform/Kit.h"
#include "shell/DialogForms.h"
#include "shell/GameSelect.h"
#include "shell/HelpForm.h"

namespace {
constexpr kit::BgrColor kChecked = 0x0080FF;
constexpr kit::BgrColor kWhite = 0xFFFFFF;
constexpr kit::BgrColor kBlack = 0x000000;
constexpr double kFirstRowTop = 3720;
constexpr double kRowPitch = 360;
constexpr int kFewestPlayers = 2;

const QString kArial = QStringLiteral("Arial");

double rowTop(int row) {
    return kFirstRowTop + kRowPitch * (row - 1);
}
}  // namespace

frmGamesHunt::frmGamesHunt() : GameSetupForm(kName) {
    setBorderStyle(kit::BorderStyle::FixedDialog);
    setShowInTaskbar(false);
    setCaption(QStringLiteral("Hunting"));
    setBackColor(kBlack);
    move(0, 0, 6690, 8085);

    addImage(QStringLiteral("Image1"))
        .at(120, 120, 6495, 1200)
        .setStretch(true)
        .setPicture(QStringLiteral("hunting/title"));
    addOptionControls();
    addNameControls();
    addButtons();
}

void frmGamesHunt::addOptionControls() {
    auto caption = [this](const QString& name, int index, double l, double t, double w,
                          const QString& text) -> kit::Label& {
        return addLabel(name, index)
            .at(l, t, w, 285)
            .text(text)
            .fore(kWhite)
            .back(kBlack)
            .fontSpec(kArial, 12, true);
    };
    caption(QStringLiteral("Label2"), 0, 360, 1440, 1800, QStringLiteral("FIELD SIZE"));
    kit::ComboBox& field = addComboBox(QStringLiteral("cmbGame"), -1, nullptr, kit::ComboSimple)
                               .at(360, 1725, 1200, 360)
                               .fontSpec(kArial, 12, true);
    field.items({QStringLiteral("200"), QStringLiteral("300"), QStringLiteral("400"),
                 QStringLiteral("500")});
    field.setText(QStringLiteral("200"));
    caption(QStringLiteral("Label2"), 1, 1620, 1770, 600, QStringLiteral("pts"));

    caption(QStringLiteral("Label2"), 2, 2520, 1440, 1100, QStringLiteral("PLAYERS"));
    kit::ComboBox& players = addComboBox(QStringLiteral("cmbPlayers"))
                                 .at(2520, 1725, 900, 360)
                                 .fontSpec(kArial, 12, true);
    QStringList counts;
    for (int n = kFewestPlayers; n <= 8; ++n) counts << QString::number(n);
    players.items(counts);
    players.setText(QStringLiteral("8"));
    players.onClick = [this] { cmbPlayers_Click(); };
    players.onLostFocus = [this] { cmbPlayers_LostFocus(); };

    caption(QStringLiteral("Label2"), 3, 360, 2265, 2700, QStringLiteral("NUMBER OF KILLS"));
    kit::ComboBox& kills =
        addComboBox(QStringLiteral("cmbKills")).at(360, 2550, 900, 360).fontSpec(kArial, 12, true);
    kills.items(
        {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")});
    kills.setText(QStringLiteral("3"));

    auto check = [this](const char* name, double top, const QString& text) -> kit::CheckBox& {
        return addCheckBox(QString::fromLatin1(name))
            .at(3720, top, 2880, 300)
            .text(text)
            .fore(kWhite)
            .back(kBlack)
            .fontSpec(kArial, 12, true);
    };
    check("chkDoubleBull", 1440, QStringLiteral("DOUBLE BULL ON")).onClick = [this] {
        chkDoubleBull_Click();
    };
    addLabel(QStringLiteral("Label3"))
        .at(3990, 1740, 2640, 255)
        .text(QStringLiteral("(BULL= 25    DOUBLE BULL = 50)"))
        .fore(kWhite)
        .back(kBlack)
        .fontSpec(kArial, 8.25, false);
    check("chkMathHelp", 2265, QStringLiteral("MATH HELP")).onClick = [this] {
        chkMathHelp_Click();
    };
    check("chkStag", 2640, QStringLiteral("STAGGERED START")).onClick = [this] { chkStag_Click(); };
}

void frmGamesHunt::addNameControls() {
    addLabel(QStringLiteral("Label4"))
        .at(840, 3390, 2400, 285)
        .text(QStringLiteral("PLAYER NAME"))
        .fore(kWhite)
        .back(kBlack)
        .fontSpec(kArial, 12, true);
    for (int i = 1; i <= 8; ++i) {
        addLabel(QStringLiteral("labPlayer"), i)
            .at(300, rowTop(i) + 30, 480, 285)
            .text(QStringLiteral("P%1").arg(i))
            .fore(kWhite)
            .back(kBlack)
            .fontSpec(kArial, 12, true);
        kit::ComboBox& name = addComboBox(QStringLiteral("cmbName"), i)
                                  .at(840, rowTop(i), 2400, 345)
                                  .fontSpec(kArial, 10, true)
                                  .setSorted(true);
        name.setText(i <= 4 ? QStringLiteral("PLAYER %1").arg(i)
                            : QStringLiteral("DEER %1").arg(2 * (i - 4)));
    }
}

void frmGamesHunt::addButtons() {
    auto pictureButton = [this](const char* name, double left,
                                const char* picture) -> kit::Button& {
        return addButton(QString::fromLatin1(name))
            .at(left, 6960, 1485, 900)
            .back(kBlack)
            .setPicture(QStringLiteral("hunting/%1").arg(QString::fromLatin1(picture)));
    };
    pictureButton("CmdPlay", 240, "button_play").onClick = [this] { CmdPlay_Click(); };
    pictureButton("cmdReturn", 1830, "button_menu").onClick = [this] { cmdReturn_Click(); };
    pictureButton("cmdAdd", 3420, "button_add").onClick = [this] { cmdAdd_Click(); };
    pictureButton("cmdHelp", 5010, "button_help").onClick = [this] { cmdHelp_Click(); };
}

void frmGamesHunt::Form_Load() {
    setPosition(G.SetupFormLeft, G.SetupFormTop);
    show();
    for (int i = 1; i <= 8; ++i) {
        kit::ComboBox& box = comboBox(QStringLiteral("cmbName"), i);
        for (int k = 0; k <= G.PlayerList.upper() && !G.PlayerList[k].isEmpty(); ++k)
            box.addItem(G.PlayerList[k]);
    }
    if (!G.RestoreLastPlayers) return;
    if (!G.PlayerName[1].isEmpty())
        fillNames(G.RankedNames[1].isEmpty() ? G.PlayerName : G.NextGameOrder);

    LoadGameDefaults(kHuntingGame);
    comboBox(QStringLiteral("cmbGame")).setText(G.GameDefaults[0].toText());
    comboBox(QStringLiteral("cmbPlayers")).setText(G.GameDefaults[1].toText());
    cmbPlayers_Click();
    // Each box raises its click handler when its value changes.
    checkBox(QStringLiteral("chkDoubleBull")).setValue(G.GameDefaults[2].toNumber() != 0 ? 1 : 0);
    comboBox(QStringLiteral("cmbKills")).setText(G.GameDefaults[3].toText());
    checkBox(QStringLiteral("chkMathHelp")).setValue(G.GameDefaults[4].toNumber() != 0 ? 1 : 0);
    checkBox(QStringLiteral("chkStag")).setValue(G.GameDefaults[5].toNumber() != 0 ? 1 : 0);
}

void frmGamesHunt::fillNames(const Arr<QString, 8>& names) {
    for (int i = 1; i <= std::clamp<int>(G.NumPlayers, 0, 8); ++i) {
        if (names[i].isEmpty()) break;
        comboBox(QStringLiteral("cmbName"), i).setText(names[i]);
    }
}

void frmGamesHunt::colourOption(const QString& name) {
    kit::CheckBox& box = checkBox(name);
    box.setForeColor(box.value() == 1 ? kChecked : kit::kButtonFace);
}

void frmGamesHunt::cmbPlayers_Click() {
    const int n = kit::textToInt16(comboBox(QStringLiteral("cmbPlayers")).text());
    for (int i = 1; i <= 8; ++i) {
        comboBox(QStringLiteral("cmbName"), i).setVisible(i <= n);
        label(QStringLiteral("labPlayer"), i).setVisible(i <= n);
    }
    G.NumPlayers = int16(std::clamp(n, 0, 8));
}

void frmGamesHunt::cmbPlayers_LostFocus() {
    kit::ComboBox& players = comboBox(QStringLiteral("cmbPlayers"));
    const int n = kit::textToInt16(players.text());
    if (n < kFewestPlayers) players.setText(QString::number(kFewestPlayers));
    if (n > 8) players.setText(QStringLiteral("8"));
}

void frmGamesHunt::chkDoubleBull_Click() {
    colourOption(QStringLiteral("chkDoubleBull"));
}

void frmGamesHunt::chkStag_Click() {
    colourOption(QStringLiteral("chkStag"));
}

void frmGamesHunt::chkMathHelp_Click() {
    colourOption(QStringLiteral("chkMathHelp"));
    kit::ComboBox& kills = comboBox(QStringLiteral("cmbKills"));
    const QString five = QString::number(kMaxKillsNeeded);
    if (checkBox(QStringLiteral("chkMathHelp")).value() == 1) {
        // The distances take the room of a fifth trophy.
        if (kills.text() == five) kills.setText(QStringLiteral("4"));
        for (int i = kills.listCount() - 1; i >= 0; --i)
            if (kills.list(i) == five) kills.removeItem(i);
    } else {
        bool listed = false;
        for (int i = 0; i < kills.listCount(); ++i) listed = listed || kills.list(i) == five;
        if (!listed) kills.addItem(five);
    }
}

void frmGamesHunt::cmdAdd_Click() {
    const QString name =
        kit::inputBox(QStringLiteral("Enter New Name"), QStringLiteral("New Player Name"));
    if (name.isEmpty() || !AddNewPlayerToRoster(name)) return;  // says why a name is refused
    for (int i = 1; i <= 8; ++i) comboBox(QStringLiteral("cmbName"), i).addItem(name);
}

void frmGamesHunt::cmdHelp_Click() {
    OpenHelp(QStringLiteral("Hunter"), HelpOpener::SetupForm);
}

void frmGamesHunt::CmdPlay_Click() {
    kit::ComboBox& fieldBox = comboBox(QStringLiteral("cmbGame"));
    bool replaced = false;
    G.FieldLength = int16(FieldLengthOfText(fieldBox.text(), &replaced));
    if (replaced) fieldBox.setText(QString::number(G.FieldLength));

    // The players box is corrected when it loses the focus; a Play that bypasses it (Play
    // Again) must still start a game that can end: one hunter alone has nobody to shoot.
    G.NumPlayers = int16(std::clamp<int>(
        kit::textToInt16(comboBox(QStringLiteral("cmbPlayers")).text()), kFewestPlayers, 8));
    auto checked = [this](const char* name) {
        return checkBox(QString::fromLatin1(name)).value() == 1;
    };
    G.DoubleBull = checked("chkDoubleBull");
    G.MathHelp = checked("chkMathHelp");
    kit::ComboBox& killsBox = comboBox(QStringLiteral("cmbKills"));
    G.KillsNeeded = int16(KillsOfText(killsBox.text(), G.MathHelp));
    if (killsBox.text() != QString::number(G.KillsNeeded))
        killsBox.setText(QString::number(G.KillsNeeded));
    const bool staggered = checked("chkStag");

    StoreHuntDefaults(
        {G.FieldLength, G.NumPlayers, G.DoubleBull, G.KillsNeeded, G.MathHelp, staggered});
    SaveGameDefaults(kHuntingGame);

    for (int i = 1; i <= G.NumPlayers; ++i)
        G.PlayerName[i] = comboBox(QStringLiteral("cmbName"), i).text();
    StartHuntingGame(staggered);

    hide();
    QPointer<frmGamesHunt> self(this);
    RunGameLoop([] { PlayHuntingGame(); });
    // An abandoned game leaves no shot records active for the next game of any kind.
    G.Gotcha = false;
    if (!self || !self->isLoaded()) return;
    fillNames(G.NextGameOrder);
}

void frmGamesHunt::cmdReturn_Click() {
    kit::Forms::get<frmGameSelect>().show();
    unload();
}
