// The toolkit habits that the forms rely on.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QtTest/QTest>
#include <string>
#include <vector>

#include "ProbeForm.h"
#include "platform/Kit.h"
#include "support/TestBoard.h"
#include "support/TestEnv.h"

namespace {

using kit::Forms;
using testenv::frmProbe;

// Each test adds its controls to the probe form in code and lets their handlers record what was
// raised, so that missing, extra and misplaced events all show up.
class ControlHabits : public testenv::ProgramTest {};

// Of the five assignments only three change the value: to 1, to 0 and to 1 again. The handler
// reads the value itself, which shows that the new value is in place before the click is raised.
TEST_F(ControlHabits, CheckBoxValueSetFromCodeClicksOnlyWhenItChanges) {
    auto& f = Forms::get<frmProbe>();
    auto& chk = f.addCheckBox("chkSound").at(150, 150, 2000, 300).text("Sound");
    std::vector<int> seen;  // the value the click handler finds
    chk.onClick = [&] { seen.push_back(chk.value()); };

    chk.setValue(1);
    chk.setValue(1);
    chk.set(QStringLiteral("Value"), 0);
    chk.setValue(0);
    chk.setValue(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 0, 1}));

    // A player's click toggles the value and raises the handler once.
    ASSERT_TRUE(testenv::showActive(f));
    // Aims at the box near the left edge, because the middle of a wide check box can lie beyond
    // its caption, where Qt ignores the click.
    QTest::mouseClick(chk.widget(), Qt::LeftButton, {}, QPoint(6, chk.widget()->height() / 2));
    EXPECT_EQ(seen, (std::vector<int>{1, 0, 1, 0}));
    EXPECT_EQ(chk.value(), 0);
    // The toolkit's value and the state of the Qt widget beneath it must agree.
    EXPECT_EQ(static_cast<QCheckBox*>(chk.widget())->checkState(), Qt::Unchecked);
}

// Exclusion has to follow the container and not the order in which the options were created, so
// the whole sequence runs with both building orders.
TEST_F(ControlHabits, OptionButtonsSetFromCodeClickAndExcludeOnlyWithinTheirContainer) {
    // Options straight on the form and options in its frame, either built first.
    for (const bool frameFirst : {false, true}) {
        SCOPED_TRACE(frameFirst ? "the frame's options built first"
                                : "the form's options built first");
        auto& f = Forms::get<frmProbe>();
        // Pointers, because the two builders below fill them in an order that changes from pass to
        // pass.
        kit::OptionButton *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
        auto onForm = [&] {
            a = &f.addOptionButton("optA").at(150, 150, 1500, 300);
            b = &f.addOptionButton("optB").at(150, 500, 1500, 300);
        };
        auto inFrame = [&] {
            auto& fra = f.addFrame("fraPlayers").at(2000, 150, 2500, 1500);
            c = &f.addOptionButton("optC", -1, &fra).at(150, 300, 1500, 300);
            d = &f.addOptionButton("optD", -1, &fra).at(150, 700, 1500, 300);
        };
        if (frameFirst) {
            inFrame();
            onForm();
        } else {
            onForm();
            inFrame();
        }
        kit::OptionButton &optA = *a, &optB = *b, &optC = *c, &optD = *d;
        std::vector<QString> clicks;
        // The handler copies o, since the loop variable is gone by the time a click arrives;
        // clicks outlives the handlers' use and is taken by reference.
        for (kit::OptionButton* o : {&optA, &optB, &optC, &optD})
            o->onClick = [&clicks, o] { clicks.push_back(o->name()); };

        optA.setValue(true);
        optC.setValue(true);
        EXPECT_TRUE(optA.value());  // another container's choice leaves this one alone
        EXPECT_TRUE(optC.value());

        // Choosing B clears A, its neighbour on the form, while C in the frame stays chosen.
        optB.setValue(true);
        EXPECT_FALSE(optA.value());
        EXPECT_TRUE(optB.value());
        EXPECT_TRUE(optC.value());

        optD.set(QStringLiteral("value"), true);
        EXPECT_FALSE(optC.value());
        EXPECT_TRUE(optD.value());
        EXPECT_TRUE(optB.value());
        // One entry for each option chosen: A and C, which were cleared along the way, raised
        // nothing for that.
        EXPECT_EQ(clicks, (std::vector<QString>{"optA", "optC", "optB", "optD"}));

        // A player's clicks: on the chosen option nothing changes and nothing is raised, in
        // a frame or straight on the form beside a frame with a chosen option of its own;
        // on another option it is chosen, the rest of its container cleared, and its
        // handler runs.
        ASSERT_TRUE(testenv::showActive(f));
        // The rows depend on each other: each starts from the values the row before it left, the
        // first from B and D chosen. Changing or moving a row changes what the later ones must
        // expect.
        const struct {
            kit::OptionButton* clicked;
            const char* raised;  // "" for none
            bool a, b, c, d;     // the values after the click
        } userClicks[] = {
            {&optB, "", false, true, false, true},     {&optD, "", false, true, false, true},
            {&optA, "optA", true, false, false, true}, {&optC, "optC", true, false, true, false},
            {&optA, "", true, false, true, false},
        };
        for (const auto& u : userClicks) {
            SCOPED_TRACE(u.clicked->name().toStdString());
            clicks.clear();
            QWidget* w = u.clicked->widget();
            QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
            // An empty name stands for no click at all, so it has to become an empty list and not
            // a list holding an empty name.
            EXPECT_EQ(clicks, *u.raised ? std::vector<QString>{u.raised} : std::vector<QString>{});
            EXPECT_EQ(optA.value(), u.a);
            EXPECT_EQ(optB.value(), u.b);
            EXPECT_EQ(optC.value(), u.c);
            EXPECT_EQ(optD.value(), u.d);
        }

        // Clearing the chosen option from code leaves none chosen and raises nothing.
        clicks.clear();
        // C was the frame's choice, so the frame is left with none; A on the form keeps its value.
        optC.setValue(false);
        EXPECT_FALSE(optC.value());
        EXPECT_FALSE(optD.value());
        EXPECT_TRUE(optA.value());
        EXPECT_TRUE(clicks.empty());
        // Then each container still allows exactly one choice, from code or by a click.
        optD.setValue(true);
        // Choosing C must clear D even though the frame had no choice shortly before; the click
        // then takes the choice back to D.
        optC.setValue(true);
        EXPECT_FALSE(optD.value());
        QTest::mouseClick(optD.widget(), Qt::LeftButton, {},
                          QPoint(6, optD.widget()->height() / 2));
        EXPECT_FALSE(optC.value());
        EXPECT_TRUE(optD.value());
        // The same check for the options on the form: after a spell with none chosen, B and then A
        // must still exclude each other.
        optA.setValue(false);
        optB.setValue(true);
        optA.setValue(true);
        EXPECT_FALSE(optB.value());
        EXPECT_TRUE(optA.value());
        EXPECT_TRUE(optD.value());
        // The second pass adds controls with the same names, so it needs a form without those of
        // the first.
        f.unload();
    }
}

