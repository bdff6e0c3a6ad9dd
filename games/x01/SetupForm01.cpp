/*
 * Builds the set-up window of an '01 game, keeps its options consistent while they change, and
 * starts the game from them. The constructor creates the controls and connects their handlers;
 * Form_Load then fills the name lists and, if wanted, restores the saved choices and applies the
 * player count's rules to them. The handlers share state through the controls and the global G,
 * above all G.NumPlayers, which has to be current before names are filled in. CmdPlay_Click copies
 * the choices into G, saves them, runs the game and afterwards renews the names if the form is
 * still loaded.
 */
#include "games/x01/SetupForm01.h"

#include <QPointer>
#include <cmath>

#include "core/Dialogs.h"
#include "core/GameHelpers.h"
#include "core/GameState.h"
#include "core/Roster.h"
#include "core/SettingsFiles.h"
#include "games/x01/CounterForms.h"
#include "games/x01/GameEnd01.h"
#include "games/x01/Loop01.h"
#include "platform/Kit.h"
#include "shell/DialogForms.h"
#include "shell/GameSelect.h"
#include "shell/HelpForm.h"

using namespace kit::palette;

namespace {
constexpr double kFirstRowTop = 3540;
constexpr double kRowStep = 360;

QString name(const char* n) {
    return QString::fromLatin1(n);
}

// Takes a whole number, so a typed 4.5 cut to int passes as 4; chkTeam_Click therefore tests for a
// fraction separately.
bool isTeamCount(int n) {
    return n == 4 || n == 6 || n == 8;
}

// Teams are pairs, two to four of them: a typed count goes up to the next team count.
int teamCountFor(double typed) {
    // The comparison uses the uncut value: 4.5 fails this test and gives 6, while 1 gives 4 and 12
    // gives 8.
    if (typed <= 4) return 4;
    if (typed <= 6) return 6;
    return 8;
}
}  // namespace

