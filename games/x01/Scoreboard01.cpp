/*
 * Shows the state of an '01 game on the display form and the forms around it. SetUpScoreboard01
 * lays everything out once per game; after that HighlightCurrentPlayer01 repaints for a new
 * thrower, ShowDart01 for each dart, ShowNextUpPanel01 at the end of a turn and ShowUndoneDart01
 * after an undo. Data mostly flows from G to the controls, but ShowNextUpPanel01 also stores the
 * averages that the game-over table shows later. In the labName and labScore arrays index 0 is the
 * centre display and 1 to 8 are the player frames.
 */
#include <QPointer>
#include <cmath>

#include "core/CompHitForm.h"
#include "core/GameHelpers.h"
#include "core/GameState.h"
#include "core/PlayerKinds.h"
#include "core/PromptForms.h"
#include "games/x01/Celebrations01.h"
#include "games/x01/CounterForms.h"
#include "games/x01/Display01.h"
#include "games/x01/Rules01.h"
#include "games/x01/Undo01.h"
#include "platform/Kit.h"
#include "shell/GameOver.h"
#include "shell/MenuBar.h"

using namespace kit::palette;

namespace {
frmDisplay01& display() {
    frmDisplay01* d = Display01();
    // Leaves the game by exception when there is no display form, so callers can use the reference
    // without a test.
    if (!d) throw kit::GameAbandoned{};
    return *d;
}

QString plain(float score) {
    // Never gives "X", so wherever all scores are rewritten with it, showThrowerScore has to run
    // afterwards to bring the thrower's "X" back.
    return QString::number(std::lround(score));
}

// The thrower's score in his frame and in the centre ("X" for 2 left under double out).
void showThrowerScore(frmDisplay01& d, int thrower) {
    const QString text = x01::ScoreCaption01(G.PlayerScore[thrower]);
    d.label(QStringLiteral("labScore"), thrower).setCaption(text);
    d.label(QStringLiteral("labScore"), 0).setCaption(text);
}

void colourPlayers(frmDisplay01& d, int thrower) {
    // Everyone goes to the idle colours first, the thrower included, so his own colours must be
    // set after the loop.
    for (int p = 1; p <= G.NumPlayers; ++p) {
        d.label(QStringLiteral("labScore"), p).setForeColor(kIdleScore);
        d.label(QStringLiteral("labName"), p).setForeColor(kIdleName);
    }
    d.label(QStringLiteral("labScore"), thrower).setForeColor(kThrowerScore);
    d.label(QStringLiteral("labName"), thrower).setForeColor(kThrowerName);
}
}  // namespace

frmDisplay01* Display01() {
    // The form registered in G comes first, then any loaded form of this type. The result can be
    // null when neither exists.
    if (auto* d = dynamic_cast<frmDisplay01*>(G.DisplayForm.find())) return d;
    return kit::Forms::find<frmDisplay01>();
}

