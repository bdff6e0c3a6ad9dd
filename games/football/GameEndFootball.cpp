/*
 * Closes a finished game and presents its result. EndFootballGame works out the winning team once
 * and hands it to the helpers: the scoreboard flashes first, then the game-over box gets its MVP
 * table and its score table, and it is shown only after both are filled. The win is recorded
 * before the flash, whose waits can unwind an abandoned game.
 */
#include "games/football/GameEndFootball.h"

#include <QPointer>

#include "core/GameState.h"
#include "core/Sounds.h"
#include "games/football/DisplayFootball.h"
#include "games/football/PopUpsFootball.h"
#include "games/football/ResultFootball.h"
#include "games/football/ScoreboardFootball.h"
#include "games/football/StateFootball.h"
#include "platform/Kit.h"
#include "shell/GameOver.h"
#include "shell/PicturesForm.h"

using namespace kit::palette;

namespace {
constexpr double kGameOverHeight = 9255;

void flashWinner(int team) {
    QPointer<frmDisplayFB> board = FootballBoard();
    // Without a scoreboard the flash is left out and the rest of the ending still runs.
    if (!board) return;
    board->setFocus();
    ScoreboardTimer(QStringLiteral("tmrFlash100"), true);
    G.FlashTick = false;
    // The wait between colours unwinds an abandoned game before the board is touched again.
    FlashColourSteps([&](kit::BgrColor c) {
        board->shape(QStringLiteral("bdrTeam"), team).setBorderColor(c);
        board->label(QStringLiteral("labScore"), team).setForeColor(c);
        board->label(QStringLiteral("labTeam"), team).setForeColor(c);
    });
}

void fillMvpBox(frmGameOver& over, int team) {
    const int mvp = PickFootballMvp(team);
    over.frame(QStringLiteral("fraMVP")).setVisible(true);
    // Player numbers start at 1, so an MVP of 0 means nobody and leaves the name blank.
    over.label(QStringLiteral("labMVPName")).setCaption(mvp ? G.PlayerName[mvp] : QString());
    for (int t = 1; t <= 2; ++t)
        over.label(QStringLiteral("labMVPTeam"), t).setCaption(FB.TeamName[t]);
    // The cells are indexed by player number, and just those of players in the game are made
    // visible here.
    for (int p = 1; p <= G.NumPlayers; ++p) {
        auto cell = [&](const char* name, const QString& text) {
            kit::Label& l = over.label(QString::fromLatin1(name), p);
            l.setCaption(text);
            l.setVisible(true);
        };
        cell("labMVPPlay", G.PlayerName[p]);
        cell("labMVPBull", QString::number(qint64(G.GameStats(p, kFootball, fbstat::Bulls))));
        cell("labMVPOff", QString::number(FB.PlayerFootballStats(p, kFbOffense)));
        cell("labMVPDef", QString::number(FB.PlayerFootballStats(p, kFbDefense)));
        cell("labMVPpts", QString::number(FB.PlayerFootballStats(p, kFbTotal)));
    }
}

void fillScoreBox(frmGameOver& over, int winner) {
    // The possession game has no quarters to show, so the frame is hidden there, though its cells
    // are still filled.
    over.frame(QStringLiteral("fraScoreBox")).setVisible(!FB.PossessionMode);
    static const char* const cells[6] = {"labBoxQ1", "labBoxQ2", "labBoxQ3",
                                         "labBoxQ4", "labBoxOT", "labBoxF"};
    // Pairs with the cell names by position: columns 1 to 4 are the quarters, 5 is overtime and 0
    // the final score.
    static const int columns[6] = {1, 2, 3, 4, 5, 0};
    for (int t = 1; t <= 2; ++t) {
        over.label(QStringLiteral("labBoxTeam"), t).setCaption(FB.TeamName[t]);
        for (int k = 0; k < 6; ++k) {
            kit::Label& l = over.label(QString::fromLatin1(cells[k]), t);
            l.setCaption(QString::number(FB.QuarterScore(t, columns[k])));
            if (t == winner) l.setForeColor(kYellow);
        }
    }
}
}  // namespace

void EndFootballGame() {
    kit::Forms::unload<frmGoalPost>();
    kit::Forms::unload<frmRef>();
    kit::Forms::unload<frmPictures>();
    // The last column has to be complete before fillScoreBox reads the quarter scores further
    // down.
    CompleteQuarterScore();
    const int16 winner = FootballWinner();
    // From here on CurrentPlayer holds the winning team's number, 1 or 2, and no longer a seat.
    G.CurrentPlayer = winner;
    RecordFootballWin();

    PlaySoundEffect(QStringLiteral("GameOver"));
    flashWinner(winner);
    TotalPlayerStats();

    frmGameOver& over = kit::Forms::get<frmGameOver>();
    over.frame(QStringLiteral("fraStats")).setVisible(false);
    kit::Label& player = over.label(QStringLiteral("labPlayer"));
    player.setVisible(true);
    player.setCaption(WinnerText(winner));
    player.setForeColor(kWhite);
    player.setTop(10);
    kit::Label& title = over.label(QStringLiteral("Label1"));
    title.setVisible(false);
    title.setForeColor(kWhite);
    title.setTop(300);
    // The winner text names the team: the box's own team line would read "TEAM 1" whoever won.
    over.label(QStringLiteral("labTeam")).setCaption(QString());
    // The form keeps one winning picture for each team, indexed by team number.
    over.setPicture(over.image(QStringLiteral("imgWin"), winner).picture());
    fillMvpBox(over, winner);
    fillScoreBox(over, winner);
    over.setHeight(kGameOverHeight);
    over.show();
}
