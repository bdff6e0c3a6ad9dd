/*
 * Provides the common frame of a family of game scoreboards, built from a ScoreboardSpec, together
 * with free functions that act on whichever scoreboard G.DisplayForm currently holds. Animation
 * runs through shared flags: a board timer raises one, and WaitForTick pumps until it is up, then
 * clears it. The timer therefore has to be switched on before the first wait. If the board
 * disappears during a wait, an exception unwinds the game code that was drawing on it.
 */
#include "shell/ScoreboardFamily.h"

#include <QPointer>

#include "core/GameHelpers.h"
#include "core/GameState.h"
#include "core/PromptForms.h"
#include "platform/Kit.h"
#include "shell/GameOver.h"
#include "shell/MenuBar.h"

ScoreboardFamilyForm::ScoreboardFamilyForm(const ScoreboardSpec& spec)
    : kit::Form(spec.name), spec_(spec) {
    setBorderStyle(spec_.border);
    setShowInTaskbar(false);
    setControlBox(spec_.controlBox);
    setScalePixels(spec_.pixels);
    setBackColor(spec_.backColor);
    move(0, 0, spec_.width, spec_.height);

    // The prompt border goes first: a filled shape, drawn under everything else. The
    // throw prompt's load sizes and places it.
    if (spec_.keyTrap) addPanelBorder(QStringLiteral("bdrKeyTrap"), -1, 0, 0, 100, 100, 6);

    // Ticks are not counted. The handler only raises a flag, so two ticks that pass before the
    // next wait are seen as one.
    addTimer(QStringLiteral("tmrFlash100")).enable(false).setInterval(100).onTimer = [] {
        G.FlashTick = true;
    };
    if (spec_.flash5)
        addTimer(QStringLiteral("tmrFlash5")).enable(false).setInterval(1).onTimer = [] {
            G.Flash5Tick = true;
        };
    if (spec_.flash300)
        addTimer(QStringLiteral("tmrFlash300")).enable(false).setInterval(300).onTimer = [] {
            G.Flash300Tick = true;
        };
}

kit::Shape& ScoreboardFamilyForm::addPanelBorder(const QString& name, int index, double left,
                                                 double top, double width, double height,
                                                 int lineWidth) {
    return addShape(name, index)
        .at(left, top, width, height)
        .setShape(kit::ShapeRoundedRectangle)
        .setBorderColor(0xFFFFFF)
        .setBorderWidth(lineWidth)
        .setFillStyle(0)
        .setFillColor(0x202020);
}

kit::Label& ScoreboardFamilyForm::addCaption(const QString& name, int index, double left,
                                             double top, double width, double height,
                                             const QString& font, double size, kit::Control* in) {
    return addLabel(name, index, in)
        .at(left, top, width, height)
        .fontSpec(font, size, true)
        .align(kit::AlignCenter)
        .setBackStyle(0)
        .setWordWrap(false);
}

void ScoreboardFamilyForm::addPlayerPanels(const PlayerPanelLayout& l) {
    for (int p = 1; p <= 8; ++p) {
        const bool odd = p % 2 == 1;
        // Rows count from 0 here: players 5 and 6 both get row 2, the third entry of the tops,
        // with 5 in the left column and 6 in the right.
        const int row = (p - 1) / 2;
        addShape(QStringLiteral("bdrPlayer"), p)
            .at(odd ? l.borderLeftOdd : l.borderLeftEven, l.borderTops[std::size_t(row)],
                l.borderWidth, l.borderHeight)
            .setShape(kit::ShapeRoundedRectangle)
            .setBorderColor(l.borderColor)
            .setBorderWidth(l.borderLineWidth)
            .setFillStyle(0)
            .setFillColor(l.frameBack)
            .show(false);
        addFrame(QStringLiteral("fraPlayer"), p)
            .at(odd ? l.frameLeftOdd : l.frameLeftEven, l.frameTops[std::size_t(row)], l.frameWidth,
                l.frameHeight)
            .back(l.frameBack)
            .setBorderStyle(0)
            .text(QString())
            .show(false);
    }
}

