/*
 * Plays an '01 game from setting up the scoreboard to the win. PlayGame01 loops over rounds,
 * players and darts, and waits in WaitForDart for each input. StartTurn01 resets the turn's state
 * in G, each dart changes it, and endOfTurn settles a bust, the jeers and the pauses before the
 * next player throws. A bust dart leaves its raw score in PlayerScore until endOfTurn replaces it,
 * so code in between goes through BustEndScore01.
 */
#include "games/x01/Loop01.h"

#include <array>

#include "core/CompHitForm.h"
#include "core/DartWait.h"
#include "core/GameState.h"
#include "core/PlayerKinds.h"
#include "core/Sounds.h"
#include "core/Statistics.h"
#include "core/Timing.h"
#include "games/x01/Celebrations01.h"
#include "games/x01/Display01.h"
#include "games/x01/GameEnd01.h"
#include "games/x01/Rules01.h"
#include "games/x01/Undo01.h"
#include "platform/Kit.h"

namespace x01 {

Jeers JeersFor(float scoreAfterDart2, float score, int turnTotal, bool bust) {
    Jeers j;
    // With 40 left after the second dart, a turn of 20 without a bust sets underTwenty and a turn
    // of 9 sets underTen; with exactly 30 left neither is set.
    j.underTwenty = scoreAfterDart2 > 30 && turnTotal >= 10 && turnTotal <= 24 && !bust;
    j.underTen = scoreAfterDart2 > 30 && turnTotal < 10;
    j.social = score == 69 || turnTotal == 69;
    return j;
}

}  // namespace x01

namespace {

frmDisplay01& display() {
    frmDisplay01* d = Display01();
    if (!d) throw kit::GameAbandoned{};
    return *d;
}

// The score after each dart of the running turn. The histories hold it for rounds up to
// 100; a game that goes on past them keeps it here, so its end-of-turn tests still work.
std::array<float, 4> g_turnScores{};

float scoreAfterDart(int d) {
    if (x01::HistoryRound(G.RoundNumber)) return G.ScoreHist(G.RoundNumber, G.CurrentPlayer, d);
    return g_turnScores[std::size_t(d)];
}

void noteScores(int fromDart, float score) {
    // The remaining slots are filled too, so a turn that ends on its first dart still has a value
    // to read for dart 2.
    for (int k = std::max(fromDart, 1); k <= 3; ++k) g_turnScores[std::size_t(k)] = score;
}

void endOfTurn() {
    const int p = G.CurrentPlayer;
    const bool bust = G.BustThisTurn;
    // A player still on the start score, such as one who has not got in yet, hears no jeers.
    if (G.PlayerScore[p] != float(G.StartScore01)) {
        const x01::Jeers j = x01::JeersFor(scoreAfterDart(2), G.PlayerScore[p], G.TurnTotal, bust);
        if (j.underTwenty) {
            AddStat(int16(p), 11, 1, true);
            PlaySoundEffect(QStringLiteral("UnderTwenty"));
            if (!IsSoundMuted(QStringLiteral("UnderTwenty")))
                display().image(QStringLiteral("imgKlimby")).setVisible(true);
            G.GameOverStats(p, 5) += 1;
        }
        if (j.underTen) {
            PlaySoundEffect(QStringLiteral("UnderTen"));
            AddStat(int16(p), 12, 1, true);
        }
        if (j.social) PlaySoundEffect(QStringLiteral("Social"));
    }

    if (bust) {
        display().label(QStringLiteral("labBust")).setVisible(true);
        if (G.Gotcha) {
            display().label(QStringLiteral("labGotcha")).setVisible(false);
            // Reads the overshoot from PlayerScore before overwriting it: -7 becomes 7.
            // ApplyGotcha comes afterwards because the new score may equal another player's.
            G.PlayerScore[p] = x01::BustEndScore01();
            display()
                .label(QStringLiteral("labScore"), p)
                .setCaption(QString::number(qRound(G.PlayerScore[p])));
            ApplyGotcha();
        } else {
            G.PlayerScore[p] = G.TurnStartScore;
        }
    }
    if (G.TurnTotal >= 100 && !bust) CelebrateTurn01();

    ShowRemoveDarts(true);
    ShowNextUpPanel01();
    const bool computer = IsComputerPlayer(int16(p));
    if (G.TurnTotal >= 100 && !computer) {
        Pause(int16(G.RemoveDartsDelay - 4));
    } else if (computer || IsGhostPlayer(int16(p))) {
        Pause(G.CompShotDelay);
    } else {
        // The two pauses add up to RemoveDartsDelay: a delay of 10 is split into 3 with the
        // picture up and 7 without it.
        Pause(3);
        display().image(QStringLiteral("imgKlimby")).setVisible(false);
        Pause(int16(G.RemoveDartsDelay - 3));
    }
    ShowRemoveDarts(false);
    if (G.CompShowHitMap && computer) kit::Forms::unload<frmCompHit>();
}

}  // namespace

