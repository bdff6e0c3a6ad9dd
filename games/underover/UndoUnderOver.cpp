/*
 * Takes a dart back in two steps: the rules rewind G first, and the scoreboard is then repainted
 * from the rewound values. Within a turn just one dart picture and two captions change; going back
 * to an earlier player's turn means redrawing the whole turn.
 */
#include "games/underover/UndoUnderOver.h"

#include <cmath>

#include "games/underover/DisplayUnderOver.h"
#include "games/underover/ScoreboardUnderOver.h"
#include "platform/Kit.h"

using namespace kit::palette;

namespace {
QString target(int p) {
    return QString::number(std::lround(G.PlayerScore[p]));
}

void redrawPreviousTurn(frmDisplayUO& f) {
    const int p = G.CurrentPlayer;
    const int r = G.RoundNumber;
    f.label(QStringLiteral("labRound")).setCaption(QString::number(r));
    f.pictureBox(QStringLiteral("picDart"), 1).setVisible(false);
    f.pictureBox(QStringLiteral("picDart"), 2).setVisible(false);
    f.pictureBox(QStringLiteral("picDart"), 3).setVisible(true);
    // CurrentPlayer has already moved back, so whoever was lit is no longer known here and all the
    // players' panels are dimmed.
    for (int i = 1; i <= G.NumPlayers; ++i) {
        f.label(QStringLiteral("labScore"), i).setForeColor(kIdleScore);
        f.label(QStringLiteral("labName"), i).setForeColor(kIdleName);
    }
    f.label(QStringLiteral("labScore"), p).setCaption(target(p));
    f.label(QStringLiteral("labScore"), p).setForeColor(kThrowerScore);
    f.label(QStringLiteral("labName"), p).setForeColor(kThrowerName);
    f.label(QStringLiteral("labScore"), 0).setCaption(QString::number(G.TurnTotal));
    f.label(QStringLiteral("labName"), 0).setCaption(G.PlayerName[p]);
    // The marker his taken-back turn may have turned red is green again.
    const int lost = G.UOLives - G.LivesLeft[p];
    // Lives are already restored here: with 3 at the start and 2 again now, lost is 1 and marker 2
    // turns green.
    if (lost >= 0 && lost <= kMostLives - 1)
        f.shape(QStringLiteral("shpLife%1").arg(lost + 1), p).setFillColor(kGreen);
    f.label(QStringLiteral("labLastLife")).setVisible(G.LivesLeft[p] == 1);
    // The third dart is awaited again, so only the first two get captions.
    for (int d = 1; d <= 2; ++d)
        f.label(QStringLiteral("labDart"), d)
            .setCaption(UnderOverHistoryCaption(G.DartTextHist(r, p, d)));
}
}  // namespace

UnderOverUndo UndoUnderOverDart() {
    const UnderOverUndo done = TakeBackUnderOverDart();
    frmDisplayUO* f = UnderOverBoard();
    if (!f || done == UnderOverUndo::Nothing) return done;
    const int p = G.CurrentPlayer;
    if (done == UnderOverUndo::SameTurn) {
        // DartNumber is already the lower one, and the pictures after it are still showing.
        f->pictureBox(QStringLiteral("picDart"), G.DartNumber).setVisible(true);
        f->label(QStringLiteral("labScore"), p).setCaption(target(p));
        f->label(QStringLiteral("labScore"), 0).setCaption(QString::number(G.TurnTotal));
        return done;
    }
    redrawPreviousTurn(*f);
    return done;
}
