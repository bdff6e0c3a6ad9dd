// The simulated darts of computers, deer and ghosts.
#include <climits>
#include <cmath>
#include <utility>
#include <vector>

#include "core/BoardMap.h"
#include "core/CompHitForm.h"
#include "core/ComputerAim.h"
#include "core/ComputerThrow.h"
#include "core/GameState.h"
#include "core/SegmentCodes.h"
#include "core/Timing.h"
#include "platform/Kit.h"
#include "support/CoreTest.h"

namespace {

constexpr int kKeyBase = 300;  // the test board sends 300 + segment index
int keyOf(const char* code) {
    return kKeyBase + SegmentIndex(QString::fromLatin1(code));
}
constexpr int kPassThrough = INT_MIN;

// Draws of the throw answered from a script (kPassThrough: a real RandomBetween draw);
// remembers every range asked for.
class ScriptedDraws {
public:
    explicit ScriptedDraws(std::vector<int> values) : values_(std::move(values)) {
        SetComputerDrawSource([this](std::int16_t lo, std::int16_t hi) {
            asked.emplace_back(lo, hi);
            const int v = next_ < values_.size() ? values_[next_++] : kPassThrough;
            return v == kPassThrough ? RandomBetween(lo, hi) : float(v);
        });
    }
    ~ScriptedDraws() { SetComputerDrawSource({}); }
    std::vector<std::pair<int, int>> asked;

private:
    std::vector<int> values_;
    std::size_t next_ = 0;
};
using Ranges = std::vector<std::pair<int, int>>;

class ComputerThrowTest : public testenv::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        LoadDartboardMap();
        InitAimTable();
        InitDoubleOutAimTable();
        G.BoardModel = QStringLiteral("QMX4702");
        for (int i = 1; i <= 67; ++i) G.KeyMapQMX4702[i] = int16(kKeyBase + i);
        G.KeyMapQMX4702[0] = kKeyOffBoard;
        const int16 areas[] = {0, 150, 134, 118, 104, 88, 72, 56, 40, 25};
        for (int s = 1; s <= 9; ++s) G.CompHitArea[s] = areas[s];
        G.CompLogBull = true;
        G.CompShotDelay = 0;
        G.CompShowHitMap = false;
        G.CompDynamicRange = 26;
        G.GameId = QStringLiteral("Practice");  // aims at "D25"
        G.NumPlayers = 2;
        player(1, "COMP9");
        G.DartNumber = 1;
    }
    void TearDown() override {
        SetComputerDrawSource({});
        CoreTest::TearDown();
    }
    static void player(int p, const char* name) {
        G.PlayerName[p] = QString::fromLatin1(name);
        G.CurrentPlayer = int16(p);
    }
    // '01 double out: 501 aims at "T20", 12 at "D06".
    static void aimVia01(float score) {
        G.GameId = QStringLiteral("01");
        G.StartScore01 = 501;
        G.DoubleOut = true;
        G.DoubleBull = true;
        G.PlayerScore[G.CurrentPlayer] = score;
    }
    static int throwDart() {
        G.DartInput.clear();
        ThrowComputerDart();
        return G.DartInput.KeyCode;
    }
    // The landing point, read back from the dart's mark on the hit map.
    static QPoint landing() {
        const auto& dart =
            kit::Forms::get<frmCompHit>().shape(QStringLiteral("shpDart"), G.DartNumber);
        return {int(std::lround((dart.left() + 60 + 495) / 17)),
                int(std::lround(320 - (dart.top() + 60 + 495) / 17))};
    }
};

