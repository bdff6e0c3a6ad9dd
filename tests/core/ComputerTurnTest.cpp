// A computer's whole turn through the dart wait, on the installed board and key files.
#include <cmath>

#include "core/BoardMap.h"
#include "core/CompHitForm.h"
#include "core/ComputerAim.h"
#include "core/ComputerSettings.h"
#include "core/DartWait.h"
#include "core/GameState.h"
#include "core/PromptForms.h"
#include "DartTestSupport.h"
#include "platform/Kit.h"

namespace {

class ComputerTurnTest : public testenv::CoreTest {};

TEST_F(ComputerTurnTest, ComputerThrowsAWholeTurnThroughTheDartWait) {
    dartstest::setUpBoard();
    LoadDartboardMap();
    InitAimTable();
    InitDoubleOutAimTable();
    SetComputerDefaults();  // hit map on, one second between darts
    G.PlayerName[1] = QStringLiteral("COMP5");
    G.StartScore01 = 501;
    G.DoubleOut = true;
    G.PlayerScore[1] = 501;

    const double start = kit::Clock::now();
    for (int dart = 1; dart <= 3; ++dart) {
        G.DartNumber = int16(dart);
        WaitForDart();
        ASSERT_NE(G.DartInput.KeyCode, kKeyAbort);
        EXPECT_FALSE(G.UnknownKeyFlag);

        // The key the throw sent decodes as the segment under the dart's mark.
        const auto& mark = kit::Forms::get<frmCompHit>().shape(QStringLiteral("shpDart"), dart);
        const int x = int(std::lround((mark.left() + 60 + 495) / 17));
        const int y = int(std::lround(320 - (mark.top() + 60 + 495) / 17));
        const QString under = BoardCodeAt(x, y);
        EXPECT_EQ(G.DartInput.SegmentCode, under.isEmpty() ? QStringLiteral("M00") : under)
            << "dart " << dart << " at " << x << "," << y;
        G.PlayerScore[1] -= float(G.DartInput.Points);
    }
    EXPECT_GE(kit::Clock::now() - start, 3.0);  // a shot delay after every dart
    EXPECT_FALSE(kit::Forms::isLoaded<frmKeyCheck>());  // no prompt for a computer
    EXPECT_TRUE(kit::Forms::get<frmCompHit>().shape(QStringLiteral("shpDart"), 0).visible());
    EXPECT_LT(G.PlayerScore[1], 501.f);
}

}  // namespace
