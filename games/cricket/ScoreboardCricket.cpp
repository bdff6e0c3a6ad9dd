/*
 * Drives the Cricket scoreboard form from the shared state G; nothing here decides a score.
 * SetUpCricketScoreboard loads the forms and shifts the loaded layout to fit the player count.
 * After that, ShowCricketTurn resets the colours, dart icons and number labels for a thrower, and
 * UpdateCricketScoreboard writes round, scores, marks and dart text after each dart.
 * ShowDartCounted has to run before that update, because the label colour it leaves decides
 * whether the dart text flashes. Apart from the setup, the functions that touch the board look it
 * up through CricketBoard and do nothing when it is not loaded.
 */
#include "games/cricket/ScoreboardCricket.h"

#include <cmath>

#include "core/CompHitForm.h"
#include "core/PlayerKinds.h"
#include "core/PromptForms.h"
#include "games/cricket/DisplayCricket.h"
#include "games/cricket/MarksAnimation.h"
#include "games/cricket/RulesCricket.h"
#include "platform/Kit.h"
#include "shell/MenuBar.h"

using namespace cricketboard;
using namespace kit::palette;

namespace {
constexpr kit::BgrColor kCounted = 0xC000;
constexpr kit::BgrColor kNotCounted = 0xC0;
// Width of one column of the marks table; the layout below shifts by multiples of it.
constexpr double kU = 795;

// Rounds to the nearest whole number, halves away from zero (12.5 gives "13"). Going through an
// integer also avoids the exponent form that QString::number gives large floating-point values.
QString wholeNumber(float score) {
    return QString::number(std::lround(score));
}

// A player's column: the tag, the frame around it and the seven marks pictures.
void moveColumn(frmDisplayCricket& f, int i, double by) {
    // The shift is relative to where the controls stand now, so calls add up.
    f.label(QStringLiteral("labPlayerTag"), i)
        .setLeft(f.label(QStringLiteral("labPlayerTag"), i).left() + by);
    f.shape(QStringLiteral("bdrMark"), i)
        .setLeft(f.shape(QStringLiteral("bdrMark"), i).left() + by);
    for (int s = 15; s <= 21; ++s) {
        kit::PictureBox& pic = f.pictureBox(markPictureName(s), i);
        pic.setLeft(pic.left() + by);
    }
}

void moveNumberColumn(frmDisplayCricket& f, double by) {
    f.shape(QStringLiteral("bdrNum")).setLeft(f.shape(QStringLiteral("bdrNum")).left() + by);
    for (int s = 15; s <= 21; ++s)
        f.label(QStringLiteral("labNum"), s)
            .setLeft(f.label(QStringLiteral("labNum"), s).left() + by);
}

// Moves the line to x and keeps its vertical extent.
void moveSeparator(frmDisplayCricket& f, int k, double x) {
    kit::Line& line = f.line(QStringLiteral("lineSep"), k);
    line.setPoints(x, line.y1(), x, line.y2());
}

// The shifts assume four player columns on each side of the number column: 1 2 3 4 N 5 6 7 8.
// Smaller games close the gaps and keep the numbers in the middle, for example 1 2 N 3 4. The
// moves are relative, so this must run just once on a freshly loaded form.
void layOutMarksTable(frmDisplayCricket& f, int players) {
    kit::Frame& table = f.frame(QStringLiteral("fraMarks"));
    auto showSeparators = [&](std::initializer_list<int> shown) {
        // Hides the listed separators first, so a branch names only those it keeps. Separator 4 is
        // not in the list and keeps its state.
        for (int k : {1, 2, 3, 5, 6, 7}) f.line(QStringLiteral("lineSep"), k).setVisible(false);
        for (int k : shown) f.line(QStringLiteral("lineSep"), k).setVisible(true);
    };
    if (players <= 2) {
        showSeparators({});
        // Two players need six columns fewer, so the table narrows by about 6 * kU and moves right
        // by half of that to stay roughly centred.
        table.move(table.left() + 3 * kU + 30, table.top(), table.width() - 6 * kU + 30,
                   table.height());
        // The order becomes 1 N 2: the numbers go from the fifth place to the second, three
        // columns left, and player 2 from the second to the third.
        moveNumberColumn(f, -3 * kU);
        moveColumn(f, 2, kU);
    } else if (players <= 4) {
        showSeparators({1, 2});
        table.move(table.left() + 2 * kU + 30, table.top(), table.width() - 4 * kU + 30,
                   table.height());
        moveNumberColumn(f, -2 * kU);
        // In 1 2 N 3 4, players 3 and 4 each stand one place further right than in the full table,
        // behind the numbers.
        moveColumn(f, 3, kU + 30);
        moveColumn(f, 4, kU + 30);
        moveSeparator(f, 2, f.line(QStringLiteral("lineSep"), 2).x1() + 2 * kU + 30);
    } else if (players <= 6) {
        showSeparators({1, 2, 3, 5});
        table.move(table.left() + kU + 30, table.top(), table.width() - 2 * kU + 100,
                   table.height());
        moveNumberColumn(f, -kU);
        moveColumn(f, 4, kU + 30);
        moveSeparator(f, 3, f.line(QStringLiteral("lineSep"), 2).x1() + 3 * kU + 30);
    } else {
        // Seven or eight players use the full table, so neither the separators nor the right edge
        // change.
        return;
    }
    // The right border follows the new table width, 15 units inside it.
    kit::Line& right = f.line(QStringLiteral("Line3"));
    right.setPoints(table.width() - 15, right.y1(), table.width() - 15, right.y2());
}

void placePlayerFrames(frmDisplayCricket& f, int players) {
    QList<double> rows;  // Top of the frames of players 1-2, 3-4, 5-6
    if (players <= 2)
        rows = {3090};
    else if (players <= 4)
        rows = G.TargetMap ? QList<double>{2730, 5490} : QList<double>{3090, 5850};
    else if (players <= 6 && !G.TargetMap)
        rows = {1040, 3880, 6720};
    // Two players share a row: players 3 and 4 both give row 1, so their tops are 5850, or 5490
    // with the target map. Where rows has no entry, as with seven players or with five and the
    // target map, the frames keep their loaded position.
    for (int i = 1; i <= players; ++i) {
        const int row = (i - 1) / 2;
        if (row >= rows.size()) continue;
        f.frame(QStringLiteral("fraPlayer"), i).setTop(rows[row]);
        f.shape(QStringLiteral("bdrPlayer"), i).setTop(rows[row] - 90);
    }
}

// Copies the pictures from a set of four template boxes, index 0 to 3 for the number of marks:
// picMark for the thrower, picMarkW for the others.
void showMarksOf(frmDisplayCricket& f, int player, bool thrower) {
    const QString set = thrower ? QStringLiteral("picMark") : QStringLiteral("picMarkW");
    for (int s = 15; s <= 21; ++s) {
        // The templates end at index 3, so a count outside 0 to 3 must not reach the lookup.
        const int k = std::clamp<int>(G.Marks(player, s), 0, 3);
        f.pictureBox(markPictureName(s), player).setPicture(f.pictureBox(set, k).picture());
    }
}
}  // namespace