TEST_F(ComputerThrowTest, LandingPointRoundsDownOnEveryAxis) {
    G.CompLogBull = false;
    G.CompShowHitMap = true;
    struct Case {
        float score;  // 501 aims at T20 (160, 219), 12 at D06 (255, 160)
        int deg, r;
        QPoint at;
        const char* code;
    };
    const Case cases[] = {
        {501, 270, 10, {159, 209}, "S20"},  // the cosine's tiny negative rounds down to -1
        {501, 360, 10, {170, 218}, "T01"},  // and so does the sine's
        {501, 0, 10, {170, 219}, "T01"},
        {501, 180, 10, {150, 219}, "T05"},
        {501, 90, 0, {160, 219}, "T20"},
        {12, 0, 75, {330, 160}, nullptr},  // off the map: a miss, no error
        {12, 0, 5, {260, 160}, nullptr},   // past the double: off the board
    };
    for (const Case& c : cases) {
        aimVia01(c.score);
        ScriptedDraws draws({c.deg, c.r});
        const int key = throwDart();
        EXPECT_EQ(landing(), c.at) << c.deg << " degrees, radius " << c.r;
        EXPECT_EQ(key, c.code ? keyOf(c.code) : kKeyOffBoard) << c.deg << " degrees";
    }
}

TEST_F(ComputerThrowTest, LogarithmicModelDrawsTheInnerZoneByTheSkillsChance) {
    // Skill, inner-zone chance per 1000, outer radius: the chance is the boundary draw.
    const int rows[][3] = {{1, 52, 75},  {2, 67, 67},  {3, 85, 59},  {4, 105, 52}, {5, 133, 44},
                           {6, 170, 36}, {7, 216, 28}, {8, 274, 20}, {9, 344, 12}};
    for (const auto& row : rows) {
        player(1, qPrintable(QStringLiteral("COMP%1").arg(row[0])));
        {
            ScriptedDraws draws({0, row[1], 0});
            throwDart();
            EXPECT_EQ(draws.asked, (Ranges{{0, 360}, {1, 1000}, {0, 5}})) << "skill " << row[0];
        }
        ScriptedDraws draws({0, row[1] + 1, 6});
        throwDart();
        EXPECT_EQ(draws.asked, (Ranges{{0, 360}, {1, 1000}, {6, row[2]}})) << "skill " << row[0];
    }
}

TEST_F(ComputerThrowTest, DynamicHitAreaShrinksDartsTwoAndThreeOfTheUniformModel) {
    player(1, "COMP5");  // hit area 88
    G.CompDynamicArea = true;
    struct Case {
        bool logarithmic;
        int dart;
        std::vector<int> draws;
        Ranges asked;
    };
    const Case cases[] = {
        {false, 1, {0, 0}, {{0, 360}, {0, 44}}},
        {false, 2, {2, 0, 0}, {{0, 2}, {0, 360}, {0, 43}}},    // Int(26 / 5) = 5, halved: 2
        {false, 3, {26, 0, 0}, {{0, 26}, {0, 360}, {0, 31}}},  // the whole range
        {true, 3, {26, 0, 500, 6}, {{0, 26}, {0, 360}, {1, 1000}, {6, 44}}},  // drawn, not used
    };
    for (const Case& c : cases) {
        G.CompLogBull = c.logarithmic;
        G.DartNumber = int16(c.dart);
        ScriptedDraws draws(c.draws);
        throwDart();
        EXPECT_EQ(draws.asked, c.asked) << "dart " << c.dart << (c.logarithmic ? " log" : "");
    }
    G.CompDynamicArea = false;
    G.CompLogBull = false;
    G.DartNumber = 3;
    ScriptedDraws none({0, 0});
    throwDart();
    EXPECT_EQ(none.asked, (Ranges{{0, 360}, {0, 44}}));
}

TEST_F(ComputerThrowTest, UniformReductionPastTheHitAreaLandsOnTheAimPoint) {
    G.CompLogBull = false;
    G.CompDynamicArea = true;
    G.CompShowHitMap = true;
    G.DartNumber = 3;
    aimVia01(501);                                          // T20
    ScriptedDraws draws({26, kPassThrough, kPassThrough});  // 25 - 26: radius 0 .. -1
    EXPECT_EQ(throwDart(), keyOf("T20"));
    EXPECT_EQ(draws.asked.back(), std::make_pair(0, -1));
    EXPECT_EQ(landing(), QPoint(160, 219));
    // The area in force is -1: the marked area is the one the darts can reach.
    EXPECT_DOUBLE_EQ(kit::Forms::get<frmCompHit>().shape(QStringLiteral("shpDart"), 0).width(), 17);
}

