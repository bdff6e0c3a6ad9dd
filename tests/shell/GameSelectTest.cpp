/*
 * Clicks the buttons of the game-selection menu and checks the shared state G that each leaves
 * behind. A table holds one row of expected values for each game button, and one test runs every
 * row twice: first with the game's forms unregistered, when the button only sets values, then with
 * the fake forms registered, when the set-up form must find those values already in place. Start
 * values are cleared before each click so that nothing from the previous one can satisfy a check.
 * The other tests cover the variant, the options hub and leaving the program.
 */
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFileInfo>
#include <functional>
#include <map>

#include "FakeGame.h"
#include "core/GameState.h"
#include "platform/Kit.h"
#include "shell/GameRegistry.h"
#include "shell/GameSelect.h"

using fakegame::ShellTest;

namespace {

// Stand-ins for the shell forms the menu opens by name.
class frmHelpStandIn : public kit::Form {
public:
    // The menu finds this form by its name, so the name has to match the one the menu asks for.
    static constexpr const char* kName = "frmHelp";
    frmHelpStandIn() : Form(QString::fromLatin1(kName)) {}
};
class frmOptionsStandIn : public kit::Form {
public:
    static constexpr const char* kName = "frmOptions";
    frmOptionsStandIn() : Form(QString::fromLatin1(kName)) {}
};

// What a game button must leave behind, besides its GameTable row.
struct ButtonCase {
    const char* button;
    const char* helpBox;
    int index;
    const char* gameId;
    const char* variant;  // "Previous": left as the game before left it
    float promptOffset;
    const char* display;
    const char* setup;
    const char* helpTopic;
    // Holds the expectations that only this game needs. It is run after both clicks of a row, so
    // it may only look at G and must not change it.
    std::function<void()> startValuesSet;
    int16 numPlayers;  // 3: left as it was
};

// Puts in values that differ from what the buttons are expected to set: 0 where 3 lives are due,
// false where a flag must be raised. "Previous" and 3 players mark the two that some games must
// leave alone.
void clearStartValues() {
    G.GameVariant = QStringLiteral("Previous");
    G.NumPlayers = 3;
    G.StartScore01 = 0;
    G.FrozenAlert = false;
    G.CutThroat = false;
    G.KillsNeeded = 0;
    G.FieldLength = 0;
    G.RolloverAllowed = false;
    G.UOLives = 0;
    G.DoubleBull = false;
    G.GoodKickPath.fill(0);
    G.BoardNeighbour.fill(0);
}

// One entry other than 0 is proof of a read, since clearStartValues fills the table with 0.
bool anyKickPath() {
    for (int16 v : G.GoodKickPath.d)
        if (v != 0) return true;
    return false;
}

const std::vector<ButtonCase>& buttonCases() {
    static const std::vector<ButtonCase> cases = {
        {"cmd01Game", "TxtHelp01", 0, "01", "Previous", 6600, "frmDisplay01", "frmGames01", "01",
         [] {
             EXPECT_EQ(G.StartScore01, 301);
             EXPECT_TRUE(G.FrozenAlert);
         },
         3},
        {"cmdCricket", "TxtHelpCR", 1, "Cricket", "Regular", 8310, "frmDisplayCricket",
         "frmGamesCricket", "Cricket", [] { EXPECT_TRUE(G.CutThroat); }, 3},
        {"cmdHunting", "TxtHelpHT", 2, "Hunter", "Previous", 6600, "frmDisplayHunt", "frmGamesHunt",
         "Hunter",
         [] {
             EXPECT_EQ(G.KillsNeeded, 3);
             EXPECT_EQ(G.FieldLength, 200);
             EXPECT_TRUE(G.RolloverAllowed);
         },
         3},
        {"cmdFootball", "TxtHelpFB", 3, "Football", "Previous", 6990, "frmDisplayFB", "frmGamesFB",
         "Football",
         [] {
             // The kick paths are read and the neighbours filled on every choice.
             EXPECT_TRUE(anyKickPath());
             // The neighbours were zeroed before the click, so a value other than 0 was filled in
             // by this choice.
             EXPECT_NE(G.BoardNeighbour(20, 1), 0);
         },
         3},
        {"cmdUO", "TxtHelpUO", 4, "UnderOver", "Unders", 6780, "frmDisplayUO", "frmGamesUO",
         "UnderOver", [] { EXPECT_EQ(G.UOLives, 3); }, 3},
        {"cmdBermuda", "TxtHelpBT", 5, "Bermuda", "Standard", 6690, "frmDisplayBT", "frmGamesBT",
         "Bermuda", [] { EXPECT_TRUE(G.DoubleBull); }, 3},
        {"cmd01Practice", "TxtHelpPR", 6, "Practice", "Singles", 6630, "frmDisplayPR", "frmGamesPR",
         "Practice", [] {}, 1},
    };
    return cases;
}

}  // namespace

