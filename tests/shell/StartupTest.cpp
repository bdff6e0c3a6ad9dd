#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QWidget>
#include <QWindow>
#include <utility>

#include "FakeGame.h"
#include "core/GameState.h"
#include "platform/Kit.h"
#include "shell/DialogForms.h"
#include "shell/GameSelect.h"
#include "shell/Startup.h"

using fakegame::FormAnswerer;
using fakegame::ShellTest;

namespace {

struct LayoutCase {
    const char* screen;
    float width, height;  // twips
    float gameAreaLeft, promptLeft, setupLeft, setupTop, gameOverLeft, statsBoxLeft, gameCountLeft;
};

// Plain forms in the places of a game's scoreboard and set-up form, and of a box that a
// game places beside its scoreboard.
template <const char* Name>
class PlainForm : public kit::Form {
public:
    static constexpr const char* kName = Name;
    PlainForm() : Form(QString::fromLatin1(Name)) { setBorderStyle(kit::BorderStyle::None); }
};
constexpr char kBoard[] = "frmBoard", kSetup[] = "frmSetup", kBox[] = "frmBox";

}  // namespace

TEST_F(ShellTest, LayoutFollowsTheScreenSize) {
    const LayoutCase cases[] = {
        {"1024 x 768", 15360, 11520, 67.5f, 5167.5f, 4290, 852.5f, 3682.5f, 3750, 11467.5f},
        {"1920 x 1080", 28800, 16200, 6787.5f, 11887.5f, 11010, 3192.5f, 10402.5f, 10470, 18187.5f},
        // Narrower than the game area and lower than a set-up form: no minimum is enforced.
        {"800 x 600", 12000, 9000, -1612.5f, 3487.5f, 2610, -407.5f, 2002.5f, 2070, 9787.5f},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.screen);
        ComputeScreenLayout(c.width, c.height);
        EXPECT_EQ(G.ScreenWidthTwips, c.width);
        EXPECT_EQ(G.ScreenHeightTwips, c.height);
        EXPECT_EQ(G.GameAreaLeft, c.gameAreaLeft);
        EXPECT_EQ(G.PromptLeft, c.promptLeft);
        EXPECT_EQ(G.SetupFormLeft, c.setupLeft);
        EXPECT_EQ(G.SetupFormTop, c.setupTop);
        EXPECT_EQ(G.GameOverLeft, c.gameOverLeft);
        EXPECT_EQ(G.StatsBoxLeft, c.statsBoxLeft);
        EXPECT_EQ(G.GameCountLeft, c.gameCountLeft);
        // The values that do not depend on the screen.
        EXPECT_EQ(G.GameAreaTop, 500);
        EXPECT_EQ(G.PromptWidth, 5025);
        EXPECT_EQ(G.PromptHeight, 675);
        EXPECT_EQ(G.GameOverTop, 1485);
        EXPECT_EQ(G.StatsBoxTop, 2007.5f);
        EXPECT_EQ(G.GameCountTop, 8700);
    }
}

TEST_F(ShellTest, StartUpRunsTheLoadersInOrderAndLeavesTheMenuUp) {
    // A roster whose names must not replace the placeholders, and that the per-player
    // board table must already see.
    writeBytes("game/names.txt", "BOB\r\nCAROL\r\n");
    QStringList steps;
    QString remoteRowAtBuild;
    SetStartupObserver([&](const QString& step) {
        steps << step;
        if (step == QLatin1String("BuildPlayerRemoteTable"))
            remoteRowAtBuild = G.PlayerRemote(0, 0);
    });

    kit::Form& menu = startProgram();

    EXPECT_EQ(steps,
              QStringList({"LayoutScreen", "LoadBoardModel", "LoadKeyFiles", "LoadDartboardMap",
                           "InitAimTable", "InitDoubleOutAimTable", "LoadDebugFlag",
                           "LoadSoundSettings", "LoadPlayerList", "LoadRemoveDartsDelay",
                           "LoadComputerSettings", "BuildPlayerRemoteTable", "LoadStatSettings",
                           "PlayerPlaceholders", "NumPlayers", "StatsSeason"}));
    EXPECT_EQ(remoteRowAtBuild, "BOB");
    EXPECT_EQ(G.PlayerRemote(0, 1), G.BoardModel);
    EXPECT_EQ(G.PlayerList[0], "BOB");
    for (int p = 1; p <= 8; ++p) EXPECT_EQ(G.PlayerName[p], QStringLiteral("PLAYER %1").arg(p));
    EXPECT_EQ(G.NumPlayers, 4);
    EXPECT_TRUE(G.RestoreLastPlayers);
    EXPECT_EQ(G.KeyMapQMX4702[0], 2000);
    EXPECT_EQ(G.StatsSeason, "2026_2027");

    EXPECT_TRUE(menu.visible());
    EXPECT_TRUE(menu.enabled());
    const QSizeF screen = kit::screenSizeTwips();
    EXPECT_EQ(menu.left(), (screen.width() - 8190) / 2);
    EXPECT_EQ(menu.top(), (screen.height() - 10080) / 2);
    EXPECT_EQ(G.GameAreaLeft, float((screen.width() - 15225) / 2));
}

