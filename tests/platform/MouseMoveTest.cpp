// Where a pointer move over a form goes: to the control under the pointer, or to the form
// when it is over no control.
#include <gtest/gtest.h>

#include <QtTest/QTest>

#include "ProbeForm.h"
#include "platform/Kit.h"
#include "support/TestEnv.h"

namespace {

class frmPointerProbe : public kit::Form {
public:
    static constexpr const char* kName = "frmPointerProbe";
    frmPointerProbe() : Form(QString::fromLatin1(kName)) { move(0, 0, 4800, 3600); }
    int moves = 0;
    void Form_MouseMove(int, int, double, double) override { ++moves; }
};

class PointerMoves : public testenv::ProgramTest {};

TEST_F(PointerMoves, AMoveOverAControlIsThatControlsAndNeverReachesItsFrameOrForm) {
    auto& f = kit::Forms::get<frmPointerProbe>();
    auto& frame = f.addFrame(QStringLiteral("fraBox")).at(300, 300, 2400, 1800);
    auto& inFrame =
        f.addLabel(QStringLiteral("labIn"), -1, &frame).at(300, 600, 1200, 300).text("In");
    auto& button = f.addButton(QStringLiteral("cmdGo")).at(3000, 300, 1200, 450);
    int frameMoves = 0;
    frame.onMouseMove = [&frameMoves](int, int, double, double) { ++frameMoves; };
    ASSERT_TRUE(testenv::showActive(f));

    struct Case {
        const char* over;
        kit::Control* control;  // null: the form's own ground
        QPoint at;              // in the control (or the form)
        int frame, form;
    };
    const Case cases[] = {
        {"the frame's own ground", &frame, QPoint(4, 60), 1, 0},
        {"a label in the frame", &inFrame, QPoint(10, 10), 0, 0},
        {"a button", &button, QPoint(10, 10), 0, 0},
        {"the form", nullptr, QPoint(10, 200), 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.over);
        frameMoves = 0;
        f.moves = 0;
        const QPoint at = c.control ? c.control->widget()->mapTo(f.window(), c.at) : c.at;
        QTest::mouseMove(f.window()->windowHandle(), at);
        kit::Wait::pumpPending();
        EXPECT_EQ(frameMoves, c.frame);
        EXPECT_EQ(f.moves, c.form);
    }
}

}  // namespace
