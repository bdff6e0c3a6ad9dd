// The computer opponents dialog.
#include <QtTest/QTest>
#include <cmath>

#include "core/ComputerSettings.h"
#include "core/GameState.h"
#include "platform/Kit.h"
#include "shell/ComputerSetupForm.h"
#include "support/CoreTest.h"
#include "support/TestBoard.h"

namespace {

// The nine hit area boxes share this name and are told apart by their index, the computer's level
// from 1 to 9.
const QString kComp = QStringLiteral("txtComp");

// The dialog takes its values from G when it loads, and OK writes them back to G and to the
// settings file. The tests therefore set G first, open the form, work its controls by name and
// then compare G or the file.
class ComputerSetupTest : public testenv::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // The settings of a newly created settings file.
        G.CompShotDelay = 1;
        G.CompShowHitMap = true;
        G.CompLogBull = true;
        G.CompDynamicArea = false;
        G.CompDynamicRange = 26;
        // Entry 0 is a filler, so that index and level agree. A higher level has a smaller area
        // and so throws closer.
        const int16 areas[] = {0, 150, 134, 118, 104, 88, 72, 56, 40, 25};
        for (int i = 1; i <= 9; ++i) G.CompHitArea[i] = areas[i];
    }
    // Settings must be in G before this call. The wait matters for the tests that move the focus
    // or press keys, which need an active window.
    static frmComputerSetup& open() {
        auto& f = kit::Forms::get<frmComputerSetup>();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f.window()));
        return f;
    }
    static QStringList bullPercents(frmComputerSetup& f) {
        QStringList out;
        for (int i = 1; i <= 9; ++i) out << f.label(QStringLiteral("labBullPer"), i).caption();
        return out;
    }
    static QStringList areaTexts(frmComputerSetup& f) {
        QStringList out;
        for (int i = 1; i <= 9; ++i) out << f.textBox(kComp, i).text();
        return out;
    }
    // The lines of the settings file, trimmed.
    QStringList fileLines() const {
        // Empty lines are dropped, among them the piece behind the last line break, so the list
        // holds values alone.
        QStringList lines;
        for (const QString& l :
             QString::fromLatin1(readBytes("game/computer.txt")).split(QStringLiteral("\r\n")))
            if (!l.isEmpty()) lines << l.trimmed();
        return lines;
    }
};

TEST_F(ComputerSetupTest, LoadShowsTheSettings) {
    G.CompDynamicRange = 12;
    G.CompShotDelay = 3;
    auto& f = open();
    EXPECT_EQ(f.comboBox(QStringLiteral("cmbCompDelay")).text(), QStringLiteral("3"));
    EXPECT_EQ(f.checkBox(QStringLiteral("chkCompDisplay")).value(), 1);
    EXPECT_EQ(f.checkBox(QStringLiteral("chkCompRadial")).value(), 1);
    EXPECT_EQ(f.checkBox(QStringLiteral("chkCompDynamic")).value(), 0);
    // The dynamic range is hidden while its box is unticked, yet it is filled from the settings.
    EXPECT_FALSE(f.comboBox(QStringLiteral("cmbDynRange")).visible());
    EXPECT_FALSE(f.label(QStringLiteral("labDynRange")).visible());
    EXPECT_EQ(f.comboBox(QStringLiteral("cmbDynRange")).text(), QStringLiteral("12"));
    EXPECT_EQ(areaTexts(f).join(' '), QStringLiteral("150 134 118 104 88 72 56 40 25"));
    EXPECT_EQ(bullPercents(f).join(' '), QStringLiteral("14% 16% 19% 22% 27% 34% 43% 59% 95%"));
    EXPECT_TRUE(f.visible());
}

// chkCompRadial chooses how the share of darts in the bull is estimated from a hit area: at 150
// the logarithmic model gives 14%, the linear one 16%.
TEST_F(ComputerSetupTest, BullEstimatesOfBothModels) {
    auto& f = open();
    auto& logarithmic = f.checkBox(QStringLiteral("chkCompRadial"));
    const double widthBefore = f.shape(QStringLiteral("shpComp"), 9).width();
    logarithmic.setValue(0);  // the file defaults, linear
    EXPECT_EQ(bullPercents(f).join(' '), QStringLiteral("16% 18% 20% 23% 27% 33% 43% 60% 96%"));
    // Changing the model alters the percentages but not the circles, which depend on the areas
    // alone.
    EXPECT_EQ(f.shape(QStringLiteral("shpComp"), 9).width(), widthBefore);

    f.button(QStringLiteral("cmdDefaults")).click();
    // Defaults replaces the areas and leaves the model as it was. These are still linear figures,
    // and ticking the box changes them again.
    EXPECT_EQ(bullPercents(f).join(' '), QStringLiteral("10% 12% 14% 17% 21% 28% 38% 55% 80%"));
    logarithmic.setValue(1);
    EXPECT_EQ(bullPercents(f).join(' '), QStringLiteral("7% 9% 11% 15% 20% 28% 38% 54% 77%"));

    // Hit areas of 12 or less come only from a damaged file: every dart stays in the bull.
    EXPECT_EQ(BullEstimateText(12, true), QStringLiteral("100%"));
    EXPECT_EQ(BullEstimateText(0, false), QStringLiteral("100%"));
    // The linear model already reaches 100% at 20, still below the 25 that the boxes accept as
    // their least.
    EXPECT_EQ(BullEstimateText(20, false), QStringLiteral("100%"));
}

