/*
 * Draws the shared state on the Bermuda scoreboard without changing scores, rounds or turns.
 * SetUpBermudaScoreboard loads the form and has to come first; the other calls look it up through
 * BermudaBoard. ShowBermudaTurn lays out a new turn, and UpdateBermudaDisplay draws a dart from
 * DartNumber, TurnTotal and DartInput, so the dart must be scored before it is called. The undo
 * calls likewise expect the state to be set back already.
 */
#include "games/bermuda/ScoreboardBermuda.h"

#include <QList>
#include <cmath>

#include "core/CompHitForm.h"
#include "core/GameHelpers.h"
#include "core/PlayerKinds.h"
#include "core/PromptForms.h"
#include "games/bermuda/DisplayBermuda.h"
#include "games/bermuda/RulesBermuda.h"
#include "platform/Kit.h"
#include "shell/MenuBar.h"
#include "shell/ScoreboardFamily.h"

using namespace bermuda;
using namespace kit::palette;

namespace {
int roundTarget() {
    const int r = G.RoundNumber;
    // A round outside the map gives 0, for which showTarget leaves all its labels hidden.
    return r >= 0 && r <= G.NumberMap.upper() ? G.NumberMap[r] : 0;
}

void showPlane(frmDisplayBT& f, int shown) {
    for (int k = 0; k <= 2; ++k) f.image(QStringLiteral("imgP38"), k).setVisible(k == shown);
}

void showTarget(frmDisplayBT& f) {
    // All four are hidden first because the targets use different labels: one for a number,
    // doubles or triples, and two for a bull.
    for (int k = 0; k <= 3; ++k) f.label(QStringLiteral("labTarget"), k).setVisible(false);
    auto show = [&](int k, const QString& caption) {
        kit::Label& l = f.label(QStringLiteral("labTarget"), k);
        // An empty caption keeps the text the label already has, as for label 3 in the bull
        // rounds.
        if (!caption.isEmpty()) l.setCaption(caption);
        l.setVisible(true);
    };
    const int code = roundTarget();
    if (code >= 1 && code <= 20) {
        show(0, QString::number(code));
    } else if (code == kAnyDouble) {
        show(1, QStringLiteral("DOUBLES"));
    } else if (code == kAnyTreble) {
        show(1, QStringLiteral("TRIPLES"));
    } else if (code == kBull || code == kInnerBull) {
        show(2, code == kBull ? QStringLiteral("SINGLE") : QStringLiteral("DOUBLE"));
        show(3, QString());
    }
}

void colourPlayers(frmDisplayBT& f, int16 current) {
    // Everyone goes back to idle first, so it does not matter who threw last, even when an undo
    // returns to an earlier player.
    for (int p = 1; p <= G.NumPlayers; ++p) {
        f.label(QStringLiteral("labScore"), p).setForeColor(kIdleScore);
        f.label(QStringLiteral("labName"), p).setForeColor(kIdleName);
    }
    f.label(QStringLiteral("labScore"), current).setForeColor(kThrowerScore);
    f.label(QStringLiteral("labName"), current).setForeColor(kThrowerName);
}

void showScores(frmDisplayBT& f, int upTo) {
    for (int p = 1; p <= upTo; ++p)
        f.label(QStringLiteral("labScore"), p)
            .setCaption(QString::number(std::lround(G.PlayerScore[p])));
    f.label(QStringLiteral("labCum")).setCaption(QString::number(G.TurnTotal));
}
}  // namespace

frmDisplayBT* BermudaBoard() {
    return kit::Forms::find<frmDisplayBT>();
}

void ShowBermudaScore(int16 player) {
    if (frmDisplayBT* f = BermudaBoard())
        f->label(QStringLiteral("labScore"), player)
            .setCaption(QString::number(std::lround(G.PlayerScore[player])));
}

void SetUpBermudaScoreboard() {
    frmDisplayBT& f = kit::Forms::get<frmDisplayBT>();
    f.show();
    OpenScoreboardCompanions();

    const int n = G.NumPlayers;
    f.showPlayerPanels(n);
    const QList<double> tops = PlayerRowTops(n, {330, 2970, 5610, 8250});
    for (int p = 1; p <= n; ++p) {
        f.label(QStringLiteral("labName"), p).setCaption(G.PlayerName[p]);
        f.label(QStringLiteral("labScore"), p).setCaption(QStringLiteral("0"));
        // Two players share a row: players 1 and 2 take tops[0], players 7 and 8 take tops[3].
        f.frame(QStringLiteral("fraPlayer"), p).setTop(tops[(p - 1) / 2]);
    }
    PositionPlayerBorders();

    f.label(QStringLiteral("labRound"), 13).setVisible(G.DoubleBull);
    // The box starts on round 1: 3480 + 540 * 1, the formula used in UpdateBermudaDisplay.
    f.shape(QStringLiteral("shpBox")).setLeft(4020);
    if (G.GameVariant == QLatin1String("Random")) {
        // All thirteen are masked, then the four fixed rounds get their letters.
        // UpdateBermudaDisplay reveals a drawn number when its round comes.
        for (int r = 1; r <= 13; ++r) {
            kit::Label& l = f.label(QStringLiteral("labRound"), r);
            l.setCaption(QStringLiteral("?"));
            l.setForeColor(kLightGrey);
        }
        f.label(QStringLiteral("labRound"), 4).setCaption(QStringLiteral("D"));
        f.label(QStringLiteral("labRound"), 8).setCaption(QStringLiteral("T"));
        f.label(QStringLiteral("labRound"), 12).setCaption(QStringLiteral("SB"));
        f.label(QStringLiteral("labRound"), 13).setCaption(QStringLiteral("DB"));
    }
}

