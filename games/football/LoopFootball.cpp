/*
 * Drives a game turn by turn. PlayFootball looks for the end of a quarter or of the game before it
 * moves to the next seat, then prepares the turn, lets throwDarts take up to three darts and has
 * endTurn judge the result. The helpers share the turn's counters and the seat in G and the
 * football situation in FB. A false from the checks or from throwDarts ends the game loop. endTurn
 * may move the seat back by one, which counts on the loop adding one again.
 */
#include "games/football/LoopFootball.h"

#include "core/CompHitForm.h"
#include "core/DartWait.h"
#include "core/GameState.h"
#include "core/PlayerKinds.h"
#include "core/Sounds.h"
#include "core/Statistics.h"
#include "core/Timing.h"
#include "games/football/GameEndFootball.h"
#include "games/football/PlayFormsFootball.h"
#include "games/football/PlaysFootball.h"
#include "games/football/ResultFootball.h"
#include "games/football/RulesFootball.h"
#include "games/football/ScoreboardFootball.h"
#include "games/football/StateFootball.h"

using namespace fbplay;

namespace {
constexpr int kFieldGoalHintRange = 360;

bool isCode(const char* name) {
    return G.DartInput.SegmentCode == QLatin1String(name);
}

bool levelScores() {
    return G.TeamScore[1] == G.TeamScore[2];
}

// The change of quarter at a turn start of the time game; false when the game is over.
bool changeQuarter() {
    // A quarter's score is the running total less the quarters already stored, so quarters must be
    // closed in order. A team with 14 in the first quarter and 21 at half-time gets 21 - 14 = 7
    // for the second.
    auto scoreSoFar = [](int team, int quarters) {
        int sum = 0;
        for (int q = 1; q <= quarters; ++q) sum += FB.QuarterScore(team, q);
        return sum;
    };
    auto closeQuarter = [&](int q) {
        for (int t = 1; t <= 2; ++t)
            FB.QuarterScore(t, q) = int16(G.TeamScore[t] - scoreSoFar(t, q - 1));
    };
    switch (FB.Quarter) {
        case 1:
            closeQuarter(1);
            FB.Quarter = 2;
            FB.DartsLeft = FB.QuarterDarts;
            break;
        case 2:
            ShowHalftime();
            FB.DartsLeft = FB.QuarterDarts;
            FB.Quarter = 3;
            FB.Down = 1;
            // Team 2 receives the second half, and one of its players throws first.
            FB.OffenseTeam = 2;
            // CurrentPlayer is still the seat that threw last, and the caller adds one after this
            // returns. If seat 2 of team 2 threw last, the extra step below makes it 3, and seat 4
            // throws next instead of seat 3.
            FB.BallPosition = OwnTwenty(2);
            // (CurrentPlayer 0 stands for the last seat of the round before, a team-2 seat.)
            if (TeamOfPlayer(G.CurrentPlayer) == 2) ++G.CurrentPlayer;
            closeQuarter(2);
            break;
        case 3:
            FB.DartsLeft = FB.QuarterDarts;
            FB.Quarter = 4;
            closeQuarter(3);
            break;
        // The quarter is closed before the scores are compared, so its column is filled whether
        // the game ends or goes on. Level scores start overtime as quarter 5 with a full count of
        // darts.
        case 4:
            closeQuarter(4);
            if (!levelScores()) {
                EndFootballGame();
                return false;
            }
            FB.DartsLeft = FB.QuarterDarts;
            FB.Overtime = true;
            FB.Quarter = 5;
            FB.PossessionNumber = 1;
            FB.Down = 1;
            RunCoinToss();
            break;
        // Overtime that runs out of darts just gets a new supply and stays quarter 5, so it goes
        // on until the scores differ.
        default:
            FB.DartsLeft = FB.QuarterDarts;
            break;
    }
    ShowGameClock();
    return true;
}

// The end checks at a turn start; false when the game is over.
bool gameGoesOn() {
    if (FB.PossessionMode) {
        if (FB.PossessionNumber <= FB.PossessionsPerTeam || FB.LastChance) return true;
        if (levelScores()) {
            // Set up once, on the first level score after the last possession. With 5 possessions
            // a team, overtime starts at number 6; later level scores leave the ball and the
            // number alone.
            if (!FB.Overtime) {
                // Team 1 receives first in overtime, without a toss.
                FB.Overtime = true;
                FB.OffenseTeam = 1;
                FB.PossessionNumber = int16(FB.PossessionsPerTeam + 1);
                FB.BallPosition = OwnTwenty(1);
            }
            banner("labOvertime", true);
            return true;
        }
        // In the first overtime round team 2 answers a team-1 score.
        const bool answer = FB.Overtime && FB.PossessionNumber == FB.PossessionsPerTeam + 1 &&
                            FB.OffenseTeam == 2 && G.TeamScore[1] > G.TeamScore[2];
        // With 5 possessions a team, 7 to 0 for team 1 in round 6 goes on while team 2 has the
        // ball. At 0 to 7, or with unequal scores in round 7, the game ends.
        if (answer) return true;
        EndFootballGame();
        return false;
    }
    // In the time game the first lead found at a turn start in overtime decides it.
    if (FB.Overtime && !levelScores()) {
        EndFootballGame();
        return false;
    }
    return true;
}

// Step 9 of a turn: the yards, the judging of the turn and the pause between turns.
void endTurn() {
    banner("labLastChance", false);
    // Booked before anything below can change possession or the seat, so the yards go to the
    // player who threw them.
    AddStat(G.CurrentPlayer, fbstat::Yards, TurnYards(G.TurnTotal, G.FieldLength), true);
    FB.InterceptionReturn = false;
    FB.LastChance = false;

    // The player who intercepted or scored a safety throws again, on offence; the seat
    // moves back only after the pause, which belongs to the turn just thrown.
    bool throwsAgain = false;
    if (!OffensiveTurn()) {
        if (FB.InterceptionMade) {
            ShowInterception();
            ChangePossession();
            banner("labTurnover", false);
            throwsAgain = true;
            FB.Down = 1;
        } else {
            // A down is an offensive turn and the defensive turn that answers it, so it is counted
            // after the defence has thrown.
            ++FB.Down;
        }
    } else if (FB.SafetyShootAgain) {
        FB.Down = 1;
        FB.SafetyShootAgain = false;
        throwsAgain = true;
    } else {
        // Fourth down is left out because possession passes there anyway, and a lost fumble would
        // change it twice in one turn.
        if (G.TurnTotal < 10 && FB.Down != 4) {
            HandleFumble();
            if (FB.FumbleLost) ChangePossession();
        }
        if (G.TurnTotal >= 10 && G.TurnTotal <= 24) {
            // The crowd reacts by team name, so a team playing under another name gets no sound
            // for a weak turn.
            if (FB.TeamName[1] == QLatin1String("HOME") && FB.OffenseTeam == 1)
                PlaySoundEffect(QStringLiteral("Boo"));
            else if (FB.TeamName[2] == QLatin1String("AWAY") && FB.OffenseTeam == 2)
                PlaySoundEffect(QStringLiteral("Cheer"));
        }
        if (FB.Down == 4) ChangePossession();
    }

    // Kept in a variable because the answer is needed again after the pause.
    const bool computer = IsComputerPlayer(G.CurrentPlayer);
    ShowRemoveDarts(true);
    Pause(computer ? G.CompShotDelay : G.RemoveDartsDelay);

    signal("imgRefP", false, FB.OffenseTeam);
    signal("imgRefSF", false);
    referee().hide();
    dartFill(0x202020);
    banner("labFumble", false);
    banner("labShootAgain", false);
    frmPictures& pics = pictures();
    pics.hide();
    showLabel(pics, "labRecover", false);
    showLabel(pics, "labTeam", false);
    ShowRemoveDarts(false);
    if (computer && G.CompShowHitMap) kit::Forms::unload<frmCompHit>();
    // The loop's increment then lands on the same seat. For the last of 4 seats, 4 becomes 3,
    // which also keeps the round from ending.
    if (throwsAgain) --G.CurrentPlayer;
}

// The darts of a turn; false when the game was abandoned.
bool throwDarts() {
    for (;;) {
        // Counted before the wait, so every input that is not a dart has to take the number back
        // before it continues.
        ++G.DartNumber;
        // Fourth down needs no hint, since PlayFootball opens the choice of play by itself there.
        if (G.DartNumber == 1 && OffensiveTurn() && !FB.PossessionMode && FB.Down != 4 &&
            G.DistanceToGoal <= kFieldGoalHintRange && !FB.FieldGoalTry && !G.PuntMode)
            banner("labFGSelect", true);
        WaitForDart();
        if (G.DartInput.KeyCode == kKeyAbort) return false;
        banner("labFGSelect", false);

        // Skipping ends the turn without using up a dart of the quarter, but a kick under way is
        // settled first.
        if (isCode("SKIP")) {
            ResolvePendingKick();
            return true;
        }
        // Tested before the general group of keys below, which would otherwise swallow LEFT. On
        // later darts or on defence it falls through to that group and does nothing.
        if (isCode("LEFT") && G.DartNumber == 1 && OffensiveTurn()) {
            ChooseFourthDownPlay();
            --G.DartNumber;
            continue;
        }
        if (isCode("LEFT") || isCode("RIGHT") || isCode("UP") || isCode("DOWN") ||
            isCode("PROBLEM")) {
            --G.DartNumber;
            continue;
        }

        // Stops at 0, the value PlayFootball tests for. A quarter that runs out in mid-turn
        // therefore changes only at the next turn start.
        if (FB.DartsLeft > 0) --FB.DartsLeft;
        if (!FB.PossessionMode) ShowGameClock();
        ScoreFootballDart();
        if (FB.FieldGoalTry)
            goalPost()
                .label(QStringLiteral("labExtraPoint"))
                .setCaption(QString::number(FB.FieldGoalPointsLeft));
        ShowFootballDart();

        // Position 0 is team 1's goal line and FieldLength team 2's. On a field of 250, team 1
        // scores a touchdown at 250 on its own turn and gives up a safety at 0 on the defence's
        // turn. Kicks are kept out because they have their own endings below.
        const bool ordinary = !G.PuntMode && !FB.FieldGoalTry;
        const bool pastTeam2Goal = FB.BallPosition >= G.FieldLength;
        const bool pastTeam1Goal = FB.BallPosition <= 0;
        if (ordinary && OffensiveTurn() && (FB.OffenseTeam == 1 ? pastTeam2Goal : pastTeam1Goal)) {
            ScoreTouchdown();
            return true;
        }
        if (ordinary && !OffensiveTurn() && (FB.OffenseTeam == 2 ? pastTeam2Goal : pastTeam1Goal)) {
            ScoreSafety();
            return true;
        }
        if (FB.FieldGoalTry && (FB.FieldGoalPointsLeft <= 0 || G.DartNumber == 3)) {
            ResolveFieldGoal();
            return true;
        }
        if (G.PuntMode && (G.DistanceToGoal <= 0 || G.DartNumber == 3)) {
            EndPunt();
            return true;
        }
        if (G.DartNumber >= 3) return true;
    }
}
}  // namespace

