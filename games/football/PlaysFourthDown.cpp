// The fourth-down choice and the end of a punt.
#include <QPointer>

#include "core/GameState.h"
#include "core/PlayerKinds.h"
#include "core/PromptForms.h"
#include "core/Timing.h"
#include "games/football/FourthDownForm.h"
#include "games/football/PlayFormsFootball.h"
#include "games/football/PlaysFootball.h"
#include "games/football/StateFootball.h"

using namespace fbplay;
using namespace kit::palette;

namespace {
constexpr kit::BgrColor kPuntGreen = 0xC000;
}  // namespace

void ChooseFourthDownPlay() {
    int choice = 3;
    {
        // The box is gone when the game is abandoned during the choice: Choose() then
        // unwinds and nothing of it is touched again.
        QPointer<frm4down> box = &kit::Forms::get<frm4down>();
        choice = box->Choose(IsComputerPlayer(G.CurrentPlayer));
        if (box) box->unload();
    }
    // The keys that chose (the board's back button and SKIP among them) were the box's:
    // the turn's next dart is one thrown from now on.
    ThrowAtANewTarget();
    FB.FieldGoalTry = false;
    banner("labFieldGoal", false);
    goalPost().hide();
    G.PuntMode = false;
    banner("labPunt", false);
    dartBorder(kWhite);
    banner("labDDV", false);
    G.UnknownKeyFlag = false;
    if (choice == 1) {
        G.PuntMode = true;
        banner("labPunt", true);
        dartBorder(kPuntGreen);
        banner("labDDV", true);
    } else if (choice == 2) {
        FB.FieldGoalTry = true;
        FB.FieldGoalPointsLeft = int16(G.DistanceToGoal / 2);
        banner("labFieldGoal", true);
        frmGoalPost& post = goalPost();
        kit::Label& number = post.label(QStringLiteral("labExtraPoint"));
        number.setCaption(QString::number(FB.FieldGoalPointsLeft));
        number.setVisible(true);
        backdrop(post, "imgTeam", FB.ThrowingTeam);
        post.show();
    }
}

void EndPunt() {
    banner("labPunt", false);
    dartBorder(kWhite);
    banner("labDDV", false);
    if (G.DistanceToGoal <= 0) {
        referee().show();
        dartFill(kWhite);
        banner("labTouchback", true);
        refereeSignal("imgRefTB1", "imgRefTB2", board().timer(QStringLiteral("tmrFlash300")),
                      G.Flash300Tick);
        Pause(1);
        signal("imgRefTB1", false);
        banner("labTouchback", false);
        referee().hide();
        dartFill(0x202020);
        // The receiving side starts at its own 20.
        FB.BallPosition = OwnTwenty(OtherTeam(FB.OffenseTeam));
    }
    G.PuntMode = false;
    FB.Down = 4;
}