namespace x01 {

FramePlace PlayerFramePlace01(int n, bool teams, int p) {
    // Players sit in pairs, odd numbers on the left and even ones on the right: player 5 has row
    // 2, left 420 and top 5490. p must be 1 to 8, as it indexes the table.
    const double defaultTops[] = {210, 2850, 5490, 8130};
    FramePlace f{p % 2 ? 420.0 : 11580.0, defaultTops[(p - 1) / 2]};
    const int row = (p - 1) / 2;
    if (teams && n == 4) {
        const double tops[] = {2280, 5620};
        // The function is also asked for players beyond n, whose rows lie outside this table; they
        // keep the default top.
        if (row < 2) f.top = tops[row];
    } else if (teams && n == 6) {
        // Six in teams stack 4 under 1, 5 under 2 and 6 under 3. That puts 4 and 6 on the left and
        // 5 on the right, against the odd and even rule, so these three need a left position as
        // well.
        switch (p) {
            case 1:
            case 2:
                f.top = 755;
                break;
            case 3:
                f.top = 6080;
                break;
            case 4:
                f = {420, 3020};
                break;
            case 5:
                f = {11580, 3020};
                break;
            case 6:
                f = {420, 8345};
                break;
            default:
                break;
        }
    } else if (teams && n == 8) {
        // The tops are not ascending because rows 1 and 2 leave room below them: player 5 at 3020
        // comes under player 1 at 755, and player 7 at 8345 under player 3 at 6080.
        const double tops[] = {755, 6080, 3020, 8345};  // rows of players 1-2, 3-4, 5-6, 7-8
        f.top = tops[row];
    } else if (!teams || (n != 4 && n != 6 && n != 8)) {
        // Individual players are centred by the number of rows: up to two share one row at 3880,
        // up to six get three rows, and seven or eight keep the default tops.
        if (n <= 2) {
            if (row == 0) f.top = 3880;
        } else if (n <= 4) {
            const double tops[] = {2280, 5620};
            if (row < 2) f.top = tops[row];
        } else if (n <= 6) {
            const double tops[] = {1040, 3880, 6720};
            if (row < 3) f.top = tops[row];
        }
    }
    return f;
}

FramePlace TeamFramePlace01(int n, int t) {
    // Team frames as (Left, Top); other counts keep their laid-out places.
    const double defaults[5][2] = {
        {0, 0}, {1155, 2520}, {12315, 2445}, {1035, 7725}, {12315, 7725}};
    FramePlace f{defaults[t][0], defaults[t][1]};
    if (n == 4) {
        if (t == 1) f = {1155, 1000};
        if (t == 2) f = {12195, 1000};
    } else if (n == 6) {
        if (t == 1) f = {1155, 100};
        if (t == 2) f = {12315, 100};
        if (t == 3) f = {1155, 5425};
    } else if (n == 8) {
        const double places[5][2] = {
            {0, 0}, {1055, 100}, {12315, 100}, {1055, 5425}, {12315, 5425}};
        f = {places[t][0], places[t][1]};
    }
    return f;
}

QString InOutText01(bool doubleIn, bool masterIn, bool doubleOut, bool masterOut) {
    // Double wins over master when both flags are set, the same precedence as in
    // CountsUnderInRule.
    const QString in = doubleIn   ? QStringLiteral("DOUBLE IN")
                       : masterIn ? QStringLiteral("MASTER IN")
                                  : QString();
    const QString out = doubleOut   ? QStringLiteral("DOUBLE OUT")
                        : masterOut ? QStringLiteral("MASTER OUT")
                                    : QString();
    // The slash appears when both parts exist; otherwise one part is empty and joining them gives
    // the other part, or an empty text that hides the label.
    if (!in.isEmpty() && !out.isEmpty()) return in + QStringLiteral(" / ") + out;
    return in + out;
}

QString TwoDecimals01(double v) {
    return QString::number(v, 'f', 2);
}

}  // namespace x01

void SetUpScoreboard01() {
    kit::Form& form =
        G.DisplayForm.isNull() ? kit::Forms::get<frmDisplay01>() : G.DisplayForm.get();
    // The cast to a reference throws std::bad_cast if the registered form is of another type,
    // rather than going on with a null pointer.
    auto& d = dynamic_cast<frmDisplay01&>(form);
    d.show();
    kit::Forms::get<frmMenuBar>().show();
    kit::Forms::get<frmKeyCheck>();
    kit::Forms::get<frmKeyTrap>();
    kit::Forms::get<frmRemove>();
    kit::Forms::get<frmStats>();

    const int n = G.NumPlayers;
    d.setPicture(d.image(frmDisplay01::backgroundFor(G.StartScore01)).picture());
    d.label(QStringLiteral("labName"), 0).setCaption(G.PlayerName[1]);
    d.label(QStringLiteral("labScore"), 0).setCaption(QString::number(G.StartScore01));
    for (int p = 1; p <= n; ++p) {
        d.frame(QStringLiteral("fraPlayer"), p).setVisible(true);
        d.shape(QStringLiteral("bdrPlayer"), p).setVisible(true);
        d.label(QStringLiteral("labName"), p).setCaption(G.PlayerName[p]);
        d.label(QStringLiteral("labScore"), p).setCaption(QString::number(G.StartScore01));
    }
    const bool teams = G.TeamPlay;
    if (teams) {
        // A half rounds to the even number in the default rounding mode: 5 players give 2 team
        // frames and 7 give 4. The loop stops at 4 in any case.
        const int h = int(std::nearbyint(n / 2.0));
        for (int t = 1; t <= std::min(h, 4); ++t) {
            d.frame(QStringLiteral("fraTeam"), t).setVisible(true);
            d.shape(QStringLiteral("bdrTeam"), t).setVisible(true);
        }
        if (G.GameCountOn) {
            // The counter's sides belong to names, while the frames belong to playing order. When
            // player 1 is not the first name of side 1, the two captions are swapped so that each
            // frame matches its side of the counter.
            const bool side1Starts = G.PlayerName[1] == G.GameCountSide1[1];
            d.label(QStringLiteral("labTeam"), 1)
                .setCaption(side1Starts ? QStringLiteral("TEAM 1") : QStringLiteral("TEAM 2"));
            d.label(QStringLiteral("labTeam"), 2)
                .setCaption(side1Starts ? QStringLiteral("TEAM 2") : QStringLiteral("TEAM 1"));
        }
        if (n == 4 || n == 6 || n == 8)
            for (int t = 1; t <= n / 2; ++t) {
                const x01::FramePlace f = x01::TeamFramePlace01(n, t);
                d.frame(QStringLiteral("fraTeam"), t).setLeft(f.left);
                d.frame(QStringLiteral("fraTeam"), t).setTop(f.top);
            }
    }
    // All eight frames are placed, also those that stay hidden, so every frame gets a position
    // that fits this game's layout.
    for (int p = 1; p <= 8; ++p) {
        const x01::FramePlace f = x01::PlayerFramePlace01(n, teams, p);
        auto& fra = d.frame(QStringLiteral("fraPlayer"), p);
        fra.move(f.left, f.top, fra.width(), fra.height());
    }

    const QString inOut = x01::InOutText01(G.DoubleIn, G.MasterIn, G.DoubleOut, G.MasterOut);
    d.label(QStringLiteral("labInOut")).setCaption(inOut);
    d.label(QStringLiteral("labInOut")).setVisible(!inOut.isEmpty());
    d.image(QStringLiteral("imgDBLBull")).setVisible(G.DoubleBull);
    d.label(QStringLiteral("labGotcha")).setVisible(G.Gotcha);
    PositionPlayerBorders();
    d.image(QStringLiteral("imgKlimby")).move(5040, 2200, 4380, 3570);

    if (G.GameCountOn) {
        auto& cnt = kit::Forms::get<frmGameCnt>();
        cnt.show();
        cnt.showCounts(G.SetsWon[1], G.SetsWon[2], G.LegsWon[1], G.LegsWon[2]);
    }
}

