/*
 * Builds the Cricket setup form, keeps its options consistent and starts the game. The constructor
 * creates the controls, and Form_Load fills in the roster and, if wanted, the last players and
 * settings. The click handlers then show, hide or clear whatever depends on the changed option,
 * and setting a value from code can raise them as well. CmdPlay_Click copies the form into G,
 * saves the settings, resets the game state and runs the game loop. The saved settings use fixed
 * positions in G.GameDefaults: 0 is the game type, 1 the player count and 2 to 7 the check boxes,
 * so the loading, saving and target map code must agree on that order.
 */
#include "games/cricket/SetupFormCricket.h"


#include <QPointer>
#include <algorithm>

#include "core/GameHelpers.h"
#include "core/GameState.h"
#include "core/Roster.h"
#include "core/SettingsFiles.h"
#include "games/cricket/LoopCricket.h"
#include "games/cricket/RulesCricket.h"
#include "platform/Kit.h"
#include "shell/DialogForms.h"
#include "shell/GameSelect.h"
#include "shell/HelpForm.h"

using namespace kit::palette;

namespace {
// The number under which the Cricket settings are loaded and saved.
constexpr int kCricket = 1;
constexpr kit::BgrColor kChecked = 0xFFFF00;
constexpr double kFirstRowTop = 3720;
constexpr double kRowPitch = 360;

const QString kRegular = QStringLiteral("Regular");
const QString kWildCard = QStringLiteral("Wild Card");
const QString kShuffle = QStringLiteral("Shuffle");

// Rows count from 1: row 1 lies at 3720 and row 3 at 3720 + 2 * 360 = 4440.
double rowTop(int row) {
    return kFirstRowTop + kRowPitch * (row - 1);
}

kit::CheckBox& option(kit::Form& f, const char* name) {
    return f.checkBox(QString::fromLatin1(name));
}
}  // namespace