frmGames01::frmGames01() : GameSetupForm(QString::fromLatin1(kName)) {
    setBorderStyle(kit::BorderStyle::FixedDialog);
    setShowInTaskbar(false);
    setCaption(QStringLiteral("'01 Games"));
    move(0, 0, 6690, 8115);
    setBackColor(kBlack);

    // decltype(auto) hands on the reference that the call chain ends in, so callers can bind it
    // with auto& or attach a handler to the very control that was styled.
    auto white = [](auto& c, double size = 9.75) -> decltype(auto) {
        return c.fore(kWhite).back(kBlack).fontSpec(QStringLiteral("Arial"), size, true);
    };
    auto caption = [&](const QString& n, int index, const QString& text, double l, double t,
                       double w, double h, double size = 9.75) -> kit::Label& {
        auto& lab = addLabel(n, index).at(l, t, w, h).text(text);
        lab.setBackStyle(0);
        white(lab, size);
        return lab;
    };

    auto& title = addPictureBox(name("pictitle")).at(120, 60, 6420, 900).back(kBlack);
    title.setBorderStyle(0);
    title.setStretch(true);
    title.setPicture(QStringLiteral("x01/setup_title"));

    caption(name("Label2"), 0, QStringLiteral("GAME TYPE"), 240, 1020, 1500, 300);
    white(addComboBox(name("cmbGame"), -1, nullptr, kit::ComboSimple)
              .items({QStringLiteral("301"), QStringLiteral("501"), QStringLiteral("701"),
                      QStringLiteral("901")})
              .at(240, 1320, 1440, 1650),
          12);
    comboBox(name("cmbGame")).setText(QStringLiteral("301"));
    caption(name("Label2"), 1, QStringLiteral("PLAYERS"), 1920, 1020, 1100, 300);
    auto& players = white(addComboBox(name("cmbPlayers"), -1, nullptr, kit::ComboDropDown)
                              .items({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                      QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
                                      QStringLiteral("7"), QStringLiteral("8")})
                              .at(1920, 1320, 960, 360),
                          12);
    players.setText(QStringLiteral("4"));
    players.onClick = [this] { cmbPlayers_Click(); };
    players.onLostFocus = [this] { cmbPlayers_LostFocus(); };

    // The in and out rules, each in its own frame so the options exclude each other.
    auto ruleFrame = [&](const char* frameName, double top, const char* single, const char* dbl,
                         const char* master, const char* open, const char* dblText,
                         const char* masterText, const char* noteName) {
        auto& fra = addFrame(name(frameName)).at(3240, top, 3270, 1260).back(kBlack);
        fra.setBorderStyle(0);
        white(addOptionButton(name(single), -1, &fra).at(120, 60, 3000, 300).text(name(open)));
        white(addOptionButton(name(dbl), -1, &fra).at(120, 360, 3000, 300).text(name(dblText)));
        white(
            addOptionButton(name(master), -1, &fra).at(120, 660, 3000, 300).text(name(masterText)));
        auto& note = addLabel(name(noteName), -1, &fra)
                         .at(420, 960, 2700, 270)
                         .text(QStringLiteral("(Double, Triple, Bull)"));
        note.setBackStyle(0);
        white(note, 8);
        // The open rule is the preset of each frame; Form_Load relies on it when no saved flag of
        // that frame is true.
        optionButton(name(single)).setValue(true);
    };
    ruleFrame("fraIn", 960, "optSingleIn", "optDoubleIn", "optMasterIn", "OPEN IN", "DOUBLE IN",
              "MASTER IN", "Label1");
    ruleFrame("fraOut", 2280, "optSingleOut", "optDoubleOut", "optMasterOut", "OPEN OUT",
              "DOUBLE OUT", "MASTER OUT", "Label5");
    // Of the rule options only these two have a handler, because they switch the double bull on.
    // Choosing open out leaves that box as it is.
    optionButton(name("optDoubleOut")).onClick = [this] { optDoubleOut_Click(); };
    optionButton(name("optMasterOut")).onClick = [this] { optMasterOut_Click(); };

    caption(name("Label4"), -1, QStringLiteral("PLAYER NAME"), 720, 3240, 2400, 300);
    for (int i = 1; i <= 8; ++i) {
        // Row i starts at 3540 + 360 * (i - 1), so P3 sits at 4260. Four rows show at first, to
        // match the preset count of 4.
        const double top = kFirstRowTop + kRowStep * (i - 1);
        caption(name("labPlayer"), i, QStringLiteral("P%1").arg(i), 240, top + 30, 420, 300)
            .show(i <= 4);
        auto& box = white(addComboBox(name("cmbName"), i, nullptr, kit::ComboDropDown)
                              .setSorted(true)
                              .at(720, top, 2400, 330),
                          9.75);
        box.setText(QStringLiteral("PLAYER %1").arg(i));
        box.setVisible(i <= 4);
    }
    for (int t = 1; t <= 4; ++t) {
        // A team covers two rows, so team 2 starts at 3540 + 720 = 4260, level with row 3. Brace
        // and label stay hidden until ArrangeNameBoxes has put partners next to each other.
        const double top = kFirstRowTop + 2 * kRowStep * (t - 1);
        caption(name("labBrace"), t, QStringLiteral("}"), 3180, top - 150, 360, 720, 24)
            .show(false);
        caption(name("labTeam"), t, QStringLiteral("TEAM %1").arg(t), 3480, top + 180, 840, 330)
            .show(false);
    }

    auto check = [&](const char* n, const QString& text, double top) -> kit::CheckBox& {
        return white(addCheckBox(name(n)).at(4320, top, 2280, 330).text(text));
    };
    check("chkDoubleBull", QStringLiteral("DOUBLE BULL ON"), 3540).onClick = [this] {
        chkDoubleBull_Click();
    };
    // On one line: the two values read as a pair.
    auto& note = caption(name("Label3"), -1, QStringLiteral("(BULL = 25    DOUBLE BULL = 50)"),
                         4320, 3870, 2280, 300, 6.75);
    note.setFontBold(false);
    check("chkGotcha", QStringLiteral("   GOTCHA!"), 4380).onClick = [this] { chkGotcha_Click(); };
    check("chkTeam", QStringLiteral("TEAM PLAY"), 4800).onClick = [this] { chkTeam_Click(); };
    check("chkFrozen", QStringLiteral("    FROZEN ALERT"), 5220).onClick = [this] {
        chkFrozen_Click();
    };
    // The frozen alert belongs to team play: chkTeam_Click shows it there and hides it again.
    checkBox(name("chkFrozen")).setVisible(false);
    check("chkGameCnt", QStringLiteral("GAME COUNTER"), 5640).onClick = [this] {
        chkGameCnt_Click();
    };
    auto& setup = addButton(name("cmdSetup")).at(4560, 6000, 1860, 420);
    setup.setPicture(QStringLiteral("x01/setup_counter"));
    setup.setVisible(false);
    setup.onClick = [this] { cmdSetup_Click(); };

    struct PictureButton {
        const char* n;
        const char* picture;
        double left;
    };
    for (const PictureButton& b :
         {PictureButton{"CmdPlay", "setup_play", 240}, PictureButton{"cmdAdd", "setup_add", 1830},
          PictureButton{"cmdHelp", "setup_help", 3420},
          PictureButton{"cmdReturn", "setup_return", 5010}}) {
        auto& button = addButton(name(b.n)).at(b.left, 6720, 1440, 840);
        button.setPicture(QStringLiteral("x01/") + name(b.picture));
    }
    button(name("CmdPlay")).onClick = [this] { CmdPlay_Click(); };
    button(name("cmdAdd")).onClick = [this] { cmdAdd_Click(); };
    button(name("cmdHelp")).onClick = [this] { cmdHelp_Click(); };
    button(name("cmdReturn")).onClick = [this] { cmdReturn_Click(); };
}

