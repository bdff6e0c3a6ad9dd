#pragma once
#include <QStringList>

#include "platform/Form.h"

// The box every game shows when it ends. The game's end routine loads it (the load places
// it and marks GameOverShowing), sizes, fills and shows it; its three buttons leave the
// game: back to the set-up form, back to the menu, or straight into the next game.
class frmGameOver : public kit::Form {
public:
    static constexpr const char* kName = "frmGameOver";
    static constexpr double kDefaultHeight = 4140;
    frmGameOver();

    void Form_Load() override;
    void cmdContinue_Click();
    void cmdMainMenu_Click();
    void cmdPlayAgain_Click();

    // The forms a game may have left up, unloaded by Continue in this order after the
    // scoreboard (frmGameOver itself among them).
    static const QStringList& FormsClosedByContinue();

private:
    void ContinueSteps();
    void RestoreDefaultLook();
};

// The between-turns box: loaded and written by the games, never shown.
class frmStats : public kit::Form {
public:
    static constexpr const char* kName = "frmStats";
    frmStats();
    void Form_Load() override;
};