// Only finds the form and does not load it, so a late update cannot bring up a new scoreboard.
frmDisplayCricket* CricketBoard() {
    return kit::Forms::find<frmDisplayCricket>();
}

QString CricketDartKind(const QString& segmentCode) {
    // An empty code is turned into 0 before the first character is read, and so ends as "Problem".
    switch (segmentCode.isEmpty() ? 0 : segmentCode.at(0).unicode()) {
        case 'S':
            return QStringLiteral("Single");
        case 'D':
            return QStringLiteral("Double");
        case 'T':
            return QStringLiteral("Triple");
        case 'M':
            return QStringLiteral("Missed");
        default:
            return QStringLiteral("Problem");
    }
}

// The slot number only chooses the form of the text: 21 gives "Bull", 0 leaves the word empty, and
// otherwise the last two characters of the code are read as a number. "T07" with slot 15 therefore
// becomes "Triple 7".
QString CricketDartText(const QString& segmentCode, int number) {
    const QString kind = CricketDartKind(segmentCode);
    QString word;
    if (number == 21)
        word = QStringLiteral("Bull");
    else if (number != 0)
        word = QString::number(segmentCode.right(2).toInt());
    return kind + QLatin1Char(' ') + word;
}

// Fixed is tested first, so a slot that is closed but not fixed stays white.
unsigned RandomTargetColour(int slot) {
    if (!G.NumberFixed[slot]) return kWhite;
    return G.NumberClosed[slot] ? kGrey : kYellow;
}