void frmGames01::Form_Load() {
    setPosition(G.SetupFormLeft, G.SetupFormTop);
    show();
    // The list is read up to its first empty entry, at most to index 100, and each name is offered
    // in all eight boxes.
    for (int i = 0; i <= 100 && !G.PlayerList[i].isEmpty(); ++i)
        for (int b = 1; b <= 8; ++b) comboBox(name("cmbName"), b).addItem(G.PlayerList[i]);
    // The counter box starts cleared on every visit; the counter follows it, so a counter
    // left on in an earlier visit does not run unseen.
    G.GameCountOn = false;
    // Without a restore the constructor's presets stay: 301, four players, open in and open out.
    if (!G.RestoreLastPlayers) return;

    // Until there is a ranking the boxes get the names as last played, afterwards the order made
    // for the next game. NumPlayers is still the count left in G at this point, since the saved
    // count is applied further down.
    if (!G.PlayerName[1].isEmpty())
        fillNames(x01::NamesUpToEmpty01(G.RankedNames[1].isEmpty() ? G.PlayerName : G.NextGameOrder,
                                        G.NumPlayers));
    // Slots 0 to 9 have the order in which CmdPlay_Click writes them: start score, player count,
    // four check boxes, four rule options. A change on one side needs the same change on the
    // other.
    LoadGameDefaults(0);
    comboBox(name("cmbGame")).setText(G.GameDefaults[0].toText().trimmed());
    comboBox(name("cmbPlayers")).setText(G.GameDefaults[1].toText().trimmed());
    checkBox(name("chkDoubleBull")).setValue(int(G.GameDefaults[2].toNumber()));
    checkBox(name("chkGotcha")).setValue(int(G.GameDefaults[3].toNumber()));
    checkBox(name("chkTeam")).setValue(int(G.GameDefaults[4].toNumber()));
    checkBox(name("chkFrozen")).setValue(int(G.GameDefaults[5].toNumber()));
    // Runs after the boxes hold their saved values, because it reads the team and Gotcha boxes as
    // well as the count.
    cmbPlayers_Click();
    // An option set to True deselects the others of its frame; False ones leave the open
    // option chosen.
    const char* options[] = {"optDoubleIn", "optDoubleOut", "optMasterIn", "optMasterOut"};
    // Slot 6 + k belongs to options[k]: k = 1 reads slot 7 and selects optDoubleOut.
    for (int k = 0; k < 4; ++k)
        if (G.GameDefaults[6 + k].toBool()) optionButton(name(options[k])).setValue(true);
}

