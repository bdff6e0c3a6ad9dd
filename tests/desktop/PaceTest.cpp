// Darts at a player's pace to the program itself: it runs as its own process on the test's X
// server, bare or under openbox, is clicked through its menu and set-up forms, and gets its
// darts as real key events (XTEST) with the pointer resting off its windows: held 150 ms,
// as a finger or a slow board holds a segment, 0.3 s apart, or tapped 0.45 s apart; in the
// turns that end with no pause, a few more keys follow the last dart. In every game,
// every turn counts all three of its darts; in the games played to their end, the game-over
// box comes after exactly the last dart and the figures the game keeps match the darts (a
// game long to play to its end is played so at the first pace only).
//
// What a player sees is what the test watches: "THROW DART" up for the turn's first dart,
// then "REMOVE DARTS" as the next prompt after the turn's third (a dart that went nowhere
// brings "THROW DART" back instead), the game-over box after the dart that ends the game,
// the statistics files written at the game's end, and the goal posts' pop-up of Football's
// conversion (its target shown, a two-point conversion).
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QStringList>
#include <cstdio>
#include <tuple>
#include <vector>

#include "RealProgram.h"
#include "XServer.h"
#include "core/Statistics.h"

namespace {

using desktop::ProgramWindows;
using desktop::RealProgram;

const QString kThrowDart = QStringLiteral("frmKeyTrap");
const QString kRemoveDarts = QStringLiteral("frmRemove");
// The stuck-panel check, up for a moment at the start of every wait for a dart.
const QString kDartCheck = QStringLiteral("frmKeyCheck");
const QString kGameOver = QStringLiteral("frmGameOver");
const QString kGoalPost = QStringLiteral("frmGoalPost");

// A figure of a player's statistics file at the game's end.
struct Figure {
    const char* player;
    int slot;
    int value;
};

struct Game {
    const char* name;
    QPoint menuButton;  // its button on the game menu
    const char* setup;  // its set-up form
    QPoint play;        // PLAY, from the set-up form's bottom-left corner
    // The game's last set-up as the player left it: the defaults file and its lines.
    const char* defaultsFile;
    const char* defaults;
    QPoint playersBox;  // the set-up form's player count, where it is typed in (else 0, 0)
    // The keys of each turn (X key names), players in turn.
    std::vector<const char*> turns;
    // Whether the last turn's last dart ends the game; if not, the game is left through its
    // MENU after the turns.
    bool ends;
    // A game long to play to its end is played so at the first pace only; at the others it
    // plays this many turns and is left through its MENU (0: to its end at every pace).
    int turnsAtOtherPaces;
    // The figures the game's end writes into the players' statistics files, in its row.
    int statsRow;
    std::vector<Figure> figures;
    // The remove-darts delay the player chose (game/time.txt); with it some turns end with
    // no pause, and "REMOVE DARTS" shown and gone at once may never be mapped under a
    // window manager: such a turn is over once the next turn's check is up.
    int timeDelay = 1;
    bool turnsEndWithoutPause = false;
    // Every sound switched off: no sound holds the program after the turn's last dart.
    bool soundsOff = false;
    // A Football touchdown scored with this dart of the turn after `turns` (0: none), a key
    // that is no dart (`stray`) sent while it shows, and the conversion thrown after it.
    int touchdownDart = 0;
    enum Stray { NoKey, DuringTheShow, BeforeTheTarget } stray = NoKey;
};

// The keys: T20 is F7, the other trebles of 11..19 F3..F12, those of 1..10 the keypad
// digits; singles are 1..0 and q..p, doubles of 11..20 z..slash; "bracketleft" and
// "bracketright" are the outer and inner bull.
// clang-format off
const Game kGames[] = {
    // 98, 92 and 111: the ninth dart wins. (After a turn of 100 or more "REMOVE DARTS" is
    // up for the delay less four seconds: a panel shown and hidden at once may never be
    // mapped under a window manager, so no such turn comes before the last.)
    {"x01", {150, 188}, "frmGames01", {64, 65},
     "01Games.dat", " 301 | 1 | 0 | 0 | 0 | 0 |False|False|False|False| 0 ", {},
     {"bracketright KP_9 KP_7", "bracketleft KP_8 KP_6", "bracketright F7 1"},
     true, 0, 0, {{"PLAYER 1", 2, 9}, {"PLAYER 1", 4, 301}, {"PLAYER 1", 6, 3}}},
    // The bull and 20, then 19 to 17, then a miss and 16 and 15 close the board.
    {"cricket", {150, 312}, "frmGamesCricket", {65, 45},
     "Cricket.dat", "Regular| 1 | 1 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 ", {},
     {"bracketright bracketleft F7", "F12 F11 F10", "KP_3 F9 F8"},
     true, 0, 1, {{"PLAYER 1", 2, 9}, {"PLAYER 1", 5, 21}}},
    // On a field of 200, two kills each, every bull 50. Player 2 lands on player 1 (111)
    // with his second dart and on him again (143) with his fourth, which completes his
    // kills and sends him back to 0: the darts after each kill come during its animation.
    // From 0 he moves to 120, and 50, 18 and 12 end his ninth dart on 200.
    {"hunting", {150, 436}, "frmGamesHunt", {65, 46},
     "Hunter.dat", " 200 | 2 | 0 | 2 | 0 | 0 | 0 | 0 | 0 | 0 | 0 ", {},
     {"bracketright F7 1", "F12 F11 KP_5", "bracketleft F7 F3", "u F7 F7",
      "bracketright F7 KP_3", "bracketleft KP_6 w"},
     true, 2, 2, {{"PLAYER 2", 1, 1}, {"PLAYER 2", 2, 9}, {"PLAYER 2", 5, 2},
               {"PLAYER 1", 1, 0}, {"PLAYER 1", 5, 0}}},
    // An offensive turn and a defensive one.
    {"football", {150, 561}, "frmGamesFB", {65, 46},
     "Football.dat", " 250 | 2 | 25 |False|True|10:00|5|True|False| 0 |40", {},
     {"bracketright F7 KP_3", "bracketleft F12 KP_7"},
     false, 0, 3, {}},
    // 125 and 113 are under; player 1's 170 is not, which costs him his only life.
    {"underover", {398, 188}, "frmGamesUO", {65, 46},
     "UO.dat", "Unders| 2 | 0 | 1 | 0 | 0 | 0 | 0 | 0 | 0 | 0 ", {},
     {"bracketright F7 KP_5", "bracketleft F12 KP_2", "bracketright F7 F7"},
     true, 0, 4, {{"PLAYER 1", 2, 6}, {"PLAYER 1", 5, 1}, {"PLAYER 2", 2, 3}, {"PLAYER 2", 1, 1}},
     1, true},
    // One player, twelve rounds (no double bull, so every bull is 50): 12, 13, 14, any
    // double, 15 to 17, any treble, 18 to 20, the bull. 48 and 52, then a turn that misses
    // 14 crashes 100 to 50; then 72, 60, 96, 68, 87, 108, 76, 120 and 150 end on 887.
    {"bermuda", {398, 312}, "frmGamesBT", {65, 46},
     "Bermuda.dat", "Standard| 1 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 ", {},
     {"bracketright F4 w", "F5 bracketleft e", "bracketright F7 KP_1",
      "bracketright z KP_2", "F8 t bracketleft", "F9 n y", "bracketleft F10 u",
      "F7 KP_9 bracketright", "F11 i comma", "bracketright F12 o", "F7 p slash",
      "bracketleft bracketright bracketleft"},
     true, 2, 5, {{"PLAYER 1", 0, 1}, {"PLAYER 1", 1, 1}, {"PLAYER 1", 2, 36}, {"PLAYER 1", 4, 887},
               {"PLAYER 1", 5, 1}, {"PLAYER 1", 8, 1}, {"PLAYER 1", 16, 887}}},
    // 1 Dart Out, whose doubles and trebles hold the program for their hit sounds.
    {"practice", {398, 436}, "frmGamesPR", {65, 46},
     "Practice.dat", "1DartOut| 1 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 ", {},
     {"bracketright F7 KP_7", "bracketleft F12 KP_1"},
     false, 0, 6, {}},
    // One player, typed into the set-up form, on 1 to 20 in order, in every ring, then a
    // bull: the 21st dart wins. The clock game keeps no statistics: no file (-1).
    {"clock", {150, 634}, "frmClockGames", {79, 46},
     nullptr, nullptr, {180, 102},
     {"KP_1 2 KP_3", "4 KP_5 h", "KP_7 8 l", "KP_0 F3 w", "F5 F6 t", "F9 F10 F11",
      "F12 F7 bracketleft"},
     true, 2, 0, {{"PLAYER 1", 0, -1}}},
};

// Turns that end with no pause, each followed by keys 0.3 s, 0.8 s and 1.2 s after its last
// dart (after the '|'): the player's darts still in his hand, or the board as he pulls
// his darts out. They count for nothing, and the next turn's darts are all its own.
const Game kNoPauseGames[] = {
    // At time delay 4 a turn of 100 or more pauses for the delay less four seconds: 180
    // each leaves 121, then player 1 busts with 120 and a treble, and player 2 throws 121
    // to win. The bust's hits and buzzer hold the program past the first two keys (sounds
    // are off, but these two are never switched off) for about 0.9 s; the third comes after.
    {"x01_nopause", {150, 188}, "frmGames01", {64, 65},
     "01Games.dat", " 301 | 2 | 0 | 0 | 0 | 0 |False|False|False|False| 0 ", {},
     {"F7 F7 F7", "F7 F7 F7", "F7 F7 F7|p q w", "bracketright F7 q"},
     true, 0, 0, {{"PLAYER 2", 2, 6}, {"PLAYER 1", 2, 6}}, 4, true, true},
    // At time delay 3 every Under/Over turn pauses for the delay less three seconds.
    {"underover_nopause", {398, 188}, "frmGamesUO", {65, 46},
     "UO.dat", "Unders| 2 | 0 | 1 | 0 | 0 | 0 | 0 | 0 | 0 | 0 ", {},
     {"bracketright F7 KP_5|p q", "bracketleft F12 KP_2|p q", "bracketright F7 F7"},
     true, 0, 4, {{"PLAYER 1", 2, 6}, {"PLAYER 2", 2, 3}}, 3, true},
};

// A key after '~' is no dart: it is held 1.2 s from its place in the turn, across the next
// dart's stuck-panel check, and the turn's next dart follows its key-up. No board sends Alt:
// it is never a stuck panel, whose warning would turn the check red.
const Game kAltGames[] = {
    {"x01_alt", {150, 188}, "frmGames01", {64, 65},
     "01Games.dat", " 301 | 1 | 0 | 0 | 0 | 0 |False|False|False|False| 0 ", {},
     {"bracketright ~Alt_L KP_9 KP_7", "bracketleft KP_8 KP_6", "bracketright F7 1"},
     true, 0, 0, {{"PLAYER 1", 2, 9}, {"PLAYER 1", 4, 301}, {"PLAYER 1", 6, 3}}},
};
// A touchdown with dart 1, 2 or 3 and its conversion: on a field of 200, T20, T20 and 1
// take player 1 within a treble 20 of the goal, player 2's defence moves nothing, and
// player 1's treble 20 scores, after a 1 for each dart before it. A key sent during the touchdown's
// show, or after it before the conversion's target is shown (while the target rolls; after
// a third-dart touchdown, in the remove-darts pause once it is shown), counts for nothing:
// "THROW DART" comes up for the conversion and waits for its dart, a bull, which is a
// two-point conversion whatever the target.
#define CONVERSION(name, dart, stray)                                                        \
    {name, {150, 561}, "frmGamesFB", {65, 46},                                               \
     "Football.dat", " 200 | 2 | 25 |False|True|10:00|5|True|False| 0 |40", {},              \
     {"F7 F7 1", "1 1 1"}, false, 0, 3, {}, 1, false, false, dart, Game::stray}
const Game kConversions[] = {
    CONVERSION("football_td1_nokey", 1, NoKey),
    CONVERSION("football_td1_show", 1, DuringTheShow),
    CONVERSION("football_td1_beforetarget", 1, BeforeTheTarget),
    CONVERSION("football_td2_nokey", 2, NoKey),
    CONVERSION("football_td2_show", 2, DuringTheShow),
    CONVERSION("football_td2_beforetarget", 2, BeforeTheTarget),
    CONVERSION("football_td3_nokey", 3, NoKey),
    CONVERSION("football_td3_show", 3, DuringTheShow),
    CONVERSION("football_td3_beforetarget", 3, BeforeTheTarget),
};
#undef CONVERSION
// clang-format on

void PrintTo(const Game* g, std::ostream* os) {
    *os << g->name;
}

const Game& game(const char* name) {
    for (const Game& g : kGames)
        if (QLatin1String(g.name) == QLatin1String(name)) return g;
    return kGames[0];
}

QByteArray lines(const char* joined) {
    QByteArray out;
    for (const QByteArray& line : QByteArray(joined).split('|')) out += line + "\r\n";
    return out;
}

void key(const QString& name) {
    desktop::xdotool({QStringLiteral("key"), name});
}

// The gap between a turn's darts, and how long each key is held (0: a tap, down and up at
// once). A finger, or a slow board, holds a segment about 150 ms.
struct Pace {
    int gapMs;
    int heldMs;
};

// The figure `slot` of row `row` in the player's statistics file of the season; -1 when
// there is no such file.
double statistic(const RealProgram& program, const QString& player, int row, int slot) {
    const QString file = EncodeStatsName(player) + QStringLiteral(".sta");
    QDirIterator seasons(program.path(QStringLiteral("stats")), QDir::Dirs | QDir::NoDotAndDotDot);
    while (seasons.hasNext()) {
        QFile f(seasons.next() + QLatin1Char('/') + file);
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QList<QByteArray> numbers = f.readAll().simplified().split(' ');
        const qsizetype at = qsizetype(row) * 21 + slot;
        return at < numbers.size() ? numbers[at].toDouble() : -1;
    }
    return -1;
}

const Pace kPaces[] = {{300, 150}, {450, 0}};

// One turn as it went: how many darts were sent and how many the program took.
struct Turn {
    int sent = 0;
    int lost = 0;        // darts it waited for again after the turn's last one
    int waits = 0;       // the waits for a dart it began after the turn's first key
    bool early = false;  // the turn was over before its last dart
    QString trouble;     // what kept the turn from its end; empty when it ended
    QStringList focus;   // the window that had the focus as each key went
    QStringList maps;    // the windows mapped from the first key on, in order
    bool warned = false;  // the stuck-panel warning was seen while a key was held
};

// The stuck-panel warning is up: the check's window shows its red.
bool warningShown(ProgramWindows& windows) {
    const QRect r = windows.place(kDartCheck);
    if (r.isEmpty()) return false;
    const QImage image =
        QGuiApplication::primaryScreen()->grabWindow(0, r.x(), r.y(), r.width(), r.height()).toImage();
    int red = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            red += image.pixel(x, y) == qRgb(255, 0, 0);
    return red > 50;
}

class PaceTest : public ::testing::TestWithParam<std::tuple<const Game*, Pace>> {
protected:
    void run() {
        const Game& g = *std::get<0>(GetParam());
        game_ = &g;
        gap_ = std::get<1>(GetParam()).gapMs;
        held_ = std::get<1>(GetParam()).heldMs;
        ASSERT_TRUE(program_.ready());
        // The program folder as the player left it: his roster, his remove-darts delay
        // (short), the game's last set-up; sounds on, as installed, unless the row says.
        ASSERT_TRUE(program_.write(QStringLiteral("game/names.txt"), "PLAYER 1\r\nPLAYER 2\r\n"));
        ASSERT_TRUE(program_.write(QStringLiteral("game/time.txt"),
                                   QByteArray(" ") + QByteArray::number(g.timeDelay) + " \r\n"));
        if (g.soundsOff) {
            QByteArray off;
            for (int slot = 0; slot <= 10; ++slot) off += " 0 \r\n";
            ASSERT_TRUE(program_.write(QStringLiteral("game/sound.txt"), off));
        }
        if (g.defaultsFile) {
            ASSERT_TRUE(program_.write(QStringLiteral("Defaults/") + QLatin1String(g.defaultsFile),
                                       lines(g.defaults)));
        }
        ASSERT_TRUE(program_.start());
        ASSERT_TRUE(up(QStringLiteral("frmGameSelect"), 30000)) << "no game menu";
        desktop::click(windows_.place(QStringLiteral("frmGameSelect")).topLeft() + g.menuButton);
        const QString setupForm = QLatin1String(g.setup);
        ASSERT_TRUE(up(setupForm, 10000)) << "no set-up form";
        const QRect setup = windows_.place(setupForm);
        if (!g.playersBox.isNull()) {
            desktop::click(setup.topLeft() + g.playersBox);
            key(QStringLiteral("ctrl+a"));
            desktop::xdotool({QStringLiteral("type"), QStringLiteral("1")});
        }
        desktop::click(QPoint(setup.left() + g.play.x(), setup.bottom() + 1 - g.play.y()));
        desktop::restPointer(windows_);

        // The turns; the last one ends the game when the game is played to its end.
        const bool shortened = g.ends && g.turnsAtOtherPaces > 0 && gap_ != kPaces[0].gapMs;
        const bool ends = g.ends && !shortened;
        const std::size_t turns = shortened ? std::size_t(g.turnsAtOtherPaces) : g.turns.size();
        int sent = 0, counted = 0;
        for (std::size_t t = 0; t < turns; ++t) {
            const QStringList parts = QString::fromLatin1(g.turns[t]).split(QLatin1Char('|'));
            const QStringList keys = parts[0].split(QLatin1Char(' '));
            const QStringList after =
                parts.size() > 1 ? parts[1].split(QLatin1Char(' ')) : QStringList();
            const Turn turn = throwTurn(keys, after);
            sent += turn.sent;
            counted += turn.sent - turn.lost;
            const bool endsGame = ends && t + 1 == turns;
            const bool over = turn.trouble.isEmpty() && endsGame ? up(kGameOver, 20000)
                                                                 : windows_.shown(kGameOver);
            // Each key after the first had a wait of its own: a turn or game that ended
            // before its last dart, or a dart taken twice, shows as a wait too few.
            const bool ok = turn.trouble.isEmpty() && turn.lost == 0 && !turn.early &&
                            !turn.warned && turn.waits == turn.sent - 1 && over == endsGame;
            if (!ok)
                desktop::saveScreenshot(QStringLiteral("pace_%1_turn%2").arg(rowName()).arg(t + 1));
            EXPECT_TRUE(ok) << "turn " << t + 1 << " (" << g.turns[t] << "): " << turn.lost
                            << " dart(s) waited for again, " << turn.waits
                            << " wait(s) after the first dart" << (turn.early ? ", over early" : "")
                            << (turn.warned ? ", PANEL STUCK shown" : "")
                            << (over != endsGame ? (over ? ", game over" : ", no game over") : "")
                            << (turn.trouble.isEmpty() ? "" : ", ") << turn.trouble.toStdString()
                            << "; the focus as each key went: "
                            << turn.focus.join(QStringLiteral(", ")).toStdString()
                            << "; mapped since the first key: "
                            << turn.maps.join(QStringLiteral(", ")).toStdString();
            if (!turn.trouble.isEmpty() || over) break;
        }
        std::printf("[   PACE   ] %s, %d ms apart, held %d ms: %d darts sent, %d counted\n",
                    rowName().toStdString().c_str(), gap_, held_, sent, counted);

        if (g.touchdownDart > 0 && !HasFailure()) touchdownAndConversion();
        if (ends) {
            for (const Figure& f : g.figures)
                EXPECT_EQ(statistic(program_, QLatin1String(f.player), g.statsRow, f.slot), f.value)
                    << f.player << ", figure " << f.slot;
        } else {
            leaveThroughMenu(setupForm);
        }
    }

