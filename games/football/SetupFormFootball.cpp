/*
 * Builds the Football options on top of a shared set-up form and turns them into the choices a
 * game starts from. The constructor hands a specification to the base class, then adjusts the
 * inherited controls and adds its own. Play checks the boxes as they stand and goes on to the base
 * class only when no problem is found. readOptions takes one snapshot into choices_; storing the
 * defaults and preparing the start state both use that snapshot, so it has to be taken before
 * them.
 */
#include "games/football/SetupFormFootball.h"

#include "core/GameState.h"
#include "games/football/LoopFootball.h"
#include "games/football/StateFootball.h"
#include "platform/Kit.h"
#include "shell/DialogForms.h"

using namespace kit::palette;

namespace {
constexpr double kRightColumn = 3840;
constexpr double kTeamRowTop = 3840;
constexpr double kNameRowTop = 4320;
constexpr double kNameRowPitch = 480;
// Entry 0 is a filler so that the team number can be the index.
constexpr double kColumnLeft[3] = {0, 840, 3960};  // team 1's names, team 2's names

QString name(const char* n) {
    return QString::fromLatin1(n);
}

// Describes what the base form should build. It is a free function because the result is needed as
// the base class argument, before any member of frmGamesFB exists.
SetupFamilySpec footballSetupSpec() {
    SetupFamilySpec s;
    s.name = QString::fromLatin1(frmGamesFB::kName);
    s.caption = QStringLiteral("Football");
    s.titlePicture = QStringLiteral("football/title");
    s.gameIndex = kFootball;
    s.helpTopic = QStringLiteral("Football");
    s.gameTypeCaption = QStringLiteral("FIELD LENGTH");
    s.gameTypes = {QStringLiteral("200"), QStringLiteral("250"), QStringLiteral("300"),
                   QStringLiteral("350")};
    s.defaultGameType = QStringLiteral("250");
    s.gameTypeStyle = kit::ComboDropDown;
    s.counts = {QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("6"), QStringLiteral("8")};
    s.defaultCount = QStringLiteral("4");
    s.correctTypedCount = true;
    s.countSetsNumPlayers = true;
    s.doubleBullBox = false;
    s.height = 8145;
    s.namesOnLoad = NameSource::PlayerNamesToEmpty;
    s.namesAfterGame = NameSource::Unchanged;
    s.playersClickAfterOptions = true;
    return s;
}
}  // namespace

