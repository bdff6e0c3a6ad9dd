/*
 * Builds a game's set-up form from a SetupFamilySpec, restores its last options and names, and
 * runs the game from Play. The constructor lays out the shared controls, Form_Load fills them from
 * the shared state G, and CmdPlay_Click copies them back into G before the play loop runs inside
 * that same call. Derived forms add behaviour through the hooks, which read and write the same G,
 * so the order of the calls matters. Controls that depend on the spec, such as the double-bull
 * box, exist only when it asks for them, so code must test the spec before looking them up.
 */
#include "shell/SetupFamily.h"

#include <QPointer>
#include <algorithm>

#include "core/Roster.h"
#include "core/SettingsFiles.h"
#include "platform/Kit.h"
#include "shell/DialogForms.h"
#include "shell/GameSelect.h"
#include "shell/HelpForm.h"

using namespace kit::palette;

namespace {
constexpr double kButtonWidth = 1485, kButtonHeight = 900;
// Each left edge is the one before plus 1590, a button width of 1485 and a gap of 105; the last
// button ends at 5010 + 1485 = 6495, inside the form's 6690.
constexpr double kButtonLefts[4] = {240, 1830, 3420, 5010};

QString name(const char* n) {
    return QString::fromLatin1(n);
}

// Gives a pointer into G, not a copy, and null for Unchanged. The two PlayerNames sources share
// one array; they differ only in how fillNames treats an empty entry.
const Arr<QString, 8>* namesOf(NameSource source) {
    switch (source) {
        case NameSource::RankedNames:
            return &G.RankedNames;
        case NameSource::NextGameOrder:
            return &G.NextGameOrder;
        case NameSource::PlayerNames:
        case NameSource::PlayerNamesToEmpty:
            return &G.PlayerName;
        case NameSource::Unchanged:
            break;
    }
    return nullptr;
}
}  // namespace