void SetUpCricketScoreboard() {
    frmDisplayCricket& f = kit::Forms::get<frmDisplayCricket>();
    f.show();
    kit::Forms::get<frmMenuBar>().show();
    // The returned references are dropped; these calls are here to have the prompt forms loaded
    // before play starts.
    kit::Forms::get<frmKeyCheck>();
    kit::Forms::get<frmKeyTrap>();
    kit::Forms::get<frmRemove>();

    const int n = G.NumPlayers;
    for (int i = 1; i <= 8; ++i) {
        const bool plays = i <= n;
        f.label(QStringLiteral("labPlayerTag"), i).setVisible(plays);
        if (!plays)
            for (int s = 15; s <= 21; ++s) f.pictureBox(markPictureName(s), i).setVisible(false);
    }
    layOutMarksTable(f, n);
    if (G.TeamPlay) {
        // Swaps columns 2 and 3, turning 1 2 N 3 4 into 1 3 N 2 4, so partners stand on the same
        // side of the numbers. The distance is two columns plus a small gap.
        moveColumn(f, 2, 1600);
        moveColumn(f, 3, -1600);
    }
    for (int i = 1; i <= n; ++i) {
        f.frame(QStringLiteral("fraPlayer"), i).setVisible(true);
        f.shape(QStringLiteral("bdrPlayer"), i).setVisible(true);
        f.label(QStringLiteral("labName"), i).setCaption(G.PlayerName[i]);
    }
    placePlayerFrames(f, n);
    if (G.TeamPlay) {
        for (int t = 1; t <= 2; ++t) {
            f.frame(QStringLiteral("fraTeam"), t).setVisible(true);
            f.shape(QStringLiteral("bdrTeam"), t).setVisible(true);
            f.frame(QStringLiteral("fraTeamTotal"), t).setVisible(true);
            f.shape(QStringLiteral("bdrTeamTotal"), t).setVisible(true);
        }
    }
    kit::Label& banner = f.label(QStringLiteral("labCutThroat"));
    // Cut-throat is tested first and would hide the Master Cricket banner if both were set.
    if (G.CutThroat) {
        banner.setCaption(QStringLiteral("CUT THROAT"));
        banner.setVisible(true);
    } else if (G.MasterCricket) {
        banner.setCaption(QStringLiteral("MASTER CRICKET"));
        banner.setVisible(true);
    } else {
        banner.setVisible(false);
    }
    const bool wild = G.GameVariant == QLatin1String("Wild Card");
    const bool shuffle = G.GameVariant == QLatin1String("Shuffle");
    f.label(QStringLiteral("labWildCard")).setVisible(wild);
    f.label(QStringLiteral("labAllRandom")).setVisible(shuffle);
    if (wild || shuffle)
        for (int s = 15; s <= 20; ++s) f.label(QStringLiteral("labNum"), s).setForeColor(kWhite);
    f.image(QStringLiteral("imgDBLBull")).setVisible(G.DoubleBull);
    f.frame(QStringLiteral("fraTargetMap")).setVisible(G.TargetMap);
}