frmGamesCricket::frmGamesCricket() : GameSetupForm(kName) {
    setBorderStyle(kit::BorderStyle::FixedDialog);
    setShowInTaskbar(false);
    setCaption(QStringLiteral("Cricket"));
    setBackColor(0x000000);
    move(0, 0, 6735, 8085);

    addImage(QStringLiteral("Image1"))
        .at(120, 120, 6495, 1200)
        .setStretch(true)
        .setPicture(QStringLiteral("cricket/title"));

    auto caption = [this](const QString& name, int index, double l, double t, double w,
                          const QString& text) -> kit::Label& {
        return addLabel(name, index)
            .at(l, t, w, 285)
            .text(text)
            .fore(kWhite)
            .back(0x000000)
            .fontSpec(QStringLiteral("Arial"), 12, true);
    };
    caption(QStringLiteral("Label2"), 0, 360, 1440, 2000, QStringLiteral("GAME TYPE"));
    kit::ComboBox& game = addComboBox(QStringLiteral("cmbGame"), -1, nullptr, kit::ComboSimple)
                              .at(360, 1725, 2000, 1380)
                              .fontSpec(QStringLiteral("Arial"), 12, true);
    game.items({kRegular, kWildCard, kShuffle});
    // Set before the handler is attached, so it cannot reach cmbGame_Click, which needs the
    // chkHelp box created further down.
    game.setText(kRegular);
    game.onClick = [this] { cmbGame_Click(); };

    caption(QStringLiteral("Label2"), 1, 2520, 1440, 1170, QStringLiteral("PLAYERS"));
    kit::ComboBox& players = addComboBox(QStringLiteral("cmbPlayers"))
                                 .at(2520, 1725, 900, 360)
                                 .fontSpec(QStringLiteral("Arial"), 12, true);
    players.items({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                   QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
                   QStringLiteral("7"), QStringLiteral("8")});
    // Matches the four name rows shown at the start; set before the handlers for the same reason
    // as the game type.
    players.setText(QStringLiteral("4"));
    players.onClick = [this] { cmbPlayers_Click(); };
    players.onLostFocus = [this] { cmbPlayers_LostFocus(); };

    // The options, right of the game type.
    auto check = [this](const char* name, double top, const QString& text) -> kit::CheckBox& {
        kit::CheckBox& c = addCheckBox(QString::fromLatin1(name))
                               .at(3720, top, 2880, 300)
                               .text(text)
                               .fore(kWhite)
                               .back(0x000000)
                               .fontSpec(QStringLiteral("Arial"), 12, true);
        return c;
    };
    check("chkDoubleBull", 1440, QStringLiteral("DOUBLE BULL ON")).onClick = [this] {
        chkDoubleBull_Click();
    };
    addLabel(QStringLiteral("Label3"))
        .at(3990, 1740, 2640, 255)
        .text(QStringLiteral("(BULL = 25    DOUBLE BULL = 50)"))
        .fore(kWhite)
        .back(0x000000)
        .fontSpec(QStringLiteral("Arial"), 8.25, false);
    check("chkCutThroat", 2040, QStringLiteral("CUT-THROAT")).onClick = [this] {
        chkCutThroat_Click();
    };
    check("chkElim", 2340, QStringLiteral("ELIMINATION")).onClick = [this] { chkElim_Click(); };
    // Indented below CUT-THROAT because it depends on it; chkCutThroat_Click shows and hides it.
    option(*this, "chkElim").setLeft(4080);
    option(*this, "chkElim").setVisible(false);
    check("chkMaster", 2640, QStringLiteral("MASTER CRICKET")).onClick = [this] {
        chkMaster_Click();
    };
    check("chkTeam", 2940, QStringLiteral("TEAM PLAY")).onClick = [this] { chkTeam_Click(); };
    check("chkHelp", 3240, QStringLiteral("TARGET MAP")).onClick = [this] { chkHelp_Click(); };
    // Stays hidden for the Regular game; cmbGame_Click shows it for the other two types.
    option(*this, "chkHelp").setVisible(false);

    // The names. Team play swaps rows 2 and 3, so each team's rows stand together.
    caption(QStringLiteral("Label4"), -1, 840, 3390, 2400, QStringLiteral("PLAYER NAME"));
    // All eight rows are created here and only shown or hidden later, so other code can use a
    // row's box without asking how many play.
    for (int i = 1; i <= 8; ++i) {
        addLabel(QStringLiteral("labPlayer"), i)
            .at(300, rowTop(i) + 30, 480, 285)
            .text(QStringLiteral("P%1").arg(i))
            .fore(kWhite)
            .back(0x000000)
            .fontSpec(QStringLiteral("Arial"), 12, true)
            .show(i <= 4);
        kit::ComboBox& name = addComboBox(QStringLiteral("cmbName"), i)
                                  .at(840, rowTop(i), 2400, 345)
                                  .fontSpec(QStringLiteral("Arial"), 10, true)
                                  .setSorted(true)
                                  .show(i <= 4);
        name.setText(QStringLiteral("PLAYER %1").arg(i));
    }
    // The indices name the pairs, 13 for players 1 and 3 and 24 for players 2 and 4. In team play
    // these pairs fill rows 1-2 and 3-4, so the braces start at rows 1 and 3. They stay hidden
    // until chkTeam_Click shows them.
    for (int t : {13, 24}) {
        const double top = t == 13 ? rowTop(1) : rowTop(3);
        addLabel(QStringLiteral("labBrace"), t)
            .at(3270, top - 75, 300, 780)
            .text(QStringLiteral("}"))
            .fore(kWhite)
            .back(0x000000)
            .fontSpec(QStringLiteral("Arial"), 30, false)
            .show(false);
        addLabel(QStringLiteral("labTeam"), t)
            .at(3600, top + 210, 1200, 285)
            .text(t == 13 ? QStringLiteral("TEAM 1") : QStringLiteral("TEAM 2"))
            .fore(kWhite)
            .back(0x000000)
            .fontSpec(QStringLiteral("Arial"), 12, true)
            .show(false);
    }

    auto pictureButton = [this](const char* name, double left,
                                const char* picture) -> kit::Button& {
        return addButton(QString::fromLatin1(name))
            .at(left, 6960, 1485, 900)
            .back(0x000000)
            .setPicture(QStringLiteral("cricket/%1").arg(QString::fromLatin1(picture)));
    };
    pictureButton("CmdPlay", 240, "button_play").onClick = [this] { CmdPlay_Click(); };
    pictureButton("cmdReturn", 1830, "button_menu").onClick = [this] { cmdReturn_Click(); };
    pictureButton("cmdAdd", 3420, "button_add").onClick = [this] { cmdAdd_Click(); };
    pictureButton("cmdHelp", 5010, "button_help").onClick = [this] { cmdHelp_Click(); };
}

