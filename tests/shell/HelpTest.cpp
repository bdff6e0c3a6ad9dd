// Picture help: its topics and pages, the page buttons, and BACK to the menu and to a
// set-up form. BACK into a running game is tested with the menu bar.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "core/GameState.h"
#include "platform/Kit.h"
#include "shell/GameRegistry.h"
#include "shell/HelpForm.h"
#include "support/CoreTest.h"

namespace {

// Stand-ins for the game-selection menu (only its Football button matters here) and for
// the options hub.
class MenuStandIn : public kit::Form {
public:
    static constexpr const char* kName = "frmGameSelect";
    MenuStandIn() : Form(QString::fromLatin1(kName)) {
        move(0, 0, 8190, 10080);
        addButton(QStringLiteral("cmd01Game")).at(720, 2040, 3075, 1575);
        addButton(QStringLiteral("cmdFootball")).at(720, 7620, 3075, 1575);
    }
    void Form_Load() override { show(); }
};

class HubStandIn : public kit::Form {
public:
    static constexpr const char* kName = "frmOptions";
    HubStandIn() : Form(QString::fromLatin1(kName)) { move(0, 0, 5490, 9015); }
    void Form_Load() override { show(); }
};

class HelpTest : public testenv::CoreTest {
protected:
    void TearDown() override {
        ClearRegistrations();
        CoreTest::TearDown();
    }
    static frmHelp& help() { return *kit::Forms::find<frmHelp>(); }
    static QString page() { return help().label(QStringLiteral("labPage")).caption(); }
    static bool nextShown() { return help().button(QStringLiteral("cmdForHelp")).visible(); }
    static bool previousShown() { return help().button(QStringLiteral("cmdBackHelp")).visible(); }
};

TEST_F(HelpTest, EveryTopicOpensOnItsFirstPageWithTheRightButtons) {
    struct Row {
        const char* topic;
        int pages;
    };
    const Row table[] = {{"01", 1},        {"Cricket", 2}, {"Hunter", 1},   {"Football", 2},
                         {"UnderOver", 1}, {"Bermuda", 1}, {"Practice", 1}, {"Clock", 1}};
    for (const Row& row : table) {
        SCOPED_TRACE(row.topic);
        OpenHelp(QString::fromLatin1(row.topic), HelpOpener::SetupForm);
        EXPECT_EQ(1, G.HelpPage);
        EXPECT_EQ(row.pages, G.HelpPageCount);
        EXPECT_EQ(QStringLiteral("PAGE 1 OF %1").arg(row.pages), page());
        EXPECT_EQ(row.pages == 2, nextShown());
        EXPECT_FALSE(previousShown());
        const HelpTopicPages* t = FindHelpTopic(QString::fromLatin1(row.topic));
        ASSERT_NE(nullptr, t);
        EXPECT_FALSE(help().picture().isNull());
        EXPECT_EQ(help().image(QString::fromLatin1(t->images), 1).picture(), help().picture());

        // Past the last page and before the first, nothing moves.
        for (int i = 0; i < 3; ++i) help().cmdForHelp_Click();
        EXPECT_EQ(row.pages, G.HelpPage);
        EXPECT_EQ(QStringLiteral("PAGE %1 OF %1").arg(row.pages), page());
        EXPECT_FALSE(nextShown());
        EXPECT_EQ(row.pages == 2, previousShown());
        EXPECT_EQ(help().image(QString::fromLatin1(t->images), row.pages).picture(),
                  help().picture());

        for (int i = 0; i < 3; ++i) help().cmdBackHelp_Click();
        EXPECT_EQ(1, G.HelpPage);
        EXPECT_EQ(QStringLiteral("PAGE 1 OF %1").arg(row.pages), page());
        EXPECT_EQ(row.pages == 2, nextShown());
        EXPECT_FALSE(previousShown());
        help().cmdBack_Click();
    }
}

TEST_F(HelpTest, ATopicWithoutPagesShowsOneEmptyPage) {
    OpenHelp(QStringLiteral("NoSuchGame"), HelpOpener::SetupForm);
    EXPECT_EQ(QStringLiteral("PAGE 1 OF 1"), page());
    EXPECT_TRUE(help().picture().isNull());
    EXPECT_FALSE(nextShown());
    EXPECT_FALSE(previousShown());
}

// The pages are drawn for the form: each fills its drawing area and leaves the band of the
// buttons and the page label white.
TEST_F(HelpTest, EveryPageFillsTheFormAndKeepsTheButtonBandClear) {
    OpenHelp(QStringLiteral("01"), HelpOpener::SetupForm);
    const QSize area(int(help().width() / 15), int(help().height() / 15));
    for (const char* topic :
         {"01", "Cricket", "Hunter", "Football", "UnderOver", "Bermuda", "Practice", "Clock"}) {
        const HelpTopicPages* t = FindHelpTopic(QString::fromLatin1(topic));
        for (int p = 1; p <= t->pages; ++p) {
            SCOPED_TRACE(
                QStringLiteral("%1 page %2").arg(QLatin1String(topic)).arg(p).toStdString());
            const kit::Picture pic = help().image(QString::fromLatin1(t->images), p).picture();
            ASSERT_FALSE(pic.isNull());
            EXPECT_EQ(area, pic.size());
            QImage img(area, QImage::Format_RGB32);
            img.fill(Qt::white);
            QPainter painter(&img);
            pic.paint(painter, QRectF(QPointF(0, 0), QSizeF(area)));
            painter.end();
            for (int x = 4; x < area.width() - 4; x += 7)
                for (int y = 4; y < 48; y += 5)
                    ASSERT_EQ(qRgb(255, 255, 255), img.pixel(x, y)) << x << "," << y;
        }
    }
}

TEST_F(HelpTest, BackToASetUpFormLeavesItAsItWas) {
    kit::Form& setup = kit::Forms::get<HubStandIn>();  // any form up behind help
    OpenHelp(QStringLiteral("Bermuda"), HelpOpener::SetupForm);
    EXPECT_TRUE(G.HelpFromSetup);
    EXPECT_EQ(HelpOpener::SetupForm, help().opener());
    help().cmdBack_Click();
    EXPECT_FALSE(G.HelpFromSetup);
    EXPECT_EQ(nullptr, kit::Forms::find<frmHelp>());
    EXPECT_TRUE(setup.visible());
    EXPECT_TRUE(setup.enabled());
}

TEST_F(HelpTest, BackToTheMenuFocusesItsFootballButton) {
    RegisterHelpForm();
    kit::Form& menu = kit::Forms::get<MenuStandIn>();
    // As the menu's "?" box does: the flags, then the registered form by name.
    G.HelpTopic = QStringLiteral("Football");
    G.MenuFromStart = true;
    LoadRegisteredForm(QStringLiteral("frmHelp"));
    ASSERT_NE(nullptr, kit::Forms::find<frmHelp>());
    EXPECT_EQ(HelpOpener::GameSelect, help().opener());
    EXPECT_EQ(QStringLiteral("PAGE 1 OF 2"), page());
    help().cmdBack_Click();
    kit::Wait::pumpPending();
    EXPECT_FALSE(G.MenuFromStart);
    EXPECT_TRUE(menu.control(QStringLiteral("cmdFootball")).hasFocus());
    EXPECT_EQ(nullptr, kit::Forms::find<frmHelp>());
}

TEST_F(HelpTest, AnotherQuestionBoxReopensHelpOnItsOwnTopic) {
    RegisterHelpForm();
    kit::Forms::get<MenuStandIn>();
    G.HelpTopic = QStringLiteral("Cricket");
    G.MenuFromStart = true;
    LoadRegisteredForm(QStringLiteral("frmHelp"));
    help().cmdForHelp_Click();
    ASSERT_EQ(QStringLiteral("PAGE 2 OF 2"), page());

    G.HelpTopic = QStringLiteral("Hunter");
    LoadRegisteredForm(QStringLiteral("frmHelp"));
    kit::Wait::pumpPending();
    EXPECT_EQ(QStringLiteral("PAGE 1 OF 1"), page());
    EXPECT_EQ(1, G.HelpPage);
}

// Help from a "?" box, then the options hub from the menu: help's BACK must not clear the
// flag the hub's RETURN reads, or the hub would resume a game that is not running. The
// other way round (the hub closed first), BACK still returns to the menu.
TEST_F(HelpTest, HelpFromTheMenuLeavesTheHubsFlagToTheHub) {
    kit::Forms::get<MenuStandIn>();
    OpenHelp(QStringLiteral("01"), HelpOpener::GameSelect);
    kit::Forms::get<HubStandIn>();
    G.MenuFromStart = true;  // what the menu's options button sets
    help().cmdBack_Click();
    EXPECT_TRUE(G.MenuFromStart);

    OpenHelp(QStringLiteral("01"), HelpOpener::GameSelect);
    kit::Forms::unload<HubStandIn>();
    G.MenuFromStart = false;  // what the hub's RETURN does
    help().cmdBack_Click();
    kit::Wait::pumpPending();
    EXPECT_FALSE(G.MenuFromStart);
    EXPECT_FALSE(G.HelpFromSetup);
    EXPECT_TRUE(kit::Forms::find<MenuStandIn>()->control(QStringLiteral("cmdFootball")).hasFocus());
}

}  // namespace