// The list counts from 0 and the boxes from 1. Boxes beyond the end of a short list keep their
// text, and names after the eighth are ignored.
void frmGames01::fillNames(const QStringList& names) {
    for (int i = 0; i < names.size() && i < 8; ++i)
        comboBox(name("cmbName"), i + 1).setText(names[i]);
}

void frmGames01::paintOption(const QString& box) {
    auto& c = checkBox(box);
    c.setForeColor(c.value() == 1 ? kRed : kit::kButtonFace);
}

// Hiding a row does not clear its name; CmdPlay_Click still copies all eight boxes. A count of 0
// or less hides every row.
void frmGames01::showRows(int n) {
    for (int i = 1; i <= 8; ++i) {
        comboBox(name("cmbName"), i).setVisible(i <= n);
        label(name("labPlayer"), i).setVisible(i <= n);
    }
}

// Applies a new player count to everything that depends on it: the rows, Gotcha, team play and the
// game counter. Gotcha is settled before team play, since the team box is offered only while
// Gotcha is off, and the counter comes last because it depends on the team box.
void frmGames01::cmbPlayers_Click() {
    const double n = kit::leadingNumber(comboBox(name("cmbPlayers")).text());
    // A typed 2.5 shows two rows, yet n keeps its fraction, so the comparisons below match whole
    // counts only.
    showRows(int(std::floor(n)));
    G.NumPlayers = kit::toInt16(n);
    auto& gotcha = checkBox(name("chkGotcha"));
    gotcha.setVisible(n != 1);
    // Gotcha needs an opponent, so a single player loses the tick as well as the box.
    if (n == 1) gotcha.setValue(0);
    auto& team = checkBox(name("chkTeam"));
    const bool teamCount = n == 4 || n == 6 || n == 8;
    team.setVisible(teamCount && gotcha.value() == 0);
    if (!teamCount) team.setValue(0);
    // Team play that stays on has to be laid out again for the new count. With more than four
    // players the frozen alert is ticked first; with four it stays as it was.
    if (team.value() == 1) {
        if (G.NumPlayers > 4) checkBox(name("chkFrozen")).setValue(1);
        chkTeam_Click();
    }
    auto& counter = checkBox(name("chkGameCnt"));
    // The counter knows two sides, which means two players or two pairs. For other counts it is
    // switched off completely, G.GameCountOn included, so that it cannot go on behind a hidden
    // box.
    if (n == 2 || (n == 4 && team.value() == 1)) {
        counter.setVisible(true);
    } else {
        counter.setValue(0);
        counter.setForeColor(kit::kButtonFace);
        counter.setVisible(false);
        button(name("cmdSetup")).setVisible(false);
        G.GameCountOn = false;
    }
}

// Clamps the text to 1 to 8: 0 becomes 1 and 12 becomes 8, while a value in between, even 2.5, is
// left alone. CmdPlay_Click calls it again just before it reads the count.
void frmGames01::cmbPlayers_LostFocus() {
    auto& players = comboBox(name("cmbPlayers"));
    const double n = kit::leadingNumber(players.text());
    if (n < 1) players.setText(QStringLiteral("1"));
    if (n > 8) players.setText(QStringLiteral("8"));
}

// A click under double out is taken back by ticking the box again. Under master out the box only
// starts ticked and can be cleared.
void frmGames01::chkDoubleBull_Click() {
    auto& bull = checkBox(name("chkDoubleBull"));
    if (optionButton(name("optDoubleOut")).value()) {
        // Under double out the inner bull is the only bull that finishes.
        bull.setValue(1);
        return;
    }
    paintOption(name("chkDoubleBull"));
}

void frmGames01::optDoubleOut_Click() {
    checkBox(name("chkDoubleBull")).setValue(1);
    // The colour is set here as well, because chkDoubleBull_Click returns before its painting step
    // while double out is chosen.
    checkBox(name("chkDoubleBull")).setForeColor(kRed);
}