void StartTurn01() {
    G.DartNumber = 0;
    G.BullsThisTurn = 0;
    G.DoubleBullsThisTurn = 0;
    G.Frozen = false;
    // Taken before any dart is scored, as this is the score a bust goes back to.
    G.TurnStartScore = int16(G.PlayerScore[G.CurrentPlayer]);
    G.TurnTotal = 0;
    G.BustThisTurn = false;
    g_turnScores.fill(G.PlayerScore[G.CurrentPlayer]);
    frmDisplay01& d = display();
    d.label(QStringLiteral("labBust")).setVisible(false);
    d.image(QStringLiteral("imgKlimby")).setVisible(false);
}

void PlayGame01() {
    SetUpScoreboard01();
    // Old entries would let an undo give back resets that did not happen in this game.
    G.GotchaHist.fill(0);
    for (;;) {
        G.RoundNumber = int16(G.RoundNumber + 1);
        G.CurrentPlayer = 1;
        for (;;) {
            const int thrower = G.CurrentPlayer;
            StartTurn01();
            AddStat(int16(thrower), 3, 1, true);
            // Has to follow StartTurn01, which clears Frozen; the history line below then records
            // the result.
            if (G.TeamPlay) CheckFrozen01();
            if (x01::HistoryRound(G.RoundNumber)) G.FrozenHist(G.RoundNumber, thrower) = G.Frozen;
            HighlightCurrentPlayer01(int16(thrower));
            ShowDart01();

            bool won = false;
            bool skippedWholeTurn = false;
            for (;;) {
                // Counted before the input arrives, so inputs that use no dart must take one off
                // again before they continue.
                G.DartNumber = int16(G.DartNumber + 1);
                WaitForDart();
                if (G.DartInput.KeyCode == kKeyAbort) return;
                const QString code = G.DartInput.SegmentCode;
                if (code == QLatin1String("SKIP")) {
                    FillSkippedDarts();
                    noteScores(G.DartNumber, G.PlayerScore[G.CurrentPlayer]);
                    // A skip on the first dart passes over endOfTurn: no jeers, pauses or next-up
                    // panel for a turn without darts.
                    skippedWholeTurn = G.DartNumber == 1;
                    break;
                }
                if (code == QLatin1String("LEFT")) {
                    UndoLastDart01();
                    ShowDart01();
                    // After an undo DartNumber is the dart to be thrown again, and the top of the
                    // loop adds one.
                    G.DartNumber = int16(G.DartNumber - 1);
                    continue;
                }
                if (code == QLatin1String("UP") || code == QLatin1String("DOWN")) {
                    G.DartNumber = int16(G.DartNumber - 1);
                    continue;
                }
                ScoreDart01();
                noteScores(G.DartNumber,
                           G.BustThisTurn ? x01::BustEndScore01() : G.PlayerScore[G.CurrentPlayer]);
                ShowDart01();
                if (G.Gotcha) ApplyGotcha();
                // Zero alone is no win: reaching it with a single under double out sets
                // BustThisTurn and ends the turn instead.
                if (G.PlayerScore[G.CurrentPlayer] == 0 && !G.BustThisTurn) {
                    won = true;
                    break;
                }
                if (G.DartNumber >= 3 || G.BustThisTurn) break;
            }
            if (won) {
                // Comes before EndGame01, which may change CurrentPlayer and reads the figures for
                // the table.
                x01::RecordWinnerFigures01();
                EndGame01();
                return;
            }
            if (!skippedWholeTurn) endOfTurn();
            // Uses G.CurrentPlayer rather than thrower, because an undo can go back to an earlier
            // player's turn and play goes on from there.
            if (G.CurrentPlayer >= G.NumPlayers) break;
            G.CurrentPlayer = int16(G.CurrentPlayer + 1);
        }
    }
}
