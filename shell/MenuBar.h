#pragma once
#include "platform/Form.h"

// The thin bar above the game area during every game: back to the game's set-up form,
// options, help, quit, and while the '01 game counter is on, the counter reset. It
// reaches the running game only through DisplayForm, SetupForm and the shared state.
//
// Leaving a game (back-to-games) sets the sticky abandoned state of the waits, so the
// game ends from whatever wait it is in (dart wait, pause, animation, special key wait)
// without touching the forms unloaded here.
class frmMenuBar : public kit::Form {
public:
    static constexpr const char* kName = "frmMenuBar";
    frmMenuBar();

    void Form_Load() override;
    void Form_Click() override;

    void cmdBackGames_Click();
    void cmdOptions_Click();
    void cmdHelp_Click();
    void cmdQuit_Click();
    void cmdResetCnt_Click();
    void imgLogo_Click();
};

// Ends the game as back-to-games does once confirmed, without asking: the game's waits
// end, its forms are unloaded and its set-up form is shown.
void LeaveGameToSetup();

// Help and the options hub open over a suspended game: the prompts, the bar and the
// Football pop-ups are hidden, the scoreboard and the '01 counter disabled.
void SuspendGameForOverlay();
// Resumes the game suspended behind help or the options hub: the scoreboard and the
// counter enabled, the prompts that were up shown again, the scoreboard's Form_Activate,
// and the throw prompt focused (the game-over box keeps the focus while it is up). Does
// nothing but forget the suspension when no game's scoreboard is loaded.
void ResumeSuspendedGame();