// Lays out everything the spec asks for, before the derived constructor's body adds its own
// controls. No hook is called here: a virtual call would not reach the derived class yet.
SetupFamilyForm::SetupFamilyForm(const SetupFamilySpec& spec)
    : GameSetupForm(spec.name), spec_(spec) {
    setBorderStyle(kit::BorderStyle::FixedDialog);
    setShowInTaskbar(false);
    setCaption(spec_.caption);
    setBackColor(kBlack);
    move(0, 0, 6690, spec_.height);

    if (!spec_.titlePicture.isEmpty())
        addImage(name("imgTitle"))
            .at(120, 60, 6420, 900)
            .setStretch(true)
            .setPicture(spec_.titlePicture);

    addOptionCaption(name("Label2"), 0, 240, 1080, 2040, spec_.gameTypeCaption);
    kit::ComboBox& game = addOptionCombo(name("cmbGame"), -1, 240, 1380, 2040, spec_.gameTypes,
                                         spec_.defaultGameType, spec_.gameTypeStyle);
    // A list that is always open shows every choice below the text.
    if (spec_.gameTypeStyle == kit::ComboSimple)
        game.setHeight(420 + 340 * double(spec_.gameTypes.size()));

    addOptionCaption(name("Label2"), 1, 2400, 1080, 1320, QStringLiteral("PLAYERS"));
    kit::ComboBox& players =
        addOptionCombo(name("cmbPlayers"), -1, 2400, 1380, 960, spec_.counts, spec_.defaultCount);
    players.onClick = [this] { cmbPlayers_Click(); };
    if (spec_.correctTypedCount) players.onLostFocus = [this] { cmbPlayers_LostFocus(); };

    if (spec_.doubleBullBox) {
        addOptionCheck(name("chkDoubleBull"), 3840, 1080, 2700, QStringLiteral("DOUBLE BULL ON"))
            .onClick = [this] { chkDoubleBull_Click(); };
        addLabel(name("Label3"))
            .at(3840, 1410, 2760, 255)
            .text(QStringLiteral("(BULL = 25    DOUBLE BULL = 50)"))
            .fore(kWhite)
            .back(kBlack)
            .fontSpec(QStringLiteral("Arial"), 8.25, false);
    }

    addOptionCaption(name("Label4"), -1, 840, kNamesTop - 330, 2400, QStringLiteral("PLAYER NAME"));
    // All eight rows are created whatever the count, and those above the default start hidden.
    // With a default of "4", rows 5 to 8 exist unseen, so later code can look up any index from 1
    // to 8.
    const int shown = kit::textToInt16(spec_.defaultCount);
    for (int i = 1; i <= 8; ++i) {
        const double top = kNamesTop + kRowPitch * (i - 1);
        addLabel(name("labPlayer"), i)
            .at(300, top + 30, 480, 285)
            .text(QStringLiteral("P%1").arg(i))
            .fore(kWhite)
            .back(kBlack)
            .fontSpec(QStringLiteral("Arial"), 12, true)
            .show(i <= shown);
        kit::ComboBox& box = addComboBox(name("cmbName"), i)
                                 .at(840, top, 2640, 345)
                                 .fontSpec(QStringLiteral("Arial"), 10, true)
                                 .setSorted(true)
                                 .show(i <= shown);
        // This text is only a starting value; it stays when Form_Load restores nothing for the
        // row.
        box.setText(QStringLiteral("PLAYER %1").arg(i));
    }

    // Measured up from the bottom edge. The eighth name box ends at 3720 + 7 * 360 + 345 = 6585,
    // and a form 7725 high puts the buttons at 7725 - 900 - 240 = 6585, so a lower form would make
    // them overlap.
    const double buttonTop = spec_.height - kButtonHeight - 240;
    auto button = [&](const char* n, int slot, const char* picture) -> kit::Button& {
        return addButton(name(n))
            .at(kButtonLefts[slot], buttonTop, kButtonWidth, kButtonHeight)
            .back(kBlack)
            .setPicture(QStringLiteral("family/%1").arg(name(picture)));
    };
    button("CmdPlay", 0, "button_play").onClick = [this] { CmdPlay_Click(); };
    button("cmdReturn", 1, "button_return").onClick = [this] { cmdReturn_Click(); };
    button("cmdAdd", 2, "button_add").onClick = [this] { cmdAdd_Click(); };
    if (!spec_.helpTopic.isEmpty())
        button("cmdHelp", 3, "button_help").onClick = [this] { cmdHelp_Click(); };
}

kit::Label& SetupFamilyForm::addOptionCaption(const QString& n, int index, double left, double top,
                                              double width, const QString& text) {
    return addLabel(n, index)
        .at(left, top, width, 285)
        .text(text)
        .fore(kWhite)
        .back(kBlack)
        .fontSpec(QStringLiteral("Arial"), 12, true);
}

kit::ComboBox& SetupFamilyForm::addOptionCombo(const QString& n, int index, double left, double top,
                                               double width, const QStringList& items,
                                               const QString& text, int style) {
    kit::ComboBox& box = addComboBox(n, index, nullptr, style)
                             .at(left, top, width, 360)
                             .fontSpec(QStringLiteral("Arial"), 12, true);
    box.items(items);
    box.setText(text);
    return box;
}

kit::CheckBox& SetupFamilyForm::addOptionCheck(const QString& n, double left, double top,
                                               double width, const QString& text) {
    return addCheckBox(n)
        .at(left, top, width, 300)
        .text(text)
        .fore(kWhite)
        .back(kBlack)
        .fontSpec(QStringLiteral("Arial"), 12, true);
}

void SetupFamilyForm::colourCheck(const QString& n, kit::BgrColor on) {
    kit::CheckBox& box = checkBox(n);
    box.setForeColor(box.value() == 1 ? on : kit::kButtonFace);
}

int SetupFamilyForm::playersInBox() const {
    return kit::textToInt16(comboBox(name("cmbPlayers")).text());
}

void SetupFamilyForm::showRow(int row, bool visible) {
    comboBox(name("cmbName"), row).setVisible(visible);
    label(name("labPlayer"), row).setVisible(visible);
}

