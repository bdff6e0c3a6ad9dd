#pragma once

// The kill in the victim's frame, on the scoreboard: the victim's border turns red, the
// shooter rises in the centre panel, the gun fires, a hole and a burst of six shot
// frames fill the victim's frame, the shooter laughs (a deer snorts) and sinks again.
// Paced by the scoreboard's tmrFlash100 (17 x 20 + 7 x 200 + 16 x 40 ms of ticks).
void AnimateKill(int victim);

// The shooter picture that flies for a kill of `victim`: which of the eight pictures
// (aimed at the frames) and its Left in the centre panel, for the player count.
struct ShooterPicture {
    int picture;
    double left;
};
ShooterPicture ShooterFor(int victim, int players);
// Copies the hunter's or the deer's picture aimed at the victim into imgVarno(0).
void PickShooterPicture(int victim);

// At the end of a hunter's turn with three shot chances and no kill: the lame gun in
// place of the centre panel. Nothing for a deer.
void ShowLameGun();