// Whatever 16-bit values the settings hold, a dart is thrown and its wait can end.
TEST_F(ComputerThrowTest, AnyHitAreaAndRangeThrows) {
    G.CompDynamicArea = true;
    G.CompShowHitMap = true;
    for (const char* game : {"01", "UnderOver"})
        for (bool logarithmic : {true, false})
            for (int16 area : {int16(-32768), int16(-1), int16(0), int16(1), int16(32767)})
                for (int16 range : {int16(-32768), int16(0), int16(32767)}) {
                    G.GameId = QString::fromLatin1(game);
                    G.GameVariant = QStringLiteral("Unders");
                    G.PlayerScore[1] = 181;
                    G.CompLogBull = logarithmic;
                    G.CompHitArea[9] = area;
                    G.CompDynamicRange = range;
                    for (int dart = 1; dart <= 3; ++dart) {
                        G.DartNumber = int16(dart);
                        ASSERT_NE(throwDart(), 0) << game << " " << area << " " << range;
                    }
                }
}

TEST_F(ComputerThrowTest, UnderOverNeverMissesTheBoard) {
    player(1, "COMP1");
    G.CompHitArea[1] = 230;
    G.CompLogBull = false;
    aimVia01(12);  // "D06", at the edge of the board: wide darts often miss it
    int misses = 0;
    for (int i = 0; i < 300; ++i) misses += throwDart() == kKeyOffBoard;
    EXPECT_GT(misses, 50);

    G.GameId = QStringLiteral("UnderOver");
    G.GameVariant = QStringLiteral("Overs");
    for (float target : {0.f, 20.f, 100.f, 250.f}) {
        G.PlayerScore[1] = target;
        for (int i = 0; i < 300; ++i) ASSERT_NE(throwDart(), kKeyOffBoard) << target;
        player(1, "DEER1");
        for (int i = 0; i < 100; ++i) ASSERT_NE(throwDart(), kKeyOffBoard) << target;
        player(1, "COMP1");
    }
}

// A key map with no key for where the dart lands must not leave the dart wait waiting
// for a key that never comes.
TEST_F(ComputerThrowTest, SegmentWithoutAKeyReadsAsOffTheBoard) {
    G.KeyMapQMX4702[61] = 0;  // no key for either bull
    G.KeyMapQMX4702[62] = 0;
    G.CompHitArea[9] = 0;  // every dart lands within 6 units of the centre
    for (int i = 0; i < 50; ++i) ASSERT_EQ(throwDart(), kKeyOffBoard);

    G.KeyMapQMX4702[40] = 0;     // "D20"
    G.KeyMapQMX4702[63] = 1000;  // "SKIP": the abort code is no board key either
    player(2, "GHOST");
    G.PlayerScore[2] = 61;
    for (int dart = 1; dart <= 3; ++dart) {
        G.DartNumber = int16(dart);
        G.DartInput.clear();
        ThrowGhostDart();
        EXPECT_EQ(G.DartInput.KeyCode, kKeyOffBoard) << "dart " << dart;
    }

    // Under/Over throws off-board darts again: with no key anywhere it must still end.
    for (int i = 1; i <= 67; ++i) G.KeyMapQMX4702[i] = 0;
    player(1, "COMP9");
    G.CompHitArea[9] = 25;
    G.GameId = QStringLiteral("UnderOver");
    G.GameVariant = QStringLiteral("Unders");
    G.PlayerScore[1] = 181;
    EXPECT_EQ(throwDart(), kKeyOffBoard);
}

TEST_F(ComputerThrowTest, ComputerDrawsAndPausesDeerDoesNeither) {
    G.CompShowHitMap = true;
    G.CompShotDelay = 5;
    player(1, "DEER4");
    double start = kit::Clock::now();
    EXPECT_NE(throwDart(), 0);
    EXPECT_LT(kit::Clock::now() - start, 4.0);  // well short of the shot delay, busy or not
    EXPECT_FALSE(kit::Forms::isLoaded<frmCompHit>());

    player(1, "COMP4");
    start = kit::Clock::now();
    EXPECT_NE(throwDart(), 0);
    EXPECT_GE(kit::Clock::now() - start, 5.0);
    ASSERT_TRUE(kit::Forms::isLoaded<frmCompHit>());
    EXPECT_TRUE(kit::Forms::get<frmCompHit>().shape(QStringLiteral("shpDart"), 0).visible());
}

