/*
 * Builds the main menu and turns a click on it into a running game. A game button leads to
 * ChooseGame, which copies one table row and the registered form types into the shared state G,
 * then loads the set-up form and hides the menu; the clock has its own path because it has no row.
 * The layout must be computed before a game is picked, since both paths add to G.GameAreaTop. The
 * options and help forms are reached by registered name only, and their buttons do nothing when
 * that name is unknown.
 */
#include "shell/GameSelect.h"

#include <QLineEdit>
#include <QWidget>
#include <array>

#include "core/GameHelpers.h"
#include "platform/Kit.h"
#include "shell/GameRegistry.h"
#include "shell/Startup.h"

namespace {

// Each start function sets only its own game's fields; everything else in G keeps what the last
// game left there. ChooseGame runs it before the set-up form loads, so the values are in place by
// then.
void start01() {
    G.StartScore01 = 301;
    G.FrozenAlert = true;
}
void startCricket() {
    G.CutThroat = true;
}
void startHunting() {
    G.KillsNeeded = 3;
    G.FieldLength = 200;
    G.RolloverAllowed = true;
}
void startFootball() {
    LoadKickPaths();
    InitBoardNeighbours();
}
void startUnderOver() {
    G.UOLives = 3;
}
void startBermuda() {
    G.DoubleBull = true;
}
void startPractice() {
    G.NumPlayers = 1;
}

// A row's position is its index: GameTable(3) returns the fourth row, so that row's GameIndex must
// be 3 too. A row left out would be filled with nulls, and ChooseGame calls StartValues without
// testing it.
const std::array<GameTableRow, kGameCount> kGames{{
    {0, "01", nullptr, "frmDisplay01", "frmGames01", "\\Defaults\\01Games.dat", 6600, "01", 1,
     start01},
    {1, "Cricket", "Regular", "frmDisplayCricket", "frmGamesCricket", "\\Defaults\\Cricket.dat",
     8310, "Cricket", 2, startCricket},
    {2, "Hunter", nullptr, "frmDisplayHunt", "frmGamesHunt", "\\Defaults\\Hunter.dat", 6600,
     "Hunter", 1, startHunting},
    {3, "Football", nullptr, "frmDisplayFB", "frmGamesFB", "\\Defaults\\Football.dat", 6990,
     "Football", 2, startFootball},
    {4, "UnderOver", "Unders", "frmDisplayUO", "frmGamesUO", "\\Defaults\\UO.dat", 6780,
     "UnderOver", 1, startUnderOver},
    {5, "Bermuda", "Standard", "frmDisplayBT", "frmGamesBT", "\\Defaults\\Bermuda.dat", 6690,
     "Bermuda", 1, startBermuda},
    {6, "Practice", "Singles", "frmDisplayPR", "frmGamesPR", "\\Defaults\\Practice.dat", 6630,
     "Practice", 1, startPractice},
}};

// A form of a game that this build does not contain: its name is known, loading it is a
// mistake in the code.
kit::FormType absentForm(const char* name) {
    // The closure holds its own copy of the name, because the form type is stored in G and
    // outlives this call.
    const QString n = QString::fromLatin1(name);
    return {n, [n]() -> kit::Form& {
                qFatal("the form %s is not part of this program", qPrintable(n));
            }};
}

// Plays the part of PromptOffset for the clock game: 500 + 1560 puts its prompt at 2060.
constexpr float kClockPromptOffset = 1560;

struct ButtonPlace {
    const char* name;
    int gameIndex;
    double left, top;
    const char* picture;
};
// Two columns, at 720 and 4440, with rows 1860 apart; a button is 1575 high, which leaves a gap of
// 285. The fourth place on the right, at 7620, belongs to the options button.
const ButtonPlace kGameButtons[] = {
    {"cmd01Game", 0, 720, 2040, "shell/menu_01"},
    {"cmdCricket", 1, 720, 3900, "shell/menu_cricket"},
    {"cmdHunting", 2, 720, 5760, "shell/menu_hunting"},
    {"cmdFootball", 3, 720, 7620, "shell/menu_football"},
    {"cmdUO", 4, 4440, 2040, "shell/menu_underover"},
    {"cmdBermuda", 5, 4440, 3900, "shell/menu_bermuda"},
    {"cmd01Practice", 6, 4440, 5760, "shell/menu_practice"},
};

struct HelpBoxPlace {
    const char* name;
    int gameIndex;
    double left, top, height;
    kit::BgrColor color;
};
// Each box lies over the top right corner of its game's button, so the two must be moved together.
// For the first, the button ends at 720 + 3075 = 3795 and the box at 3480 + 255 = 3735, 60 inside
// the edge.
const HelpBoxPlace kHelpBoxes[] = {
    {"TxtHelp01", 0, 3480, 2100, 270, 0x0000FF}, {"TxtHelpCR", 1, 3480, 3960, 270, 0xFFFF00},
    {"TxtHelpHT", 2, 3480, 5820, 315, 0x0080FF}, {"TxtHelpFB", 3, 3480, 7680, 270, 0x008080},
    {"TxtHelpUO", 4, 7200, 2100, 270, 0x00FFFF}, {"TxtHelpBT", 5, 7200, 3930, 270, 0x00FF00},
    {"TxtHelpPR", 6, 7200, 5820, 270, 0xFF00FF},
};

}  // namespace

