/*
 * Brings the Cricket scoreboard back in line with the game after a dart is taken back. The state
 * changes first, in TakeBackCricketDart, and its result picks which dart pictures and labels
 * redraw resets. All drawing then reads the restored values in G, so it must not run before that
 * step. If nothing was taken back, the board is left alone.
 */
#include <cmath>

#include "core/GameState.h"
#include "games/cricket/DisplayCricket.h"
#include "games/cricket/RulesCricket.h"
#include "games/cricket/ScoreboardCricket.h"
#include "games/cricket/UndoCricket.h"
#include "platform/Kit.h"

namespace {
// The text and colour of a dart already thrown in this turn, from its history code.
void rebuildDartLabel(frmDisplayCricket& f, int dart) {
    const QString code = G.DartTextHist(G.RoundNumber, G.CurrentPlayer, dart);
    const QString kind =
        code == QLatin1String("0") ? QStringLiteral("MISSED") : CricketDartKind(code);
    // The last two characters carry the number: "T20" gives 20, "25" is the bull, and "0" parses
    // to 0, which leaves the word empty.
    const QString tail = code.right(2);
    QString word;
    int number = 0;
    if (tail == QLatin1String("25")) {
        word = QStringLiteral("Bull");
    } else {
        number = tail.toInt();
        if (number != 0) word = QString::number(number);
    }
    kit::Label& label = f.label(QStringLiteral("labDart"), dart);
    label.setCaption(kind + QLatin1Char(' ') + word);
    label.setForeColor(!IsRandomTargetsVariant() && number >= 15 ? 0xFF00 : 0xFF);
    label.setVisible(true);
}

void redraw(CricketUndo what) {
    frmDisplayCricket* f = CricketBoard();
    // The state has already been taken back here; without a board there is simply nothing to draw.
    if (!f) return;
    if (what == CricketUndo::PreviousTurn) {
        f->label(QStringLiteral("labDart"), 1).setVisible(false);
        f->label(QStringLiteral("labRound")).setCaption(QString::number(G.RoundNumber));
        f->pictureBox(QStringLiteral("picDart"), 1).setVisible(false);
        f->pictureBox(QStringLiteral("picDart"), 2).setVisible(false);
        f->pictureBox(QStringLiteral("picDart"), 3).setVisible(true);
    } else {
        f->pictureBox(QStringLiteral("picDart"), G.DartNumber).setVisible(true);
        f->label(QStringLiteral("labDart"), G.DartNumber).setVisible(false);
    }
    for (int p = 1; p <= G.NumPlayers; ++p) {
        f->label(QStringLiteral("labScore"), p)
            .setCaption(QString::number(std::lround(G.PlayerScore[p])));
    }
    // The thrower in the turn colours, everybody else dimmed.
    ShowCricketTurnColours(G.CurrentPlayer);
    for (int s = kFirstTargetSlot; s <= kBullSlot; ++s)
        f->label(QStringLiteral("labNum"), s).setForeColor(G.NumberClosed[s] ? 0x808080 : 0xFFFF);
    // Must follow the loop above: it repaints the number slots only, so the bull keeps the colour
    // set there.
    if (IsRandomTargetsVariant()) {
        for (int s = kFirstTargetSlot; s <= kLastNumberSlot; ++s) {
            kit::Label& num = f->label(QStringLiteral("labNum"), s);
            num.setCaption(QString::number(G.NumberMap[s]));
            num.setForeColor(RandomTargetColour(s));
        }
    }
    // DartNumber is the awaited dart, so awaiting dart 3 rebuilds labels 1 and 2.
    for (int u = 1; u < G.DartNumber; ++u) rebuildDartLabel(*f, u);
    if (G.CutThroat && G.Elimination) ShowEliminatedPlayers();
    ShowTeamTotals();
    ColorTargetMap();
}
}  // namespace

void UndoCricketDart() {
    const CricketUndo what = TakeBackCricketDart();
    if (what != CricketUndo::Nothing) redraw(what);
}