// Only boxes up to NumPlayers are touched, and those after a stop keep their text. With NumPlayers
// 4 and a list holding two names, boxes 1 and 2 change while 3 and 4 stay. PlayerNames alone
// copies empty entries too, which blanks the box.
void SetupFamilyForm::fillNames(NameSource source) {
    const Arr<QString, 8>* names = namesOf(source);
    if (!names) return;
    const bool toEmpty = source != NameSource::PlayerNames;
    for (int i = 1; i <= std::clamp<int>(G.NumPlayers, 0, 8); ++i) {
        if (toEmpty && (*names)[i].isEmpty()) break;
        comboBox(name("cmbName"), i).setText((*names)[i]);
    }
}

void SetupFamilyForm::restoreNamesOnLoad() {
    if (spec_.namesOnLoadNeedFirstName && G.PlayerName[1].isEmpty()) return;
    const NameSource source = spec_.namesOnLoad;
    // RankedNames(1) is the test for both orders, so NextGameOrder is used only when a ranking
    // exists.
    if (source == NameSource::RankedNames || source == NameSource::NextGameOrder) {
        // Before any game has been ranked the names of the last game stand.
        fillNames(G.RankedNames[1].isEmpty() ? NameSource::PlayerNamesToEmpty : source);
        return;
    }
    fillNames(source);
}

void SetupFamilyForm::Form_Load() {
    setPosition(G.SetupFormLeft, G.SetupFormTop);
    show();
    if (spec_.reloadRosterOnLoad) LoadPlayerList();
    for (int i = 1; i <= 8; ++i) {
        kit::ComboBox& box = comboBox(name("cmbName"), i);
        // The bound is tested before the entry is read, so a full list ends at `upper()` and a
        // shorter one at its first empty name. Entries count from 0, unlike the name boxes.
        for (int k = 0; k <= G.PlayerList.upper() && !G.PlayerList[k].isEmpty(); ++k)
            box.addItem(G.PlayerList[k]);
    }
    if (G.RestoreLastPlayers) {
        // Runs before the saved player count is applied, so fillNames works with the NumPlayers
        // already in G and not one that cmbPlayers_Click may set below.
        restoreNamesOnLoad();
        if (spec_.gameIndex >= 0) {
            LoadGameDefaults(spec_.gameIndex);
            comboBox(name("cmbGame")).setText(G.GameDefaults[0].toText());
            comboBox(name("cmbPlayers")).setText(G.GameDefaults[1].toText());
            if (!spec_.playersClickAfterOptions) cmbPlayers_Click();
            if (spec_.doubleBullBox)
                checkBox(name("chkDoubleBull")).setValue(G.GameDefaults[2].toNumber() != 0 ? 1 : 0);
        }
        restoreOptions();
        // Each restore calls cmbPlayers_Click directly once: above when a defaults file exists and
        // the spec wants it early, otherwise here, after restoreOptions has set the game's own
        // controls.
        if (spec_.playersClickAfterOptions || spec_.gameIndex < 0) cmbPlayers_Click();
    }
    // Stands outside the restore block, so a box ticked by other means is coloured too. The
    // `doubleBullBox` test must precede the lookup.
    if (spec_.colourDoubleBullOnLoad && spec_.doubleBullBox &&
        checkBox(name("chkDoubleBull")).value() == 1)
        checkBox(name("chkDoubleBull")).setForeColor(spec_.doubleBullColour);
}

// Rows follow the raw count, while NumPlayers is held to 0..8: "12" shows all eight rows and can
// store 8, and text that is no number hides them all.
void SetupFamilyForm::cmbPlayers_Click() {
    const int n = playersInBox();
    for (int i = 1; i <= 8; ++i) showRow(i, i <= n);
    if (spec_.countSetsNumPlayers) G.NumPlayers = int16(std::clamp(n, 0, 8));
}

void SetupFamilyForm::cmbPlayers_LostFocus() {
    kit::ComboBox& players = comboBox(name("cmbPlayers"));
    // Relies on the first entry of `counts` being the smallest.
    const int lowest = spec_.counts.isEmpty() ? 1 : kit::textToInt16(spec_.counts.first());
    const int n = playersInBox();
    if (n < lowest) players.setText(QString::number(lowest));
    // The box is read again because the line above may have changed it. With counts starting at
    // "2", a typed "1" becomes "2" and "12" becomes "8".
    if (playersInBox() > 8) players.setText(QStringLiteral("8"));
}