// Setting the text selects the matching item silently, while setting the index counts as a choice
// and raises the click. Code that fills in a form through the text therefore does not set off its
// handlers.
TEST_F(ControlHabits, ComboTextSetFromCodeRaisesNoClickButListIndexDoes) {
    auto& f = Forms::get<frmProbe>();
    auto& cboName = f.addComboBox("cboName").at(150, 150, 2000, 300);
    auto& cboPick =
        f.addComboBox("cboPick", -1, nullptr, kit::ComboDropDownList).at(150, 600, 2000, 300);
    int nameClicks = 0, pickClicks = 0;
    cboName.onClick = [&] { ++nameClicks; };
    cboPick.onClick = [&] { ++pickClicks; };
    cboName.items({"Ann", "Bob"});
    cboPick.items({"Ann", "Bob"});
    EXPECT_EQ(nameClicks + pickClicks, 0);  // filling the list raises nothing either

    cboName.setText(QStringLiteral("Bob"));
    EXPECT_EQ(cboName.listIndex(), 1);
    // An editable combo accepts text that is not listed; the index of -1 then tells that no item
    // is selected.
    cboName.set(QStringLiteral("Text"), QStringLiteral("Zed"));  // typed text not in the list
    EXPECT_EQ(cboName.text(), QStringLiteral("Zed"));
    EXPECT_EQ(cboName.listIndex(), -1);
    // Case is ignored when the text is matched, so "bob" selects the item Bob at index 1.
    cboPick.setText(QStringLiteral("bob"));
    EXPECT_EQ(cboPick.listIndex(), 1);
    EXPECT_EQ(nameClicks + pickClicks, 0);

    cboName.setListIndex(0);
    EXPECT_EQ(cboName.text(), QStringLiteral("Ann"));
    // The index set by property name must act just like setListIndex: it changes the text and
    // raises one click.
    cboPick.set(QStringLiteral("ListIndex"), 0);
    EXPECT_EQ(cboPick.text(), QStringLiteral("Ann"));
    EXPECT_EQ(nameClicks, 1);
    EXPECT_EQ(pickClicks, 1);
}