TEST_F(ShellTest, EachGameButtonMakesItsGameTheRunningGame) {
    // The menu stays loaded through the whole loop and is only hidden and shown again, so this
    // reference holds for every row.
    kit::Form& menu = startProgram();
    RegisterForm<frmHelpStandIn>();
    for (const ButtonCase& c : buttonCases()) {
        SCOPED_TRACE(c.button);
        // A game that is not part of the program: the button sets the game up and stops.
        clearStartValues();
        // Emptied so that the topic checked after the help click cannot be one left by the row
        // before.
        G.HelpTopic.clear();
        menu.button(QString::fromLatin1(c.button)).click();
        EXPECT_EQ(G.GameId, QString::fromLatin1(c.gameId));
        EXPECT_EQ(G.GameIndex, c.index);
        EXPECT_EQ(G.GameVariant, QString::fromLatin1(c.variant));
        // The prompt's place is relative to the game area: for cmd01Game it is 6600 below
        // GameAreaTop, wherever the layout put that.
        EXPECT_EQ(G.PromptTop, G.GameAreaTop + c.promptOffset);
        EXPECT_EQ(G.DisplayForm.name, QString::fromLatin1(c.display));
        EXPECT_EQ(G.SetupForm.name, QString::fromLatin1(c.setup));
        // The forms are known by name only; find gives null because nothing has been registered or
        // loaded under those names.
        EXPECT_EQ(G.DisplayForm.find(), nullptr);
        EXPECT_EQ(G.SetupForm.find(), nullptr);
        c.startValuesSet();
        EXPECT_EQ(G.NumPlayers, c.numPlayers);
        EXPECT_TRUE(menu.visible());
        const GameTableRow& row = GameTable(c.index);
        EXPECT_STREQ(row.GameId, c.gameId);
        EXPECT_STREQ(row.HelpTopic, c.helpTopic);

        // Its help box opens help on the game's topic and leaves the menu usable.
        menu.textBox(QString::fromLatin1(c.helpBox)).click();
        EXPECT_EQ(G.HelpTopic, QString::fromLatin1(c.helpTopic));
        EXPECT_TRUE(G.MenuFromStart);
        EXPECT_NE(kit::Forms::find<frmHelpStandIn>(), nullptr);
        EXPECT_TRUE(menu.visible() && menu.enabled());
        // Help is closed and the flag lowered by hand, so the next row starts with neither.
        kit::Forms::unload<frmHelpStandIn>();
        G.MenuFromStart = false;

        // With its forms in the program: every value is in place before the set-up form
        // loads, and the set-up form replaces the menu.
        fakegame::install(c.index);
        clearStartValues();
        menu.button(QString::fromLatin1(c.button)).click();
        EXPECT_EQ(fakegame::log().setupLoads, 1);
        EXPECT_EQ(fakegame::log().gameIdAtLoad, QString::fromLatin1(c.gameId));
        // Taken by the fake form during its own load, so it shows the value was set before the
        // form was loaded and not just afterwards.
        EXPECT_EQ(fakegame::log().promptTopAtLoad, G.GameAreaTop + c.promptOffset);
        c.startValuesSet();
        auto* setup = kit::Forms::find<fakegame::frmGamesFake>();
        ASSERT_NE(setup, nullptr);
        EXPECT_TRUE(setup->visible());
        EXPECT_FALSE(menu.visible());
        setup->cmdReturn_Click();
        EXPECT_TRUE(menu.visible());
        ClearRegistrations();
        RegisterForm<frmHelpStandIn>();
    }
}

TEST_F(ShellTest, OnlyGamesWithAVariantChangeIt) {
    kit::Form& menu = startProgram();
    // Cricket sets "Regular"; hunting, football and 01 leave it as it is, and Bermuda then
    // replaces it with "Standard".
    menu.button("cmdCricket").click();
    menu.button("cmdHunting").click();
    EXPECT_EQ(G.GameVariant, "Regular");
    menu.button("cmdFootball").click();
    menu.button("cmd01Game").click();
    EXPECT_EQ(G.GameVariant, "Regular");
    menu.button("cmdBermuda").click();
    EXPECT_EQ(G.GameVariant, "Standard");
}

TEST_F(ShellTest, OptionsOpenTheHubOverADisabledMenu) {
    kit::Form& menu = startProgram();
    // Without the hub in the program the button does nothing.
    menu.button("cmdOptions").click();
    EXPECT_TRUE(menu.enabled());
    EXPECT_FALSE(G.MenuFromStart);

    RegisterForm<frmOptionsStandIn>();
    menu.button("cmdOptions").click();
    EXPECT_NE(kit::Forms::find<frmOptionsStandIn>(), nullptr);
    EXPECT_TRUE(G.MenuFromStart);
    EXPECT_TRUE(menu.visible());
    // The menu remains in view but takes no input while the hub is open, unlike a game's set-up
    // form, which hides it.
    EXPECT_FALSE(menu.enabled());
}

TEST_F(ShellTest, ExitEndsTheProgramWithoutWritingAFile) {
    kit::Form& menu = startProgram();
    // Lets work still queued by the start-up finish first; a file it wrote later would look like
    // one written by the exit.
    kit::Wait::pumpPending();
    // Maps each path to a hash of the content plus the time of the last change. A new or deleted
    // file changes the set of keys, and a file rewritten with the same bytes still shows by its
    // time.
    auto snapshot = [this] {
        std::map<QString, QByteArray> files;
        QDirIterator it(folder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // Symbolic links and anything under the picture and sound folders are left out of the
            // comparison.
            if (it.fileInfo().isSymLink() || path.contains(QLatin1String("/pictures/")) ||
                path.contains(QLatin1String("/sounds/")))
                continue;
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            files[path] = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1) +
                          QByteArray::number(it.fileInfo().lastModified().toMSecsSinceEpoch());
        }
        return files;
    };
    const auto before = snapshot();
    // In the tests, ending the program arrives as this exception, so the test goes on and can take
    // the second snapshot.
    EXPECT_THROW(menu.button("cmdExit").click(), testenv::ProgramQuit);
    EXPECT_EQ(snapshot(), before);
}