void SetupFamilyForm::cmdAdd_Click() {
    const QString entered =
        kit::inputBox(*this, QStringLiteral("Enter New Name"), QStringLiteral("New Player Name"));
    if (entered.isEmpty() || !AddNewPlayerToRoster(entered)) return;  // says why a name is refused
    // Hidden rows get the name as well, so it is on offer when a higher count shows them.
    for (int i = 1; i <= 8; ++i) comboBox(name("cmbName"), i).addItem(entered);
}

void SetupFamilyForm::cmdHelp_Click() {
    OpenHelp(spec_.helpTopic, HelpOpener::SetupForm);
}

void SetupFamilyForm::chkDoubleBull_Click() {
    colourCheck(name("chkDoubleBull"), spec_.doubleBullColour);
}

void SetupFamilyForm::resetGameTypeUnlessListed(const QStringList& accepted,
                                                const QString& fallback) {
    kit::ComboBox& game = comboBox(name("cmbGame"));
    // The match is case-sensitive, so "standard" is replaced when only "Standard" is accepted.
    if (!accepted.contains(game.text())) game.setText(fallback);
}

void SetupFamilyForm::writeDefaults() {
    // Depends on readOptions having set GameVariant, which CmdPlay_Click calls first.
    G.GameDefaults[0] = G.GameVariant;
}

void SetupFamilyForm::takeNames() {
    for (int i = 1; i <= 8; ++i) G.PlayerName[i] = comboBox(name("cmbName"), i).text();
}

// Everything the game reads from G is set before the loop starts. The options are read first,
// since the saved defaults are taken from them, and the names are in G before setStartValues, so
// that hook can use them.
void SetupFamilyForm::CmdPlay_Click() {
    readOptions();
    // The box is corrected only when it loses the focus; Play (or Play Again) must never
    // start a game for a count the form does not offer, nor save one into the defaults.
    const int lowest = spec_.counts.isEmpty() ? 1 : kit::textToInt16(spec_.counts.first());
    // std::clamp needs its lower bound to be no greater than the upper, so the first count must
    // not exceed 8. With counts from "2", an entry of "0" plays as 2 and "12" as 8.
    G.NumPlayers = int16(std::clamp(playersInBox(), lowest, 8));
    G.DoubleBull = spec_.doubleBullBox && checkBox(name("chkDoubleBull")).value() == 1;

    if (spec_.gameIndex >= 0) {
        // Saves the clamped number, not the text of the box. All slots must be filled before
        // SaveGameDefaults below.
        G.GameDefaults[1] = int(G.NumPlayers);
        if (spec_.doubleBullBox) G.GameDefaults[2] = checkBox(name("chkDoubleBull")).value();
        writeDefaults();
        SaveGameDefaults(spec_.gameIndex);
    }
    takeNames();
    setStartValues();
    G.RoundNumber = 0;
    G.FlashTick = false;
    if (spec_.clearGameStats) G.GameStats.fill(0);
    if (spec_.clearDartTextHist)
        for (int r = 1; r <= kLastHistoryRound; ++r)
            for (int p = 1; p <= 8; ++p)
                for (int d = 1; d <= 3; ++d) G.DartTextHist(r, p, d) = QStringLiteral("0");

    if (spec_.hideWhilePlaying) hide();
    // The form may be unloaded or destroyed while the loop runs. QPointer turns null when the
    // object is deleted, so no member is touched after the loop until both tests below have
    // passed.
    QPointer<SetupFamilyForm> self(this);
    RunGameLoop([this] { playGame(); });
    if (!self || !self->isLoaded()) return;
    if (spec_.namesAfterGame != NameSource::Unchanged) fillNames(spec_.namesAfterGame);
}

void SetupFamilyForm::cmdReturn_Click() {
    beforeReturn();
    kit::Forms::get<frmGameSelect>().show();
    // Comes last, after the hook has run on a loaded form and the game selection is on show;
    // nothing here uses the form afterwards.
    unload();
}