const GameTableRow& GameTable(int gameIndex) {
    // Tested before the cast below, which would turn -1 into a huge position; qFatal ends the
    // program.
    if (gameIndex < 0 || gameIndex >= kGameCount) qFatal("no game has the index %d", gameIndex);
    return kGames[std::size_t(gameIndex)];
}

void ComputeScreenLayout(float screenWidthTwips, float screenHeightTwips) {
    G.ScreenWidthTwips = screenWidthTwips;
    G.ScreenHeightTwips = screenHeightTwips;
    G.GameAreaTop = 500;
    G.PromptHeight = 675;
    G.PromptWidth = 5025;
    // Centres an area 15225 wide; the left edges below that build on it need it first. A screen
    // 30225 wide gives GameAreaLeft 7500, PromptLeft 12600 and GameOverLeft 11115. A screen
    // narrower than 15225 gives a negative left edge.
    G.GameAreaLeft = (G.ScreenWidthTwips - 15225) / 2;
    G.PromptLeft = G.GameAreaLeft + 10200 / 2;
    G.SetupFormTop = (G.ScreenHeightTwips - 7815 - 2000) / 2;
    G.SetupFormLeft = (G.ScreenWidthTwips - 6780) / 2;
    G.GameOverTop = 1970 / 2 + 500;
    G.GameOverLeft = G.GameAreaLeft + 7230 / 2;
    // The float literals keep the half: 5015 / 2 is 2507.5, so the top works out at 2007.5. The
    // whole-number divisions above have even operands and lose nothing.
    G.StatsBoxTop = 5015.0f / 2 + 500 - 1000;
    G.StatsBoxLeft = G.GameAreaLeft + 7365.0f / 2;
    G.GameCountTop = 8700;
    G.GameCountLeft = G.GameAreaLeft + 11400;
}

void LayoutScreen() {
    frmGameSelect& menu = kit::Forms::get<frmGameSelect>();
    menu.centreOnScreen();
    menu.show();
    const QSizeF screen = kit::screenSizeTwips();
    ComputeScreenLayout(float(screen.width()), float(screen.height()));
}

void ChooseGame(int gameIndex) {
    // An index out of range ends the program here, before anything in G has changed.
    const GameTableRow& row = GameTable(gameIndex);
    const RegisteredGame forms = RegisteredGameForms(gameIndex);
    // An absent form still gets a type with its proper name, but calling get on that type is
    // fatal.
    G.DisplayForm = forms.display.isNull() ? absentForm(row.DisplayForm) : forms.display;
    G.SetupForm = forms.setup.isNull() ? absentForm(row.SetupForm) : forms.setup;

    G.GameId = QString::fromLatin1(row.GameId);
    G.GameIndex = row.GameIndex;
    // Without a variant in the row the old one stays: Hunter picked straight after Cricket still
    // finds "Regular" unless something else has changed it.
    if (row.GameVariant) G.GameVariant = QString::fromLatin1(row.GameVariant);
    row.StartValues();
    // For Cricket this is 500 + 8310 = 8810.
    G.PromptTop = G.GameAreaTop + row.PromptOffset;

    // A game whose forms are not built yet stops here, with the menu still up.
    if (forms.setup.isNull()) return;
    // Called for its effect, which is to load the form. All of G's game fields have to be set by
    // this point, as the form may read them while loading.
    G.SetupForm.get();
    // Uses find, not get, so that a menu which is not loaded is left that way instead of being
    // loaded just to be hidden.
    if (frmGameSelect* menu = kit::Forms::find<frmGameSelect>()) menu->hide();
}

void ChooseClockGame() {
    const kit::FormType setup = RegisteredFormType(QStringLiteral("frmClockGames"));
    const kit::FormType display = RegisteredFormType(QStringLiteral("frmDisplayClock"));
    // Unlike ChooseGame, this needs both forms and checks them before touching G, so a missing one
    // leaves the previous choice whole.
    if (setup.isNull() || display.isNull()) return;
    G.GameId = G.GameVariant = QStringLiteral("Clock");
    G.DisplayForm = display;
    G.SetupForm = setup;
    // The throw prompt sits between the round and the board of the clock's scoreboard.
    G.PromptTop = G.GameAreaTop + kClockPromptOffset;
    setup.get();
    if (frmGameSelect* menu = kit::Forms::find<frmGameSelect>()) menu->hide();
}