void ApplyShortGameSwitch(const QString& name) {
    if (G.DebugMode && name == QLatin1String("FB ShortGame")) {
        // Both are set because DartsLeft was already copied from QuarterDarts when the game was
        // started.
        FB.QuarterDarts = 5;
        FB.DartsLeft = 5;
    }
}

void StartFootballTurn() {
    G.BullsThisTurn = 0;
    G.DartNumber = 0;
    G.TurnTotal = 0;
    // A defensive turn keeps the distance measured before it.
    if (OffensiveTurn()) G.DistanceToGoal = DistanceToGoalOf(FB.OffenseTeam);
}

void PlayFootball() {
    ApplyShortGameSwitch(QStringLiteral("FB ShortGame"));
    InitFootballDisplay();
    for (;;) {
        ++G.RoundNumber;
        G.CurrentPlayer = 0;
        while (G.CurrentPlayer < G.NumPlayers) {
            if (!FB.PossessionMode && FB.DartsLeft == 0 && !changeQuarter()) return;
            if (!gameGoesOn()) return;

            ++G.CurrentPlayer;
            FB.ThrowingTeam = TeamOfPlayer(G.CurrentPlayer);
            StartFootballTurn();
            ShowTurnSituation(G.CurrentPlayer);
            AddStat(G.CurrentPlayer, fbstat::Turns, 1, true);
            ShowFootballDart();
            if (FB.PossessionMode) {
                CheckGameDecided();
                if (FB.GameDecided) {
                    EndFootballGame();
                    return;
                }
            }
            // Comes after StartFootballTurn, so the distance to the goal is already that of this
            // turn.
            if (OffensiveTurn() && FB.Down == 4) ChooseFourthDownPlay();
            PlayDefenseChant();

            if (!throwDarts()) return;
            endTurn();
        }
    }
}