// Starts with all twenty board numbers white, then colours the six that are targets this turn.
// Later tests override earlier ones: bright green for an open target, darker green once the
// thrower has three marks, white when everybody has closed it.
void ColorTargetMap() {
    if (!G.TargetMap) return;
    frmDisplayCricket* f = CricketBoard();
    if (!f) return;
    const int p = G.CurrentPlayer;
    const bool closedAll = HasClosedAllNumbers(int16(p));
    for (int n = 1; n <= 20; ++n) f->label(QStringLiteral("labSeg"), n).setForeColor(kWhite);
    for (int s = 15; s <= 20; ++s) {
        const int n = G.NumberMap[s];
        // Only board numbers 1 to 20 have a label on the map.
        if (n < 1 || n > 20) continue;
        kit::BgrColor c = 0xFF00;
        // In Master Cricket a target with three marks goes white, like a number that is no target,
        // until the thrower has closed everything; then it turns darker green.
        if (G.Marks(p, s) == 3) c = (G.MasterCricket && !closedAll) ? kWhite : 0x8000;
        if (G.NumberClosed[s]) c = kWhite;
        f->label(QStringLiteral("labSeg"), n).setForeColor(c);
    }
}

// Dims all players before highlighting one, so it does not need to know who threw last.
void ShowCricketTurnColours(int16 player) {
    frmDisplayCricket* f = CricketBoard();
    if (!f) return;
    for (int p = 1; p <= G.NumPlayers; ++p) {
        f->label(QStringLiteral("labScore"), p).setForeColor(kIdleScore);
        f->label(QStringLiteral("labName"), p).setForeColor(kIdleName);
        f->shape(QStringLiteral("bdrMark"), p).setVisible(false);
        f->label(QStringLiteral("labPlayerTag"), p).setForeColor(kWhite);
        f->label(QStringLiteral("labPT"), p).setForeColor(kWhite);
        showMarksOf(*f, p, false);
    }
    f->label(QStringLiteral("labScore"), player).setForeColor(kThrowerScore);
    f->label(QStringLiteral("labName"), player).setForeColor(kThrowerName);
    f->shape(QStringLiteral("bdrMark"), player).setVisible(true);
    f->label(QStringLiteral("labPlayerTag"), player).setForeColor(kYellow);
    showMarksOf(*f, player, true);
}

void ShowCricketTurn(int16 player) {
    frmDisplayCricket* f = CricketBoard();
    if (!f) return;
    ShowCricketTurnColours(player);
    // Must follow the turn colours, which have just reset these labels; that reset also clears the
    // grey of a player who is no longer passed over.
    if (G.CutThroat && G.Elimination) {
        for (int p = 1; p <= G.NumPlayers; ++p) {
            if (!IsPassedOver(int16(p))) continue;
            f->label(QStringLiteral("labScore"), p).setForeColor(kDarkGrey);
            f->label(QStringLiteral("labName"), p).setForeColor(kDarkGrey);
            f->label(QStringLiteral("labPT"), p).setForeColor(kDarkGrey);
        }
    }
    for (int d = 1; d <= 3; ++d) {
        f->pictureBox(QStringLiteral("picDart"), d).setVisible(true);
        f->label(QStringLiteral("labDart"), d).setVisible(false);
    }
    if (IsRandomTargetsVariant())
        for (int s = 15; s <= 20; ++s)
            f->label(QStringLiteral("labNum"), s).setCaption(QString::number(G.NumberMap[s]));
    // Loads the hit map before the computer throws; UpdateCricketScoreboard only looks for it and
    // shows no dart on it if it is absent.
    if (G.CompShowHitMap && IsComputerPlayer(player)) kit::Forms::get<frmCompHit>();
}