// The base constructor has to finish first: the lookups of Label2, cmbGame, cmbName and the like
// below change controls that this class does not create itself.
frmGamesFB::frmGamesFB() : SetupFamilyForm(footballSetupSpec()) {
    // "PLAYERS" needs a little more room than the family gives it at this font.
    label(name("Label2"), 1).setWidth(1140);
    // The field length box is narrower than the family's: "pts" follows it.
    comboBox(name("cmbGame")).setWidth(1200);
    auto points = [this](const char* n, double left, double top) -> kit::Label& {
        // The caption is set 45 lower than the given top, so callers can pass the same top as the
        // box it belongs to.
        return addOptionCaption(name(n), -1, left, top + 45, 540, QStringLiteral("pts"));
    };
    points("labFieldPts", 1500, 1380);

    addOptionCaption(name("labDef"), -1, kRightColumn, 1080, 2700,
                     QStringLiteral("DEFENSIVE BULL"));
    addOptionCombo(
        name("cmbDef"), -1, kRightColumn, 1380, 1200,
        {QStringLiteral("25"), QStringLiteral("30"), QStringLiteral("35"), QStringLiteral("40")},
        QStringLiteral("25"));
    points("labDefPts", kRightColumn + 1260, 1380);
    addOptionCheck(name("chkBlitz"), kRightColumn, 1920, 2700, QStringLiteral("BLITZ TRIPLE"))
        .onClick = [this] { chkBlitz_Click(); };
    // The blitz value and its "pts" caption start hidden; chkBlitz_Click shows and hides the two
    // together.
    addOptionCombo(
        name("cmbBlitz"), -1, kRightColumn, 2250, 1200,
        {QStringLiteral("30"), QStringLiteral("35"), QStringLiteral("40"), QStringLiteral("45")},
        QStringLiteral("40"))
        .setVisible(false);
    points("labpts", kRightColumn + 1260, 2250).setVisible(false);

    // A null parent is passed for the buttons that stand on the form itself, and a frame for those
    // that form a group of their own. The button is returned so that the caller can attach a
    // handler or select it.
    auto option = [this](const char* n, kit::Control* in, double left, double top, double width,
                         const QString& text) -> kit::OptionButton& {
        return addOptionButton(name(n), -1, in)
            .at(left, top, width, 300)
            .text(text)
            .fore(kWhite)
            .back(kBlack)
            .fontSpec(QStringLiteral("Arial"), 11, true);
    };
    option("optTime", nullptr, 240, 1920, 3480, QStringLiteral("TIME PER QUARTER")).onClick =
        [this] { optTime_Click(); };
    option("optPoss", nullptr, 240, 2250, 3480, QStringLiteral("NUMBER OF POSSESSIONS")).onClick =
        [this] { optPoss_Click(); };
    // Shares its position with cmbPoss below, so only one of the two may be visible. This one
    // starts disabled and hidden, to match the possession mode chosen further down.
    addOptionCombo(name("cmbTime"), -1, 540, 2610, 1200,
                   {QStringLiteral("10:00"), QStringLiteral("15:00"), QStringLiteral("20:00"),
                    QStringLiteral("25:00")},
                   QStringLiteral("10:00"))
        .enable(false)
        .show(false);
    addOptionCombo(
        name("cmbPoss"), -1, 540, 2610, 1200,
        {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
         QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")},
        QStringLiteral("5"));

    // Comes after both boxes have been added, because selecting the button runs optPoss_Click,
    // which looks up cmbPoss and cmbTime.
    optionButton(name("optPoss")).setValue(true);

    // The two option buttons of the conversion choose between themselves only.
    addOptionCaption(name("labConvert"), -1, kRightColumn, 2730, 2700,
                     QStringLiteral("2 POINT CONVERSION"));
    kit::Frame& conversion =
        addFrame(name("fraConvert")).at(kRightColumn, 3030, 2700, 660).back(kBlack);
    conversion.setBorderStyle(0);
    // Placed from the frame's own corner: 0 and 330 are offsets inside fraConvert, not positions
    // on the form.
    option("optConBull", &conversion, 0, 0, 2700, QStringLiteral("BULL")).setValue(true);
    option("optConTriple", &conversion, 0, 330, 2700, QStringLiteral("TRIPLE / DOUBLE"));

    // Each team's name over its column of players, the swap button between them.
    const kit::BgrColor teamColour[3] = {0, 0x0000FF, 0xFF0000};
    for (int t = 1; t <= 2; ++t) {
        // The default texts matter beyond the display: the crowd rules compare team 2's name with
        // exactly "AWAY".
        kit::ComboBox& team =
            addOptionCombo(name("cmbTeam"), t, kColumnLeft[t], kTeamRowTop, 2280,
                           {QStringLiteral("AWAY"), QStringLiteral("HOME")},
                           t == 1 ? QStringLiteral("HOME") : QStringLiteral("AWAY"));
        team.setSorted(true);
        team.setBackColor(teamColour[t]);
        team.setForeColor(kWhite);
    }
    addButton(name("picSwap"))
        .at(3240, kTeamRowTop - 60, 600, 480)
        .back(kBlack)
        .setPicture(QStringLiteral("football/swap"))
        .onClick = [this] { picSwap_Click(); };
    label(name("Label4")).setVisible(false);  // the team names head the columns
    for (int i = 1; i <= 8; ++i) {
        // Odd players belong to team 1 and go left, even ones to team 2 and go right. Two
        // neighbours share a row: players 5 and 6 both get (i - 1) / 2 = 2, so their top is 4320 +
        // 2 * 480 = 5280.
        const int side = i % 2 == 1 ? 1 : 2;
        const double top = kNameRowTop + kNameRowPitch * ((i - 1) / 2);
        kit::ComboBox& box = comboBox(name("cmbName"), i);
        box.move(kColumnLeft[side], top, 2280, box.height());
        kit::Label& tag = label(name("labPlayer"), i);
        tag.move(kColumnLeft[side] - 540, top + 30, 480, tag.height());
    }
}

// Reads the boxes without checking or changing them. Hidden ones are read too, so both the quarter
// time and the possession count are returned, and the two mode flags tell which of them applies.
FootballChoices frmGamesFB::choices() const {
    FootballChoices c;
    c.field = comboBox(name("cmbGame")).text();
    c.players = comboBox(name("cmbPlayers")).text();
    c.defenseBull = comboBox(name("cmbDef")).text();
    c.timeMode = optionButton(name("optTime")).value();
    c.possessionMode = optionButton(name("optPoss")).value();
    c.quarterTime = comboBox(name("cmbTime")).text();
    c.possessions = comboBox(name("cmbPoss")).text();
    c.convertByBull = optionButton(name("optConBull")).value();
    c.convertByTriple = optionButton(name("optConTriple")).value();
    c.blitz = checkBox(name("chkBlitz")).value();
    c.blitzValue = comboBox(name("cmbBlitz")).text();
    c.team1 = comboBox(name("cmbTeam"), 1).text();
    c.team2 = comboBox(name("cmbTeam"), 2).text();
    return c;
}

void frmGamesFB::chkBlitz_Click() {
    // Hiding the box does not clear it, so the chosen value is there again when the blitz is
    // switched back on.
    const bool on = checkBox(name("chkBlitz")).value() == 1;
    comboBox(name("cmbBlitz")).setVisible(on);
    label(name("labpts")).setVisible(on);
}

// Mirror image of optPoss_Click. Each handler sets both boxes completely, so the result does not
// depend on which mode was active before.
void frmGamesFB::optTime_Click() {
    kit::ComboBox& time = comboBox(name("cmbTime"));
    time.setEnabled(true);
    time.setVisible(true);
    kit::ComboBox& poss = comboBox(name("cmbPoss"));
    poss.setEnabled(false);
    poss.setVisible(false);
}

void frmGamesFB::optPoss_Click() {
    kit::ComboBox& poss = comboBox(name("cmbPoss"));
    poss.setEnabled(true);
    poss.setVisible(true);
    kit::ComboBox& time = comboBox(name("cmbTime"));
    time.setEnabled(false);
    time.setVisible(false);
}

void frmGamesFB::picSwap_Click() {
    kit::ComboBox& team1 = comboBox(name("cmbTeam"), 1);
    kit::ComboBox& team2 = comboBox(name("cmbTeam"), 2);
    // "HOME" and "AWAY" stay with their side; other names change sides with the players.
    if (team1.text() != QLatin1String("HOME") && team1.text() != QLatin1String("AWAY")) {
        const QString first = team1.text();
        team1.setText(team2.text());
        team2.setText(first);
    }
    // Swaps the pairs 1-2, 3-4, 5-6 and 7-8. All eight boxes take part whatever the player count,
    // so names in boxes that are not in use change sides as well.
    for (int i = 1; i <= 7; i += 2) {
        kit::ComboBox& odd = comboBox(name("cmbName"), i);
        kit::ComboBox& even = comboBox(name("cmbName"), i + 1);
        const QString first = odd.text();
        odd.setText(even.text());
        even.setText(first);
    }
}

void frmGamesFB::restoreOptions() {
    // The stored choices are read once, and the values of both modes are put back, including the
    // one whose box ends up hidden.
    const FootballChoices c = FootballChoicesFromDefaults();
    comboBox(name("cmbDef")).setText(c.defenseBull);
    // Selecting an option button runs its handler, so the mode's box follows.
    optionButton(name("optTime")).setValue(c.timeMode);
    optionButton(name("optPoss")).setValue(c.possessionMode);
    comboBox(name("cmbTime")).setText(c.quarterTime);
    comboBox(name("cmbPoss")).setText(c.possessions);
    optionButton(name("optConBull")).setValue(c.convertByBull);
    optionButton(name("optConTriple")).setValue(c.convertByTriple);
    checkBox(name("chkBlitz")).setValue(c.blitz);
    comboBox(name("cmbBlitz")).setText(c.blitzValue);
    // Called directly so that the value box and its caption match the restored check mark.
    chkBlitz_Click();
}

void frmGamesFB::CmdPlay_Click() {
    // The game needs two equal teams, a field of some length and a possession marker for
    // each possession: say so instead of starting a game that cannot be played.
    const QString problem = FootballChoiceProblem(choices());
    if (!problem.isEmpty()) {
        ShowNotice(problem);
        // A refused count goes back to the one the name boxes show.
        if (problem == QLatin1String(kNoticeFootballPlayers)) {
            // Counts name boxes from 1 up to the first hidden one, at most 8. With boxes 1 to 4
            // showing, a refused count is replaced by 4. Other refusals leave the entries as they
            // were typed.
            int shown = 0;
            while (shown < 8 && comboBox(name("cmbName"), shown + 1).visible()) ++shown;
            comboBox(name("cmbPlayers")).setText(QString::number(shown));
        }
        return;
    }
    // Reached only with choices that raised no problem, so the overrides below do not check them
    // again.
    SetupFamilyForm::CmdPlay_Click();
}

void frmGamesFB::readOptions() {
    // Fixes the choices for this game; later changes to the boxes have no effect on the overrides
    // that use choices_.
    choices_ = choices();
    G.GameVariant = QStringLiteral("Football");
}

void frmGamesFB::writeDefaults() {
    StoreFootballDefaults(choices_);
}

void frmGamesFB::setStartValues() {
    // Starts from the same snapshot that writeDefaults stores, so the game played and the
    // remembered set-up agree.
    StartFootballState(choices_);
}

void frmGamesFB::playGame() {
    // Takes no arguments: the choices reach the game through the state prepared by setStartValues,
    // which therefore has to run first.
    PlayFootball();
}
