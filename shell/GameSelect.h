#pragma once
#include <QString>

#include "core/GameState.h"
#include "platform/Form.h"

// One game of the menu: who it is, its two forms, where its prompt panels sit and what its
// button sets before the set-up form loads.
struct GameTableRow {
    int16 GameIndex;
    const char* GameId;
    const char* GameVariant;  // nullptr: the button leaves the variant as it was
    const char* DisplayForm;
    const char* SetupForm;
    const char* DefaultsFile;
    float PromptOffset;  // added to GameAreaTop
    const char* HelpTopic;
    int HelpPages;
    void (*StartValues)();
};

// The seven games by GameIndex (0..6).
const GameTableRow& GameTable(int gameIndex);
constexpr int kGameCount = 7;

// The layout of every game form, worked out from the screen size (twips).
void ComputeScreenLayout(float screenWidthTwips, float screenHeightTwips);
// Centres and shows the game-selection form, then lays out the screen it is on.
void LayoutScreen();

// The game-button steps: makes the game of `gameIndex` the running game and, when the
// game's forms are part of this build, loads its set-up form and hides the menu.
void ChooseGame(int gameIndex);
// The clock game's entry: makes Around the Clock the running game (GameId and GameVariant
// "Clock"; the game index stays the last game's) and, when its forms are registered,
// loads its set-up form and hides the menu.
void ChooseClockGame();

// The main menu. Loading it starts the program (see Startup.h); it stays loaded until the
// program ends.
class frmGameSelect : public kit::Form {
public:
    static constexpr const char* kName = "frmGameSelect";
    frmGameSelect();

    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

    void cmdOptions_Click();
    void cmdExit_Click();
    void HelpBox_Click(int gameIndex);
    void cmdClock_Click();
};
