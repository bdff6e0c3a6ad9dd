/*
 * Paints the Football scoreboard from the game state and converts ball positions, darts left and
 * dart codes into pixels, clock time and text. InitFootballDisplay loads the forms and sets the
 * opening picture. At a turn start ShowTurnSituation belongs before ShowFootballDart, because it
 * refreshes the down text that the other one prints. Painting also changes state: the turn routine
 * draws the blitz number, and the clock routine stores the minutes and seconds it shows. The later
 * repaints return at once when the board is not loaded.
 */
#include "games/football/ScoreboardFootball.h"

#include <algorithm>

#include "core/CompHitForm.h"
#include "core/GameState.h"
#include "core/PlayerKinds.h"
#include "core/PromptForms.h"
#include "core/Timing.h"
#include "games/football/DisplayFootball.h"
#include "games/football/PopUpsFootball.h"
#include "games/football/StateFootball.h"
#include "platform/Kit.h"
#include "shell/MenuBar.h"
#include "shell/PicturesForm.h"

using namespace fbboard;
using namespace kit::palette;

namespace {
constexpr kit::BgrColor kSpent = 0x404040;
constexpr kit::BgrColor kRenewed = 0x4080;
// Indexed directly by team number, so entry 0 is only a filler. The values are in blue-green-red
// order: team 1 is red and team 2 blue.
constexpr kit::BgrColor kTeamColour[3] = {0, 0x0000FF, 0xFF0000};
// Left edge of marker 1, indexed by possessions per team. Entries 0 and 1 are never read, since
// MarkerLeft raises the index to at least 2.
constexpr double kBase1[9] = {0, 0, 92, 68, 44, 20, 8, 8, 8};
constexpr double kBase2[9] = {0, 0, 830, 806, 782, 758, 710, 672, 624};

QString markerShape(int team) {
    return team == 1 ? QStringLiteral("FBPosT1") : QStringLiteral("FBPosT2");
}
QString markerLabel(int team) {
    return team == 1 ? QStringLiteral("labposT1") : QStringLiteral("labposT2");
}
// A marker that exists (1..8); a last-chance turn's possession may have none.
bool hasMarker(int n) {
    return n >= 1 && n <= 8;
}

void markerColour(frmDisplayFB& f, int team, int n, kit::BgrColor label) {
    if (hasMarker(n)) f.label(markerLabel(team), n).setForeColor(label);
}
void spendMarker(frmDisplayFB& f, int team, int n) {
    if (!hasMarker(n)) return;
    f.label(markerLabel(team), n).setForeColor(kGrey);
    f.shape(markerShape(team), n).setFillColor(kSpent).setBorderColor(kSpent);
}
// Moves shape and label together, keeping their tops and sizes; the label sits 8 to the right of
// the shape's left edge.
void placeMarker(frmDisplayFB& f, int team, int n, double left) {
    kit::Shape& s = f.shape(markerShape(team), n);
    s.move(left, s.top(), s.width(), s.height());
    kit::Label& l = f.label(markerLabel(team), n);
    l.move(left + 8, l.top(), l.width(), l.height());
}

// Within one possession number team 1 has the ball first and team 2 second. So when team 1
// attacks, the marker just used up is team 2's of the previous number, and when team 2 attacks it
// is team 1's of the same number.
void showMarkers(frmDisplayFB& f) {
    const int n = FB.PossessionNumber;
    if (!FB.Overtime) {
        if (FB.OffenseTeam == 1) {
            markerColour(f, 1, n, kYellow);
            if (n >= 2) spendMarker(f, 2, n - 1);
        } else {
            markerColour(f, 2, n, kYellow);
            spendMarker(f, 1, n);
        }
        return;
    }
    // Overtime keeps only marker 1 of each team on the board and uses it again.
    for (int k = 2; k <= std::min<int>(FB.PossessionsPerTeam, 8); ++k) {
        for (int t = 1; t <= 2; ++t) {
            f.shape(markerShape(t), k).setVisible(false);
            f.label(markerLabel(t), k).setVisible(false);
        }
    }
    // In the first overtime possession both markers are renewed on each call before one is
    // highlighted or spent. The order matters: renewing afterwards would wipe out team 1's spent
    // look while team 2 has the ball.
    if (n == FB.PossessionsPerTeam + 1) {
        for (int t = 1; t <= 2; ++t) {
            f.label(markerLabel(t), 1).setForeColor(kWhite);
            f.shape(markerShape(t), 1).setFillColor(kRenewed).setBorderColor(kRenewed);
        }
        // These are the middles of the shorter marker rows: with five possessions MarkerLeft puts
        // marker 3 at the same 116 and 854.
        placeMarker(f, 1, 1, 116);
        placeMarker(f, 2, 1, 854);
        if (FB.OffenseTeam == 1) {
            markerColour(f, 1, 1, kYellow);
        } else {
            markerColour(f, 2, 1, kYellow);
            spendMarker(f, 1, 1);
        }
    } else {
        spendMarker(f, 2, 1);
    }
}
}  // namespace

