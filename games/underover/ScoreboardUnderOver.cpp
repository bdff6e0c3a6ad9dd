/*
 * Paints the shared game state onto the scoreboard form, whose controls are found by name and
 * index: 0 is the centre panel and 1 to 8 are the players. Set-up loads the form and must come
 * first; the later painters look it up and do nothing when it is gone. A turn is shown in two
 * parts, first the player and his target, then, as darts are scored, the running total and lost
 * lives, with the values read from G rather than kept here.
 */
#include "games/underover/ScoreboardUnderOver.h"

#include <cmath>

#include "core/CompHitForm.h"
#include "core/GameHelpers.h"
#include "core/PlayerKinds.h"
#include "core/PromptForms.h"
#include "games/underover/DisplayUnderOver.h"
#include "games/underover/RulesUnderOver.h"
#include "platform/Kit.h"
#include "shell/MenuBar.h"
#include "shell/ScoreboardFamily.h"

using namespace kit::palette;

namespace {
QString lifeMarker(int k) {
    return QStringLiteral("shpLife%1").arg(k);
}
}  // namespace

frmDisplayUO* UnderOverBoard() {
    return kit::Forms::find<frmDisplayUO>();
}

QString UnderOverDartCaption(const QString& segmentCode, int number) {
    // An empty code has no first letter, so a null QChar is passed instead of reading position 0.
    const QString kind = SegmentKindWord(segmentCode.isEmpty() ? QChar() : segmentCode.at(0));
    QString digits;
    if (number == 25)
        digits = QStringLiteral("BULL");
    else if (number != 0)
        digits = QString::number(number);
    return kind + QLatin1Char(' ') + digits;
}

QString UnderOverHistoryCaption(const QString& storedCode) {
    if (storedCode == QLatin1String("0")) return UnderOverDartCaption(QStringLiteral("M00"), 0);
    bool isNumber = false;
    // The number is the last two characters: "T20" gives 20, while a command such as "DOWN" leaves
    // "WN", which is no number and counts as 0.
    const int number = storedCode.right(2).toInt(&isNumber);
    return UnderOverDartCaption(storedCode, isNumber ? number : 0);
}

void ShowUnderOverScore(int16 player, const QString& text) {
    if (frmDisplayUO* f = UnderOverBoard())
        f->label(QStringLiteral("labScore"), player).setCaption(text);
}

void SetUpUnderOverScoreboard() {
    frmDisplayUO& f = kit::Forms::get<frmDisplayUO>();
    f.show();
    OpenScoreboardCompanions();

    f.image(QStringLiteral("imgUnders")).setVisible(!IsOversGame());
    f.image(QStringLiteral("imgOvers")).setVisible(IsOversGame());
    f.image(QStringLiteral("imgDBLBull")).setVisible(G.DoubleBull);
    f.label(QStringLiteral("labName"), 0).setCaption(G.PlayerName[1]);
    f.label(QStringLiteral("labScore"), 0).setCaption(QStringLiteral("0"));

    const int n = G.NumPlayers;
    f.showPlayerPanels(n);
    const QList<double> tops = PlayerRowTops(n, {195, 2835, 5475, 8115});
    for (int p = 1; p <= n; ++p) {
        f.label(QStringLiteral("labName"), p).setCaption(G.PlayerName[p]);
        f.label(QStringLiteral("labScore"), p).setCaption(QString::number(UnderOverStartTarget()));
        // Marker names run from 1 to 5 only; a count outside that range shows none.
        if (G.UOLives >= 1 && G.UOLives <= kMostLives)
            for (int k = 1; k <= G.UOLives; ++k) f.shape(lifeMarker(k), p).setVisible(true);
        // Two players share a row: 1 and 2 take tops[0], 7 and 8 take tops[3].
        const double top = tops[(p - 1) / 2];
        f.frame(QStringLiteral("fraPlayer"), p).setTop(top);
        f.shape(QStringLiteral("bdrPlayer"), p).setTop(top - 75);
    }
}

void ShowUnderOverTurn(int16 player) {
    frmDisplayUO* f = UnderOverBoard();
    if (!f) return;
    // Every player's panel is dimmed first, as the one who threw before is not passed in.
    for (int i = 1; i <= G.NumPlayers; ++i) {
        f->label(QStringLiteral("labScore"), i).setForeColor(kIdleScore);
        f->label(QStringLiteral("labName"), i).setForeColor(kIdleName);
    }
    f->label(QStringLiteral("labScore"), player).setForeColor(kThrowerScore);
    f->label(QStringLiteral("labName"), player).setForeColor(kThrowerName);
    f->label(QStringLiteral("labScore"), 0).setCaption(QStringLiteral("0"));
    f->label(QStringLiteral("labName"), 0).setCaption(G.PlayerName[player]);
    f->label(QStringLiteral("labScore"), player)
        .setCaption(QString::number(std::lround(G.PlayerScore[player])));
    for (int d = 1; d <= 3; ++d) f->pictureBox(QStringLiteral("picDart"), d).setVisible(true);
    f->label(QStringLiteral("labLastLife")).setVisible(G.LivesLeft[player] == 1);
    // The form itself is not used here; getting it has it loaded for the dart marks that
    // UpdateUnderOverTurnDisplay turns on.
    if (G.CompShowHitMap && IsComputerPlayer(player)) kit::Forms::get<frmCompHit>();
}

void UpdateUnderOverTurnDisplay() {
    frmDisplayUO* f = UnderOverBoard();
    if (!f) return;
    f->label(QStringLiteral("labRound")).setCaption(QString::number(G.RoundNumber));
    for (int i = 1; i <= 8; ++i) {
        // With 3 lives at the start and 1 left, lost is 2 and markers 1 and 2 turn red. Unused
        // seats keep UOLives from the reset, so they give 0 and are passed over.
        const int lost = G.UOLives - G.LivesLeft[i];
        if (lost < 1 || lost > kMostLives) continue;
        for (int k = 1; k <= lost; ++k) f->shape(lifeMarker(k), i).setFillColor(kRed);
    }
    const bool failing = G.UnderFailed || G.OverFailed;
    kit::Label& total = f->label(QStringLiteral("labScore"), 0);
    total.setCaption(QString::number(G.TurnTotal));
    total.setForeColor(failing ? kRed : kYellow);
    f->label(QStringLiteral("labName"), 0).setForeColor(failing ? kDarkRed : kDarkYellow);

    const int d = G.DartNumber;
    // At the start of a turn DartNumber is 0 and there is no dart to caption yet.
    if (d < 1 || d > 3) return;
    f->pictureBox(QStringLiteral("picDart"), d).setVisible(false);
    f->label(QStringLiteral("labDart"), d)
        .setCaption(UnderOverDartCaption(G.DartInput.SegmentCode, G.DartInput.Number));
    if (G.CompShowHitMap && IsComputerPlayer(G.CurrentPlayer))
        if (kit::Form* hit = kit::Forms::find(QStringLiteral("frmCompHit")))
            hit->shape(QStringLiteral("shpDart"), d).setVisible(true);
}
