// Fumbles, interceptions, the hand-over and the crowd's chant.
#include "core/DartWait.h"
#include "core/GameState.h"
#include "core/PlayerKinds.h"
#include "core/Sounds.h"
#include "core/Statistics.h"
#include "core/Timing.h"
#include "games/football/PlayFormsFootball.h"
#include "games/football/PlaysFootball.h"
#include "games/football/RulesPlays.h"
#include "games/football/StateFootball.h"

using namespace fbplay;

namespace {
// The colour applies to the second line only; the first keeps the one it has.
void captions(const QString& first, const QString& second, kit::BgrColor colour) {
    frmPictures& pics = pictures();
    kit::Label& one = pics.label(QStringLiteral("labRecover"));
    one.setCaption(first);
    one.setVisible(true);
    kit::Label& two = pics.label(QStringLiteral("labTeam"));
    two.setCaption(second);
    two.setForeColor(colour);
    two.setVisible(true);
}
}  // namespace

// The offence keeps the ball only if the recovery dart hits the drawn number, in any ring. With 7
// drawn, a single or treble 7 recovers it, and anything else gives it to the other team.
void HandleFumble() {
    AddStat(G.CurrentPlayer, fbstat::Fumbles, 1, true);
    banner("labFumble", true);
    PlaySoundEffect(QStringLiteral("Fumble"));
    G.RecoveryNumber = int16(RandomBetween(1, 20));
    frmPictures& pics = pictures();
    backdrop(pics, "imgFumble", FB.ThrowingTeam);
    // A team caption left by an earlier play would otherwise show over the fumble picture.
    showLabel(pics, "labTeam", false);
    pics.show();
    pumpOnce();
    PlaySoundEffect(QStringLiteral("Tackle"));
    ShowRemoveDarts(true);
    captions(QStringLiteral("HIT TO RECOVER"), QStringLiteral("ANY %1").arg(G.RecoveryNumber),
             0xFFFFFF);
    if (!IsComputerPlayer(G.CurrentPlayer)) {
        Pause(G.RemoveDartsDelay);
        ShowRemoveDarts(false);
        PlaySoundEffect(QStringLiteral("Ready"));
    }
    G.RecoveryDart = true;
    WaitForDart();
    // Cleared before the abandon check, so that a game unwinding from here does not leave the flag
    // set.
    G.RecoveryDart = false;
    endIfAbandoned();

    const int recovering =
        G.DartInput.Number == G.RecoveryNumber ? FB.OffenseTeam : OtherTeam(FB.OffenseTeam);
    // From here on this field holds the recovering team, 1 or 2, and no longer the number to hit,
    // so the comparison above has to come first.
    G.RecoveryNumber = int16(recovering);
    captions(QStringLiteral("RECOVERD BY"), FB.TeamName[recovering], teamColour(recovering));
    FB.FumbleLost = recovering != FB.OffenseTeam;
    banner("labFumble", false);
    // Only ever switches the last chance on; one already owed stays owed.
    if (LastChanceAfterFumble(FB.FumbleLost)) FB.LastChance = true;
}

void ShowInterception() {
    AddStat(G.CurrentPlayer, fbstat::Interceptions, 1, true);
    frmPictures& pics = pictures();
    backdrop(pics, "imgIntercept", FB.ThrowingTeam);
    pics.show();
    pumpOnce();
    // Team 1 on offence means that team 2 made the catch, so the home crowd groans only if team 2
    // is named AWAY.
    const bool awayIntercepted = FB.TeamName[2] == QLatin1String("AWAY") && FB.OffenseTeam == 1;
    PlaySoundEffect(awayIntercepted ? QStringLiteral("Groan2") : QStringLiteral("Touchdown"));
    captions(QStringLiteral("INTERCEPTION!!"), FB.TeamName[FB.ThrowingTeam],
             teamColour(FB.ThrowingTeam));
    banner("labShootAgain", true);
    // Makes ScoreTouchdown() caption a touchdown on the return as PICK 6.
    FB.InterceptionReturn = true;
    if (LastChanceAfterInterception()) FB.LastChance = true;
}

// An interception has had its own sound, so the whistle is left out. The possession signal is
// picked after ChangePossessionState(), so it shows the offence which that call leaves in place.
void ChangePossession() {
    if (!FB.InterceptionMade) PlaySoundEffect(QStringLiteral("Whistle"));
    ChangePossessionState();
    banner("labTurnover", true);
    signal("imgRefP", true, FB.OffenseTeam);
    referee().show();
    dartFill(0xFFFFFF);
}

void PlayDefenseChant() {
    if (DefenseChantWanted()) PlaySoundEffect(QStringLiteral("DefenseD"));
}