// Adds the roster to the name boxes each time; the rest of the restoring depends on
// G.RestoreLastPlayers.
void frmGamesCricket::Form_Load() {
    setPosition(G.SetupFormLeft, G.SetupFormTop);
    show();
    G.TeamPlay = false;
    option(*this, "chkTeam").setValue(0);

    for (int i = 1; i <= 8; ++i) {
        kit::ComboBox& box = comboBox(QStringLiteral("cmbName"), i);
        // The roster ends at its first empty entry or at the upper bound, whichever comes first.
        for (int k = 0; k <= G.PlayerList.upper() && !G.PlayerList[k].isEmpty(); ++k)
            box.addItem(G.PlayerList[k]);
    }
    // Without restoring, the choices made in the constructor stand: Regular, four players and
    // "PLAYER n" names.
    if (!G.RestoreLastPlayers) return;
    // Needs a first player and a first ranked name, that is, names left from an earlier game.
    if (!G.PlayerName[1].isEmpty() && !G.RankedNames[1].isEmpty()) fillNamesFromNextGameOrder();

    LoadGameDefaults(kCricket);
    const QString type = G.GameDefaults[0].toText();
    comboBox(QStringLiteral("cmbGame")).setText(type);
    // Shown before the boxes are restored below, so a saved target map setting is visible.
    if (type == kShuffle || type == kWildCard) option(*this, "chkHelp").setVisible(true);
    comboBox(QStringLiteral("cmbPlayers")).setText(G.GameDefaults[1].toText());
    // Each box raises its click handler when its value changes; the order decides which
    // of two excluding options wins.
    const char* const boxes[] = {"chkDoubleBull", "chkCutThroat", "chkMaster",
                                 "chkTeam",       "chkHelp",      "chkElim"};
    // Box k is stored at position k + 2. If both cut-throat and Master Cricket were saved as on,
    // cut-throat is ticked first and ticking Master Cricket then clears it, so Master Cricket
    // wins.
    for (int k = 0; k < 6; ++k)
        option(*this, boxes[k]).setValue(G.GameDefaults[k + 2].toNumber() != 0 ? 1 : 0);
    // Brings the name rows and the cut-throat and team boxes into line with the final count,
    // whichever handlers ran above.
    cmbPlayers_Click();
}

// Stops at the first empty entry, so the remaining boxes keep their text; never goes beyond the
// eight boxes.
void frmGamesCricket::fillNamesFromNextGameOrder() {
    for (int i = 1; i <= std::min<int>(G.NumPlayers, 8); ++i) {
        if (G.NextGameOrder[i].isEmpty()) break;
        comboBox(QStringLiteral("cmbName"), i).setText(G.NextGameOrder[i]);
    }
}

void frmGamesCricket::showRow(int row, bool visible) {
    comboBox(QStringLiteral("cmbName"), row).setVisible(visible);
    label(QStringLiteral("labPlayer"), row).setVisible(visible);
}

// Colours the box by its current value, so it must be called after the value has changed.
void frmGamesCricket::colourOption(const QString& name) {
    kit::CheckBox& box = checkBox(name);
    box.setForeColor(box.value() == 1 ? kChecked : kit::kButtonFace);
}

// Shows rows 1 to n and offers only the options that fit: cut-throat from three players, team play
// for exactly four. With n = 3 that means rows 1 to 3, cut-throat and no team play.
void frmGamesCricket::cmbPlayers_Click() {
    const int n = kit::textToInt16(comboBox(QStringLiteral("cmbPlayers")).text());
    for (int i = 1; i <= 8; ++i) showRow(i, i <= n);
    option(*this, "chkCutThroat").setVisible(n >= 3);
    option(*this, "chkTeam").setVisible(n == 4);
}

