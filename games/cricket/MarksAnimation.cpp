/*
 * Plays the two scoreboard animations: the replay of a turn with many marks and the flight of a
 * dart icon. Both follow the same pattern: change a picture, let a timer raise a shared flag, wait
 * for that flag inside the game's wait, and clear it for the next step. The calling game code
 * continues only when the animation has ended.
 */
#include "games/cricket/MarksAnimation.h"

#include "core/GameState.h"
#include "core/Sounds.h"
#include "core/Statistics.h"
#include "core/Timing.h"
#include "games/cricket/DisplayCricket.h"
#include "games/cricket/ScoreboardCricket.h"
#include "platform/Kit.h"
#include "shell/PicturesForm.h"

namespace {
constexpr int kStatBigTurns = 6;

// The pop-ups live only while the replay runs, also when the game is abandoned during it.
struct PopUpsGone {
    // Set only when the picture form is opened here, so the clean-up does not unload it after an
    // ordinary replay.
    bool horse = false;
    ~PopUpsGone() {
        if (horse) kit::Forms::unload<frmPictures>();
        kit::Forms::unload<frmMarks>();
    }
};
}  // namespace

frmMarks::frmMarks() : Form(kName) {
    setBorderStyle(kit::BorderStyle::None);
    setShowInTaskbar(false);
    setBackColor(0x202020);
    move(0, 0, 5505, 1635);
    // Entry 0 is unused so that the dart number is the index. Groups are 1800 apart and 1650 wide,
    // which leaves a gap of 150.
    const double groupLeft[4] = {0, 180, 1980, 3780};
    for (int d = 1; d <= 3; ++d) {
        for (int k = 1; k <= 3; ++k) {
            // The dart is part of the name and the number of marks is the index. All three
            // pictures of a group share one place, and the later ones cover the earlier.
            addPictureBox(QStringLiteral("picMark%1").arg(d), k)
                .at(groupLeft[d], 0, 1650, 1650)
                .back(0x202020)
                .setBorderStyle(0)
                .setStretch(true)
                .setPicture(QStringLiteral("cricket/mark%1").arg(k))
                .enable(false);
        }
    }
    kit::Timer& tick = addTimer(QStringLiteral("tmrMark")).setInterval(kStepMs);
    tick.setEnabled(false);
    tick.onTimer = [] { G.MarkTick = true; };
}

void ShowRoundMarks() {
    AddStat(G.CurrentPlayer, kStatBigTurns, 1, true);
    PopUpsGone gone;
    if (G.DartMarks[1] == 3 && G.DartMarks[2] == 3 && G.DartMarks[3] == 3) {
        frmPictures& horse = kit::Forms::get<frmPictures>();
        gone.horse = true;
        horse.setPicture(horse.image(QStringLiteral("imgWhiteHorse")).picture());
        horse.show();
    }
    frmMarks& marks = kit::Forms::get<frmMarks>();
    if (kit::Form* board = CricketBoard())
        marks.setPosition(board->left() + 4860, board->top() + 9270);
    // The pictures start out visible, so all nine are hidden before the form appears; otherwise
    // the finished result would show before the replay.
    for (int d = 1; d <= 3; ++d)
        for (int k = 1; k <= 3; ++k)
            marks.pictureBox(QStringLiteral("picMark%1").arg(d), k).setVisible(false);
    marks.show();

    kit::Timer& tick = marks.timer(QStringLiteral("tmrMark"));
    for (int d = 1; d <= 3; ++d) {
        // A group has three pictures, so the count is capped at 3. A dart without marks skips the
        // loop and costs no time.
        for (int k = 1; k <= std::min<int>(G.DartMarks[d], 3); ++k) {
            marks.pictureBox(QStringLiteral("picMark%1").arg(d), k).setVisible(true);
            PlaySoundEffect(QStringLiteral("BatHit"));
            // The flag is cleared before the timer starts, so a leftover tick cannot end the wait
            // early.
            G.MarkTick = false;
            tick.setEnabled(true);
            kit::Wait::gameWaitUntil([] { return G.MarkTick; });
            G.MarkTick = false;
            tick.setEnabled(false);
        }
    }
    Pause(1);
}

void AnimateDartIcon() {
    frmDisplayCricket* board = CricketBoard();
    const int d = G.DartNumber;
    // Without a scoreboard or with a dart number outside 1 to 3 there is no icon to move.
    if (!board || d < 1 || d > 3) return;
    kit::Timer& timer = board->timer(QStringLiteral("tmrFLASH100"));
    kit::PictureBox& icon = board->pictureBox(QStringLiteral("picDart"), d);
    timer.setInterval(1);
    timer.setEnabled(true);
    G.FlashTick = false;
    // Positions run from 5160 in steps of 150 up to 8010; the next, 8160, is past the limit of
    // 8100. That makes 20 steps.
    for (double x = cricketboard::kDartIconLeft; x <= cricketboard::kDartIconFlightEnd;
         x += cricketboard::kDartIconStep) {
        icon.setLeft(x);
        kit::Wait::gameWaitUntil([] { return G.FlashTick; });
        G.FlashTick = false;
    }
    // The normal interval is put back for other users of this timer. The icon is hidden before it
    // returns to its start, so the jump back is not seen.
    timer.setInterval(100);
    timer.setEnabled(false);
    icon.setVisible(false);
    icon.setLeft(cricketboard::kDartIconLeft);
}