frmDisplayFB* FootballBoard() {
    return kit::Forms::find<frmDisplayFB>();
}

double BallLineX(int ballPosition, float fieldScale) {
    // The cast drops the fraction, so the line moves in whole yards. With a scale of 2.5, position
    // 101 gives 40.4, cut to 40 yards, and x is 160 + 304 = 464. The scale must not be zero.
    const double x = double(int(float(ballPosition) / fieldScale)) * 4 + kGoalLine1;
    return std::clamp(x, kGoalLine1, kGoalLine2);
}

double MarkerLeft(int team, int possessionsPerTeam, int n) {
    // Only the table index is clamped, not n, so the caller keeps n in range. Example for team 1
    // with 5 possessions: marker 3 lies at 48 * 2 + 20 = 116.
    const int k = std::clamp(possessionsPerTeam, 2, 8);
    return 48.0 * (n - 1) + (team == 1 ? kBase1[k] : kBase2[k]);
}

void ClockOf(int dartsLeft, int* minutes, int* seconds) {
    // A negative count is treated as no time left. Seven darts are 105 seconds, shown as 1:45.
    const int total = 15 * std::max(0, dartsLeft);
    *minutes = total / 60;
    *seconds = total % 60;
}

QString FootballDartText(const QString& segmentCode, int number) {
    QString kind;
    // Only the first letter of the code decides the kind. An empty code is turned into 0 before
    // at(0) could read past its end, and takes the default branch.
    switch (segmentCode.isEmpty() ? 0 : segmentCode.at(0).unicode()) {
        case 'S':
            kind = QStringLiteral("SINGLE");
            break;
        case 'D':
            kind = QStringLiteral("DOUBLE");
            break;
        case 'T':
            kind = QStringLiteral("TRIPLE");
            break;
        case 'M':
            kind = QStringLiteral("MISSED");
            break;
        default:
            return {};
    }
    // The number brings its own leading space on top of the one added below, which is why a 20
    // stands two spaces after its kind and BULL only one.
    const QString numberText = number == 25  ? QStringLiteral("BULL")
                               : number == 0 ? QString()
                                             : QStringLiteral(" %1").arg(number);
    return kind + QLatin1Char(' ') + numberText;
}

void InitFootballDisplay() {
    frmDisplayFB& f = kit::Forms::get<frmDisplayFB>();
    f.show();
    kit::Forms::get<frmMenuBar>().show();
    // The results of these calls are not used; they are made to have the forms loaded before play
    // needs them.
    kit::Forms::get<frmKeyCheck>();
    kit::Forms::get<frmKeyTrap>();
    kit::Forms::get<frmRemove>();
    kit::Forms::get<frmGoalPost>();
    kit::Forms::get<frmPictures>();
    kit::Forms::get<frmRef>();

    for (int t = 1; t <= 2; ++t) {
        f.label(QStringLiteral("labTeam"), t).setCaption(FB.TeamName[t]);
        f.label(QStringLiteral("labScore"), t).setCaption(QString::number(G.TeamScore[t]));
    }
    f.showPlayerPanels(G.NumPlayers);
    for (int p = 1; p <= G.NumPlayers; ++p)
        f.label(QStringLiteral("labName"), p).setCaption(G.PlayerName[p]);
    // An x of 384 is 80 pixels from team 1's goal line, which at 4 pixels a yard is its 20. The
    // colour and the possession picture below likewise start with team 1.
    f.line(QStringLiteral("PossLine"))
        .setPoints(384, kBallLineTop, 384, kBallLineBottom)
        .setBorderColor(kTeamColour[1]);
    f.line(QStringLiteral("PossLine")).setVisible(true);
    f.label(QStringLiteral("labDnPos")).setForeColor(kTeamColour[1]);
    f.image(QStringLiteral("imgPoss"), 1).setVisible(true);
    f.image(QStringLiteral("imgPoss"), 2).setVisible(false);

    if (FB.PossessionMode) {
        const int count = std::clamp<int>(FB.PossessionsPerTeam, 1, 8);
        for (int n = 1; n <= count; ++n) {
            for (int t = 1; t <= 2; ++t) {
                f.shape(markerShape(t), n).setVisible(true);
                f.label(markerLabel(t), n).setVisible(true);
                placeMarker(f, t, n, MarkerLeft(t, FB.PossessionsPerTeam, n));
            }
        }
    } else {
        f.frame(QStringLiteral("fraClock")).setVisible(true);
        // Finds the board through FootballBoard, so it relies on the form having been loaded at
        // the top of this function.
        ShowGameClock();
    }
}

