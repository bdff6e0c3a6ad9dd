// Touchdowns, their conversion, and safeties.
#include "core/DartWait.h"
#include "core/GameState.h"
#include "core/PlayerKinds.h"
#include "core/PromptForms.h"
#include "core/Sounds.h"
#include "core/Statistics.h"
#include "core/Timing.h"
#include "games/football/PlayFormsFootball.h"
#include "games/football/PlaysFootball.h"
#include "games/football/RulesPlays.h"
#include "games/football/ScoreboardFootball.h"
#include "games/football/StateFootball.h"

using namespace fbplay;
using namespace kit::palette;

namespace {
constexpr kit::BgrColor kDartBack = 0x202020;

// The sounds are the home crowd's: it groans when the away team scores.
void crowdCheersScore() {
    PlaySoundEffect(AwayTeamHasBall() ? QStringLiteral("Groan2") : QStringLiteral("Touchdown"));
}

// The conversion's target number rolls on the goal posts before it stops.
void rollTarget() {
    frmGoalPost& post = goalPost();
    kit::Timer& timer = post.timer(QStringLiteral("tmrFlash100"));
    kit::Label& number = post.label(QStringLiteral("labExtraPoint"));
    timer.setEnabled(true);
    // Three passes over 1 to 20 make 60 ticks, about 0.6 seconds on the goal posts' 10 ms timer.
    // The roll stops at 20 whatever the target is, so the caller must write the real number
    // afterwards.
    for (int pass = 0; pass < 3; ++pass) {
        for (int i = 1; i <= 20; ++i) {
            number.setVisible(true);
            number.setCaption(QString::number(i));
            waitTick(G.FlashTick);
        }
    }
    timer.setEnabled(false);
}

// The point is on the score before the ball flies. GOOD! has to follow AnimateKick(), which hides
// that label.
void extraPointGood(int path) {
    addToScore(FB.ThrowingTeam, 1);
    AnimateKick(true, path);
    signal("imgRefSD", false);
    signal("imgRefTD", true);
    showLabel(goalPost(), "labGood", true);
    crowdCheersScore();
}

// No kick is flown here, so the captions AnimateKick() would clear are hidden by hand. The total
// is raised at once, but the scoreboard shows it only after the picture has changed and the tackle
// has sounded.
void twoPointConversion() {
    frmGoalPost& post = goalPost();
    showLabel(post, "labAny", false);
    showLabel(post, "labExtraPoint", false);
    G.TeamScore[FB.ThrowingTeam] = int16(G.TeamScore[FB.ThrowingTeam] + 2);
    backdrop(post, "img2PC", FB.ThrowingTeam);
    pumpOnce();
    PlaySoundEffect(QStringLiteral("Tackle"));
    showLabel(post, "lab2PC", true);
    signal("imgRefSD", false);
    signal("imgRefTD", true);
    showTeamScore(FB.ThrowingTeam);
    crowdCheersScore();
}

// Unlike a missed field goal, this hands nothing over: ScoreTouchdown() restarts play after the
// conversion, good or not.
void noGood(int path) {
    AnimateKick(false, path);
    Pause(1);
    PlaySoundEffect(AwayTeamHasBall() ? QStringLiteral("Cheer") : QStringLiteral("Groan"));
    signal("imgRefSD", false);
    frmGoalPost& post = goalPost();
    showLabel(post, "labGood", true);
    showLabel(post, "labNo", true);
    refereeSignal("imgRefNG1", "imgRefNG2", post.timer(QStringLiteral("tmrFlash5")), G.Flash5Tick);
}
}  // namespace

// Runs the whole score in one blocking call: six points and the show, then the conversion, then
// the restart. The conversion comes before RestartAfterScore() because its points, pictures and
// crowd sounds still go by the team that scored.
void ScoreTouchdown() {
    banner("labLastChance", false);
    AddStat(G.CurrentPlayer, fbstat::Points, 6, true);
    AddStat(G.CurrentPlayer, fbstat::Touchdowns, 1, true);
    // With the third dart thrown the board is full. The prompt stays up during the show, and
    // AttemptExtraPoint() takes it down for a human player.
    if (G.DartNumber == 3) ShowRemoveDarts(true);
    signal("imgRefTD", true);
    referee().show();
    dartFill(kWhite);
    frmPictures& pics = pictures();
    if (AwayTeamHasBall()) {
        PlaySoundEffect(QStringLiteral("Groan2"));
        backdrop(pics, "imgTouchAway");
    } else {
        PlaySoundEffect(QStringLiteral("Touchdown"));
        backdrop(pics, "imgTouchdown");
    }
    if (FB.InterceptionReturn) {
        kit::Label& team = pics.label(QStringLiteral("labTeam"));
        team.setCaption(QStringLiteral("PICK 6 !!"));
        team.setForeColor(kWhite);
        team.setVisible(true);
    }
    pics.show();
    addToScore(FB.ThrowingTeam, 6);
    flashBanner("labTouchdown");
    banner("labTouchdown", false);

    // The signals fill the same form, so the touchdown picture goes before the stand-by one is
    // shown.
    signal("imgRefTD", false);
    signal("imgRefSD", true);
    banner("labExtraPt", true);
    board().label(QStringLiteral("labCum")).setCaption(QStringLiteral("0"));
    pictures().hide();
    AttemptExtraPoint();

    banner("labExtraPt", false);
    RestartAfterScore();
    referee().hide();
    dartFill(kDartBack);
    // The picture pop-up is shared between plays, so a PICK 6 caption left visible would turn up
    // in the next one.
    showLabel(pictures(), "labTeam", false);
    pictures().hide();
    // A level score in a last-chance turn passes the next seat over, so that team 1 throws
    // first after it; never past the last seat, which a new round follows anyway.
    if (G.TeamScore[1] == G.TeamScore[2] && FB.LastChance && G.CurrentPlayer < G.NumPlayers)
        ++G.CurrentPlayer;
}

