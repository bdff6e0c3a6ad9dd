/*
 * Draws the state in G on the scoreboard form, where label index 0 is the centre panel and 1 to 8
 * are the players' own places. SetupHuntDisplay loads and fills the form once; the later calls
 * look it up through HuntBoard and draw nothing when it is not loaded. ShowHuntTurn prepares a
 * turn and ShowHuntDart follows each dart. Two of these also change the game: ShowHuntDart works
 * out BounceBack, and UndoHuntDart takes the dart back before it redraws.
 */
#include "games/hunting/ScoreboardHunting.h"

#include "core/CompHitForm.h"
#include "core/GameHelpers.h"
#include "core/GameState.h"
#include "core/PlayerKinds.h"
#include "core/PromptForms.h"
#include "games/hunting/DisplayHunt.h"
#include "games/hunting/RulesHunting.h"
#include "games/hunting/UndoHunting.h"
#include "platform/Kit.h"
#include "shell/MenuBar.h"
#include "shell/ScoreboardFamily.h"

using namespace huntboard;
using namespace kit::palette;

namespace {
QString number(int v) {
    return QString::number(v);
}

// The undo redraws all positions with this, as a dart taken back may concern a player who was shot
// as well as the thrower.
void showPositions(frmDisplayHunt& f) {
    for (int q = 1; q <= G.NumPlayers; ++q)
        f.label(QStringLiteral("labScore"), q).setCaption(number(HuntPosition(q)));
}

void showTurnColours(frmDisplayHunt& f, int p) {
    for (int q = 1; q <= 8; ++q) {
        f.label(QStringLiteral("labScore"), q).setForeColor(kIdleScore);
        f.label(QStringLiteral("labName"), q).setForeColor(kIdleName);
    }
    f.label(QStringLiteral("labScore"), p).setForeColor(kThrowerScore);
    f.label(QStringLiteral("labName"), p).setForeColor(kThrowerName);
}

void showOvershoot(frmDisplayHunt& f) {
    const int p = G.CurrentPlayer;
    // The same test as in UpdateBounceBack, worked out afresh because ShowHuntTurn gets here while
    // G.BounceBack may still belong to the previous thrower. The two must change together.
    const bool bounce = G.Kills[p] == G.KillsNeeded || !G.RolloverAllowed;
    f.label(QStringLiteral("labMissed")).setVisible(false);
    f.label(QStringLiteral("labRollOver"))
        .setCaption(bounce ? QStringLiteral("KICKBACK") : QStringLiteral("ROLLOVER"));
    f.label(QStringLiteral("labRollOver")).setVisible(true);
    f.label(QStringLiteral("labField")).setVisible(true);
}

void showShell(frmDisplayHunt& f, int d, bool shown) {
    f.image(QStringLiteral("picDart"), d).setVisible(shown);
    // The shell and the dart's text share their place.
    if (shown) f.label(QStringLiteral("labDart"), d).setVisible(false);
}

void showDartLabel(frmDisplayHunt& f, int d, const QString& text) {
    f.image(QStringLiteral("picDart"), d).setVisible(false);
    kit::Label& label = f.label(QStringLiteral("labDart"), d);
    label.setCaption(text);
    label.setVisible(true);
}
}  // namespace

frmDisplayHunt* HuntBoard() {
    return kit::Forms::find<frmDisplayHunt>();
}

QString HuntDartText(const QString& segmentCode, int num) {
    const QString kind = SegmentKindWord(segmentCode.isEmpty() ? QChar() : segmentCode.front());
    QString numberText;
    if (num == 25)
        numberText = QStringLiteral("BULL");
    else if (num != 0)
        numberText = QLatin1Char(' ') + number(num);
    return kind + QLatin1Char(' ') + numberText;
}

// Expects a letter and two digits: T20 gives "TRIPLE  20", D25 gives "DOUBLE BULL", and S05 loses
// its leading zero through toInt. The "0" that a new game stores for darts not yet thrown has no
// known letter and reads "PROBLEM  0".
QString HuntRecordedDartText(const QString& recorded) {
    QString kind = QStringLiteral("PROBLEM");
    if (recorded == QLatin1String("M00"))
        kind = QStringLiteral("MISSED");
    else if (!recorded.isEmpty() && QStringLiteral("SDT").contains(recorded.front()))
        kind = SegmentKindWord(recorded.front());
    const QString numberText = recorded.endsWith(QLatin1String("25"))
                                   ? QStringLiteral("BULL")
                                   : QLatin1Char(' ') + number(recorded.right(2).toInt());
    return kind + QLatin1Char(' ') + numberText;
}