void ShowTurnSituation(int player) {
    frmDisplayFB* board = FootballBoard();
    if (!board) return;
    frmDisplayFB& f = *board;
    if (FB.PossessionMode) showMarkers(f);

    f.label(QStringLiteral("labTurnover")).setVisible(false);
    // Everyone is greyed first and the thrower highlighted afterwards, so nothing has to remember
    // who threw last.
    for (int p = 1; p <= G.NumPlayers; ++p)
        f.label(QStringLiteral("labName"), p).setForeColor(kGrey);
    for (int t = 1; t <= 2; ++t) {
        f.label(QStringLiteral("labTeam"), t).setForeColor(kGrey);
        f.label(QStringLiteral("labScore"), t).setForeColor(kLightGrey);
    }
    f.label(QStringLiteral("labScore"), FB.ThrowingTeam).setForeColor(kYellow);
    f.label(QStringLiteral("labTeam"), FB.ThrowingTeam).setForeColor(kYellow);
    f.label(QStringLiteral("labName"), player).setForeColor(kYellow);

    f.label(QStringLiteral("labCum")).setCaption(QString::number(G.TurnTotal));
    // Brings back the three dart pictures, which ShowFootballDart hides one by one as the dart
    // texts replace them.
    for (int d = 1; d <= 3; ++d) f.pictureBox(QStringLiteral("picDart"), d).setVisible(true);

    static const char* const downs[5] = {"", "1st", "2nd", "3rd", "4th"};
    // A down outside 1 to 4 leaves the previous text standing; the check also keeps the array
    // index in range.
    if (FB.Down >= 1 && FB.Down <= 4) FB.DownText = QString::fromLatin1(downs[FB.Down]);

    const bool offence = OffensiveTurn();
    if (FB.BlitzOn) {
        kit::Label& blitz = f.label(QStringLiteral("labBlitz"));
        if (offence) {
            blitz.setVisible(false);
        } else {
            // This draw sets the number in the game state, not just on the label. A second call
            // within the same defensive turn would therefore change the target.
            FB.BlitzNumber = int16(RandomBetween(1, 20));
            blitz.setCaption(
                QStringLiteral("BLITZ TRIPLE %1 = %2").arg(FB.BlitzNumber).arg(FB.BlitzValue));
            blitz.setVisible(true);
        }
    }
    kit::Label& bull = f.label(QStringLiteral("labBull"));
    if (offence) {
        bull.setVisible(false);
    } else {
        bull.setCaption(QStringLiteral("DEFENSIVE BULL = %1").arg(FB.DefenseBullValue));
        bull.setVisible(true);
    }
    if (IsComputerPlayer(int16(player)) && G.CompShowHitMap) kit::Forms::get<frmCompHit>();
}

