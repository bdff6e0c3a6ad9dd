#pragma once
#include "platform/Form.h"

// The Hunting pop-up over the centre of the scoreboard: the double- and triple-kill
// sequence and the deer save. It shows one of its hidden kill pictures at a time as its
// own background. Loaded (and hidden) at the start of every game; the game-over box's
// Continue unloads it.
class frmPicturesHunt : public kit::Form {
public:
    static constexpr const char* kName = "frmPicturesHunt";
    frmPicturesHunt();
    void Form_Load() override;
};

// At the end of a human hunter's turn with two or three kills: a gunshot and a picture a
// second for each kill, "DOUBLE KILL !" or "TRIPLE KILL !", then "Nice Shooting". Counts
// the double or triple kill. The pop-up stays up until the game loop hides it.
void ShowMultiKill();
// At the end of a turn in which a deer shot a complete hunter: "DEER SAVE !" for four
// seconds.
void ShowDeerSave();
