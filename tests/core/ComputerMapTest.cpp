// The board map of the simulated throws and the aim points on it.
#include <QFile>
#include <cmath>

#include "core/BoardMap.h"
#include "core/GameState.h"
#include "core/SegmentCodes.h"
#include "support/CoreTest.h"

namespace {

class BoardMapTest : public testenv::CoreTest {};

QString codeOf(int index) {
    return SegmentCodeAt(index);
}

TEST_F(BoardMapTest, EveryAimPointLiesInItsOwnSegment) {
    LoadDartboardMap();
    for (int i = 1; i <= 62; ++i) {
        const QString code = codeOf(i);
        ASSERT_TRUE(HasAimPoint(code)) << code.toStdString();
        // Both bulls aim at the centre, which is the inner bull.
        const QString expected = code == QLatin1String("S25") ? QStringLiteral("D25") : code;
        EXPECT_EQ(BoardCodeAt(AimPointX(code), AimPointY(code)), expected) << code.toStdString();
    }
}

TEST_F(BoardMapTest, AimPointsOfTheTableAndCodesWithoutOne) {
    struct Case {
        const char* code;
        int x, y;
    };
    const Case cases[] = {{"S25", 160, 160}, {"D25", 160, 160}, {"D06", 255, 160},
                          {"T20", 160, 219}, {"S01", 184, 235}, {"T16", 112, 126},
                          {"", 0, 0},        {"M00", 0, 0},     {"SKIP", 0, 0},
                          {"T21", 0, 0}};
    for (const Case& c : cases) {
        const QString code = QString::fromLatin1(c.code);
        EXPECT_EQ(AimPointX(code), c.x) << c.code;
        EXPECT_EQ(AimPointY(code), c.y) << c.code;
    }
}

TEST_F(BoardMapTest, BoardLayoutAroundTheCentreAndOffTheMap) {
    LoadDartboardMap();
    struct Case {
        int x, y;
        const char* code;
    };
    const Case cases[] = {
        {160, 160, "D25"}, {160, 172, "S25"}, {160, 173, "S20"}, {160, 90, "S03"},
        {250, 160, "S06"}, {70, 160, "S11"},  {160, 257, "D20"}, {160, 259, ""},
        {0, 0, ""},        {-1, 160, ""},     {321, 160, ""},    {160, 400, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BoardCodeAt(c.x, c.y), QString::fromLatin1(c.code)) << c.x << "," << c.y;
}

// The exact chance of landing in either bull when aiming at the centre, worked out over
// every draw of the throw model (361 angles, each radius of its range equally likely).
double bullChance(int area, bool logarithmic) {
    auto lands = [](int deg, int r) {
        const double a = deg * 3.14159265358979 / 180.0;
        const QString code = BoardCodeAt(160 + int(std::floor(std::cos(a) * r)),
                                         160 + int(std::floor(std::sin(a) * r)));
        return code == QLatin1String("S25") || code == QLatin1String("D25");
    };
    auto chanceOver = [&](int r0, int r1) {
        int hits = 0;
        for (int deg = 0; deg <= 360; ++deg)
            for (int r = r0; r <= r1; ++r) hits += lands(deg, r);
        return double(hits) / (361.0 * (r1 - r0 + 1));
    };
    const int half = area / 2;
    if (!logarithmic) return chanceOver(0, half);
    const double inner = std::floor(std::exp(-0.015 * area) * 0.5009 * 1000) / 1000;
    return inner * chanceOver(0, 5) + (1 - inner) * chanceOver(6, half);
}

// The computer opponents dialog estimates each level's bull chance; the map must bear
// those estimates out, or the dialog tells the operator something the darts do not do.
TEST_F(BoardMapTest, BullOfTheMapAgreesWithTheDialogsEstimates) {
    LoadDartboardMap();
    struct Case {
        int area, logPercent, linearPercent;
    };
    const Case cases[] = {{230, 7, 10},  {200, 9, 12},  {168, 11, 14}, {140, 15, 17}, {112, 20, 21},
                          {86, 28, 28},  {64, 38, 38},  {44, 54, 55},  {30, 77, 80},  {25, 95, 96},
                          {150, 14, 16}, {134, 16, 18}, {118, 19, 20}, {104, 22, 23}, {88, 27, 27},
                          {72, 34, 33},  {56, 43, 43},  {40, 59, 60}};
    for (const Case& c : cases) {
        EXPECT_NEAR(bullChance(c.area, true) * 100, c.logPercent, 3.0) << "area " << c.area;
        EXPECT_NEAR(bullChance(c.area, false) * 100, c.linearPercent, 3.0) << "area " << c.area;
    }
}

TEST_F(BoardMapTest, LaterRecordWinsAndUnnamedPointsAreOffTheBoard) {
    writeBytes("data/DartBoard map.dat", "10,20,S05\r\n10,20,T05\r\n0,0,M00\r\n321,0,END\r\n");
    LoadDartboardMap();
    EXPECT_EQ(BoardCodeAt(10, 20), QStringLiteral("T05"));
    EXPECT_EQ(BoardCodeAt(160, 160), QString());
    EXPECT_EQ(SegmentIndex(BoardCodeAt(0, 0)), 0);  // "M00" is the miss
}

TEST_F(BoardMapTest, MissingOrDamagedMapStopsWithAMessage) {
    const char* damaged[] = {
        "10,20,S05\r\n400,5,S01\r\n321,0,END\r\n",  // a point outside the map
        "10,-1,S05\r\n321,0,END\r\n",
        "10,20,S05\r\n11,21,S05\r\n",  // no end record
        "10,20\r\n",                   // a record cut short
    };
    for (const char* text : damaged) {
        writeBytes("data/DartBoard map.dat", text);
        EXPECT_THROW(LoadDartboardMap(), testenv::FatalFileError) << text;
    }
    QFile::remove(file("data/DartBoard map.dat"));
    EXPECT_THROW(LoadDartboardMap(), testenv::FatalFileError);
}

}  // namespace
