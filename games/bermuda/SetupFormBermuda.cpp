/*
 * Describes the Bermuda set-up form to the shared set-up family and fills in its hooks. The
 * specification goes to the base constructor, readOptions turns the chosen game type into
 * G.GameVariant, which the rules and the scoreboard test, and playGame hands over to the play
 * loop.
 */
#include "games/bermuda/SetupFormBermuda.h"

#include "core/GameHelpers.h"
#include "core/GameState.h"
#include "games/bermuda/LoopBermuda.h"

namespace {
constexpr int16 kBermuda = 5;
const QString kStandard = QStringLiteral("Standard");
const QString kRandomNumbers = QStringLiteral("Random Numbers");
}  // namespace

// Static, because the base constructor needs the specification before this object's own part
// exists.
SetupFamilySpec frmGamesBT::familySpec() {
    SetupFamilySpec s;
    s.name = QString::fromLatin1(kName);
    s.caption = QStringLiteral("Bermuda");
    s.titlePicture = QStringLiteral("party/bermuda_title");
    s.gameIndex = kBermuda;
    s.helpTopic = QStringLiteral("Bermuda");
    s.gameTypeCaption = QStringLiteral("GAMETYPE");
    s.gameTypes = {kStandard, kRandomNumbers};
    s.defaultGameType = kStandard;
    for (int n = 1; n <= 8; ++n) s.counts << QString::number(n);
    s.defaultCount = QStringLiteral("4");
    s.doubleBullColour = 0x00FF00;
    s.colourDoubleBullOnLoad = true;
    s.namesOnLoad = NameSource::NextGameOrder;
    s.namesAfterGame = NameSource::NextGameOrder;
    s.clearDartTextHist = true;
    return s;
}

frmGamesBT::frmGamesBT() : SetupFamilyForm(familySpec()) {
    // "Random Numbers" fits the family's game-type box at this size.
    comboBox(QStringLiteral("cmbGame")).setFontSize(10);
    checkBox(QStringLiteral("chkDoubleBull")).setValue(1);
}

void frmGamesBT::readOptions() {
    // This comes before the text is read, so that a type outside the list cannot reach
    // GameVariant.
    resetGameTypeUnlessListed({kStandard, kRandomNumbers}, kStandard);
    const QString type = comboBox(QStringLiteral("cmbGame")).text();
    G.GameVariant = type == kRandomNumbers ? QStringLiteral("Random") : kStandard;
}

void frmGamesBT::writeDefaults() {
    // Keeps the text of the list, "Random Numbers", and not the variant "Random", which
    // readOptions would not find among its listed types.
    G.GameDefaults[0] = comboBox(QStringLiteral("cmbGame")).text();
}

void frmGamesBT::setStartValues() {
    G.TurnEndsEarly = false;
    for (int p = 0; p <= 8; ++p) G.PlayerScore[p] = 0;
}

void frmGamesBT::playGame() {
    PlayBermudaGame();
}

void frmGamesBT::beforeReturn() {
    BuildNextGameOrder();
}