    // A key as the board sends it: down and up at once, or held `held_` ms.
    void press(const QString& name) {
        if (held_ == 0) return key(name);
        desktop::xdotool({QStringLiteral("keydown"), name});
        windows_.watchFor(held_);
        desktop::xdotool({QStringLiteral("keyup"), name});
    }

    // A key held `ms`, while the check's window is looked at for the warning.
    void holdWatchingTheCheck(const QString& name, int ms, Turn& turn) {
        desktop::xdotool({QStringLiteral("keydown"), name});
        QElapsedTimer held;
        held.start();
        while (held.elapsed() < ms) {
            windows_.watchFor(int(std::min<qint64>(100, ms - held.elapsed())));
            turn.warned = turn.warned || warningShown(windows_);
        }
        desktop::xdotool({QStringLiteral("keyup"), name});
    }

    // What the server mapped since `mark`: whether the turn is over (its next prompt, the
    // game-over box, or, for a turn with no pause, the next turn's check), and the checks
    // of the turn's own darts after the first.
    struct Seen {
        bool over = false;
        int waits = 0;
    };
    Seen seenSince(int mark, int darts) const {
        Seen seen;
        for (const QString& name : windows_.mapsSince(mark)) {
            if (name == kRemoveDarts || name == kGameOver) {
                seen.over = true;
                return seen;
            }
            if (name != kDartCheck) continue;
            if (game_->turnsEndWithoutPause && seen.waits == darts - 1) {
                seen.over = true;
                return seen;
            }
            ++seen.waits;
        }
        return seen;
    }

