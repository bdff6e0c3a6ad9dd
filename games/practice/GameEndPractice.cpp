/*
 * Closes a Practice game in a fixed order: find the winner, save the statistics and best scores,
 * then sound, flash and game-over box, and last of all reorder the names. Scores and statistics go
 * by the player numbers of the game just played, so the reordering has to wait until nothing needs
 * those numbers any more.
 */
#include "games/practice/GameEndPractice.h"

#include <QPointer>
#include <cmath>

#include "core/GameState.h"
#include "core/Sounds.h"
#include "core/Statistics.h"
#include "games/practice/DisplayPractice.h"
#include "games/practice/PracticeBestScores.h"
#include "games/practice/PracticeDrills.h"
#include "games/practice/RulesPracticeScoring.h"
#include "games/practice/ScoreboardPractice.h"
#include "platform/Kit.h"
#include "shell/ScoreboardFamily.h"

namespace {
constexpr int kStatPlayed = 0, kStatWon = 1;

// The statistics slot that keeps a drill's best score; -1 for a drill that keeps none.
int bestScoreSlot() {
    // Bulls-Eye is not among these because its best is kept block by block in EndBullsEyeBlock;
    // Plimsy's Game keeps none.
    if (IsDrill(drill::OneDartOut)) return 16;
    if (IsDrill(drill::Singles)) return 17;
    if (IsDrill(drill::RandomOut)) return 19;
    return -1;
}
}  // namespace

// Needs CurrentPlayer set to the winner beforehand, since the game won is booked to whoever that
// is.
void RecordPracticeStats() {
    AddStat(G.CurrentPlayer, kStatWon, 1, true);
    const int slot = bestScoreSlot();
    for (int p = 1; p <= G.NumPlayers; ++p) {
        AddStat(int16(p), kStatPlayed, 1, true);
        // Scores are floats and the statistics whole numbers, hence the rounding.
        if (slot >= 0) AddStat(int16(p), int16(slot), int16(std::lround(G.PlayerScore[p])), false);
        SavePlayerStats(int16(p));
    }
}

void RankPracticePlayers() {
    if (G.NumPlayers <= 1) return;
    const QList<int16> order = PracticeRanking();
    // Goes through RankedNames because writing straight into PlayerName would overwrite names
    // still to be read: with order 3, 1, 2 slot 1 is replaced before slot 2 asks for it.
    // PlayerScore is not moved, so afterwards it no longer lines up with the names.
    for (int i = 1; i <= order.size(); ++i) G.RankedNames[i] = G.PlayerName[order[i - 1]];
    for (int i = 1; i <= order.size(); ++i) G.PlayerName[i] = G.RankedNames[i];
}

void EndPracticeGame() {
    const int16 winner = PracticeWinner();
    G.CurrentPlayer = winner;
    RecordPracticeStats();
    // Kept before the flash: a game left from the menu bar during the flash has still
    // been played to its end.
    if (IsDrill(drill::OneDartOut)) KeepOneDartOutBestScores();
    PlaySoundEffect(QStringLiteral("GameOver"));

    // Without a board only the flash is left out; the box and the ranking still follow.
    if (frmDisplayPR* board = PracticeBoard()) {
        board->setFocus();
        ScoreboardTimer(QStringLiteral("tmrFLASH100"), true);
        G.FlashTick = false;
        // The board can be destroyed while the flash runs. The guarded pointer then turns null and
        // the remaining steps do nothing.
        QPointer<frmDisplayPR> f(board);
        FlashColourSteps([&](kit::BgrColor c) {
            if (!f) return;
            f->shape(QStringLiteral("bdrPlayer"), winner).setBorderColor(c);
            f->label(QStringLiteral("labScore"), winner).setForeColor(c);
            f->label(QStringLiteral("labName"), winner).setForeColor(c);
        });
    }
    ShowWinnerGameOver(G.PlayerName[winner]);
    RankPracticePlayers();
}