TEST_F(ComputerThrowTest, SkipAimSendsTheSkipKeyAtOnce) {
    G.CompShowHitMap = true;
    G.CompShotDelay = 5;
    aimVia01(2);
    G.TeamPlay = true;
    G.Frozen = true;  // may not go out: "SKIP"
    ScriptedDraws draws({});
    const double start = kit::Clock::now();
    EXPECT_EQ(throwDart(), keyOf("SKIP"));
    EXPECT_LT(kit::Clock::now() - start, 4.0);  // well short of the shot delay
    EXPECT_TRUE(draws.asked.empty());
    EXPECT_FALSE(kit::Forms::isLoaded<frmCompHit>());
}

TEST_F(ComputerThrowTest, GhostThrowsDoubleTwentyThenSkips) {
    player(2, "ghost");
    struct Case {
        float score;
        int dart;
        const char* code;
    };
    const Case cases[] = {{61, 1, "D20"},  {61, 2, "SKIP"}, {61, 3, "SKIP"},
                          {21, 1, "SKIP"}, {21, 2, "SKIP"}, {0, 1, "D20"}};
    for (const Case& c : cases) {
        G.PlayerScore[2] = c.score;
        G.DartNumber = int16(c.dart);
        G.DartInput.clear();
        ThrowGhostDart();
        EXPECT_EQ(G.DartInput.KeyCode, keyOf(c.code)) << c.score << " dart " << c.dart;
    }
}

TEST_F(ComputerThrowTest, HitMapShowsTheAimAreaAndTheDart) {
    G.CompShowHitMap = true;
    G.GameAreaLeft = 1000;
    G.GameAreaTop = 500;
    player(1, "COMP9");  // area 25 around "D25" (160, 160)
    {
        ScriptedDraws draws({0, 1, 0});
        throwDart();
    }
    auto& form = kit::Forms::get<frmCompHit>();
    EXPECT_TRUE(form.visible());
    const auto& aim = form.shape(QStringLiteral("shpDart"), 0);
    EXPECT_EQ(aim.shape(), kit::ShapeCircle);
    EXPECT_DOUBLE_EQ(aim.left(), 17 * (160 - 12.5) - 495);
    EXPECT_DOUBLE_EQ(aim.top(), 17 * (160 - 12.5) - 495);
    EXPECT_DOUBLE_EQ(aim.width(), 425);
    EXPECT_EQ(landing(), QPoint(160, 160));
    EXPECT_FALSE(form.shape(QStringLiteral("shpDart"), 1).visible());  // the game shows it

    G.CompLogBull = false;
    G.DartNumber = 2;
    ScriptedDraws draws({90, 7});
    throwDart();
    EXPECT_EQ(aim.shape(), kit::ShapeSquare);
    EXPECT_EQ(landing(), QPoint(160, 167));
}

TEST_F(ComputerThrowTest, HitMapSitsBesideTheGameAreaOnThePlayersSide) {
    G.GameAreaLeft = 1000;
    G.GameAreaTop = 500;
    struct Case {
        int player;
        double left;
    };
    for (const Case& c : {Case{1, 12000}, Case{3, 12000}, Case{7, 12000}, Case{2, 850},
                          Case{4, 850}, Case{8, 850}}) {
        G.CurrentPlayer = int16(c.player);
        auto& form = kit::Forms::get<frmCompHit>();
        EXPECT_DOUBLE_EQ(form.left(), c.left) << "player " << c.player;
        EXPECT_DOUBLE_EQ(form.top(), 2500) << "player " << c.player;
        EXPECT_TRUE(form.visible());
        kit::Forms::destroyAll();
    }
}

}  // namespace