void frmGames01::optMasterOut_Click() {
    checkBox(name("chkDoubleBull")).setValue(1);
    checkBox(name("chkDoubleBull")).setForeColor(kRed);
}

void frmGames01::chkFrozen_Click() {
    paintOption(name("chkFrozen"));
}

void frmGames01::chkGotcha_Click() {
    const bool checked = checkBox(name("chkGotcha")).value() == 1;
    // Ticking Gotcha puts the names in ranking order, clearing it goes back to the order for the
    // next game. Without a ranking the boxes are not touched, so typed names survive.
    if (!G.RankedNames[1].isEmpty())
        fillNames(x01::NamesUpToEmpty01(checked ? G.RankedNames : G.NextGameOrder, G.NumPlayers));
    paintOption(name("chkGotcha"));
    const int n = int(kit::leadingNumber(comboBox(name("cmbPlayers")).text()));
    // Gotcha and team play exclude each other; team play still needs 4, 6 or 8 players.
    checkBox(name("chkTeam")).setVisible(!checked && isTeamCount(n));
}

// Switches the form between single and team play: the list of counts, the options on offer, the
// names and the row layout. cmbPlayers_Click also calls it while team play stays on, so a repeated
// run with the box ticked must be harmless to the count list.
void frmGames01::chkTeam_Click() {
    auto& players = comboBox(name("cmbPlayers"));
    const QString p = players.text();
    const bool checked = checkBox(name("chkTeam")).value() == 1;
    // The count the layout will use; it differs from p only when the typed count has to be raised.
    QString arranged = p;
    if (checked) {
        checkBox(name("chkFrozen")).setVisible(true);
        auto& gotcha = checkBox(name("chkGotcha"));
        gotcha.setVisible(false);
        gotcha.setValue(0);
        // The first entry tells which list is loaded, "1" for the full one and "4" for the team
        // one, so the list is rebuilt only on a real switch. The text is set again afterwards to
        // keep the chosen count.
        if (players.listCount() > 0 && players.list(0) == QLatin1String("1")) {
            players.clear();
            players.items({QStringLiteral("4"), QStringLiteral("6"), QStringLiteral("8")});
        }
        players.setText(p);
        const double n = kit::leadingNumber(p);
        // 5 fails the first test and is raised to 6. 4.5 passes it as 4 but differs from its
        // floor, so it is raised to 6 too.
        if (!isTeamCount(int(n)) || n != std::floor(n)) {
            // A typed count that makes no teams: the next team count, shown as teams.
            const int raised = teamCountFor(n);
            arranged = QString::number(raised);
            players.setText(arranged);
            showRows(raised);
            // Has to be set before the names are filled in below, which are cut to NumPlayers.
            G.NumPlayers = int16(raised);
        }
        fillNames(x01::NamesUpToEmpty01(G.TeamRankedNames, G.NumPlayers));
    } else {
        checkBox(name("chkFrozen")).setVisible(false);
        // Gotcha comes back with single play, except for one player alone, as in cmbPlayers_Click.
        checkBox(name("chkGotcha")).setVisible(kit::leadingNumber(p) != 1);
        if (players.listCount() > 0 && players.list(0) == QLatin1String("4")) {
            players.clear();
            players.items({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                           QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
                           QStringLiteral("7"), QStringLiteral("8")});
        }
        players.setText(p);
        fillNames(x01::NamesUpToEmpty01(G.RankedNames, G.NumPlayers));
    }
    ArrangeNameBoxes(checked, arranged);
    auto& counter = checkBox(name("chkGameCnt"));
    if (checked) {
        checkBox(name("chkTeam")).setForeColor(kRed);
    } else {
        checkBox(name("chkTeam")).setForeColor(kit::kButtonFace);
        if (counter.value() == 1) counter.setValue(0);
    }
    const double n = kit::leadingNumber(players.text());
    // The same condition as in cmbPlayers_Click; the text is read afresh because the count may
    // have been raised above.
    counter.setVisible(n == 2 || (n == 4 && checked));
}