// The count can be typed, so it is brought back into 1 to 8 here: 0 becomes 1 and 12 becomes 8.
void frmGamesCricket::cmbPlayers_LostFocus() {
    kit::ComboBox& players = comboBox(QStringLiteral("cmbPlayers"));
    const int n = kit::textToInt16(players.text());
    if (n < 1) players.setText(QStringLiteral("1"));
    if (n > 8) players.setText(QStringLiteral("8"));
}

void frmGamesCricket::chkDoubleBull_Click() {
    colourOption(QStringLiteral("chkDoubleBull"));
}
void frmGamesCricket::chkElim_Click() {
    colourOption(QStringLiteral("chkElim"));
}

// Cut-throat and Master Cricket exclude each other, so ticking one clears the other.
void frmGamesCricket::chkCutThroat_Click() {
    if (option(*this, "chkCutThroat").value() == 1) {
        colourOption(QStringLiteral("chkCutThroat"));
        // This may raise chkMaster_Click, but with value 0 that handler only resets its colour, so
        // the two handlers do not call each other in a circle.
        option(*this, "chkMaster").setValue(0);
        option(*this, "chkMaster").setForeColor(kit::kButtonFace);
        option(*this, "chkElim").setVisible(true);
    } else {
        option(*this, "chkCutThroat").setForeColor(kit::kButtonFace);
        option(*this, "chkElim").setVisible(false);
    }
}

void frmGamesCricket::chkMaster_Click() {
    if (option(*this, "chkMaster").value() == 1) {
        colourOption(QStringLiteral("chkMaster"));
        // When this changes the value, chkCutThroat_Click runs its other branch and hides the
        // elimination box too.
        option(*this, "chkCutThroat").setValue(0);
        option(*this, "chkCutThroat").setForeColor(kit::kButtonFace);
    } else {
        option(*this, "chkMaster").setForeColor(kit::kButtonFace);
    }
}

void frmGamesCricket::chkTeam_Click() {
    const bool team = option(*this, "chkTeam").value() == 1;
    kit::ComboBox& players = comboBox(QStringLiteral("cmbPlayers"));
    // Team play needs four players, so the count is set and then locked until the box is cleared.
    if (team) players.setText(QStringLiteral("4"));
    players.setEnabled(!team);
    for (int t : {13, 24}) {
        label(QStringLiteral("labTeam"), t).setVisible(team);
        label(QStringLiteral("labBrace"), t).setVisible(team);
    }
    // Rows read P1, P3, P2, P4 in team play: team 1 above team 2.
    const double top2 = team ? rowTop(3) : rowTop(2);
    // With teams, player 2 moves to 4440 and player 3 to 4080. Only the positions change; the
    // indices stay, so cmbName 2 is still player 2 when the names are read.
    const double top3 = team ? rowTop(2) : rowTop(3);
    comboBox(QStringLiteral("cmbName"), 2).setTop(top2);
    label(QStringLiteral("labPlayer"), 2).setTop(top2 + 30);
    comboBox(QStringLiteral("cmbName"), 3).setTop(top3);
    label(QStringLiteral("labPlayer"), 3).setTop(top3 + 30);
    // Hides the rows directly, in case a larger count was showing them.
    if (team)
        for (int i = 5; i <= 8; ++i) showRow(i, false);
    colourOption(QStringLiteral("chkTeam"));
}

void frmGamesCricket::cmbGame_Click() {
    kit::CheckBox& map = option(*this, "chkHelp");
    if (comboBox(QStringLiteral("cmbGame")).text() != kRegular) {
        map.setVisible(true);
        // Leaving Regular brings back the target map choice held at position 6, the place of
        // chkHelp in the saved settings.
        map.setValue(G.GameDefaults[6].toNumber() != 0 ? 1 : 0);
    } else {
        map.setVisible(false);
        map.setValue(0);
    }
    // Called directly because the box raises its handler only when its value changes. A second run
    // does no harm: the "8" is added or removed only where needed.
    chkHelp_Click();
}