    // The first key as soon as "THROW DART" is up, the others `gap_` after each other,
    // whatever the program shows; the keys `after` 0.3 s, 0.8 s and 1.2 s after the last one;
    // then what came of them.
    Turn throwTurn(const QStringList& keys, const QStringList& after) {
        Turn turn;
        // "THROW DART" mapped since the last turn ended: not the last turn's own, whose
        // unmap a window manager may not have passed on yet.
        const bool ready = windows_.waitUntil(
            [&] {
                return (windows_.shown(kThrowDart) && !windows_.shown(kRemoveDarts) &&
                        windows_.mapsSince(lastTurnEnd_).contains(kThrowDart)) ||
                       windows_.shown(kGameOver) || !program_.running();
            },
            30000);
        if (!ready || !windows_.shown(kThrowDart)) {
            turn.trouble = QStringLiteral("no THROW DART for the turn's first dart");
            return turn;
        }
        const int mark = windows_.mapsSoFar();
        const int removesBefore = windows_.timesShown(kRemoveDarts);
        int darts = 0;
        for (const QString& k : keys) darts += !k.startsWith(QLatin1Char('~'));
        // A window that was up before, or mapped before its notices were asked for, is
        // not in the order of maps: its state tells.
        auto turnOver = [&] {
            return seenSince(mark, darts).over ||
                   windows_.timesShown(kRemoveDarts) > removesBefore || windows_.shown(kGameOver);
        };
        QElapsedTimer clock;
        clock.start();
        qint64 lastKey = 0;
        for (int i = 0; i < keys.size(); ++i) {
            if (i > 0) windows_.watchFor(int(i * gap_ - clock.elapsed()));
            turn.early = turn.early || turnOver();
            turn.focus << windows_.focus();
            lastKey = clock.elapsed();
            if (keys[i].startsWith(QLatin1Char('~'))) {
                holdWatchingTheCheck(keys[i].mid(1), 1200, turn);
                continue;
            }
            press(keys[i]);
            ++turn.sent;
        }
        const int afterMs[] = {300, 800, 1200};
        for (int i = 0; i < after.size() && i < 3; ++i) {
            windows_.watchFor(int(lastKey + afterMs[i] - clock.elapsed()));
            turn.focus << QStringLiteral("after the turn: ") + windows_.focus();
            press(after[i]);
        }
        // The turn ends with the next prompt; "THROW DART" up on its own, with no key on the
        // way, waits for a dart that was thrown and lost.
        QElapsedTimer sinceKey;
        sinceKey.start();
        for (;;) {
            const bool settled = windows_.waitUntil(
                [&] {
                    return turnOver() || !program_.running() ||
                           (windows_.msShown(kThrowDart) >= 2000 && sinceKey.elapsed() >= 2000);
                },
                20000);
            turn.maps = windows_.mapsSince(mark);
            if (turnOver()) {
                turn.waits = seenSince(mark, darts).waits;
                lastTurnEnd_ = windows_.mapsSoFar();
                return turn;
            }
            if (!settled || !program_.running() || turn.lost == 3) {
                turn.trouble =
                    program_.running()
                        ? QStringLiteral("no next prompt (focus: %1)").arg(windows_.focus())
                        : QStringLiteral("the program ended");
                return turn;
            }
            ++turn.lost;
            key(QStringLiteral("1"));  // a single 1 for the dart it waits for
            sinceKey.restart();
        }
    }