// Moves the name rows so that partners stand together; box numbers stay the same and only
// positions change. Player p of the first half is paired with player p + h, where h is half the
// count. Box 1 stays in row 0 in both layouts.
void frmGames01::ArrangeNameBoxes(bool teamPlay, const QString& playersText) {
    auto place = [this](int box, int row) {
        const double top = kFirstRowTop + kRowStep * row;
        comboBox(name("cmbName"), box).setTop(top);
        label(name("labPlayer"), box).setTop(top + 30);
    };
    if (!teamPlay) {
        // Single play puts box i back in row i - 1, which undoes any team layout.
        for (int i = 2; i <= 8; ++i) place(i, i - 1);
        for (int t = 1; t <= 4; ++t) {
            label(name("labTeam"), t).setVisible(false);
            label(name("labBrace"), t).setVisible(false);
        }
        return;
    }
    for (int t = 1; t <= 2; ++t) {
        label(name("labTeam"), t).setVisible(true);
        label(name("labBrace"), t).setVisible(true);
    }
    const int h = int(kit::leadingNumber(playersText) / 2);
    // A count that gives no two to four pairs leaves the boxes where they are.
    if (h < 2 || h > 4) return;
    // The first half takes the even rows and the second half the odd ones. With 6 players h is 3:
    // boxes 1, 2, 3 go to rows 0, 2, 4 and boxes 4, 5, 6 to rows 1, 3, 5.
    for (int p = 2; p <= h; ++p) place(p, 2 * (p - 1));
    // Stops at box 7 because with 8 players box 8 would get row 2 * 3 + 1 = 7, where it already
    // is.
    for (int b = h + 1; b <= std::min(2 * h, 7); ++b) place(b, 2 * (b - h - 1) + 1);
    // Boxes outside the teams return to their ordinary rows, so that none keeps a place from a
    // larger team layout.
    for (int b = 2 * h + 1; b <= 7; ++b) place(b, b - 1);
    for (int t = 3; t <= 4; ++t) {
        label(name("labTeam"), t).setVisible(t <= h);
        label(name("labBrace"), t).setVisible(t <= h);
    }
}

void frmGames01::chkGameCnt_Click() {
    auto& counter = checkBox(name("chkGameCnt"));
    if (counter.value() == 1) {
        counter.setForeColor(kRed);
        button(name("cmdSetup")).setVisible(true);
        cmdSetup_Click();
        G.GameCountOn = true;
        // The names are copied once, just below, so the boxes are locked while the counter is on;
        // otherwise the counter's names and the players' could drift apart.
        for (int i = 1; i <= 4; ++i) comboBox(name("cmbName"), i).setEnabled(false);
        // Boxes 1 and 3 form one side and 2 and 4 the other, the same pairs that ArrangeNameBoxes
        // makes for four players.
        G.GameCountSide1[1] = comboBox(name("cmbName"), 1).text();
        G.GameCountSide2[1] = comboBox(name("cmbName"), 2).text();
        G.GameCountSide1[2] = comboBox(name("cmbName"), 3).text();
        G.GameCountSide2[2] = comboBox(name("cmbName"), 4).text();
    } else {
        counter.setForeColor(kit::kButtonFace);
        button(name("cmdSetup")).setVisible(false);
        G.GameCountOn = false;
        for (int i = 1; i <= 4; ++i) comboBox(name("cmbName"), i).setEnabled(true);
    }
}

void frmGames01::cmdSetup_Click() {
    if (auto* box = kit::Forms::find<frmCntSetup>())
        box->show();
    else
        kit::Forms::get<frmCntSetup>();
}

void frmGames01::cmdAdd_Click() {
    setEnabled(false);
    // The conditions run from left to right: the name is offered in the boxes only after the
    // dialog was accepted, the name is not empty and the roster has taken it.
    if (AddPlayer(QString()) && !G.EnteredName.isEmpty() && AddNewPlayerToRoster(G.EnteredName))
        for (int b = 1; b <= 8; ++b) comboBox(name("cmbName"), b).addItem(G.EnteredName);
    // Enabled again before the focus is requested, since a disabled window cannot take it.
    setEnabled(true);
    show();
    setFocus();
}

