/*
 * Plays the kill on the scoreboard as one blocking sequence, paced by ticks of tmrFlash100 that
 * arrive through G.FlashTick. Each phase starts the timer at its own interval, waits once per step
 * and stops it again, so the timer is left disabled at the end and later users must enable it
 * themselves. ShooterFor chooses picture and position, PickShooterPicture puts them into the
 * centre panel, and AnimateKill moves the result. ShowLameGun stands apart and leaves the centre
 * panel hidden for the game loop to bring back.
 */
#include "games/hunting/KillAnimation.h"

#include "core/CompHitForm.h"
#include "core/GameState.h"
#include "core/PlayerKinds.h"
#include "core/Sounds.h"
#include "games/hunting/DisplayHunt.h"
#include "games/hunting/PicturesHunt.h"
#include "games/hunting/ScoreboardHunting.h"
#include "platform/Kit.h"

using namespace huntboard;
using namespace kit::palette;

namespace {
// Rising takes i from 0 to 16, from 3225 up to 3225 - 3200 = 25, which is kShooterHighTop. Sinking
// takes i from 0 to 15, from 105 down to 105 + 3000 = 3105, which is kShooterSunkTop. Change a
// count and those tops no longer match.
constexpr int kRiseSteps = 17;
constexpr int kSinkSteps = 16;
constexpr double kStep = 200;

void waitTick() {
    WaitForTick(G.FlashTick);
}

// Clears the flag while the timer is off, so a tick left from the phase before can't cut the first
// wait short.
void runTimer(kit::Timer& timer, int ms) {
    timer.setEnabled(false);
    timer.setInterval(ms);
    G.FlashTick = false;
    timer.setEnabled(true);
}

void stopTimer(kit::Timer& timer) {
    timer.setEnabled(false);
    timer.setInterval(100);
}

bool showsHitMap() {
    return IsComputerPlayer(G.CurrentPlayer) && G.CompShowHitMap;
}
}  // namespace

ShooterPicture ShooterFor(int victim, int players) {
    if (players <= 4) {
        // Victims 1 to 4 take pictures 3 to 6 here. The left goes with the picture: picture 6 gets
        // 720 both here and for victim 6 below.
        const int k = victim + 2;
        return {k, victim == 4 ? 720.0 : 480.0};
    }
    switch (victim) {
        case 1:
        case 6:
            return {victim, 720};
        case 7:
            return {victim, 840};
        case 8:
            return {victim, 240};
        default:
            return {victim, 480};
    }
}

void PickShooterPicture(int victim) {
    frmDisplayHunt* f = HuntBoard();
    if (!f) return;
    const ShooterPicture s = ShooterFor(victim, G.NumPlayers);
    const QString source =
        IsDeerPlayer(G.CurrentPlayer) ? QStringLiteral("imgDeer") : QStringLiteral("imgVarno");
    kit::Image& shooter = f->image(QStringLiteral("imgVarno"), 0);
    shooter.setPicture(f->image(source, s.picture).picture());
    shooter.setLeft(s.left);
}

void AnimateKill(int victim) {
    frmDisplayHunt* f = HuntBoard();
    if (!f) return;
    if (showsHitMap())
        if (auto* hit = kit::Forms::find<frmCompHit>()) hit->hide();
    kit::Shape& border = f->shape(QStringLiteral("bdrPlayer"), victim);
    const kit::BgrColor before = border.borderColor();
    border.setBorderColor(kRed);
    PickShooterPicture(victim);

    kit::Timer& timer = f->timer(QStringLiteral("tmrFlash100"));
    kit::Image& shooter = f->image(QStringLiteral("imgVarno"), 0);
    shooter.setTop(kShooterLowTop);
    shooter.setVisible(true);
    runTimer(timer, 20);
    for (int i = 0; i < kRiseSteps; ++i) {
        shooter.setTop(kShooterLowTop - kStep * i);
        waitTick();
    }

    stopTimer(timer);
    PlaySoundEffect(QStringLiteral("GunShot"));
    f->shape(QStringLiteral("Hole"), victim).setVisible(true);
    f->label(QStringLiteral("labScore"), victim).setCaption(QStringLiteral("0"));
    runTimer(timer, 200);
    waitTick();
    // The next frame appears before the previous one goes, so the burst has no gap. Frame 6 stays
    // up until the shooter has sunk.
    for (int i = 1; i <= 6; ++i) {
        f->image(QStringLiteral("shot%1").arg(i), victim).setVisible(true);
        if (i > 1) f->image(QStringLiteral("shot%1").arg(i - 1), victim).setVisible(false);
        waitTick();
    }

    stopTimer(timer);
    timer.setInterval(80);
    PlaySoundEffect(IsDeerPlayer(G.CurrentPlayer) ? QStringLiteral("Snort")
                                                  : QStringLiteral("PogleLaugh"));
    runTimer(timer, 40);
    for (int i = 0; i < kSinkSteps; ++i) {
        shooter.setTop(kShooterHighTop + 80 + kStep * i);
        waitTick();
    }

    stopTimer(timer);
    shooter.setVisible(false);
    f->image(QStringLiteral("shot6"), victim).setVisible(false);
    f->shape(QStringLiteral("Hole"), victim).setVisible(false);
    border.setBorderColor(before);
    if (auto* pictures = kit::Forms::find<frmPicturesHunt>()) pictures->hide();
    if (showsHitMap())
        if (auto* hit = kit::Forms::find<frmCompHit>()) hit->show();
}

void ShowLameGun() {
    if (IsDeerPlayer(G.CurrentPlayer)) return;
    frmDisplayHunt* f = HuntBoard();
    if (!f) return;
    f->frame(QStringLiteral("fraPlayer"), 0).setVisible(false);
    f->image(QStringLiteral("imgLameGun")).setVisible(true);
    PlaySoundEffect(QStringLiteral("GunDroop"));
}
