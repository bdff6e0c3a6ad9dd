// The time game's halftime show and overtime coin toss, on the picture pop-up.
#include "core/DartDecode.h"
#include "core/GameState.h"
#include "core/PlayerKinds.h"
#include "core/Sounds.h"
#include "core/Timing.h"
#include "games/football/PlayFormsFootball.h"
#include "games/football/PlaysFootball.h"
#include "games/football/RulesPlays.h"
#include "games/football/StateFootball.h"

using namespace fbplay;

namespace {
// Leaves the accepted call in G.DartInput.SegmentCode, where finishToss() reads it. Keys other
// than SKIP and LEFT are decoded too, but only send the loop round again, so the wait has no time
// limit and ends with a call or an abandoned game.
void waitForCall() {
    for (;;) {
        // Cleared on every pass: the wait ends on any non-zero code, so the key just handled would
        // otherwise end the next wait at once.
        G.DartInput.KeyCode = 0;
        kit::Wait::gameWaitUntil([] { return G.DartInput.KeyCode != 0; });
        endIfAbandoned();
        G.DecodeOnly = false;
        DecodeDartKey(G.DartInput.KeyCode);
        G.UnknownKeyFlag = false;
        const QString& code = G.DartInput.SegmentCode;
        if (code == QLatin1String("SKIP") || code == QLatin1String("LEFT")) return;
    }
}

// Call and toss share one coding, 1 for heads and 2 for tails. Whatever is not SKIP counts as
// tails, so the segment code must already be one of the two calls on entry.
void finishToss() {
    const int call = G.DartInput.SegmentCode == QLatin1String("SKIP") ? 1 : 2;
    frmPictures& shown = pictures();
    kit::Label& called = shown.label(QStringLiteral("labTeam"));
    called.setCaption(call == 1 ? QStringLiteral("HEADS CALLED") : QStringLiteral("TAILS CALLED"));
    kit::Timer& timer = shown.timer(QStringLiteral("tmrFLASH100"));
    timer.setInterval(100);
    timer.setEnabled(true);
    PlaySoundEffect(QStringLiteral("Coin"));
    // Nine coin pictures, 0 to 8, take turns for one tick each. Each is hidden before the next
    // appears, so none is left when the result is shown.
    for (int i = 0; i <= 8; ++i) {
        shown.shape(QStringLiteral("shpCoin"), i).setVisible(true);
        waitTick(G.FlashTick);
        shown.shape(QStringLiteral("shpCoin"), i).setVisible(false);
    }
    // Drawn only now and without regard to the call, which ReceivingTeamAfterToss() then weighs
    // against it.
    const int toss = int(RandomBetween(1, 2));
    showLabel(shown, "labCoin", false);
    kit::Label& result = shown.label(QStringLiteral("labRecover"));
    result.setCaption(toss == 1 ? QStringLiteral("HEADS!") : QStringLiteral("TAILS!"));
    backdrop(shown, toss == 1 ? "imgHeads" : "imgTails");
    result.setVisible(true);

    const int receiving = ReceivingTeamAfterToss(call, toss);
    // The label that showed the call now names the receiving team, whose number also sets the
    // offence, the ball's place and the next seat.
    called.setForeColor(teamColour(receiving));
    called.setCaption(FB.TeamName[receiving] + QStringLiteral(" STARTS"));
    FB.OffenseTeam = int16(receiving);
    FB.BallPosition = OwnTwenty(receiving);
    // The receiving side's first player throws next.
    G.CurrentPlayer = int16(receiving == 1 ? 0 : 1);
    Pause(5);
    pictures().hide();
}
}  // namespace

// Blocks while five pictures, imgHalf 0 to 4, are each held for Pause(3), then hides the pop-up.
void ShowHalftime() {
    frmPictures& pics = pictures();
    kit::Label& title = pics.label(QStringLiteral("labTeam"));
    title.setForeColor(0xFFFFFF);
    title.setCaption(QStringLiteral("HALFTIME"));
    title.setVisible(true);
    pics.show();
    for (int k = 0; k <= 4; ++k) {
        backdrop(pictures(), "imgHalf", k);
        Pause(3);
    }
    pictures().hide();
}

void RunCoinToss() {
    frmPictures& pics = pictures();
    backdrop(pics, "imgCoinFlip");
    pics.show();
    kit::Label& instruction = pics.label(QStringLiteral("labCoin"));
    instruction.setCaption(QStringLiteral("'SKIP' for Heads  'BACK' for Tails"));
    instruction.setVisible(true);
    kit::Label& team = pics.label(QStringLiteral("labTeam"));
    team.setForeColor(0x0000FF);
    team.setCaption(FB.TeamName[1] + QStringLiteral(" CALL IT!"));
    team.setVisible(true);
    pics.setFocus();

    // Team 1 calls with the board's SKIP (heads) or BACK (tails); any other key is
    // decoded as a dart would be and calls nothing. A computer in team 1's first seat
    // presses no key: it calls by chance after its shot delay.
    if (IsComputerPlayer(1)) {
        // The chance call is written where a decoded key would leave it, so finishToss() needs no
        // case for a computer.
        Pause(G.CompShotDelay);
        G.DartInput.SegmentCode =
            RandomBetween(1, 2) == 1 ? QStringLiteral("SKIP") : QStringLiteral("LEFT");
    } else {
        waitForCall();
    }
    finishToss();
}
