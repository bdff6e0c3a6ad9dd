/*
 * Closes a won '01 game: books the statistics, settles the winner, counts the leg, fills the
 * game-over table and ranks the players. EndGame01 drives these steps and G carries the data
 * between them. While the statistics are booked G.CurrentPlayer is the player who threw the last
 * dart; afterwards it holds the announced winner, which RankPlayers01 passes on, so the order of
 * the calls matters. GameOverStats has one row per player, and the totals go into the row after
 * the last one.
 */
#include <cmath>

#include "core/GameHelpers.h"
#include "core/GameState.h"
#include "core/Statistics.h"
#include "games/x01/Celebrations01.h"
#include "games/x01/CounterForms.h"
#include "games/x01/Display01.h"
#include "games/x01/GameEnd01.h"
#include "platform/Kit.h"
#include "shell/GameOver.h"

using namespace kit::palette;

namespace {
// "##.0" and "###.0": one decimal, no leading zero before the point.
QString oneDecimal(double v) {
    // 0.5 becomes ".5" and -0.5 becomes "-.5", while 10.5 keeps all its digits because the text
    // must begin with "0.".
    QString s = QString::number(v, 'f', 1);
    if (s.startsWith(QLatin1String("0."))) s.remove(0, 1);
    if (s.startsWith(QLatin1String("-0."))) s.remove(1, 1);
    return s;
}

QString whole(double v) {
    return QString::number(std::llround(v));
}

const char* const kColumns[8] = {"statPlayer", "statPPD", "statPPR",  "statTon",
                                 "stathTon",   "statHat", "statBust", "statBull"};
// Game-over table column shown by each control above (index 0: the name).
const int kColumnOf[8] = {0, 1, 2, 3, 4, 5, 6, 7};

void fillRow(frmGameOver& box, int row, const QString& name) {
    box.label(QStringLiteral("statPlayer"), row).setCaption(name);
    for (int c = 1; c <= 7; ++c) {
        // Columns 1 and 2 hold averages and keep one decimal; the others are written as whole
        // numbers.
        const double v = G.GameOverStats(row, kColumnOf[c]);
        box.label(QString::fromLatin1(kColumns[c]), row)
            .setCaption(c <= 2 ? oneDecimal(v) : whole(v));
    }
    for (const char* col : kColumns) box.label(QString::fromLatin1(col), row).setForeColor(kWhite);
}
}  // namespace

void RecordEndOfGameStats01() {
    AddStat(G.CurrentPlayer, 1, 1, true);
    for (int p = 1; p <= G.NumPlayers; ++p) {
        // Scores are floats, so they are rounded before the subtraction: 41 left from 501 books
        // 460.
        const int left = int(std::lround(G.PlayerScore[p]));
        AddStat(int16(p), 0, 1, true);
        AddStat(int16(p), 4, int16(G.StartScore01 - left), true);
        AddStat(int16(p), 14, int16(left), true);
        SavePlayerStats(int16(p));
    }
}

void RankPlayers01() {
    x01::RankPlayersState01(G.CurrentPlayer);
    if (G.NumPlayers > 1) BuildNextGameOrder();
}

void EndGame01() {
    RecordEndOfGameStats01();
    // Kept because G.CurrentPlayer is overwritten below, and both rule functions depend on who
    // threw the dart and whether he was frozen.
    const int out = G.CurrentPlayer;
    const bool violated = x01::FrozenRuleViolated01(G.Frozen);
    const int winner = x01::WinnerOf01(out, G.Frozen);
    G.CurrentPlayer = int16(winner);

    x01::LegResult leg;
    if (G.GameCountOn) {
        leg = x01::CountLeg01(G.PlayerName[winner]);
        if (auto* cnt = kit::Forms::find<frmGameCnt>())
            cnt->showCounts(leg.setsShown[1], leg.setsShown[2], leg.legsShown[1], leg.legsShown[2]);
    }
    if (!violated) x01::FlashWinner01(winner);

    frmGameOver& box = kit::Forms::get<frmGameOver>();
    box.show();
    if (G.TeamPlay) {
        box.label(QStringLiteral("labPlayer"))
            .setCaption(QStringLiteral("TEAM %1").arg(G.TeamOf[winner]));
        box.label(QStringLiteral("labTeam")).setCaption(QString());
    } else {
        box.label(QStringLiteral("labPlayer")).setCaption(G.PlayerName[winner]);
        box.label(QStringLiteral("labTeam")).setCaption(QStringLiteral(" "));
    }
    if (violated) {
        box.setBackColor(0xFFFF80);
        box.label(QStringLiteral("labFrozen")).setVisible(true);
    } else {
        box.label(QStringLiteral("labFrozen")).setVisible(false);
    }
    if (G.GameCountOn) {
        box.label(QStringLiteral("Label1")).setCaption(QStringLiteral("WINS") + leg.text);
        // After a match the button keeps the picture it has, as no further leg follows.
        if (leg.text != QLatin1String(" MATCH!"))
            box.button(QStringLiteral("cmdPlayAgain"))
                .setPicture(box.image(QStringLiteral("imgNextGame")).picture());
    }

    const int n = G.NumPlayers;
    for (int p = 1; p <= n; ++p) fillRow(box, p, G.PlayerName[p]);
    for (int c = 1; c <= 7; ++c) {
        double sum = 0;
        for (int p = 1; p <= n; ++p) sum += G.GameOverStats(p, c);
        // Averages are averaged and counts are summed: for two players, 20 and 30 in column 1 give
        // 25, while 3 and 1 in column 6 give 4.
        G.GameOverStats(n + 1, c) = c <= 2 ? sum / n : sum;
    }
    fillRow(box, n + 1, QStringLiteral("Totals:"));
    // Each table row is 480 high: four players give a height of 7095 and put the separator at
    // 2415, above the totals row.
    box.setHeight(9015 - (8 - n) * 480);
    auto& sep = box.line(QStringLiteral("lineSep"), 8);
    sep.setPoints(sep.x1(), n * 480 + 495, sep.x2(), n * 480 + 495);
    // Has to follow fillRow, which paints the whole row white.
    for (const char* col : kColumns)
        box.label(QString::fromLatin1(col), winner).setForeColor(kYellow);
    box.setFocus();

    RankPlayers01();
}