void HighlightCurrentPlayer01(std::int16_t player) {
    frmDisplay01& d = display();
    colourPlayers(d, player);
    // Written as a plain number here; PlayGame01 calls ShowDart01 next, which puts the "X" in
    // where it applies.
    d.label(QStringLiteral("labScore"), 0).setCaption(plain(G.PlayerScore[player]));
    d.label(QStringLiteral("labName"), 0).setCaption(G.PlayerName[player]);
    for (int p = 1; p <= 8; ++p)
        d.label(QStringLiteral("labScore"), p).setCaption(plain(G.PlayerScore[p]));
    d.label(QStringLiteral("labCum")).setCaption(QString::number(G.TurnTotal));
    d.image(QStringLiteral("imgFrozen")).setVisible(false);
    d.shape(QStringLiteral("bdrPlayer"), 0).setBorderColor(kWhite);
    // A visible picture marks a dart still to be thrown; ShowDart01 hides it when the dart's text
    // is shown.
    for (int k = 1; k <= 3; ++k) d.pictureBox(QStringLiteral("picDart"), k).setVisible(true);
    // Fetched at the start of the turn because ShowDart01 merely looks for this form and marks
    // nothing if it is not there. endOfTurn unloads it again.
    if (IsComputerPlayer(player) && G.CompShowHitMap) kit::Forms::get<frmCompHit>();
}

void ShowDart01() {
    frmDisplay01& d = display();
    const int p = G.CurrentPlayer;
    if (G.Gotcha) d.label(QStringLiteral("labGotcha")).setVisible(true);
    d.label(QStringLiteral("labRound")).setCaption(QString::number(G.RoundNumber));
    showThrowerScore(d, p);
    d.label(QStringLiteral("labCum")).setCaption(QString::number(G.TurnTotal));

    const int k = G.DartNumber;
    // At the start of a turn DartNumber is 0 and DartInput still holds an earlier input, so no
    // dart label may be written.
    if (k >= 1 && k <= 3) {
        const QString text = x01::DartLabelText01(G.DartInput.SegmentCode, G.DartInput.Number);
        // An undo arrives here with "LEFT" in DartInput, which gives an empty text, so the dart
        // just taken back is not shown as thrown again.
        if (!text.isEmpty()) {
            d.pictureBox(QStringLiteral("picDart"), k).setVisible(false);
            d.label(QStringLiteral("labDart"), k).setCaption(text);
            if (IsComputerPlayer(p) && G.CompShowHitMap)
                if (auto* hit = kit::Forms::find<frmCompHit>())
                    if (hit->hasControl(QStringLiteral("shpDart"), k))
                        hit->control(QStringLiteral("shpDart"), k).setVisible(true);
        }
    }

    if (G.FrozenAlert && G.Frozen) {
        // The animation runs once, before the first dart; later darts of a frozen turn just keep
        // the picture up.
        if (k == 0) PlayFreezingAnimation();
        // The form is looked up again after the animation instead of using d, so a display that
        // has gone in the meantime ends the game through GameAbandoned.
        display().image(QStringLiteral("imgFrozen")).setVisible(true);
    } else {
        d.image(QStringLiteral("imgFrozen")).setVisible(false);
        d.shape(QStringLiteral("bdrPlayer"), 0).setBorderColor(kWhite);
    }
}