void ShowBermudaTurn(int16 player) {
    frmDisplayBT* f = BermudaBoard();
    if (!f) return;
    // This shows picture 0 but does not hide the other two; UpdateBermudaDisplay does that when it
    // runs with DartNumber 0.
    f->image(QStringLiteral("imgP38"), 0).setVisible(true);
    f->image(QStringLiteral("imgWater"), 1).setVisible(true);
    colourPlayers(*f, player);
    showScores(*f, 8);
    for (int d = 1; d <= 3; ++d) f->pictureBox(QStringLiteral("picDart"), d).setVisible(true);
    showTarget(*f);
    // Loads the hit map in time for the computer player's darts, since UpdateBermudaDisplay only
    // looks for one that is already loaded.
    if (G.CompShowHitMap && IsComputerPlayer(player)) kit::Forms::get<frmCompHit>();
}

void UpdateBermudaDisplay() {
    frmDisplayBT* f = BermudaBoard();
    if (!f) return;
    const int d = G.DartNumber;
    const int r = G.RoundNumber;
    // DartNumber 0 marks the start of a turn. While the turn total is 0, the first dart brings
    // picture 1 and the later ones picture 2; once points are scored the plane stays as it is.
    if (d == 0)
        showPlane(*f, 0);
    else if (G.TurnTotal == 0)
        showPlane(*f, d == 1 ? 1 : 2);

    if (r >= 1 && r <= 13) {
        kit::Label& round = f->label(QStringLiteral("labRound"), r);
        round.setForeColor(kWhite);
        // Rounds 4, 8, 12 and 13 hold target codes, so writing the map entry there would show 22
        // or 33 instead of the letter.
        if (r <= 11 && r != 4 && r != 8) round.setCaption(QString::number(G.NumberMap[r]));
    }
    // Each round is 540 wide: round 4 puts the box at 3480 + 2160 = 5640.
    f->shape(QStringLiteral("shpBox")).setLeft(3480 + 540.0 * r);
    ShowBermudaScore(G.CurrentPlayer);
    f->label(QStringLiteral("labCum")).setCaption(QString::number(G.TurnTotal));

    // At the start of a turn there is no dart to uncover or describe.
    if (d < 1 || d > 3) return;
    f->pictureBox(QStringLiteral("picDart"), d).setVisible(false);
    f->label(QStringLiteral("labDart"), d)
        .setCaption(BermudaDartText(G.DartInput.Number, G.DartInput.SegmentCode));
    if (G.CompShowHitMap && IsComputerPlayer(G.CurrentPlayer))
        if (frmCompHit* hit = kit::Forms::find<frmCompHit>())
            hit->shape(QStringLiteral("shpDart"), d).setVisible(true);
}

void ShowPlaneAfterUndo() {
    frmDisplayBT* f = BermudaBoard();
    if (!f) return;
    // DartNumber is now the dart still to come, so the pictures run one behind those in
    // UpdateBermudaDisplay: 2 means one dart thrown and picture 1, 3 means two thrown and picture
    // 2.
    const int d = G.DartNumber;
    if (d == 1)
        showPlane(*f, 0);
    else if ((d == 2 || d == 3) && G.TurnTotal == 0)
        showPlane(*f, d == 2 ? 1 : 2);
}

void ShowBermudaUndo(bool previousTurn) {
    frmDisplayBT* f = BermudaBoard();
    if (!f) return;
    const int p = G.CurrentPlayer;
    // Within a turn the player, round and target stay the same, so only the cover of the dart
    // taken back, the scores and the turn total need drawing.
    if (!previousTurn) {
        const int d = G.DartNumber;
        if (d >= 1 && d <= 3) f->pictureBox(QStringLiteral("picDart"), d).setVisible(true);
        showScores(*f, G.NumPlayers);
        return;
    }
    f->pictureBox(QStringLiteral("picDart"), 1).setVisible(false);
    f->pictureBox(QStringLiteral("picDart"), 2).setVisible(false);
    f->pictureBox(QStringLiteral("picDart"), 3).setVisible(true);
    colourPlayers(*f, int16(p));
    showScores(*f, G.NumPlayers);
    // The labels may hold the darts of another turn, so the first two are rebuilt from the
    // history. The third is under its cover until it is thrown again.
    for (int d = 1; d <= 2; ++d)
        f->label(QStringLiteral("labDart"), d)
            .setCaption(BermudaHistoryDartText(G.DartTextHist(G.RoundNumber, p, d)));
    // Going back from player 1 to the last player also goes back a round, which changes the
    // target.
    showTarget(*f);
}
