// How the kit draws the controls whose look carries their state: the drop-down button of a
// combo box, a chosen option, and the simple combo whose list is always open.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QStyleOptionComboBox>
#include <QtTest/QTest>

#include "ProbeForm.h"
#include "platform/Kit.h"
#include "support/TestEnv.h"

namespace {

using kit::Forms;
using testenv::frmProbe;

class ControlLooks : public testenv::ProgramTest {};

int darkPixels(const QImage& image, const QRect& area, int below = 80) {
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < below) ++dark;
    return dark;
}

// The colours of the set-up forms: white text on black.
template <class C>
C& whiteOnBlack(C& c) {
    c.fore(0xFFFFFF).back(0x000000);
    return c;
}

TEST_F(ControlLooks, TheDropDownButtonShowsItsArrowWhateverTheComboColours) {
    auto& f = Forms::get<frmProbe>();
    kit::ComboBox* combos[] = {
        &whiteOnBlack(f.addComboBox("cboTyped").at(150, 150, 1500, 360)),
        &whiteOnBlack(
            f.addComboBox("cboPick", -1, nullptr, kit::ComboDropDownList).at(150, 600, 1500, 360)),
        &f.addComboBox("cboPlain").at(150, 1050, 1500, 360)};
    for (kit::ComboBox* c : combos) {
        auto* w = static_cast<QComboBox*>(c->widget());
        QStyleOptionComboBox opt;
        opt.initFrom(w);
        opt.editable = w->isEditable();
        const QRect button =
            w->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, w);
        ASSERT_FALSE(button.isEmpty()) << c->name().toStdString();
        const QImage shot = w->grab().toImage();
        // The arrow: a dark mark in the middle of a light button.
        const QRect middle(button.center() - QPoint(3, 3), QSize(7, 7));
        EXPECT_GE(darkPixels(shot, middle), 6) << c->name().toStdString();
        EXPECT_GT(qGray(shot.pixel(button.left() + 2, button.top() + 2)), 160)
            << c->name().toStdString();
    }
}

TEST_F(ControlLooks, AChosenOptionShowsASolidDotAndTheOthersNone) {
    auto& f = Forms::get<frmProbe>();
    auto& fra = whiteOnBlack(f.addFrame("fraOut").at(150, 150, 3000, 900));
    auto& open =
        whiteOnBlack(f.addOptionButton("optOpen", -1, &fra).at(0, 0, 2400, 300).text("OPEN OUT"));
    auto& dbl = whiteOnBlack(
        f.addOptionButton("optDouble", -1, &fra).at(0, 360, 2400, 300).text("DOUBLE OUT"));
    dbl.setValue(true);
    for (kit::OptionButton* o : {&open, &dbl}) {
        QWidget* w = o->widget();
        const int side = w->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, w);
        const QImage shot = w->grab().toImage();
        // The middle of the well: black when chosen, white when not; a white ring round
        // the dot keeps it apart from a black form.
        const QPoint centre(side / 2, w->height() / 2);
        EXPECT_EQ(darkPixels(shot, QRect(centre - QPoint(1, 1), QSize(3, 3)), 40),
                  o->value() ? 9 : 0)
            << o->name().toStdString();
        EXPECT_GT(qGray(shot.pixel(centre + QPoint(side * 3 / 8, 0))), 200)
            << o->name().toStdString();
    }
}

TEST_F(ControlLooks, ASimpleComboShowsItsListOpenUnderItsText) {
    auto& f = Forms::get<frmProbe>();
    auto& other = f.addComboBox("cboPlayers").at(2400, 150, 900, 360);
    auto& game = whiteOnBlack(f.addComboBox("cboGame", -1, nullptr, kit::ComboSimple)
                                  .items({"301", "501", "701", "901"})
                                  .at(150, 150, 1500, 1800));
    game.setText(QStringLiteral("301"));
    int clicks = 0;
    game.onClick = [&] { ++clicks; };
    int lostFocus = 0;
    other.onLostFocus = [&] { ++lostFocus; };
    ASSERT_TRUE(testenv::showActive(f));
    other.setFocus();

    auto* box = static_cast<QComboBox*>(game.widget());
    auto* list = box->findChild<QListView*>();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isVisible());
    EXPECT_GE(list->geometry().top(), box->lineEdit()->geometry().bottom());
    EXPECT_EQ(list->geometry().bottom(), box->height() - 1);
    const QRect last = list->visualRect(list->model()->index(3, 0));
    EXPECT_TRUE(list->viewport()->rect().contains(last)) << "every choice in view";
    EXPECT_EQ(list->currentIndex().row(), 0);

    // A choice from the list is a click that takes the focus, as in a drop-down's list.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(2, 0)).center());
    EXPECT_EQ(game.text(), QStringLiteral("701"));
    EXPECT_EQ(game.listIndex(), 2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(lostFocus, 1);
    EXPECT_TRUE(game.hasFocus());

    // Set from code: the list follows, and no click.
    game.setText(QStringLiteral("901"));
    EXPECT_EQ(list->currentIndex().row(), 3);
    EXPECT_EQ(clicks, 1);

    // The arrow keys walk the list and click, as a choice does.
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(game.text(), QStringLiteral("701"));
    EXPECT_EQ(clicks, 2);
    // It never drops a second list down.
    box->showPopup();
    EXPECT_EQ(box->view()->window()->isVisible(), false);
}

}  // namespace