// Keeps the player list in step with the target map: with the map the choice ends at 7, without it
// "8" is offered again.
void frmGamesCricket::chkHelp_Click() {
    kit::ComboBox& players = comboBox(QStringLiteral("cmbPlayers"));
    const int last = players.listCount() - 1;
    if (option(*this, "chkHelp").value() == 1) {
        colourOption(QStringLiteral("chkHelp"));
        // The target map takes the place of the eighth player's frame.
        if (players.text() == QLatin1String("8")) players.setText(QStringLiteral("7"));
        // Refreshes the rows so that the eighth one disappears when the count has just dropped to
        // 7.
        cmbPlayers_Click();
        // Removes the last entry only if it is "8", so a list already shortened keeps its "7".
        if (last >= 0 && players.list(last) == QLatin1String("8")) players.removeItem(last);
    } else {
        option(*this, "chkHelp").setForeColor(kit::kButtonFace);
        if (players.listCount() < 8) players.addItem(QStringLiteral("8"));
    }
}

void frmGamesCricket::cmdAdd_Click() {
    const QString name =
        kit::inputBox(*this, QStringLiteral("Enter New Name"), QStringLiteral("New Player Name"));
    // An empty name stops here and never reaches the roster.
    if (name.isEmpty() || !AddNewPlayerToRoster(name)) return;  // says why a name is refused
    // The hidden rows get the name too, so it can be chosen when more players are added later.
    for (int i = 1; i <= 8; ++i) comboBox(QStringLiteral("cmbName"), i).addItem(name);
}

void frmGamesCricket::cmdHelp_Click() {
    OpenHelp(QStringLiteral("Cricket"), HelpOpener::SetupForm);
}

void frmGamesCricket::CmdPlay_Click() {
    kit::ComboBox& game = comboBox(QStringLiteral("cmbGame"));
    // The type box accepts typed text, but the rest of the game compares these exact names, so
    // anything else becomes Regular.
    if (game.text() != kShuffle && game.text() != kWildCard && game.text() != kRegular)
        game.setText(kRegular);
    G.GameVariant = game.text();
    auto checked = [this](const char* name) { return option(*this, name).value() == 1; };
    G.CutThroat = checked("chkCutThroat");
    G.MasterCricket = checked("chkMaster");
    G.TeamPlay = checked("chkTeam");
    // The players box is clamped when it loses the focus; a Play that bypasses it
    // (Play Again) must not start a game for no players or for more than eight.
    G.NumPlayers =
        std::clamp<int16>(kit::textToInt16(comboBox(QStringLiteral("cmbPlayers")).text()), 1, 8);
    G.DoubleBull = checked("chkDoubleBull");
    G.TargetMap = checked("chkHelp");
    G.Elimination = checked("chkElim");

    G.GameDefaults[0] = G.GameVariant;
    G.GameDefaults[1] = int(G.NumPlayers);
    // Must keep the same order as the list in Form_Load, or settings would come back in the wrong
    // boxes.
    const char* const boxes[] = {"chkDoubleBull", "chkCutThroat", "chkMaster",
                                 "chkTeam",       "chkHelp",      "chkElim"};
    for (int k = 0; k < 6; ++k) G.GameDefaults[k + 2] = option(*this, boxes[k]).value();
    SaveGameDefaults(kCricket);

    // Takes all eight names, also those of rows beyond the player count.
    for (int i = 1; i <= 8; ++i) G.PlayerName[i] = comboBox(QStringLiteral("cmbName"), i).text();
    // Comes after the options, count and names have been stored, so the reset works on the new
    // game's settings.
    ResetCricketGame();

    hide();
    // The form may be destroyed while the game runs; QPointer then becomes null, where a plain
    // this would dangle.
    QPointer<frmGamesCricket> self(this);
    RunGameLoop([] { PlayCricketGame(); });
    // Tests the pointer before using it and leaves if the form is gone or unloaded, since the name
    // boxes can no longer be filled.
    if (!self || !self->isLoaded()) return;
    // Puts the next game's order into the boxes, so another Play starts with it.
    fillNamesFromNextGameOrder();
}

void frmGamesCricket::cmdReturn_Click() {
    // Form_Load can read this order back into the name boxes when the form is opened again with
    // G.RestoreLastPlayers set.
    BuildNextGameOrder();
    kit::Forms::get<frmGameSelect>().show();
    unload();
}
