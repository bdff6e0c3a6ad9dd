// Field goals and the kick animation.
#include "core/GameState.h"
#include "core/Sounds.h"
#include "core/Statistics.h"
#include "core/Timing.h"
#include "games/football/PlayFormsFootball.h"
#include "games/football/PlaysFootball.h"
#include "games/football/RulesPlays.h"
#include "games/football/StateFootball.h"

using namespace fbplay;
using namespace kit::palette;

namespace {
// MissedFieldGoal() turns the points still missing into a range of flight paths, a pause flag and
// the home crowd's sound. The path is drawn from that range, both ends included.
void kickMissed(int pointsLeft) {
    const MissedKick miss = MissedFieldGoal(pointsLeft);
    AnimateKick(false, int(RandomBetween(int16(miss.firstPath), int16(miss.lastPath))));
    if (miss.pauseFirst) Pause(1);
    PlaySoundEffect(AwayTeamHasBall() ? QStringLiteral("Cheer")
                                      : QString::fromLatin1(miss.homeCrowd));
    referee().show();
    dartFill(kWhite);
    frmGoalPost& post = goalPost();
    showLabel(post, "labExtraPoint", false);
    showLabel(post, "labGood", true);
    showLabel(post, "labNo", true);
    refereeSignal("imgRefNG1", "imgRefNG2", post.timer(QStringLiteral("tmrFlash5")), G.Flash5Tick);
    HandOverAtSpot();
}

// The three points are booked twice, in the thrower's statistics and in the team's score. A path
// of 0 from GoodFieldGoalPath() means none is fixed, and 2 or 3 is drawn instead.
void kickGood() {
    AddStat(G.CurrentPlayer, fbstat::Points, 3, true);
    AddStat(G.CurrentPlayer, fbstat::FieldGoals, 1, true);
    const int path = GoodFieldGoalPath(G.DartNumber, FB.FieldGoalPointsLeft);
    AnimateKick(true, path != 0 ? path : int(RandomBetween(2, 3)));
    referee().show();
    dartFill(kWhite);
    addToScore(FB.ThrowingTeam, 3);
    PlaySoundEffect(AwayTeamHasBall() ? QStringLiteral("Groan2") : QStringLiteral("Touchdown"));
    signal("imgRefTD", true);
    showLabel(goalPost(), "labExtraPoint", false);
    showLabel(goalPost(), "labGood", true);
    flashBanner("labFieldGoal");
    board().label(QStringLiteral("labFieldGoal")).setForeColor(0x000000);
    RestartAfterScore();
}
}  // namespace

// Blocks for ten frames, each a separate image placed from the table for made or missed kicks.
void AnimateKick(bool made, int path) {
    PlaySoundEffect(QStringLiteral("Kick"));
    frmGoalPost& post = goalPost();
    backdrop(post, "imgTeam", FB.ThrowingTeam);
    // The goal posts are cleared of captions for the flight, so a caller has to show GOOD! or NO
    // after this call, not before it.
    for (const char* l : {"labExtraPoint", "lab2PC", "labAny", "labGood", "labNo"})
        showLabel(post, l, false);
    kit::Timer& timer = post.timer(QStringLiteral("tmrFlash200"));
    timer.setEnabled(true);
    // A tick left from an earlier animation would cut the first frame short.
    G.KickFrameTick = false;
    for (int f = 1; f <= 10; ++f) {
        // Only missed paths 1 and 2 strike the post, heard as the eighth of the ten frames
        // appears.
        if (!made && (path == 1 || path == 2) && f == 8) PlaySoundEffect(QStringLiteral("PostHit"));
        const int left = made ? G.GoodKickPath(path, f, 1) : G.MissKickPath(path, f, 1);
        const int top = made ? G.GoodKickPath(path, f, 2) : G.MissKickPath(path, f, 2);
        kit::Image& ball = post.image(QStringLiteral("imgFootball"), f);
        ball.move(left, top, ball.width(), ball.height());
        ball.setVisible(true);
        // The new frame is shown before the old one goes, so the ball does not blink: at f = 4,
        // image 4 appears and then image 3 is hidden.
        if (f > 1) post.image(QStringLiteral("imgFootball"), f - 1).setVisible(false);
        waitTick(G.KickFrameTick);
    }
    // The loop hides only the frame before the current one, so the tenth is left for this line.
    post.image(QStringLiteral("imgFootball"), 10).setVisible(false);
    timer.setEnabled(false);
}

// The try is good once the points left are 0 or less, so overshooting counts. From a distance of
// 81 the try starts at 40: darts of 20 and 20 leave 0 and score, 20 and 19 leave 1 and miss.
void ResolveFieldGoal() {
    banner("labLastChance", false);
    if (FB.FieldGoalPointsLeft > 0)
        kickMissed(FB.FieldGoalPointsLeft);
    else
        kickGood();
    Pause(1);
    banner("labFieldGoal", false);
    for (const char* s : {"imgRefTD", "imgRefNG1", "imgRefNG2"}) signal(s, false);
    showLabel(goalPost(), "labGood", false);
    showLabel(goalPost(), "labNo", false);
    goalPost().hide();
    referee().hide();
    dartFill(0x202020);
    FB.FieldGoalTry = false;
}

// Does nothing when neither play is on. Each branch clears its own flag, so a second call does not
// repeat the kick.
void ResolvePendingKick() {
    if (FB.FieldGoalTry) ResolveFieldGoal();
    if (G.PuntMode) EndPunt();
}
