/*
 * Fills in what the shared set-up form needs to know to offer the practice drills. familySpec
 * describes the form to the base class, the overrides move the chosen drill between the drill box,
 * the defaults and G.GameVariant, and playGame hands over to the practice loop.
 */
#include "games/practice/SetupFormPractice.h"

#include "core/GameState.h"
#include "games/practice/LoopPractice.h"
#include "games/practice/PracticeDrills.h"
#include "games/practice/PracticeState.h"
#include "platform/Kit.h"

namespace {
constexpr int16 kPractice = 6;
}  // namespace

// Static because the constructor calls it to build the argument for the base class, before this
// object's own part exists.
SetupFamilySpec frmGamesPR::familySpec() {
    SetupFamilySpec s;
    s.name = QString::fromLatin1(kName);
    s.caption = QStringLiteral("Practice");
    s.titlePicture = QStringLiteral("party/practice_title");
    s.gameIndex = kPractice;
    s.helpTopic = QStringLiteral("Practice");
    s.gameTypes = {QStringLiteral("Bulls-Eye"), QStringLiteral("1 Dart Out"),
                   QStringLiteral("Singles"), QStringLiteral("Random Out")};
    s.defaultGameType = drill::Singles;
    for (int n = 1; n <= 8; ++n) s.counts << QString::number(n);
    s.defaultCount = QStringLiteral("1");
    s.correctTypedCount = false;
    s.doubleBullColour = 0xFF00FF;
    s.namesOnLoad = NameSource::PlayerNames;
    s.namesAfterGame = NameSource::PlayerNames;
    s.namesOnLoadNeedFirstName = false;
    s.clearDartTextHist = true;
    return s;
}

frmGamesPR::frmGamesPR() : SetupFamilyForm(familySpec()) {}

void frmGamesPR::readOptions() {
    kit::ComboBox& game = comboBox(QStringLiteral("cmbGame"));
    QString code = PracticeDrillCode(game.text());
    // A name with no drill behind it ("2 Dart Out", a typing slip) would start a game with
    // no targets, no scoring and no last round: the box falls back to its default drill.
    if (!IsPracticeDrill(code)) {
        code = drill::Singles;
        game.setText(code);
    }
    G.GameVariant = code;
}

void frmGamesPR::restoreOptions() {
    // Slot 0 of the defaults holds the drill's code, which is turned back into the text shown in
    // the box.
    comboBox(QStringLiteral("cmbGame")).setText(PracticeDrillShown(G.GameDefaults[0]));
}

void frmGamesPR::setStartValues() {
    // Reads the drill that readOptions stored, so it must run after it. Plimsy's Game starts each
    // player at 25 points and a strike count of 1, which the scoreboard shows as no strike.
    const bool plimsy = G.GameVariant == drill::Plimsy;
    for (int p = 1; p <= 8; ++p) {
        G.PlayerScore[p] = plimsy ? 25 : 0;
        if (plimsy) PR.Strikes[p] = 1;
    }
}

void frmGamesPR::playGame() {
    PlayPracticeGame();
}