    // The pure yellow pixels of the goal posts' pop-up within `area` of it.
    int yellowOnTheGoalPosts(const QRect& area) {
        const QRect r = windows_.place(kGoalPost);
        if (r.isEmpty()) return 0;
        const QRect a = area.translated(r.topLeft()).intersected(r);
        const QImage image = QGuiApplication::primaryScreen()
                                 ->grabWindow(0, a.x(), a.y(), a.width(), a.height())
                                 .toImage();
        int yellow = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                yellow += image.pixel(x, y) == qRgb(255, 255, 0);
        return yellow;
    }
    // The conversion's target is shown: "ANY" over it, in the middle of the top.
    bool targetShown() { return yellowOnTheGoalPosts(QRect(170, 0, 140, 34)) > 20; }
    // "2 POINT CONVERSION!" across the top, on both sides of the middle.
    bool twoPointConversionShown() {
        return yellowOnTheGoalPosts(QRect(0, 0, 170, 40)) > 20 &&
               yellowOnTheGoalPosts(QRect(310, 0, 170, 40)) > 20;
    }

    // Player 1's turn that scores the touchdown with its dart `touchdownDart`, the stray key
    // (a single 9) at its moment, then the conversion's bull once "THROW DART" is up for it.
    void touchdownAndConversion() {
        const Game& g = *game_;
        const bool ready = windows_.waitUntil(
            [&] {
                return (windows_.shown(kThrowDart) && !windows_.shown(kRemoveDarts) &&
                        windows_.mapsSince(lastTurnEnd_).contains(kThrowDart)) ||
                       !program_.running();
            },
            30000);
        ASSERT_TRUE(ready && windows_.shown(kThrowDart)) << "no THROW DART for the touchdown turn";
        const int turnMark = windows_.mapsSoFar();
        QElapsedTimer clock;
        clock.start();
        for (int d = 1; d < g.touchdownDart; ++d) {
            if (d > 1) windows_.watchFor(int((d - 1) * gap_ - clock.elapsed()));
            press(QStringLiteral("1"));
        }
        if (g.touchdownDart > 1)
            windows_.watchFor(int((g.touchdownDart - 1) * gap_ - clock.elapsed()));
        const int scored = windows_.mapsSoFar();
        press(QStringLiteral("F7"));

        // The stray key, timed off what the program shows; it must have gone before the
        // conversion's own "THROW DART" came up.
        int strayMark = scored;
        if (g.stray != Game::NoKey) {
            const QString post = kGoalPost;
            const bool moment = windows_.waitUntil(
                [&] {
                    if (!program_.running()) return true;
                    const QStringList maps = windows_.mapsSince(scored);
                    if (g.stray == Game::DuringTheShow)
                        return windows_.shown(QStringLiteral("frmPictures")) &&
                               maps.contains(QStringLiteral("frmPictures"));
                    if (!windows_.shown(post) || !maps.contains(post)) return false;
                    // After a third-dart touchdown: once the target is shown, while
                    // "REMOVE DARTS" is still up; otherwise while the target rolls.
                    return g.touchdownDart == 3 ? windows_.shown(kRemoveDarts) && targetShown()
                                                : !targetShown();
                },
                20000);
            ASSERT_TRUE(moment && program_.running()) << "the stray key's moment never came";
            strayMark = windows_.mapsSoFar();
            press(QStringLiteral("9"));
            windows_.watchFor(0);
            const QStringList maps = windows_.mapsSince(scored);
            const bool inTime =
                g.stray == Game::DuringTheShow
                    ? !maps.contains(post)
                    : !maps.contains(kThrowDart) && (g.touchdownDart == 3 || !targetShown());
            ASSERT_TRUE(inTime) << "the stray key came too late; mapped since the touchdown: "
                                << maps.join(QStringLiteral(", ")).toStdString();
        }

        // "THROW DART" for the conversion, with its target shown, waits for its dart.
        const bool prompted = windows_.waitUntil(
            [&] {
                return (windows_.shown(kThrowDart) && windows_.shown(kGoalPost) &&
                        windows_.mapsSince(strayMark).contains(kThrowDart)) ||
                       !program_.running();
            },
            20000);
        const QString mapped = windows_.mapsSince(turnMark).join(QStringLiteral(", "));
        ASSERT_TRUE(prompted && program_.running())
            << "no THROW DART for the conversion; mapped since the turn's first key: "
            << mapped.toStdString();
        EXPECT_TRUE(targetShown()) << "THROW DART up before the conversion's target";
        windows_.waitUntil(
            [&] { return windows_.msShown(kThrowDart) >= 1000 || !windows_.shown(kThrowDart); },
            5000);
        ASSERT_GE(windows_.msShown(kThrowDart), 1000)
            << "the conversion did not wait for its dart; mapped since the turn's first key: "
            << windows_.mapsSince(turnMark).join(QStringLiteral(", ")).toStdString();

        const int removes = windows_.timesShown(kRemoveDarts);
        press(QStringLiteral("bracketright"));
        windows_.waitUntil(
            [&] {
                return !windows_.shown(kGoalPost) || !program_.running() ||
                       twoPointConversionShown();
            },
            10000);
        const bool twoPoints = windows_.shown(kGoalPost) && twoPointConversionShown();
        if (!twoPoints)
            desktop::saveScreenshot(QStringLiteral("pace_%1_conversion").arg(rowName()));
        EXPECT_TRUE(twoPoints) << "the bull was no two-point conversion";
        const bool ended = windows_.waitUntil(
            [&] { return windows_.timesShown(kRemoveDarts) > removes || !program_.running(); },
            20000);
        EXPECT_TRUE(ended && program_.running()) << "the turn did not end after the conversion";
        // A wait for each dart after the turn's first, and one for the conversion.
        int waits = 0;
        for (const QString& name : windows_.mapsSince(turnMark)) waits += name == kDartCheck;
        EXPECT_EQ(waits, g.touchdownDart)
            << "mapped since the turn's first key: "
            << windows_.mapsSince(turnMark).join(QStringLiteral(", ")).toStdString();
        std::printf("[   PACE   ] %s: touchdown with dart %d, conversion at %.1f s\n",
                    rowName().toStdString().c_str(), g.touchdownDart, clock.elapsed() / 1000.0);
    }

