/*
 * Plugs this game into the shared set-up form: a spec describes the form, and the overrides move
 * options between the boxes, G and the saved defaults and then start play. readOptions has to run
 * before the start values are set, because ResetUnderOverGame takes the target and lives from
 * GameVariant and UOLives.
 */
#include "games/underover/SetupFormUnderOver.h"

#include "core/GameState.h"
#include "games/underover/LoopUnderOver.h"
#include "games/underover/RulesUnderOver.h"
#include "platform/Kit.h"

namespace {
constexpr int16 kUnderOver = 4;
const QString kUnders = QStringLiteral("Unders");
const QString kOvers = QStringLiteral("Overs");
}  // namespace

SetupFamilySpec frmGamesUO::familySpec() {
    SetupFamilySpec s;
    s.name = QString::fromLatin1(kName);
    s.caption = QStringLiteral("Under / Over");
    s.titlePicture = QStringLiteral("party/underover_title");
    s.gameIndex = kUnderOver;
    s.helpTopic = QStringLiteral("UnderOver");
    s.gameTypes = {kUnders, kOvers};
    s.defaultGameType = kUnders;
    // A game needs two players at least, since exactly one player with lives is what ends it.
    for (int n = 2; n <= 8; ++n) s.counts << QString::number(n);
    s.defaultCount = QStringLiteral("4");
    s.countSetsNumPlayers = true;
    s.doubleBullColour = 0x00FFFF;
    s.height = 8100;
    s.namesOnLoad = NameSource::RankedNames;
    s.namesAfterGame = NameSource::RankedNames;
    return s;
}

frmGamesUO::frmGamesUO() : SetupFamilyForm(familySpec()) {
    addOptionCaption(QStringLiteral("Label5"), -1, 3840, 2040, 2700,
                     QStringLiteral("NUMBER OF LIVES"));
    addOptionCombo(QStringLiteral("cmbLives"), -1, 3840, 2340, 960,
                   {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                    QStringLiteral("4"), QStringLiteral("5")},
                   QStringLiteral("3"));
}

void frmGamesUO::readOptions() {
    // This comes before the type is read, since IsOversGame takes anything but "Overs" as Unders.
    resetGameTypeUnlessListed({kUnders, kOvers}, kUnders);
    G.GameVariant = comboBox(QStringLiteral("cmbGame")).text();
    kit::ComboBox& lives = comboBox(QStringLiteral("cmbLives"));
    G.UOLives = UnderOverLivesFrom(lives.text());
    // The box shows what the game will use: a typed 9 comes back as 5.
    lives.setText(QString::number(G.UOLives));
}

void frmGamesUO::writeDefaults() {
    G.GameDefaults[0] = G.GameVariant;
    G.GameDefaults[3] = int(G.UOLives);
}

void frmGamesUO::restoreOptions() {
    comboBox(QStringLiteral("cmbLives")).setText(G.GameDefaults[3].toText());
}

void frmGamesUO::setStartValues() {
    ResetUnderOverGame();
}

void frmGamesUO::playGame() {
    PlayUnderOverGame();
}
