/*
 * Plays out the events that close an Under/Over turn or the game, with sounds, place texts,
 * statistics and colour flashes. The rules have already decided the result; these functions show
 * and record it. The flashes change border and text colours step by step through FlashColourSteps,
 * with the tmrFLASH100 timer switched on beforehand.
 */
#include "games/underover/GameEndUnderOver.h"

#include <QPointer>

#include "core/GameHelpers.h"
#include "core/Sounds.h"
#include "core/Statistics.h"
#include "games/underover/DisplayUnderOver.h"
#include "games/underover/ScoreboardUnderOver.h"
#include "platform/Kit.h"
#include "shell/ScoreboardFamily.h"

namespace {
constexpr int kStatPlayed = 0, kStatWon = 1, kStatLastRound = 16;

// Unloads the pop-up however the celebration ends, an abandoned game included.
struct OnePopUp {
    // Held through a guarded pointer, so the destructor skips the unload when the form is already
    // gone.
    QPointer<frmONE> form = &kit::Forms::get<frmONE>();
    ~OnePopUp() {
        if (form) form->unload();
    }
};
}  // namespace

void EliminateUnderOverPlayer(const UnderOverTurnEnd& end) {
    PlaySoundEffect(QStringLiteral("Eliminate"));
    // First place is left to EndUnderOverGame, which writes it for the winner.
    if (end.place >= 2) ShowUnderOverScore(G.CurrentPlayer, PlaceText(end.place));
}

void RecordUnderOverWin() {
    AddStat(G.CurrentPlayer, kStatWon, 1, true);
    AddStat(G.CurrentPlayer, kStatLastRound, G.RoundNumber, false);
    for (int p = 1; p <= G.NumPlayers; ++p) {
        AddStat(int16(p), kStatPlayed, 1, true);
        SavePlayerStats(int16(p));
    }
}

void EndUnderOverGame() {
    const int16 winner = UnderOverWinner();
    // Must come before RecordUnderOverWin, which credits the win and the last round to
    // CurrentPlayer.
    G.CurrentPlayer = winner;
    RecordUnderOverWin();
    PlaySoundEffect(QStringLiteral("GameOver"));
    ShowUnderOverScore(winner, PlaceText(1));
    G.RankedNames[1] = G.PlayerName[winner];

    if (frmDisplayUO* board = UnderOverBoard()) {
        board->setFocus();
        ScoreboardTimer(QStringLiteral("tmrFLASH100"), true);
        G.FlashTick = false;
        QPointer<frmDisplayUO> f(board);
        FlashColourSteps([&](kit::BgrColor c) {
            f->shape(QStringLiteral("bdrPlayer"), winner).setBorderColor(c);
            f->label(QStringLiteral("labScore"), winner).setForeColor(c);
            f->label(QStringLiteral("labName"), winner).setForeColor(c);
        });
    }
    ShowWinnerGameOver(G.PlayerName[winner]);
    BuildNextGameOrder();
}

void ShowOneUnderOver() {
    PlaySoundEffect(QStringLiteral("OneUO"));
    // Lives until the function returns, so the pop-up stays up through the zoom and the flash
    // after it.
    OnePopUp popUp;
    popUp.form->ZoomOne();
    ScoreboardTimer(QStringLiteral("tmrFLASH100"), true);
    G.FlashTick = false;
    QPointer<frmDisplayUO> board = UnderOverBoard();
    // Scoreboard and pop-up are tested at each step, since either may be closed while the colours
    // run; the other goes on flashing.
    FlashColourSteps([&](kit::BgrColor c) {
        if (board) board->shape(QStringLiteral("bdrPlayer"), 0).setBorderColor(c);
        if (popUp.form) {
            popUp.form->label(QStringLiteral("labONE")).setForeColor(c);
            popUp.form->label(QStringLiteral("labUO")).setForeColor(c);
        }
    });
    ScoreboardTimer(QStringLiteral("tmrFLASH100"), false);
}