    // MENU on the menu bar and yes to the question: the set-up form comes back.
    void leaveThroughMenu(const QString& setupForm) {
        const QString bar = QStringLiteral("frmMenuBar");
        ASSERT_TRUE(up(bar, 10000)) << "no menu bar";
        desktop::click(windows_.place(bar).topLeft() + QPoint(46, 14));
        ASSERT_TRUE(up(QStringLiteral("frmConfirm"), 10000)) << "no question";
        desktop::click(windows_.place(QStringLiteral("frmConfirm")).topLeft() + QPoint(96, 104));
        EXPECT_TRUE(up(setupForm, 10000)) << "the set-up form did not come back";
    }

    bool up(const QString& name, int ms) {
        return windows_.waitUntil([&] { return windows_.shown(name) || !program_.running(); },
                                  ms) &&
               windows_.shown(name);
    }

    // "BareServerPace_x01_300ms"
    QString rowName() const {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        const QString suite = QString::fromLatin1(test->test_suite_name());
        const QString row = QString::fromLatin1(test->name());
        return suite.mid(suite.indexOf(QLatin1Char('/')) + 1) + QLatin1Char('_') +
               row.mid(row.indexOf(QLatin1Char('/')) + 1);
    }

    ProgramWindows windows_;  // watching before the program starts, so it sees every window
    RealProgram program_;
    const Game* game_ = nullptr;
    int lastTurnEnd_ = 0;  // the maps before the last turn's end
    int gap_ = 0;
    int held_ = 0;
};

std::string paramName(const ::testing::TestParamInfo<PaceTest::ParamType>& info) {
    return std::string(std::get<0>(info.param)->name) + "_" +
           std::to_string(std::get<1>(info.param).gapMs) + "ms";
}

class BareServerPace : public PaceTest {};

class OpenboxPace : public PaceTest {
protected:
    void SetUp() override { ASSERT_TRUE(wm_.running()) << "openbox did not start"; }
    desktop::WindowManager wm_;
};

TEST_P(BareServerPace, EveryTurnCountsAllItsDarts) {
    run();
}

TEST_P(OpenboxPace, EveryTurnCountsAllItsDarts) {
    run();
}

std::vector<const Game*> allGames() {
    std::vector<const Game*> out;
    for (const Game& g : kGames) out.push_back(&g);
    return out;
}

std::vector<const Game*> noPauseGames() {
    std::vector<const Game*> out;
    for (const Game& g : kNoPauseGames) out.push_back(&g);
    return out;
}

std::vector<const Game*> conversions() {
    std::vector<const Game*> out;
    for (const Game& g : kConversions) out.push_back(&g);
    return out;
}

// Every game at both paces on a bare server; under openbox every game at the first pace
// (presses of 150 ms), '01 and Football at the second too; the turns with no pause at the
// first pace on both; every Football conversion on a bare server, and under openbox those
// after a touchdown with dart 1 or 3 with a key during the show.
INSTANTIATE_TEST_SUITE_P(Games, BareServerPace,
                         ::testing::Combine(::testing::ValuesIn(allGames()),
                                            ::testing::ValuesIn(kPaces)),
                         paramName);
INSTANTIATE_TEST_SUITE_P(Games, OpenboxPace,
                         ::testing::Combine(::testing::ValuesIn(allGames()),
                                            ::testing::Values(kPaces[0])),
                         paramName);
INSTANTIATE_TEST_SUITE_P(Tapped, OpenboxPace,
                         ::testing::Combine(::testing::Values(&game("x01"), &game("football")),
                                            ::testing::Values(kPaces[1])),
                         paramName);
INSTANTIATE_TEST_SUITE_P(NoPause, BareServerPace,
                         ::testing::Combine(::testing::ValuesIn(noPauseGames()),
                                            ::testing::Values(kPaces[0])),
                         paramName);
INSTANTIATE_TEST_SUITE_P(HeldAlt, BareServerPace,
                         ::testing::Combine(::testing::Values(&kAltGames[0]),
                                            ::testing::Values(kPaces[0])),
                         paramName);
INSTANTIATE_TEST_SUITE_P(HeldAlt, OpenboxPace,
                         ::testing::Combine(::testing::Values(&kAltGames[0]),
                                            ::testing::Values(kPaces[0])),
                         paramName);
INSTANTIATE_TEST_SUITE_P(Conversion, BareServerPace,
                         ::testing::Combine(::testing::ValuesIn(conversions()),
                                            ::testing::Values(kPaces[0])),
                         paramName);
INSTANTIATE_TEST_SUITE_P(Conversion, OpenboxPace,
                         ::testing::Combine(::testing::Values(&kConversions[1], &kConversions[7]),
                                            ::testing::Values(kPaces[0])),
                         paramName);
INSTANTIATE_TEST_SUITE_P(NoPause, OpenboxPace,
                         ::testing::Combine(::testing::ValuesIn(noPauseGames()),
                                            ::testing::Values(kPaces[0])),
                         paramName);

}  // namespace