// One dart decides the conversion: it is waited for, judged against a random target from 1 to 20,
// and leads to a kick, a two-point play or a miss. The goal posts are hidden again at the end,
// while the referee is left for ScoreTouchdown() to hide.
void AttemptExtraPoint() {
    G.ExtraPointTarget = int16(RandomBetween(1, 20));
    frmGoalPost& post = goalPost();
    backdrop(post, "imgTeam", FB.ThrowingTeam);
    post.show();
    rollTarget();
    post.label(QStringLiteral("labExtraPoint")).setCaption(QString::number(G.ExtraPointTarget));
    showLabel(post, "labAny", true);
    // Stays set until the dart has been shown, so code running during the wait and the display can
    // tell a conversion from an ordinary throw.
    G.ExtraPointPending = true;
    kit::Label& rule = post.label(QStringLiteral("labPAT"));
    rule.setCaption(FB.ConvertByBull ? QStringLiteral("Bull = 2 Pt Conv")
                                     : QStringLiteral("Double/Triple = 2 Pt Conv"));
    rule.setVisible(true);
    // This test needs the number of the dart that scored, so it must run before DartNumber is set
    // to 1 below. A computer has no darts to pull out and skips the delay.
    if (!IsComputerPlayer(G.CurrentPlayer) && G.DartNumber == 3) {
        Pause(G.RemoveDartsDelay);
        ShowRemoveDarts(false);
    }
    // A throw of its own at the target just shown: a key from before, during the touchdown's
    // show or its pause, is no conversion, whichever dart scored.
    ThrowAtANewTarget();
    PlaySoundEffect(QStringLiteral("Ready"));
    WaitForDart();
    endIfAbandoned();

    showLabel(post, "labPAT", false);
    // A copy, because G.DartInput is shared and the verdict should rest on this one throw.
    const DartRecord dart = G.DartInput;
    // Replaces the turn's total instead of adding to it: the conversion counts as a turn of its
    // own with a single dart.
    G.TurnTotal = int16(dart.Points);
    board().pictureBox(QStringLiteral("picDart"), 2).setVisible(true);
    board().pictureBox(QStringLiteral("picDart"), 3).setVisible(true);
    G.DartNumber = 1;
    ShowFootballDart();
    G.ExtraPointPending = false;

    const ConversionResult r =
        JudgeConversion(G.ExtraPointTarget, dart.Number, dart.Multiplier, FB.ConvertByBull);
    // The thrower's statistics are booked here and the team's score in the helpers, so a change in
    // a conversion's worth has to be made in both.
    if (r.points == 1) {
        AddStat(G.CurrentPlayer, fbstat::Points, 1, true);
        AddStat(G.CurrentPlayer, fbstat::ExtraPoints, 1, true);
        extraPointGood(r.path);
    } else if (r.twoPoint) {
        AddStat(G.CurrentPlayer, fbstat::Points, 2, true);
        AddStat(G.CurrentPlayer, fbstat::TwoPointers, 1, true);
        twoPointConversion();
    } else {
        // A path of 0 means the verdict names none, and missed path 3 or 4 is drawn.
        noGood(r.path != 0 ? r.path : int(RandomBetween(3, 4)));
    }

    Pause(2);
    // The signals and captions of all three outcomes are cleared together, so nothing has to
    // remember which were shown.
    for (const char* s : {"imgRefTD", "imgRefNG1", "imgRefNG2"}) signal(s, false);
    for (const char* l : {"labExtraPoint", "labGood", "labNo", "lab2PC"}) showLabel(post, l, false);
    post.image(QStringLiteral("img2PC"), FB.ThrowingTeam).setVisible(false);
    post.hide();
}

// The points go to the team at the throw, not to the one whose ball was pushed back. Captions and
// score use FB.ThrowingTeam before RestartAfterScore() runs. The pop-up and the referee are still
// showing on return.
void ScoreSafety() {
    AddStat(G.CurrentPlayer, fbstat::Points, 2, true);
    AddStat(G.CurrentPlayer, fbstat::Safeties, 1, true);
    FB.SafetyShootAgain = true;
    signal("imgRefSF", true);
    referee().show();
    dartFill(kWhite);
    frmPictures& pics = pictures();
    backdrop(pics, "imgSafety", FB.ThrowingTeam);
    pics.show();
    pumpOnce();
    kit::Label& first = pics.label(QStringLiteral("labRecover"));
    first.setCaption(QStringLiteral("SAFETY"));
    first.setVisible(true);
    kit::Label& team = pics.label(QStringLiteral("labTeam"));
    team.setCaption(FB.TeamName[FB.ThrowingTeam]);
    team.setForeColor(teamColour(FB.ThrowingTeam));
    team.setVisible(true);
    addToScore(FB.ThrowingTeam, 2);
    PlaySoundEffect(QStringLiteral("Safety"));
    RestartAfterScore();
}