// Leaving a box forces its number into 25 to 230, and text without a number ends at 25. A text
// whose leading number is in range stays as typed, so 60abc is kept and OK has to read it as a
// number later.
TEST_F(ComputerSetupTest, HitAreaIsClampedWhenItLosesTheFocus) {
    auto& f = open();
    struct Case {
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {{"500", "230"},     {"10", "25"},  {"abc", "25"}, {"231", "230"},
                          {"230", "230"},     {"25", "25"},  {"-7", "25"},  {"99999999", "230"},
                          {"60abc", "60abc"}, {"24.9", "25"}};
    auto& box = f.textBox(kComp, 4);
    for (const Case& c : cases) {
        box.setFocus();
        // Without the focus, moving to box 5 would not count as leaving this one, and the check
        // would not run.
        ASSERT_TRUE(box.hasFocus());
        box.setText(QString::fromLatin1(c.typed));
        f.textBox(kComp, 5).setFocus();
        EXPECT_EQ(box.text(), QString::fromLatin1(c.kept)) << c.typed;
    }
    box.setFocus();
    box.setText(QStringLiteral("500"));
    f.textBox(kComp, 5).setFocus();
    EXPECT_EQ(f.shape(QStringLiteral("shpComp"), 4).width(), 230 * 25);  // redrawn
}

// A circle is 25 units wide per unit of hit area. Level 1 with 230 is 5750 wide, so its left edge
// is 5497 - 2875 = 2622 and its top 6337 - 2875 = 3462. Level 8 with 25 is 625 wide; half of that
// is 312.5, and the expected edges are whole numbers, 5184 and 6024.
TEST_F(ComputerSetupTest, DiagramDrawsEachAreaToScaleAroundTheBoardCentre) {
    auto& f = open();
    f.button(QStringLiteral("cmdDefaults")).click();
    f.textBox(kComp, 8).setText(QStringLiteral("25"));
    // The text was set without a change of focus, so the redraw is asked for directly.
    f.DrawHitAreas();
    struct Case {
        int level;
        double left, top, width, digitLeft, digitTop;
    };
    // Centre (5497, 6337); the digit of an odd level at the upper right of its circle,
    // of an even level just above its upper left.
    const Case cases[] = {{1, 2622, 3462, 5750, 7529, 4304},
                          {2, 2997, 3837, 5000, 3729, 4329},
                          {8, 5184, 6024, 625, 5276, 5876}};
    for (const Case& c : cases) {
        const auto& circle = f.shape(QStringLiteral("shpComp"), c.level);
        const auto& digit = f.label(QStringLiteral("labComp"), c.level);
        EXPECT_DOUBLE_EQ(circle.left(), c.left) << c.level;
        EXPECT_DOUBLE_EQ(circle.top(), c.top) << c.level;
        EXPECT_DOUBLE_EQ(circle.width(), c.width) << c.level;
        EXPECT_DOUBLE_EQ(circle.height(), c.width) << c.level;
        EXPECT_DOUBLE_EQ(digit.left(), c.digitLeft) << c.level;
        EXPECT_DOUBLE_EQ(digit.top(), c.digitTop) << c.level;
    }
}

// The dialog's defaults are not the values of a new settings file: level 1 gets 230 here and 150
// there.
TEST_F(ComputerSetupTest, DefaultsThenOkSavesTheDialogsDefaults) {
    auto& f = open();
    f.button(QStringLiteral("cmdDefaults")).click();
    EXPECT_EQ(areaTexts(f).join(' '), QStringLiteral("230 200 168 140 112 86 64 44 30"));
    EXPECT_EQ(f.comboBox(QStringLiteral("cmbCompDelay")).text(), QStringLiteral("1"));
    f.button(QStringLiteral("cmdOK")).click();

    const int16 expected[] = {0, 230, 200, 168, 140, 112, 86, 64, 44, 30};
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(G.CompHitArea[i], expected[i]) << i;
    EXPECT_EQ(fileLines(),
              (QStringList{"True", "True", "1",   "False", "26",  "0",  "0",  "0",  "0",  "0", "0",
                           "230",  "200",  "168", "140",   "112", "86", "64", "44", "30", "0"}));
    EXPECT_FALSE(kit::Forms::isLoaded<frmComputerSetup>());
}

// OK has to limit the values itself, because a box that never had the focus was never checked on
// leaving. 99999 and -70000 don't fit 16 bits; 99999 would wrap to -31073 if it were cut down
// before being limited.
TEST_F(ComputerSetupTest, OkStoresEveryBoxInRangeAndNumbersWithin16Bits) {
    auto& f = open();
    f.textBox(kComp, 3).setText(QStringLiteral("500"));  // never had the focus
    f.textBox(kComp, 6).setText(QStringLiteral("abc"));
    f.textBox(kComp, 7).setText(QStringLiteral("60.5"));
    f.comboBox(QStringLiteral("cmbCompDelay")).setText(QStringLiteral("99999"));
    f.comboBox(QStringLiteral("cmbDynRange")).setText(QStringLiteral("-70000"));
    f.checkBox(QStringLiteral("chkCompDisplay")).setValue(0);
    f.checkBox(QStringLiteral("chkCompRadial")).setValue(0);
    f.button(QStringLiteral("cmdOK")).click();

    EXPECT_EQ(G.CompHitArea[3], 230);
    EXPECT_EQ(G.CompHitArea[6], 25);
    EXPECT_EQ(G.CompHitArea[7], 60);  // halves round to the even number
    // Kept to what the settings file is read back with, so a restart changes nothing.
    EXPECT_EQ(G.CompShotDelay, kMaxShotDelay);
    EXPECT_EQ(G.CompDynamicRange, kMinDynamicRange);
    EXPECT_FALSE(G.CompShowHitMap);
    EXPECT_FALSE(G.CompLogBull);
}

// The delay is kept within 0 to 60. An empty text counts as 0, and 2.5 becomes 2 because halves go
// to the even number.
TEST_F(ComputerSetupTest, OkKeepsATypedShotDelayOfUpToAMinute) {
    const struct {
        const char* typed;
        int stored;
    } cases[] = {{"5", 5}, {"30", 30}, {"60", 60}, {"61", 60}, {"2.5", 2}, {"-3", 0}, {"", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // OK closes the dialog, so each case loads it afresh.
        auto& f = open();
        f.comboBox(QStringLiteral("cmbCompDelay")).setText(QString::fromLatin1(c.typed));
        f.button(QStringLiteral("cmdOK")).click();
        EXPECT_EQ(G.CompShotDelay, c.stored);
        // What the file holds reads back as the same delay.
        LoadComputerSettings();
        EXPECT_EQ(G.CompShotDelay, c.stored);
        // Lets events still pending from the closed form run before the next case opens it again.
        kit::Wait::pumpPending();
    }
}

// Unticking hides the range without discarding it, so 16 is stored although the dynamic area is
// off.
TEST_F(ComputerSetupTest, DynamicRangeShowsOnlyWhileTickedAndIsSavedAnyway) {
    auto& f = open();
    auto& dynamic = f.checkBox(QStringLiteral("chkCompDynamic"));
    auto& range = f.comboBox(QStringLiteral("cmbDynRange"));
    dynamic.setValue(1);
    EXPECT_TRUE(range.visible());
    EXPECT_TRUE(f.label(QStringLiteral("labDynRange")).visible());
    range.setText(QStringLiteral("16"));
    dynamic.setValue(0);
    EXPECT_FALSE(range.visible());
    EXPECT_FALSE(f.label(QStringLiteral("labDynRange")).visible());
    f.button(QStringLiteral("cmdOK")).click();
    EXPECT_FALSE(G.CompDynamicArea);
    EXPECT_EQ(G.CompDynamicRange, 16);
}

TEST_F(ComputerSetupTest, CancelAndEscapeStoreNothing) {
    // Compared as raw bytes, so even rewriting the file with other values or line ends would show.
    const QByteArray fileBefore = readBytes("game/computer.txt");
    for (bool escape : {false, true}) {
        auto& f = open();
        f.button(QStringLiteral("cmdDefaults")).click();
        f.comboBox(QStringLiteral("cmbCompDelay")).setText(QStringLiteral("4"));
        if (escape) {
            // The key goes to the control with the focus, so one of the form's boxes must have it.
            f.textBox(kComp, 1).setFocus();
            testenv::TestBoard::tap(kit::vk::Escape);
        } else {
            f.button(QStringLiteral("cmdCancel")).click();
        }
        EXPECT_FALSE(kit::Forms::isLoaded<frmComputerSetup>()) << escape;
        // Defaults put 230 into the box, so 150 shows that edits stay in the controls until OK.
        EXPECT_EQ(G.CompHitArea[1], 150) << escape;
        EXPECT_EQ(G.CompShotDelay, 1) << escape;
        EXPECT_EQ(readBytes("game/computer.txt"), fileBefore) << escape;
        kit::Wait::pumpPending();
    }
}

}  // namespace