void SetupHuntDisplay() {
    frmDisplayHunt& f = kit::Forms::get<frmDisplayHunt>();
    OpenScoreboardCompanions();

    f.label(QStringLiteral("labName"), 0).setCaption(G.PlayerName[1]);
    const int n = G.NumPlayers;
    for (int p = 1; p <= n; ++p) {
        f.frame(QStringLiteral("fraPlayer"), p).setVisible(true);
        f.shape(QStringLiteral("bdrPlayer"), p).setVisible(true);
        f.label(QStringLiteral("labName"), p).setCaption(G.PlayerName[p]);
        f.label(QStringLiteral("labScore"), p).setCaption(number(HuntPosition(p)));
    }
    if (n <= 4) {
        // All four frames are moved even when fewer are shown: 1 and 2 take the first row, 3 and 4
        // the second.
        for (int p = 1; p <= 4; ++p)
            f.frame(QStringLiteral("fraPlayer"), p).setTop(kFewPlayersRowTop[(p - 1) / 2]);
    }
    PositionPlayerBorders();
    kit::Label& field = f.label(QStringLiteral("labField"));
    field.setCaption(QStringLiteral("Field: ") + number(G.FieldLength));
    field.setVisible(true);
    f.image(QStringLiteral("imgDBLBull")).setVisible(G.DoubleBull);
    const kit::Picture& plaque = f.pictureBox(QStringLiteral("picPlaque")).picture();
    for (int p = 1; p <= n; ++p) {
        for (int k = 1; k <= 5; ++k) {
            kit::PictureBox& slot = f.pictureBox(QStringLiteral("picKill%1").arg(k), p);
            slot.setPicture(plaque);
            // This loop decides which slots are seen, since ShowTrophies changes the pictures
            // alone. With three kills needed, slots 4 and 5 stay hidden.
            slot.setVisible(k <= G.KillsNeeded);
        }
        f.label(QStringLiteral("labCheat"), p).setVisible(G.MathHelp);
        f.image(QStringLiteral("imgCross"), p).setVisible(G.MathHelp);
    }
    f.image(QStringLiteral("imgLameGun")).move(6000, 960, 3945, 5020);
    f.show();
}

void ShowHuntTurn() {
    frmDisplayHunt* f = HuntBoard();
    if (!f) return;
    const int p = G.CurrentPlayer;
    showTurnColours(*f, p);
    f->shape(QStringLiteral("bdrPlayer"), 0).setBorderColor(kWhite);
    f->label(QStringLiteral("labScore"), 0).setCaption(number(HuntPosition(p)));
    f->label(QStringLiteral("labName"), 0).setCaption(HuntTurnName(p));
    showOvershoot(*f);
    f->label(QStringLiteral("labCum")).setCaption(number(G.TurnTotal));
    for (int d = 1; d <= 3; ++d) showShell(*f, d, true);
    // ShowHuntDart looks the hit map up with find and skips its dart marks when it is absent, so
    // the form is loaded here at the start of the turn.
    if (IsComputerPlayer(int16(p)) && G.CompShowHitMap) kit::Forms::get<frmCompHit>();
}

void ShowHuntDart() {
    frmDisplayHunt* f = HuntBoard();
    // Comes before the test for a board, because the next AdvanceHunter needs BounceBack even when
    // nothing is drawn.
    UpdateBounceBack();
    if (!f) return;
    const int p = G.CurrentPlayer;
    f->label(QStringLiteral("labRound")).setCaption(number(G.RoundNumber));
    f->label(QStringLiteral("labScore"), p).setCaption(number(HuntPosition(p)));
    f->label(QStringLiteral("labScore"), 0).setCaption(number(HuntPosition(p)));
    f->label(QStringLiteral("labCum")).setCaption(number(G.TurnTotal));
    const int d = G.DartNumber;
    // DartNumber is 0 when a turn starts, and then no dart text replaces a shell.
    if (d >= 1 && d <= 3) {
        showDartLabel(*f, d, HuntDartText(G.DartInput.SegmentCode, G.DartInput.Number));
        if (IsComputerPlayer(int16(p)) && G.CompShowHitMap)
            if (auto* hit = kit::Forms::find<frmCompHit>())
                if (hit->hasControl(QStringLiteral("shpDart"), d))
                    hit->control(QStringLiteral("shpDart"), d).setVisible(true);
    }
    ShowTrophies();
    if (G.MathHelp) ShowMathHelp();
    showOvershoot(*f);
}

