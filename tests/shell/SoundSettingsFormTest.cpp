// The sound switches and the remove-darts delay screens: what they show, what OK stores
// and writes, and that CANCEL (or Escape) stores nothing.
#include <gtest/gtest.h>

#include <QtTest/QTest>

#include "core/GameState.h"
#include "core/SettingsFiles.h"
#include "core/Sounds.h"
#include "platform/Kit.h"
#include "shell/SoundsForm.h"
#include "shell/TimeDelayForm.h"
#include "support/CoreTest.h"
#include "support/TestBoard.h"

namespace {

const QString kSoundFile = QStringLiteral("game/sound.txt");
const QString kTimeFile = QStringLiteral("game/time.txt");

// Builds the expected file text, one line per value with a space on both sides: {1, 0} gives " 1
// \r\n 0 \r\n".
QByteArray soundFileOf(std::initializer_list<int> values) {
    QByteArray out;
    for (int v : values) out += " " + QByteArray::number(v) + " \r\n";
    return out;
}

using SettingsScreenTest = testenv::CoreTest;

TEST_F(SettingsScreenTest, SoundRowsFollowTheSwitchableSounds) {
    frmSounds& f = kit::Forms::get<frmSounds>();
    ASSERT_EQ(SwitchableSounds().size(), 11);
    // Ties row 8 of the form to entry 8 of the list; the captions checked below rely on both using
    // the same index.
    EXPECT_EQ(SwitchableSounds()[8], QStringLiteral("Boo"));
    EXPECT_EQ(f.label(QStringLiteral("labSound"), 8).caption(), QStringLiteral("Crowd Boo"));
    EXPECT_EQ(f.label(QStringLiteral("labDes"), 8).caption(), QStringLiteral("\"Boo!\""));
    EXPECT_EQ(f.label(QStringLiteral("labDes"), 3).caption(), QStringLiteral("Fart Sound"));
    EXPECT_EQ(f.label(QStringLiteral("labSound"), 10).caption(), QStringLiteral("Multiple Kill"));
    // The GAME caption stands once per group, at its first row.
    QStringList games;
    // Rows without a caption have no labGame control at all, so hasControl is asked first and an
    // empty string holds their place. The '01 Games group, for example, starts at row 2 and runs
    // to row 6.
    for (int i = 0; i < 11; ++i)
        games << (f.hasControl(QStringLiteral("labGame"), i)
                      ? f.label(QStringLiteral("labGame"), i).caption()
                      : QString());
    EXPECT_EQ(games, QStringList({"All", "", "'01 Games", "", "", "", "", "Under / Over",
                                  "Football", "Hunter", ""}));
}

TEST_F(SettingsScreenTest, SoundsOkStoresAndWritesEveryBox) {
    for (int i = 0; i <= 10; ++i) G.SoundEnabled[i] = 1;
    // One switch differs from the rest, so the boxes must show each slot's own value and not a
    // common default.
    G.SoundEnabled[3] = 0;
    frmSounds& f = kit::Forms::get<frmSounds>();
    EXPECT_EQ(f.checkBox(QStringLiteral("chkSound"), 0).value(), 1);
    EXPECT_EQ(f.checkBox(QStringLiteral("chkSound"), 3).value(), 0);

    // One box is turned off and another on, so the file must differ from the starting values in
    // both directions: slot 3 becomes 1 and slot 8 becomes 0.
    f.checkBox(QStringLiteral("chkSound"), 8).setValue(0);  // the crowd boo
    f.checkBox(QStringLiteral("chkSound"), 3).setValue(1);
    f.button(QStringLiteral("cmdOK")).click();
    EXPECT_EQ(kit::Forms::find<frmSounds>(), nullptr);
    EXPECT_EQ(readBytes(kSoundFile), soundFileOf({1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1}));
    // The new setting applies at once, with no reading back of the file in between.
    EXPECT_TRUE(IsSoundMuted(QStringLiteral("Boo")));
    EXPECT_FALSE(IsSoundMuted(QStringLiteral("One")));
    EXPECT_FALSE(IsSoundMuted(QStringLiteral("Ready")));
}

// A missing file leaves every slot 0: all boxes clear, and OK writes a whole file.
TEST_F(SettingsScreenTest, SoundsFromNoSettingsWriteACompleteFile) {
    QFile::remove(file(kSoundFile));
    G.SoundEnabled.fill(0);
    frmSounds& f = kit::Forms::get<frmSounds>();
    for (int i = 0; i <= 10; ++i) EXPECT_EQ(f.checkBox(QStringLiteral("chkSound"), i).value(), 0);
    // No box was touched, yet OK must still write all eleven lines.
    f.button(QStringLiteral("cmdOK")).click();
    EXPECT_EQ(readBytes(kSoundFile), soundFileOf({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(SettingsScreenTest, CancelAndEscapeStoreNothing) {
    G.SoundEnabled.fill(1);
    G.RemoveDartsDelay = 7;
    // The files are compared with their own earlier bytes, as they need not match the values just
    // put into memory.
    const QByteArray sound = readBytes(kSoundFile);
    const QByteArray time = readBytes(kTimeFile);
    for (bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "CANCEL");
        frmSounds& s = kit::Forms::get<frmSounds>();
        // Gives the form a change to discard; without one, a CANCEL that stored everything would
        // pass as well. The delay screen below gets 12 in place of 7 for the same reason.
        s.checkBox(QStringLiteral("chkSound"), 0).setValue(0);
        if (escape) {
            // Escape is sent as a key stroke, which reaches the form only if its window is active.
            // The click on CANCEL goes straight to the button and needs no such wait.
            ASSERT_TRUE(QTest::qWaitForWindowActive(s.window()));
            testenv::TestBoard::tap(kit::vk::Escape);
        } else {
            s.button(QStringLiteral("cmdCancel")).click();
        }
        EXPECT_EQ(kit::Forms::find<frmSounds>(), nullptr);

        frmTimeDelay& d = kit::Forms::get<frmTimeDelay>();
        d.optionButton(QStringLiteral("optDelay"), 12).setValue(true);
        if (escape) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(d.window()));
            testenv::TestBoard::tap(kit::vk::Escape);
        } else {
            d.button(QStringLiteral("cmdCancel")).click();
        }
        EXPECT_EQ(kit::Forms::find<frmTimeDelay>(), nullptr);
    }
    // Checked once after both rounds, which is enough because nothing between them sets the values
    // back.
    EXPECT_EQ(G.SoundEnabled[0], 1);
    EXPECT_EQ(G.RemoveDartsDelay, 7);
    EXPECT_EQ(readBytes(kSoundFile), sound);
    EXPECT_EQ(readBytes(kTimeFile), time);
}

// The chosen second is selected, enlarged and focused; another one clicked takes over.
TEST_F(SettingsScreenTest, DelayShowsTheChosenSecondAndOkWritesTheNewOne) {
    G.RemoveDartsDelay = 7;
    frmTimeDelay& f = kit::Forms::get<frmTimeDelay>();
    // A button can hold the focus only in an active window, so hasFocus() below depends on this
    // wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.window()));
    // Reads the font afresh at each call, so the same helper serves before and after the click: 20
    // for the chosen second, 16 for another.
    auto size = [&](int i) { return f.label(QStringLiteral("lab"), i).font().size; };
    kit::OptionButton& seven = f.optionButton(QStringLiteral("optDelay"), 7);
    EXPECT_TRUE(seven.value());
    EXPECT_TRUE(seven.hasFocus());
    EXPECT_EQ(size(7), 20);
    EXPECT_EQ(size(9), 16);

    // A real mouse click in the middle of the widget, not setValue, so that the path a user takes
    // is tested.
    QWidget* nine = f.optionButton(QStringLiteral("optDelay"), 9).widget();
    QTest::mouseClick(nine, Qt::LeftButton, {}, QPoint(nine->width() / 2, nine->height() / 2));
    EXPECT_TRUE(f.optionButton(QStringLiteral("optDelay"), 9).value());
    EXPECT_EQ(size(9), 20);
    EXPECT_EQ(size(7), 16);

    f.button(QStringLiteral("cmdOK")).click();
    EXPECT_EQ(G.RemoveDartsDelay, 9);
    EXPECT_EQ(readBytes(kTimeFile), QByteArray(" 9 \r\n"));
}

// A delay no button stands for (0 after a missing file, or one written by hand) still
// opens with nothing selected, and OK keeps and rewrites it.
TEST_F(SettingsScreenTest, DelayOutsideTheScaleOpensAndOkKeepsIt) {
    // The buttons run from 4 to 15, so 3 and 16 lie just outside either end.
    for (int delay : {0, 3, 16, 30}) {
        SCOPED_TRACE(delay);
        G.RemoveDartsDelay = int16(delay);
        // Text that OK would not write, so the check at the end shows a real rewrite even though
        // the delay itself is unchanged.
        writeBytes(kTimeFile, "x");
        frmTimeDelay& f = kit::Forms::get<frmTimeDelay>();
        EXPECT_TRUE(f.visible());
        for (int i = 4; i <= 15; ++i)
            EXPECT_FALSE(f.optionButton(QStringLiteral("optDelay"), i).value());
        f.button(QStringLiteral("cmdOK")).click();
        EXPECT_EQ(G.RemoveDartsDelay, delay);
        EXPECT_EQ(readBytes(kTimeFile), " " + QByteArray::number(delay) + " \r\n");
    }
}

}  // namespace
