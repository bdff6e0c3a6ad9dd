// Forms built from control tables: units, containers, lookup by name, control arrays,
// unloading.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QtTest/QTest>

#include "ProbeForm.h"
#include "platform/Kit.h"
#include "support/TestBoard.h"
#include "support/TestEnv.h"

namespace {

using kit::Forms;
using testenv::frmProbe;

class FormLayout : public testenv::ProgramTest {};

TEST_F(FormLayout, TwipsBecomePixelsAndFrameChildrenSitInTheFrame) {
    auto& f = Forms::get<frmProbe>();
    // A pixel is 15 twips here: 9600 / 15 = 640 and 7200 / 15 = 480 for the size, 1500 / 15 = 100
    // and 750 / 15 = 50 for the position.
    f.move(1500, 750, 9600, 7200);
    EXPECT_EQ(f.window()->size(), QSize(640, 480));
    EXPECT_EQ(f.window()->pos(), QPoint(100, 50));

    auto& lab = f.addLabel("labScore").at(150, 300, 1500, 450);
    EXPECT_EQ(lab.widget()->geometry(), QRect(10, 20, 100, 30));
    lab.setLeft(3000);
    EXPECT_EQ(lab.widget()->x(), 200);

    auto& fra = f.addFrame("fraOptions").at(1500, 750, 3000, 1500);
    // A control given a frame takes its position from the frame's corner, not the form's. On the
    // form it lands at 100 + 10 = 110 across and 50 + 20 = 70 down.
    auto& opt = f.addOptionButton("optFast", -1, &fra).at(150, 300, 1200, 300);
    EXPECT_EQ(opt.widget()->parentWidget(), fra.widget());
    EXPECT_EQ(opt.widget()->geometry(), QRect(10, 20, 80, 20));
    EXPECT_EQ(opt.widget()->mapTo(f.window(), QPoint(0, 0)), QPoint(110, 70));
    fra.setLeft(0);  // the children move with their frame
    EXPECT_EQ(opt.widget()->mapTo(f.window(), QPoint(0, 0)), QPoint(10, 70));
}

TEST_F(FormLayout, AFormThatDrawsInPixelsPlacesItsControlsInPixels) {
    auto& f = Forms::get<frmProbe>();
    // The scale is set before any control is placed, and it governs how the numbers given to at()
    // are read. It also governs scaleWidth() and scaleHeight(), which now answer 640 by 480, not
    // 9600 by 7200.
    f.setScalePixels(true);
    f.move(0, 0, 9600, 7200);  // the window itself is still given in twips
    EXPECT_DOUBLE_EQ(f.scaleWidth(), 640.0);
    EXPECT_DOUBLE_EQ(f.scaleHeight(), 480.0);
    // The numbers reach the widget unchanged; read as twips, 310 would have come out near pixel
    // 21.
    auto& shp = f.addShape("shpBull").at(310, 230, 20, 20);
    EXPECT_EQ(shp.widget()->geometry(), QRect(310, 230, 20, 20));
}

TEST_F(FormLayout, ColoursAreWrittenBlueGreenRed) {
    EXPECT_EQ(kit::toQColor(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(kit::toQColor(0xFF0000), QColor(0, 0, 255));
    // Red sits in the lowest byte: 0x00C0FF is red FF (255), green C0 (192) and blue 00. A colour
    // copied from the usual red-first notation would come out with red and blue swapped.
    EXPECT_EQ(kit::toQColor(0x00C0FF), QColor(255, 192, 0));
    EXPECT_EQ(kit::fromQColor(QColor(255, 192, 0)), 0x00C0FFu);
}

TEST_F(FormLayout, ControlsAreFoundByNameWhateverTheLetterCase) {
    auto& f = Forms::get<frmProbe>();
    auto& lab = f.addLabel("labScore", 3);
    auto& cmd = f.addButton("cmdPlay");
    // Addresses are compared because the lookup must return the very control that was added, not
    // an equal one. label() and button() also demand the kind, while control() takes any.
    EXPECT_EQ(&f.label("LABSCORE", 3), &lab);
    EXPECT_EQ(&f.control("labscore", 3), &lab);
    EXPECT_EQ(&f.button("CmdPlay"), &cmd);
    EXPECT_TRUE(f.hasControl("LabScore", 3));
    EXPECT_FALSE(f.hasControl("labScore"));  // the array has no element without an index
    EXPECT_FALSE(f.hasControl("labScore", 4));
    // The registry of loaded forms ignores letter case in the same way.
    EXPECT_EQ(Forms::find(QStringLiteral("FRMPROBE")), &f);
}

using FormLayoutDeathTest = FormLayout;

// Each death runs in a process of its own, which sets up a program folder of its own and
// notes it in a file of this test's folder before it dies: none of them may be left.
TEST_F(FormLayoutDeathTest, AnUnknownNameOrTheWrongKindStopsTheProgram) {
    // In this style each EXPECT_DEATH starts the test program anew, so the child builds its own
    // fixture and folder. It inherits the environment, and that is how it learns the path of the
    // parent's notes file; its own file() would point into its own folder.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A dying process runs this test from its start: it keeps the name it was given.
    if (qEnvironmentVariableIsEmpty("DARTS_DYING_FOLDERS"))
        qputenv("DARTS_DYING_FOLDERS", file(QStringLiteral("dying.txt")).toLocal8Bit());
    auto dying = [this] {
        QFile notes(qEnvironmentVariable("DARTS_DYING_FOLDERS"));
        // Append mode lets the four processes add one line each to the same file.
        if (notes.open(QIODevice::Append)) notes.write(folder().toUtf8() + '\n');
    };
    auto& f = Forms::get<frmProbe>();
    f.addLabel("labScore");
    f.addLabel("labDart", 1);
    // The comma operator notes the folder first and only then makes the call that dies. The
    // pattern is matched against what the child wrote to its error output.
    EXPECT_DEATH((dying(), f.label("labScroe")), "no control labScroe");
    // The index is part of the message, and the brackets are escaped because the text is a regular
    // expression.
    EXPECT_DEATH((dying(), f.label("labDart", 2)), "no control labDart\\(2\\)");
    // A control of the wrong kind is as fatal as a missing one, so callers of the typed lookups
    // never have to check the result.
    EXPECT_DEATH((dying(), f.button("labScore")), "is a label, not a button");
    EXPECT_DEATH((dying(), f.label("labScore").set(QStringLiteral("Captoin"), 1)),
                 "no property Captoin");
    // The path is set only while the variable is empty. Left in place, it would send a repeated
    // run in this process to the folder of this one.
    qunsetenv("DARTS_DYING_FOLDERS");
    // Trimming removes the last newline, which would otherwise split off a fifth, empty entry.
    const QList<QByteArray> folders = readBytes(QStringLiteral("dying.txt")).trimmed().split('\n');
    ASSERT_EQ(folders.size(), 4);
    for (const QByteArray& dead : folders) {
        // A child that noted the parent's folder would mean it had not set up one of its own, and
        // the check below would then prove nothing.
        EXPECT_NE(QString::fromUtf8(dead), folder());
        EXPECT_FALSE(QFileInfo::exists(QString::fromUtf8(dead))) << dead.toStdString();
    }
}

TEST_F(FormLayout, ControlArraysAreSparseAndGrowWithHiddenCopiesOfTheLowestElement) {
    auto& f = Forms::get<frmProbe>();
    auto& fra = f.addFrame("fraRoster").at(150, 150, 4000, 3000);
    // Elements 2 and 7 differ in place, size and text, so the checks on the new element show which
    // of them it was copied from.
    auto& lowest = f.addLabel("labPlayer", 2, &fra).at(150, 300, 1500, 300).text("Ann");
    lowest.setFontSize(14);
    lowest.setForeColor(0x00FFFF);
    f.addLabel("labPlayer", 7, &fra).at(150, 900, 900, 200).text("Bob");
    EXPECT_EQ(f.indexes("LABPLAYER"), (QList<int>{2, 7}));

    // The copy takes the parent frame, geometry, font, colour and caption of element 2, but not
    // its visibility. Callers place it first and then show it, so it never appears on top of its
    // model.
    auto& added = f.loadControl("labPlayer", 4);
    EXPECT_EQ(&f.label("labPlayer", 4), &added);
    EXPECT_EQ(f.indexes("labPlayer"), (QList<int>{2, 4, 7}));
    EXPECT_EQ(added.kind(), kit::Kind::Label);
    EXPECT_EQ(added.index(), 4);
    EXPECT_FALSE(added.visible());
    EXPECT_TRUE(added.widget()->isHidden());
    EXPECT_EQ(added.widget()->parentWidget(), fra.widget());
    EXPECT_EQ(added.widget()->geometry(), lowest.widget()->geometry());
    EXPECT_DOUBLE_EQ(added.font().size, 14.0);
    EXPECT_EQ(added.foreColor(), 0x00FFFFu);
    EXPECT_EQ(added.caption(), QStringLiteral("Ann"));

    added.setTop(1500);
    added.setVisible(true);
    // Qt calls a widget visible only when all its parents are, so the form has to be shown before
    // isVisible() can be true.
    ASSERT_TRUE(testenv::showActive(f));
    EXPECT_TRUE(added.widget()->isVisible());
    EXPECT_EQ(added.widget()->y(), 100);

    // The name and index are gone from the form at once, before any events are pumped.
    f.unloadControl("labPlayer", 4);
    EXPECT_FALSE(f.hasControl("labPlayer", 4));
    EXPECT_EQ(f.indexes("labPlayer"), (QList<int>{2, 7}));
    kit::Wait::pumpPending();
    f.loadControl("labPlayer", 4);  // the index is free again
    EXPECT_TRUE(f.hasControl("labPlayer", 4));
}

TEST_F(FormLayout, AFormUnloadedInItsOwnHandlerLeavesTheRegistryAtOnceAndIsDeletedLater) {
    auto& f = Forms::get<frmProbe>();
    auto& cmd = f.addButton("cmdClose").at(150, 150, 1500, 450).text("Close");
    auto& lab = f.addLabel("labInfo").text("still here");
    // QPointer turns null when the form is destroyed, without keeping it alive. After the pump
    // below, f and lab refer to deleted objects, so the later checks use only this guard, the
    // registry and the locals.
    QPointer<kit::Form> guard(&f);
    // Both flags start at the value that fails the test, so a handler that never ran is noticed
    // too.
    bool loadedAfterUnload = true, shownAfterUnload = true;
    QString readAfterUnload;
    cmd.onClick = [&] {
        // This takes the form out of the registry and hides it, but the object must outlive the
        // handler: cmd, whose click is being handled, belongs to it.
        f.unload();
        loadedAfterUnload = Forms::isLoaded<frmProbe>();
        shownAfterUnload = f.window()->isVisible();
        readAfterUnload = lab.caption();  // the handler may still touch its own form
        lab.setCaption(QStringLiteral("gone"));
    };
    ASSERT_TRUE(testenv::showActive(f));

    // Through the window, as the platform delivers a click: the handler runs inside event
    // delivery, and the form is deleted once the event loop has it back.
    const QPoint centre = cmd.widget()->mapTo(f.window(), cmd.widget()->rect().center());
    QTest::mouseClick(f.window()->windowHandle(), Qt::LeftButton, {}, centre);
    kit::Wait::pumpPending();
    EXPECT_FALSE(loadedAfterUnload);
    EXPECT_FALSE(shownAfterUnload);
    EXPECT_EQ(readAfterUnload, QStringLiteral("still here"));
    EXPECT_EQ(Forms::find<frmProbe>(), nullptr);
    EXPECT_TRUE(guard.isNull());

    Forms::unload<frmProbe>();  // not loaded: nothing happens
    Forms::get<frmProbe>();     // and it loads afresh
    EXPECT_TRUE(Forms::isLoaded<frmProbe>());
}

// Only a form with a control box and a border gets the window manager's frame, with close
// and never minimise; its close request unloads it. Every other form goes frameless and
// refuses the request, whatever border style comes after.
TEST_F(FormLayout, AFormWithoutAControlBoxCannotBeClosedByTheWindowSystem) {
    struct Case {
        bool controlBox;
        kit::BorderStyle border;
        bool framed;
    };
    // A frame needs both halves: a control box with no border gives none, and neither does a
    // border with no control box.
    for (const Case& c : {Case{true, kit::BorderStyle::FixedDialog, true},
                          Case{true, kit::BorderStyle::FixedSingle, true},
                          Case{true, kit::BorderStyle::None, false},
                          Case{false, kit::BorderStyle::FixedDialog, false},
                          Case{false, kit::BorderStyle::FixedSingle, false}}) {
        SCOPED_TRACE(testing::Message() << c.controlBox << " " << int(c.border));
        auto& f = Forms::get<frmProbe>();
        f.setControlBox(c.controlBox);
        f.setBorderStyle(c.border);
        f.setShowInTaskbar(false);
        ASSERT_TRUE(testenv::showActive(f));
        const Qt::WindowFlags flags = f.window()->windowFlags();
        EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), c.framed);
        EXPECT_EQ(flags.testFlag(Qt::FramelessWindowHint), !c.framed);
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
        // A framed form takes this as an unload, while a frameless one ignores it and stays
        // loaded.
        f.window()->close();
        kit::Wait::pumpPending();
        EXPECT_EQ(Forms::isLoaded<frmProbe>(), !c.framed);
        // Code can still unload the form that refused to close, and for one already gone this does
        // nothing. Either way the next case gets a fresh form.
        Forms::unload<frmProbe>();
        kit::Wait::pumpPending();
    }
}

TEST_F(FormLayout, AFormUnloadedByItsKeyHandlerHandlesThatKeyNoFurther) {
    auto& f = Forms::get<frmProbe>();
    auto& cmdCancel = f.addButton("cmdCancel").text("Cancel");
    int cancelClicks = 0;
    cmdCancel.onClick = [&] { ++cancelClicks; };
    f.setCancelButton(&cmdCancel);
    f.whenKeyDown = [&f](int) { f.unload(); };
    ASSERT_TRUE(testenv::showActive(f));
    // With the focus on the window itself, the key goes to the form and not to the Cancel button.
    f.window()->setFocus();

    // Escape would normally click the cancel button once the form's key handler returns. The
    // handler has unloaded the form by then, so neither that click nor the key-up may follow.
    testenv::TestBoard::tap(kit::vk::Escape);
    EXPECT_EQ(cancelClicks, 0);
    EXPECT_TRUE(f.ups.empty());
    EXPECT_FALSE(Forms::isLoaded<frmProbe>());
}

TEST_F(FormLayout, UnloadCanBeRefusedAndAFormIsUnloadedOnlyOnce) {
    auto& f = Forms::get<frmProbe>();
    f.refuseUnload = true;
    Forms::unload<frmProbe>();
    EXPECT_TRUE(Forms::isLoaded<frmProbe>());
    f.refuseUnload = false;
    f.unload();
    // Unloading again is harmless, through the form or through the registry. The reference f stays
    // usable here because the form is deleted later by the event loop, not inside unload().
    f.unload();
    Forms::unload<frmProbe>();
    EXPECT_FALSE(Forms::isLoaded<frmProbe>());
    // The refused attempt counts as one call and the successful one as the second; the two repeats
    // after it add none.
    EXPECT_EQ(f.unloadCalls, 2);
}

TEST_F(FormLayout, ATimerThatUnloadsItsFormTicksNoMore) {
    auto& f = Forms::get<frmProbe>();
    int ticks = 0;
    auto& tmr = f.addTimer("tmrFlash");
    // The handler is in place before the interval is set, since setting the interval is what
    // starts the timer. The form need not be shown for it to tick.
    tmr.onTimer = [&] {
        if (++ticks == 3) f.unload();
    };
    tmr.setInterval(100);
    // The condition ends the wait as soon as the form is gone, so the 60 is only a ceiling. The
    // second wait gives a stray fourth tick time to show itself.
    kit::Wait::pumpFor(60.0, [] { return !Forms::isLoaded<frmProbe>(); });
    kit::Wait::pumpFor(1.0);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(Forms::isLoaded<frmProbe>());
}

}  // namespace