// Also hides the panels above n, so it can be called again with a smaller number; 0 hides all
// eight. The panels must have been added with addPlayerPanels first, since they are looked up by
// name.
void ScoreboardFamilyForm::showPlayerPanels(int n) {
    for (int p = 1; p <= 8; ++p) {
        frame(QStringLiteral("fraPlayer"), p).setVisible(p <= n);
        shape(QStringLiteral("bdrPlayer"), p).setVisible(p <= n);
    }
}

// Only the position is set here; the size was given in the constructor from the spec.
void ScoreboardFamilyForm::Form_Load() {
    setPosition(G.GameAreaLeft, G.GameAreaTop);
}

// The focus is settled last, after the pop-ups and the menu bar have been shown. While the
// game-over flag is set the dart prompt is not refocused, even when the box itself is no longer
// loaded.
void ScoreboardFamilyForm::Form_Activate() {
    showPopUpsOnActivate();
    kit::Forms::get<frmMenuBar>().show();
    if (G.GameOverShowing) {
        // The menu bar's back-to-games may have unloaded the box and left the flag set.
        if (frmGameOver* over = kit::Forms::find<frmGameOver>()) over->setFocus();
        return;
    }
    RefocusDartPrompt();
}

void ScoreboardFamilyForm::Form_CloseRequest() {
    if (kit::Wait::suspended()) return;
    if (frmMenuBar* bar = kit::Forms::find<frmMenuBar>()) bar->cmdBackGames_Click();
}

// Null also when the loaded scoreboard is not of this family, because the cast then fails.
ScoreboardFamilyForm* FamilyScoreboard() {
    return dynamic_cast<ScoreboardFamilyForm*>(G.DisplayForm.find());
}

void ScoreboardTimer(const QString& timerName, bool on) {
    if (kit::Form* board = G.DisplayForm.find()) board->timer(timerName).setEnabled(on);
}

// The prompts are only loaded here, through get; unlike the menu bar they are not told to show.
void OpenScoreboardCompanions() {
    kit::Forms::get<frmMenuBar>().show();
    kit::Forms::get<frmKeyCheck>();
    kit::Forms::get<frmKeyTrap>();
    kit::Forms::get<frmRemove>();
}

// Returns one top per row in use, not one per player: 5 players give three tops, and player 5
// takes the third, 6720. Callers must not index past the rows their player count needs.
QList<double> PlayerRowTops(int players, const std::array<double, 4>& fullTops) {
    if (players <= 2) return {3880};
    if (players <= 4) return {2280, 5620};
    if (players <= 6) return {1040, 3880, 6720};
    return {fullTops.begin(), fullTops.end()};
}

// A tick raised before the call ends the wait at once, so a caller that needs a full interval has
// to clear the flag first.
void WaitForTick(bool& flag) {
    // The board can be unloaded or deleted while the wait pumps events. The QPointer turns null on
    // deletion, and isLoaded covers a form that is unloaded but still exists.
    QPointer<kit::Form> board = G.DisplayForm.find();
    auto gone = [&] { return board.isNull() || !board->isLoaded(); };
    kit::Wait::gameWaitUntil([&] { return flag || gone(); });
    // Tested before the flag is cleared, and even when a tick has arrived, so the caller never
    // goes on to draw on a board that is gone.
    if (gone()) throw kit::GameAbandoned{};
    flag = false;
}

void FlashColourSteps(const std::function<void(kit::BgrColor)>& paint, int passes) {
    for (int pass = 0; pass < passes; ++pass)
        for (kit::BgrColor colour : FlashColourCycle) {
            // Painting comes before the wait, so each colour stays up until a tick and the last
            // colour of the cycle is still painted on return. With 2 passes over a cycle of n
            // colours, paint runs 2n times.
            paint(colour);
            WaitForTick(G.FlashTick);
        }
}

// The labels are written after the box has been loaded and shown, so these values replace what it
// set for itself while loading.
void ShowWinnerGameOver(const QString& winner, double height) {
    frmGameOver& over = kit::Forms::get<frmGameOver>();
    over.setHeight(height);
    over.show();
    over.label(QStringLiteral("labPlayer")).setCaption(winner);
    // The box's own team line reads "TEAM 1"; a single winner has no team.
    over.label(QStringLiteral("labTeam")).setCaption(QStringLiteral(" "));
    over.label(QStringLiteral("labFrozen")).setVisible(false);
}