void ShowTrophies() {
    frmDisplayHunt* f = HuntBoard();
    if (!f) return;
    const int p = G.CurrentPlayer;
    const kit::Picture& antler = f->pictureBox(QStringLiteral("picAntler")).picture();
    const kit::Picture& plaque = f->pictureBox(QStringLiteral("picPlaque")).picture();
    // All five slots are set each time, hidden ones included: two kills give antlers in 1 and 2
    // and plaques in 3 to 5.
    for (int k = 1; k <= 5; ++k)
        f->pictureBox(QStringLiteral("picKill%1").arg(k), p)
            .setPicture(k <= G.Kills[p] ? antler : plaque);
    const kit::BgrColor border = G.KillsComplete[p] ? kGreen : kWhite;
    f->shape(QStringLiteral("bdrPlayer"), p).setBorderColor(border);
    f->shape(QStringLiteral("bdrPlayer"), 0).setBorderColor(border);
}

void ShowMathHelp() {
    frmDisplayHunt* f = HuntBoard();
    if (!f) return;
    const int p = G.CurrentPlayer;
    const int from = HuntPosition(p);
    for (int q = 1; q <= G.NumPlayers; ++q) {
        kit::Label& cheat = f->label(QStringLiteral("labCheat"), q);
        const int at = HuntPosition(q);
        // The thrower's own label is hidden because it may still show the distance from an earlier
        // thrower; a player on 0 cannot be shot.
        if (q == p || at == 0) {
            cheat.setVisible(false);
            continue;
        }
        int distance = at - from;
        // Distances run forward round the field: from 190 to a player on 10 with a field of 200,
        // 10 - 190 = -180 becomes 20.
        if (distance < 0) distance += G.FieldLength;
        cheat.setCaption(number(distance));
        cheat.setVisible(true);
    }
}

bool UndoHuntDart() {
    // Changes the state first, so the player and dart read from G below are those now awaited
    // again. Without a board the dart is still taken back and the result is still true.
    const HuntUndo what = TakeBackHuntDart();
    frmDisplayHunt* f = HuntBoard();
    if (what == HuntUndo::Nothing || !f) return what != HuntUndo::Nothing;
    const int p = G.CurrentPlayer;
    const int d = G.DartNumber;
    if (what == HuntUndo::SameTurn) {
        showShell(*f, d, true);
        showPositions(*f);
        f->label(QStringLiteral("labScore"), 0).setCaption(number(HuntPosition(p)));
        f->label(QStringLiteral("labCum")).setCaption(number(G.TurnTotal));
    } else {
        // Back in the previous turn, darts 1 and 2 count as thrown and dart 3 is awaited, so two
        // shells give way to texts rebuilt from the history. The round is redrawn because going
        // back from player 1 also lowers it.
        f->label(QStringLiteral("labRound")).setCaption(number(G.RoundNumber));
        showShell(*f, 1, false);
        showShell(*f, 2, false);
        showShell(*f, 3, true);
        showTurnColours(*f, p);
        showPositions(*f);
        f->label(QStringLiteral("labScore"), 0).setCaption(number(HuntPosition(p)));
        f->label(QStringLiteral("labName"), 0).setCaption(G.PlayerName[p]);
        f->label(QStringLiteral("labCum")).setCaption(number(G.TurnTotal));
        for (int k = 1; k <= 2; ++k)
            showDartLabel(*f, k, HuntRecordedDartText(G.DartTextHist(G.RoundNumber, p, k)));
    }
    showOvershoot(*f);
    if (G.MathHelp) ShowMathHelp();
    return true;
}