TEST_F(ControlHabits, SortedListsPlaceItemsIgnoringCaseAndKeepTheComboText) {
    auto& f = Forms::get<frmProbe>();
    auto& cbo = f.addComboBox("cboName").at(150, 150, 2000, 300).setSorted(true);
    auto& lst = f.addListBox("lstNames").at(150, 600, 2000, 1200).setSorted(true);
    // Set before the items arrive, so that the checks at the end show whether inserting them
    // replaced the text or raised a click.
    cbo.setText(QStringLiteral("typed"));
    int clicks = 0;
    cbo.onClick = [&] { ++clicks; };
    lst.onClick = [&] { ++clicks; };
    // An item equal to one listed (case ignored) goes after it.
    for (const char* name : {"bob", "Dan", "alice", "Carol", "ALICE", "Bob"}) {
        cbo.addItem(QString::fromLatin1(name));
        lst.addItem(QString::fromLatin1(name));
    }
    // ALICE comes after alice and Bob after bob because they were added later. A comparison that
    // minded case would put the capitals first instead.
    const QStringList sorted = {"alice", "ALICE", "bob", "Bob", "Carol", "Dan"};
    QStringList inCombo, inList;
    for (int i = 0; i < cbo.listCount(); ++i) inCombo << cbo.list(i);
    for (int i = 0; i < lst.listCount(); ++i) inList << lst.list(i);
    EXPECT_EQ(inCombo, sorted);
    EXPECT_EQ(inList, sorted);
    EXPECT_EQ(cbo.text(), QStringLiteral("typed"));
    EXPECT_EQ(clicks, 0);
}

// Property names are matched without regard to case: each is set in one spelling and read in
// another. The picture reads back as the name it was given.
TEST_F(ControlHabits, PictureControlsTakeTheirPropertiesByName) {
    auto& f = Forms::get<frmProbe>();
    kit::Control* controls[] = {&f.addImage("imgTitle").at(150, 150, 1500, 600),
                                &f.addPictureBox("picBoard").at(150, 900, 1500, 600)};
    for (kit::Control* c : controls) {
        SCOPED_TRACE(c->name().toStdString());
        c->set(QStringLiteral("Stretch"), true);
        c->set(QStringLiteral("Picture"), QStringLiteral("options/ok"));
        c->set(QStringLiteral("BORDERSTYLE"), 1);
        EXPECT_EQ(c->get(QStringLiteral("picture")).toString(), QStringLiteral("options/ok"));
        EXPECT_TRUE(c->get(QStringLiteral("stretch")).toBool());
        EXPECT_EQ(c->get(QStringLiteral("BorderStyle")).toInt(), 1);
        c->set(QStringLiteral("Width"), 900);  // the common properties still reach the control
        EXPECT_EQ(c->get(QStringLiteral("Width")).toInt(), 900);
    }
}

// A form may check or store a field when it loses the focus and use the result in the button's
// click. That works only if the handlers run in this order and the first one already sees the
// whole typed text.
TEST_F(ControlHabits, LostFocusRunsBeforeTheClickOfTheButtonThatTookTheFocus) {
    auto& f = Forms::get<frmProbe>();
    auto& txt = f.addTextBox("txtTarget").at(150, 150, 1500, 300);
    auto& cmd = f.addButton("cmdOK").at(150, 900, 1500, 450).text("OK");
    std::vector<std::string> order;
    txt.onLostFocus = [&] { order.push_back("txtTarget_LostFocus:" + txt.text().toStdString()); };
    cmd.onClick = [&] { order.push_back("cmdOK_Click"); };
    ASSERT_TRUE(testenv::showActive(f));
    txt.setFocus();
    // Without the focus there would be none to lose, and the order below could not be tested.
    ASSERT_TRUE(txt.hasFocus());
    QTest::keyClicks(txt.widget(), QStringLiteral("301"));

    QTest::mouseClick(cmd.widget(), Qt::LeftButton);

    EXPECT_EQ(order, (std::vector<std::string>{"txtTarget_LostFocus:301", "cmdOK_Click"}));
    EXPECT_TRUE(cmd.hasFocus());
}

// Escape reaches the cancel button from a control as well as from the form, but only while the
// button is both enabled and visible.
TEST_F(ControlHabits, EscapePressesTheCancelButtonWhileItCanBePressed) {
    auto& f = Forms::get<frmProbe>();
    auto& txt = f.addTextBox("txtName").at(150, 150, 1500, 300);
    auto& cmdCancel = f.addButton("cmdCancel").at(150, 900, 1500, 450).text("Cancel");
    int clicks = 0;
    cmdCancel.onClick = [&] { ++clicks; };
    f.setCancelButton(&cmdCancel);
    ASSERT_TRUE(testenv::showActive(f));

    txt.setFocus();  // from a control that has the focus
    testenv::TestBoard::tap(kit::vk::Escape);
    EXPECT_EQ(clicks, 1);
    f.window()->setFocus();  // from the form itself
    testenv::TestBoard::tap(kit::vk::Escape);
    EXPECT_EQ(clicks, 2);
    // Two taps but one entry: with the focus in the text box, the form's own key handler is not
    // run.
    EXPECT_EQ(f.downKeys(), std::vector<int>{kit::vk::Escape});  // the form's own key only

    cmdCancel.setEnabled(false);
    testenv::TestBoard::tap(kit::vk::Escape);
    // Enabled again before it is hidden, so that the second tap tests hiding alone. The count
    // staying at 2 covers both cases.
    cmdCancel.setEnabled(true);
    cmdCancel.setVisible(false);
    testenv::TestBoard::tap(kit::vk::Escape);
    EXPECT_EQ(clicks, 2);
}

}  // namespace