void ShowNextUpPanel01() {
    const int p = G.CurrentPlayer;
    // Ghost players leave the panel and their averages in GameOverStats as they are.
    if (IsGhostPlayer(int16(p))) return;
    int next = p;
    // Wraps from the last player to the first and passes over ghosts: with four players and player
    // 4 a ghost, player 1 follows player 3. The test against p ends the search when all the others
    // are ghosts.
    do {
        next = next >= G.NumPlayers ? 1 : next + 1;
    } while (IsGhostPlayer(int16(next)) && next != p);
    frmStats& box = kit::Forms::get<frmStats>();
    box.label(QStringLiteral("labNext"))
        .setCaption(G.PlayerName[next] + QStringLiteral("  UP NEXT..."));
    box.label(QStringLiteral("labPPD")).setVisible(false);
    box.label(QStringLiteral("labPPR")).setVisible(false);
    box.label(QStringLiteral("labPPD")).setVisible(true);
    box.label(QStringLiteral("labPPR")).setVisible(true);
    box.label(QStringLiteral("labStatsPlayer")).setCaption(G.PlayerName[p]);
    // Points are derived from the score, so a bust must be settled before this call, and a player
    // sent back to the start score shows 0. From 501 with 381 left after round 2, 120 points give
    // a PPD of 20.00 and a PPR of 60.00; three darts are counted for every round, however many
    // were thrown.
    const float scored = float(G.StartScore01) - G.PlayerScore[p];
    // Keeps the divisions below from dividing by zero.
    const int rounds = std::max<int>(G.RoundNumber, 1);
    const QString ppd = x01::TwoDecimals01(scored / (3.0f * float(rounds)));
    const QString ppr = x01::TwoDecimals01(scored / float(rounds));
    box.label(QStringLiteral("labPPD")).setCaption(QStringLiteral("PPD:  ") + ppd);
    box.label(QStringLiteral("labPPR")).setCaption(QStringLiteral("PPR:  ") + ppr);
    // Converted back from the text, so the table works with the same two decimals the panel shows.
    G.GameOverStats(p, 1) = ppd.toDouble();
    G.GameOverStats(p, 2) = ppr.toDouble();
}

void ShowUndoneDart01(const x01::UndoOutcome& out) {
    frmDisplay01& d = display();
    const int p = G.CurrentPlayer;
    // Undoing within the turn brings back one dart picture and the scores. All players are
    // rewritten, since taking a dart back can also return a score lost to Gotcha.
    if (!out.previousTurn) {
        d.pictureBox(QStringLiteral("picDart"), G.DartNumber).setVisible(true);
        for (int i = 1; i <= G.NumPlayers; ++i)
            d.label(QStringLiteral("labScore"), i).setCaption(plain(G.PlayerScore[i]));
        showThrowerScore(d, p);
        d.label(QStringLiteral("labCum")).setCaption(QString::number(G.TurnTotal));
        return;
    }
    if (out.roundChanged)
        d.label(QStringLiteral("labRound")).setCaption(QString::number(G.RoundNumber));
    // Going back to an earlier turn replaces the whole view: pictures, colours, centre name and
    // turn total all belong to another turn now.
    for (int k = 1; k <= 3; ++k)
        d.pictureBox(QStringLiteral("picDart"), k).setVisible(out.dartPictureShown[std::size_t(k)]);
    colourPlayers(d, p);
    for (int i = 1; i <= G.NumPlayers; ++i)
        d.label(QStringLiteral("labScore"), i).setCaption(plain(G.PlayerScore[i]));
    showThrowerScore(d, p);
    d.label(QStringLiteral("labName"), 0).setCaption(G.PlayerName[p]);
    d.label(QStringLiteral("labCum")).setCaption(QString::number(G.TurnTotal));
    // DartNumber is the dart to be thrown again, so the darts before it still stand. Their texts
    // come from the history because DartInput holds just the latest input.
    for (int k = 1; k < G.DartNumber; ++k)
        d.label(QStringLiteral("labDart"), k)
            .setCaption(x01::HistoryDartLabelText01(G.DartTextHist(G.RoundNumber, p, k)));
}

void frmDisplay01::Form_Activate() {
    // Activation can arrive while the form is not loaded, when its controls and neighbours must be
    // left alone.
    if (!isLoaded()) return;
    if (auto* bar = kit::Forms::find<frmMenuBar>())
        bar->show();
    else
        kit::Forms::get<frmMenuBar>().show();
    // Shown before the focus is given: showing a window activates it.
    if (G.GameCountOn) kit::Forms::get<frmGameCnt>().show();
    // Once the game is over the focus goes to the game-over box; giving it to the dart prompt
    // would take the keyboard away from that box.
    if (G.GameOverShowing) {
        if (auto* over = kit::Forms::find<frmGameOver>()) over->setFocus();
    } else {
        RefocusDartPrompt();
    }
}