void frmGames01::cmdHelp_Click() {
    OpenHelp(QStringLiteral("01"), HelpOpener::SetupForm);
}

void frmGames01::CmdPlay_Click() {
    auto& game = comboBox(name("cmbGame"));
    const double start = kit::leadingNumber(game.text());
    // The box accepts typed text, so anything but the four start scores falls back to 301, and the
    // box is corrected to show it.
    if (start == 301 || start == 501 || start == 701 || start == 901) {
        G.StartScore01 = int16(start);
    } else {
        G.StartScore01 = 301;
        game.setText(QStringLiteral("301"));
    }
    G.GameVariant = QStringLiteral("01");
    cmbPlayers_LostFocus();
    G.NumPlayers = kit::textToInt16(comboBox(name("cmbPlayers")).text());

    auto checked = [this](const char* n) { return checkBox(name(n)).value() == 1; };
    G.DoubleBull = checked("chkDoubleBull");
    G.Gotcha = checked("chkGotcha");
    G.TeamPlay = checked("chkTeam");
    G.FrozenAlert = checked("chkFrozen");
    G.DoubleIn = optionButton(name("optDoubleIn")).value();
    G.DoubleOut = optionButton(name("optDoubleOut")).value();
    G.MasterIn = optionButton(name("optMasterIn")).value();
    G.MasterOut = optionButton(name("optMasterOut")).value();

    // Stored in the slot order that Form_Load reads. The check boxes go in as numbers and the rule
    // options as booleans, matching the conversions used there.
    G.GameDefaults[0] = int(G.StartScore01);
    G.GameDefaults[1] = int(G.NumPlayers);
    G.GameDefaults[2] = checkBox(name("chkDoubleBull")).value();
    G.GameDefaults[3] = checkBox(name("chkGotcha")).value();
    G.GameDefaults[4] = checkBox(name("chkTeam")).value();
    G.GameDefaults[5] = checkBox(name("chkFrozen")).value();
    G.GameDefaults[6] = G.DoubleIn;
    G.GameDefaults[7] = G.DoubleOut;
    G.GameDefaults[8] = G.MasterIn;
    G.GameDefaults[9] = G.MasterOut;
    SaveGameDefaults(0);

    G.RoundNumber = 0;
    G.FlashTick = false;
    // All eight places are filled whatever the player count, so no score or name of an earlier
    // game stays behind.
    for (int i = 1; i <= 8; ++i) {
        G.PlayerScore[i] = G.StartScore01;
        G.PlayerName[i] = comboBox(name("cmbName"), i).text();
    }
    // UndoDartState01 looks for "B" and "NA" in these texts to see where a turn ended, so marks
    // from an earlier game must not remain.
    for (int r = 1; r <= kLastHistoryRound; ++r)
        for (int p = 1; p <= 8; ++p)
            for (int d = 1; d <= 3; ++d) G.DartTextHist(r, p, d) = QStringLiteral("0");
    G.GameStats.fill(0);
    G.GameOverStats.fill(0);
    if (G.TeamPlay) SetUpTeams01();

    hide();
    // The form may be gone when the game returns (the menu's Main Menu unloads it): the
    // guard says whether anything of it may still be touched.
    QPointer<frmGames01> self(this);
    RunGameLoop([] { PlayGame01(); });
    // Comes before the guard because this history is global and has to be cleared even when the
    // form is gone.
    G.FrozenHist.fill(false);
    if (!self || !self->isLoaded()) return;
    // Also after an abandoned game: the boxes then take the order of the last ranked game.
    fillNames(x01::NextGameNames01(checkBox(name("chkGotcha")).value() == 1));
}

void frmGames01::cmdReturn_Click() {
    if (checkBox(name("chkGotcha")).value() == 1) BuildNextGameOrder();
    kit::Forms::get<frmGameSelect>().show();
    // Comes last, so nothing of the form is used after it has been unloaded.
    unload();
}