TEST_F(ShellTest, SeasonFollowsTodayAndTheStartMonth) {
    struct Case {
        int startMonth;
        const char* today;
        const char* season;
    };
    const Case cases[] = {
        {5, "6/3/2026", "2026_2027"},   {5, "4/30/2026", "2025_2026"},
        {5, "5/1/2026", "2026_2027"},   {1, "6/3/2026", "2026"},
        {1, "4/30/2026", "2026"},       {12, "11/30/2026", "2025_2026"},
        {12, "12/1/2026", "2026_2027"}, {12, "12/31/2026", "2026_2027"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            QStringLiteral("start month %1, %2").arg(c.startMonth).arg(c.today).toStdString());
        writeBytes("game/statset.txt",
                   QStringLiteral(
                       " %1 \r\nMay\r\nTrue\r\n 1 \r\n\r\n'01 GAMES\r\nS0\r\n 0 \r\n 0 \r\n 0 \r\n")
                       .arg(c.startMonth)
                       .toLatin1());
        const QString today = QString::fromLatin1(c.today);
        kit::setTodayHandler([today] { return today; });
        G.StatsSeason.clear();
        startProgram();
        EXPECT_EQ(G.StatsSeason, QString::fromLatin1(c.season));
        kit::Forms::destroyAll();
    }
}

TEST_F(ShellTest, MissingStatisticsSettingsAreCreatedBeforeTheSeason) {
    QFile::remove(file("game/statset.txt"));
    kit::setTodayHandler([] { return QStringLiteral("4/30/2026"); });
    bool fileThereForSeason = false;
    SetStartupObserver([&](const QString& step) {
        if (step == QLatin1String("LoadStatSettings"))
            fileThereForSeason = QFile::exists(file("game/statset.txt"));
    });

    startProgram();

    EXPECT_TRUE(fileThereForSeason);
    EXPECT_EQ(G.StatSettings[0].toNumber(), 5);
    // The default start month is May: the last day of April still belongs to last season.
    EXPECT_EQ(G.StatsSeason, "2025_2026");
}

TEST_F(ShellTest, AnInvalidBoardModelAsksUntilAValidOneIsChosen) {
    writeBytes("game/model.txt", "BOGUS\r\n");
    bool menuHiddenWhileAsked = true;
    FormAnswerer answerer(QStringLiteral("frmModelSelect"), [&](kit::Form& dialog) {
        menuHiddenWhileAsked =
            menuHiddenWhileAsked && !kit::Forms::find("frmGameSelect")->visible();
        kit::ComboBox& model = dialog.comboBox(QStringLiteral("cmbModel"));
        switch (answerer.answered()) {
            case 1:
                // The file's text is offered; Cancel leaves the file, so the question returns.
                EXPECT_EQ(model.text(), "BOGUS");
                dialog.button(QStringLiteral("cmdCancel")).click();
                break;
            case 2:
                // An empty model box refuses both answers.
                model.setText(QString());
                dialog.button(QStringLiteral("cmdOK")).click();
                dialog.button(QStringLiteral("cmdCancel")).click();
                EXPECT_TRUE(dialog.isLoaded());
                // A typed model that is none of the four is refused too.
                model.setText(QStringLiteral("XYZ"));
                dialog.button(QStringLiteral("cmdOK")).click();
                EXPECT_TRUE(dialog.isLoaded());
                model.setText(QStringLiteral("RZT6C194"));
                dialog.button(QStringLiteral("cmdOK")).click();
                break;
            default: ADD_FAILURE() << "asked again after a valid model"; break;
        }
    });

    kit::Form& menu = startProgram();

    EXPECT_EQ(answerer.answered(), 2);
    EXPECT_TRUE(menuHiddenWhileAsked);
    EXPECT_EQ(G.BoardModel, "RZT6C194");
    EXPECT_EQ(readBytes("game/model.txt"), "RZT6C194\r\n");
    EXPECT_TRUE(menu.visible());
}

// A box belongs to the form shown in front of the program: the running scoreboard, else the
// game's set-up form, else the game menu. Never to a form that is loaded but hidden, not
// even the scoreboard it is placed beside; with none shown it is a window of its own.
TEST_F(ShellTest, ABoxBelongsToTheShownFormInFront) {
    kit::Form& menu = startProgram();
    G.DisplayForm = kit::formType<PlainForm<kBoard>>();
    G.SetupForm = kit::formType<PlainForm<kSetup>>();
    kit::Form& board = G.DisplayForm.get();
    kit::Form& setup = G.SetupForm.get();
    struct Case {
        bool board, setup, menu;
        kit::Form* owner;
    };
    for (const Case& c : {Case{true, true, true, &board}, Case{false, true, true, &setup},
                          Case{false, false, true, &menu}, Case{false, false, false, nullptr}}) {
        SCOPED_TRACE(testing::Message() << c.board << c.setup << c.menu);
        for (auto [form, shown] : {std::pair{&board, c.board}, {&setup, c.setup}, {&menu, c.menu}})
            shown ? form->show() : form->hide();
        auto& box = kit::Forms::get<PlainForm<kBox>>();
        box.placeBeside(&board);
        box.show();
        EXPECT_EQ(box.owner(), c.owner) << (box.owner() ? box.owner()->formName().toStdString() : "none");
        EXPECT_EQ(box.window()->windowHandle()->transientParent(),
                  c.owner ? c.owner->window()->windowHandle() : nullptr);
        box.hide();
    }
}