void UpdateCricketScoreboard() {
    frmDisplayCricket* f = CricketBoard();
    if (!f) return;
    f->label(QStringLiteral("labRound")).setCaption(QString::number(G.RoundNumber));
    for (int p = 1; p <= G.NumPlayers; ++p)
        f->label(QStringLiteral("labScore"), p).setCaption(wholeNumber(G.PlayerScore[p]));
    showMarksOf(*f, G.CurrentPlayer, true);
    const QString text = CricketDartText(G.DartInput.SegmentCode, G.DartInput.Number);
    const int d = G.DartNumber;
    // At a turn start the dart count is 0, so the icon, text and flash are skipped and only the
    // totals and numbers are refreshed.
    if (d >= 1 && d <= 3) {
        AnimateDartIcon();
        // The flight waits; the scoreboard is still there when it returns normally.
        if (G.CompShowHitMap && IsComputerPlayer(G.CurrentPlayer)) {
            if (kit::Form* hit = kit::Forms::find(QStringLiteral("frmCompHit")))
                hit->shape(QStringLiteral("shpDart"), d).setVisible(true);
        }
        kit::Label& label = f->label(QStringLiteral("labDart"), d);
        label.setCaption(text);
        label.setVisible(true);
        // Tests the colour set by ShowDartCounted for this dart; only a dart that counted is
        // enlarged and held.
        if (label.foreColor() == kCounted) {
            kit::Timer& timer = f->timer(QStringLiteral("tmrFLASH100"));
            timer.setInterval(500);
            timer.setEnabled(true);
            label.setFontSize(24);
            // Cleared before the wait, so that a tick left over from earlier cannot end it at
            // once.
            G.FlashTick = false;
            kit::Wait::gameWaitUntil([] { return G.FlashTick; });
            G.FlashTick = false;
            timer.setEnabled(false);
            // The timer is lent for this flash, so its interval goes back to 100.
            timer.setInterval(100);
            label.setFontSize(20.25);
        }
    }
    // The dart may just have closed a slot, so the colours are worked out again each time.
    if (IsRandomTargetsVariant())
        for (int s = 15; s <= 20; ++s)
            f->label(QStringLiteral("labNum"), s).setForeColor(RandomTargetColour(s));
    ShowTeamTotals();
}

void ShowTeamTotals() {
    frmDisplayCricket* f = CricketBoard();
    if (!f || !G.TeamPlay) return;
    // Written with room for the sign, as the totals always were: " 45".
    auto withSign = [](float total) {
        // A total of 45 becomes " 45" and -10 stays "-10", so the digits line up.
        const long v = std::lround(total);
        return (v >= 0 ? QStringLiteral(" ") : QString()) + QString::number(v);
    };
    f->label(QStringLiteral("labTeamTotal"), 1)
        .setCaption(withSign(G.PlayerScore[1] + G.PlayerScore[3]));
    f->label(QStringLiteral("labTeamTotal"), 2)
        .setCaption(withSign(G.PlayerScore[2] + G.PlayerScore[4]));
}

void ShowDartCounted(bool counted) {
    if (frmDisplayCricket* f = CricketBoard()) {
        // Before the first dart the number is 0, for which there is no label.
        const int d = G.DartNumber;
        if (d >= 1 && d <= 3)
            f->label(QStringLiteral("labDart"), d).setForeColor(counted ? kCounted : kNotCounted);
    }
}

void ColorClosedNumbers() {
    // Includes the bull, slot 21, which the recolouring in UpdateCricketScoreboard does not reach.
    if (frmDisplayCricket* f = CricketBoard())
        for (int s = 15; s <= 21; ++s)
            if (G.NumberClosed[s]) f->label(QStringLiteral("labNum"), s).setForeColor(kGrey);
}

void ShowEliminatedPlayers() {
    if (frmDisplayCricket* f = CricketBoard())
        for (int p = 1; p <= G.NumPlayers; ++p)
            f->shape(QStringLiteral("bdrPlayer"), p)
                .setBorderColor(G.Eliminated[p] ? kNotCounted : kWhite);
}
