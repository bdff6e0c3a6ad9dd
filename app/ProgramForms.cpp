/*
 * Ties the numbers 0 to 6 to pairs of display and set-up forms and registers the remaining forms
 * without a number, in one call that main makes before it creates the menu form.
 */
#include "app/ProgramForms.h"

#include "games/cricket/DisplayCricket.h"
#include "games/cricket/SetupFormCricket.h"
#include "games/football/DisplayFootball.h"
#include "games/football/SetupFormFootball.h"
#include "games/hunting/DisplayHunt.h"
#include "games/hunting/SetupFormHunt.h"
#include "games/x01/Display01.h"
#include "games/x01/SetupForm01.h"
#include "games/bermuda/DisplayBermuda.h"
#include "games/clock/DisplayClock.h"
#include "games/practice/DisplayPractice.h"
#include "games/underover/DisplayUnderOver.h"
#include "games/bermuda/SetupFormBermuda.h"
#include "games/clock/SetupFormClock.h"
#include "games/practice/SetupFormPractice.h"
#include "games/underover/SetupFormUnderOver.h"
#include "shell/GameRegistry.h"
#include "shell/HelpForm.h"
#include "shell/OptionsHub.h"
#include "stats/StatisticsForm.h"

void RegisterProgramForms() {
    // The number must agree with the one given to ChooseGame: frmGamesBT is registered under 5,
    // and the Bermuda bench opens it with ChooseGame(5).
    RegisterGame<frmDisplay01, frmGames01>(0);
    RegisterGame<frmDisplayCricket, frmGamesCricket>(1);
    RegisterGame<frmDisplayHunt, frmGamesHunt>(2);
    RegisterGame<frmDisplayFB, frmGamesFB>(3);
    RegisterGame<frmDisplayUO, frmGamesUO>(4);
    RegisterGame<frmDisplayBT, frmGamesBT>(5);
    RegisterGame<frmDisplayPR, frmGamesPR>(6);
    // The clock forms take no number; the clock bench opens them through ChooseClockGame.
    RegisterForm<frmClockGames>();
    RegisterForm<frmDisplayClock>();
    RegisterHelpForm();
    RegisterForm<frmOptions>();
    RegisterForm<frmStatistics>();
}