void ShowFootballDart() {
    frmDisplayFB* board = FootballBoard();
    if (!board) return;
    frmDisplayFB& f = *board;
    const double x = BallLineX(FB.BallPosition, FB.FieldScale);
    kit::Line& ball = f.line(QStringLiteral("PossLine"));
    // Both ends get the same x, and the line keeps its own top and bottom.
    ball.setPoints(x, ball.y1(), x, ball.y2());
    kit::Label& downAndDistance = f.label(QStringLiteral("labDnPos"));
    downAndDistance.setCaption(FB.DownText + QStringLiteral(" & ") +
                               QString::number(G.DistanceToGoal));

    const int own = FB.OffenseTeam, other = OtherTeam(own);
    const kit::BgrColor colour = kTeamColour[own];
    f.image(QStringLiteral("imgPoss"), own).setVisible(true);
    f.image(QStringLiteral("imgDir"), own).setVisible(true);
    f.image(QStringLiteral("imgPoss"), other).setVisible(false);
    f.image(QStringLiteral("imgDir"), other).setVisible(false);
    ball.setBorderColor(colour);
    downAndDistance.setForeColor(colour);
    for (const char* name : {"labBlitz", "labBull"}) {
        kit::Label& l = f.label(QString::fromLatin1(name));
        l.setForeColor(colour);
        // The blitz and bull labels take the colour of the side with the ball and shift sideways
        // with it, even though they show the defence's targets.
        l.move(own == 1 ? 382 : 352, l.top(), l.width(), l.height());
    }
    for (int t = 1; t <= 2; ++t) {
        f.image(QStringLiteral("imgOffense"), t).setVisible(false);
        f.image(QStringLiteral("imgDefense"), t).setVisible(false);
    }
    // The attack picture goes to the side with the ball, the defence picture to the thrower, who
    // in a defensive turn is on the other side.
    if (OffensiveTurn())
        f.image(QStringLiteral("imgOffense"), own).setVisible(true);
    else
        f.image(QStringLiteral("imgDefense"), FB.ThrowingTeam).setVisible(true);

    f.label(QStringLiteral("labScore"), FB.ThrowingTeam)
        .setCaption(QString::number(G.TeamScore[FB.ThrowingTeam]));
    f.label(QStringLiteral("labCum")).setCaption(QString::number(G.TurnTotal));

    // A dart number outside 1 to 3 means there is no dart to write up, so the three dart places
    // stay as they are.
    if (G.DartNumber >= 1 && G.DartNumber <= 3) {
        const QString text = FootballDartText(G.DartInput.SegmentCode, G.DartInput.Number);
        if (text.isEmpty()) return;
        f.pictureBox(QStringLiteral("picDart"), G.DartNumber).setVisible(false);
        f.label(QStringLiteral("labDart"), G.DartNumber).setCaption(text);
        if (IsComputerPlayer(G.CurrentPlayer) && G.CompShowHitMap)
            if (frmCompHit* hit = kit::Forms::find<frmCompHit>())
                hit->shape(QStringLiteral("shpDart"), G.DartNumber).setVisible(true);
    }
    f.label(QStringLiteral("labLastChance")).setVisible(FB.LastChance);
}

void ShowGameClock() {
    frmDisplayFB* board = FootballBoard();
    if (!board) return;
    frmDisplayFB& f = *board;
    static const char* const quarters[5] = {"", "1st", "2nd", "3rd", "4th"};
    f.label(QStringLiteral("labQuarter"))
        .setCaption(FB.Quarter >= 1 && FB.Quarter <= 4 ? QString::fromLatin1(quarters[FB.Quarter])
                                                       : QStringLiteral("OT"));
    f.label(QStringLiteral("labDartLeft")).setCaption(QString::number(FB.DartsLeft));
    int minutes = 0, seconds = 0;
    ClockOf(FB.DartsLeft, &minutes, &seconds);
    FB.ClockMinutes = int16(minutes);
    FB.ClockSeconds = int16(seconds);
    f.label(QStringLiteral("labMin")).setCaption(QString::number(minutes));
    f.label(QStringLiteral("labSec"))
        .setCaption(QStringLiteral("%1").arg(seconds, 2, 10, QLatin1Char('0')));
    // Eight darts at 15 seconds are exactly 2:00, so the clock turns red from there on in the
    // second and fourth quarters.
    const bool lastTwoMinutes = FB.DartsLeft <= 8 && (FB.Quarter == 2 || FB.Quarter == 4);
    for (const char* name : {"labMin", "labSec", "labColon"})
        f.label(QString::fromLatin1(name)).setForeColor(lastTwoMinutes ? 0x0000FF : kWhite);
}