// frmGameSelect ---------------------------------------------------------------------------

frmGameSelect::frmGameSelect() : Form(QString::fromLatin1(kName)) {
    setBorderStyle(kit::BorderStyle::FixedSingle);
    setShowInTaskbar(false);
    setCaption(QStringLiteral("Dartboard Games"));
    // No control box (the kit's default): the program ends through its exit button only.
    setBackColor(0x000000);
    move(0, 0, 8190, 10080);

    addImage(QStringLiteral("Image1"))
        .at(420, 120, 7350, 1035)
        .setStretch(true)
        .setPicture(QStringLiteral("shell/menu_title"));
    addLabel(QStringLiteral("labVer"))
        .at(5880, 1200, 2055, 330)
        .text(QStringLiteral("Version 8.1.0"))
        .fore(0xFFFFFF)
        .back(0x000000)
        .fontSpec(QStringLiteral("Arial"), 14.25, true)
        .align(kit::AlignCenter);

    for (const ButtonPlace& b : kGameButtons) {
        kit::Button& button = addButton(QString::fromLatin1(b.name))
                                  .at(b.left, b.top, 3075, 1575)
                                  .back(0x000000)
                                  .setPicture(QString::fromLatin1(b.picture));
        const int game = b.gameIndex;
        // The index is captured by value, so the handler does not depend on the loop variable once
        // the constructor has returned.
        button.onClick = [game] { ChooseGame(game); };
    }
    addButton(QStringLiteral("cmdOptions"))
        .at(4440, 7620, 3075, 645)
        .back(0x000000)
        .setPicture(QStringLiteral("shell/menu_options"))
        .onClick = [this] { cmdOptions_Click(); };
    addButton(QStringLiteral("cmdExit"))
        .at(4440, 8550, 3075, 645)
        .back(0x000000)
        .setPicture(QStringLiteral("shell/menu_exit"))
        .onClick = [this] { cmdExit_Click(); };

    // The clock game's entry: a small button under the game buttons.
    addButton(QStringLiteral("cmdClock"))
        .at(720, 9330, 3075, 375)
        .text(QStringLiteral("AROUND THE CLOCK"))
        .fore(0xFFFFFF)
        .back(0x404040)
        .fontSpec(QStringLiteral("Arial"), 9.75, true)
        .onClick = [this] { cmdClock_Click(); };

    for (const HelpBoxPlace& h : kHelpBoxes) {
        kit::TextBox& box = addTextBox(QString::fromLatin1(h.name))
                                .at(h.left, h.top, 255, h.height)
                                .back(h.color)
                                .fore(0x000000)
                                .fontSpec(QStringLiteral("Arial"), 14.25, true)
                                .align(kit::AlignCenter);
        box.setText(QStringLiteral("?"));
        box.setLocked(true);
        // Only the click of a help box matters: no frame, no text cursor, no focus.
        auto* edit = static_cast<QLineEdit*>(box.widget());
        // The cast above is unchecked and relies on the text box being built on a QLineEdit; a
        // different widget there would make these calls undefined.
        edit->setFrame(false);
        edit->setFocusPolicy(Qt::NoFocus);
        edit->setCursor(Qt::WhatsThisCursor);
        edit->setContextMenuPolicy(Qt::NoContextMenu);
        const int game = h.gameIndex;
        box.onClick = [this, game] { HelpBox_Click(game); };
        // Releasing the mouse is passed on as a click. The capture refers to the control itself,
        // not to the loop's local name, so it holds for as long as the control exists.
        box.onMouseUp = [&box](int, int, double, double) { box.click(); };
    }
}

void frmGameSelect::Form_Load() {
    RunStartup();
}

void frmGameSelect::Form_Unload(bool& cancel) {
    // The menu lives as long as the program; closing its window does not end it.
    cancel = true;
}

void frmGameSelect::cmdOptions_Click() {
    // Leaving early also keeps the menu enabled; otherwise it would be disabled with no options
    // form open in front of it.
    if (!IsFormRegistered(QStringLiteral("frmOptions"))) return;
    LoadRegisteredForm(QStringLiteral("frmOptions"));
    G.MenuFromStart = true;
    setEnabled(false);
}

void frmGameSelect::cmdClock_Click() {
    ChooseClockGame();
}

void frmGameSelect::cmdExit_Click() {
    kit::quitProgram();
}

void frmGameSelect::HelpBox_Click(int gameIndex) {
    if (!IsFormRegistered(QStringLiteral("frmHelp"))) return;
    // Topic and flag must both be set before the load, because the registered help load reads them
    // at once: MenuFromStart makes it take the menu as its opener. Index 1, for example, opens the
    // "Cricket" topic.
    G.HelpTopic = QString::fromLatin1(GameTable(gameIndex).HelpTopic);
    G.MenuFromStart = true;
    LoadRegisteredForm(QStringLiteral("frmHelp"));
}
