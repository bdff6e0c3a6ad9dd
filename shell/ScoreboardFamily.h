#pragma once
#include <QList>
#include <QString>
#include <array>
#include <functional>

#include "platform/Form.h"

// The scoreboard frame that Under/Over, Bermuda, Practice, Hunting, Football and the clock
// game share. The base owns what the core and the shell reach by name on any scoreboard:
// the place on load (the game area's top-left corner), the public Form_Activate that
// resumes a game, the prompt border `bdrKeyTrap`, the player frames `fraPlayer`(1..8) with
// their borders `bdrPlayer`(1..8), and the tick timers `tmrFlash100` (FlashTick),
// `tmrFlash5` (Flash5Tick) and, where asked for, `tmrFlash300` (Flash300Tick). The timers
// start off; their handlers only set their flag.
//
// Writing a game's scoreboard:
//
//   class frmDisplayBT : public ScoreboardFamilyForm {
//   public:
//       static constexpr const char* kName = "frmDisplayBT";
//       frmDisplayBT() : ScoreboardFamilyForm(boardSpec()) {
//           addPlayerPanels(kPanels);            // fraPlayer/bdrPlayer(1..8), hidden
//           // the game's own controls; inside a panel:
//           addLabel("labName", 3, &frame("fraPlayer", 3)) ...
//       }
//       // Form_Load (placement) and Form_Activate (resuming) are the base's.
//   private:
//       static ScoreboardSpec boardSpec() { return {kName, 0x4000, 15135, 10575}; }
//       static constexpr PlayerPanelLayout kPanels = {...};
//   };
//
// A game's animation: ScoreboardTimer("tmrFlash100", true); then per step draw and
// WaitForTick(G.FlashTick); FlashColourSteps() runs the celebration colours that way.
// Football overrides showPopUpsOnActivate() for its goal-post and referee pop-ups.

struct ScoreboardSpec {
    QString name;
    kit::BgrColor backColor = 0;
    double width = 15135, height = 10575;  // twips
    bool pixels = false;                   // the form draws in pixels (Football)
    bool keyTrap = true;                   // has bdrKeyTrap (all but the clock game)
    bool flash5 = true;                    // has tmrFlash5 (all but the clock game)
    bool flash300 = false;                 // has tmrFlash300 (Football)
    kit::BorderStyle border = kit::BorderStyle::FixedDialog;
    bool controlBox = false;  // closing the board then asks to end the game (the clock game)
};

// The eight player frames and their borders, in the form's scale units: player p sits in
// the left column when odd, the right one when even, in row (p + 1) / 2.
struct PlayerPanelLayout {
    double frameWidth, frameHeight;
    double frameLeftOdd, frameLeftEven;
    std::array<double, 4> frameTops;
    double borderWidth, borderHeight;
    double borderLeftOdd, borderLeftEven;
    std::array<double, 4> borderTops;
    kit::BgrColor frameBack = 0x202020;
    kit::BgrColor borderColor = 0xFFFFFF;
    int borderLineWidth = 6;
};

class ScoreboardFamilyForm : public kit::Form {
public:
    explicit ScoreboardFamilyForm(const ScoreboardSpec& spec);
    const ScoreboardSpec& spec() const { return spec_; }

    void Form_Load() override;
    // Shows the menu bar and gives the focus to the game-over box while it is up, else
    // back to the dart prompt that is up. The menu bar, help and options call it by name
    // to resume the game; the activate event runs it too.
    void Form_Activate() override;
    // The close box of a board that has one does what the menu bar's MENU does: it asks
    // whether the game is to end, and ends it on yes. Ignored while the game stands still
    // (help, the options or a question up).
    void Form_CloseRequest() override;

    // Adds fraPlayer(1..8) and bdrPlayer(1..8), hidden (each border under its frame).
    void addPlayerPanels(const PlayerPanelLayout& layout);
    // Shows the frames and borders of players 1..n.
    void showPlayerPanels(int n);

protected:
    // A panel border: a rounded rectangle with a white line `lineWidth` wide, filled dark
    // grey.
    kit::Shape& addPanelBorder(const QString& name, int index, double left, double top,
                               double width, double height, int lineWidth);
    // A caption: bold `font` at `size` points, centred, transparent, on one line.
    kit::Label& addCaption(const QString& name, int index, double left, double top, double width,
                           double height, const QString& font, double size,
                           kit::Control* in = nullptr);

    // Runs first in Form_Activate (Football shows its pop-ups here).
    virtual void showPopUpsOnActivate() {}

private:
    ScoreboardSpec spec_;
};

// The running game's scoreboard of this family; null when none is loaded.
ScoreboardFamilyForm* FamilyScoreboard();

// Switches a timer of the running scoreboard on or off by name ("tmrFLASH100"); nothing
// when no scoreboard is loaded.
void ScoreboardTimer(const QString& timerName, bool on);

// Shows the menu bar and loads the dart prompts (key check, key trap, remove darts) that
// every scoreboard game keeps beside its board.
void OpenScoreboardCompanions();

// Frame Tops of the rows of players 1-2, 3-4, 5-6, 7-8 for `players` players: two, four and
// six players sit in rows centred on the board, seven or eight take `fullTops`.
QList<double> PlayerRowTops(int players, const std::array<double, 4>& fullTops);

// Waits for the next tick of `flag` and clears it. A game wait: the game unwinds here
// (kit::GameAbandoned) once it has been abandoned or its scoreboard is gone.
void WaitForTick(bool& flag);

// The celebration flash: `passes` times through FlashColourCycle, painting each colour
// and waiting one FlashTick (the caller switches tmrFlash100 on).
void FlashColourSteps(const std::function<void(kit::BgrColor)>& paint, int passes = 3);

// The game-over box with the winner: its height, shown, the name under "WINNER!", no team
// line and the frozen label hidden.
void ShowWinnerGameOver(const QString& winner, double height = 4110);
