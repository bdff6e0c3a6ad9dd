/*
 * Checks the computer player's settings, kept as 21 lines of text, one value a line. Loading fills
 * the G.Comp fields, writes a default file if there is none and brings numbers into their allowed
 * ranges. Saving writes the same layout back from G. Tests compare both the fields and the exact
 * bytes, since the position of a line alone says which setting it is.
 */
#include <QDir>
#include <QFile>

#include "core/ComputerSettings.h"
#include "support/CoreTest.h"

namespace {

class ComputerSettingsTest : public testenv::CoreTest {
protected:
    static QByteArray lines(std::initializer_list<const char*> values) {
        QByteArray out;
        for (const char* v : values) out += QByteArray(v) + "\r\n";
        return out;
    }
    std::vector<int> hitAreas() const {
        std::vector<int> out;
        for (int skill = 1; skill <= 9; ++skill) out.push_back(G.CompHitArea[skill]);
        return out;
    }
};

TEST_F(ComputerSettingsTest, AMissingFileIsWrittenWithItsTwentyOneDefaultLines) {
    ASSERT_FALSE(QFile::exists(file("game/computer.txt")));
    LoadComputerSettings();
    EXPECT_EQ(readBytes("game/computer.txt"),
              lines({"True",  "True", " 1 ",  "False", " 26 ",  " 0 ",   " 0 ",
                     " 0 ",   " 0 ",  " 0 ",  " 0 ",   " 150 ", " 134 ", " 118 ",
                     " 104 ", " 88 ", " 72 ", " 56 ",  " 40 ",  " 25 ",  " 0 "}));
    EXPECT_TRUE(G.CompShowHitMap);
    EXPECT_TRUE(G.CompLogBull);
    EXPECT_FALSE(G.CompDynamicArea);
    EXPECT_EQ(G.CompShotDelay, 1);
    EXPECT_EQ(G.CompDynamicRange, 26);
    EXPECT_EQ(hitAreas(), (std::vector<int>{150, 134, 118, 104, 88, 72, 56, 40, 25}));
}

TEST_F(ComputerSettingsTest, AFileIsReadAndSavedBackWithTheReservedLinesAsZero) {
    writeBytes("game/computer.txt",
               lines({"False", "False", " 45 ", "True", " 12 ",  " 7 ",   " 0 ",
                      "x",     " 0 ",   " 0 ",  " 0 ",  " 230 ", " 200 ", " 168 ",
                      " 140 ", " 112 ", " 86 ", " 64 ", " 44 ",  " 30 ",  " 9 "}));
    LoadComputerSettings();
    EXPECT_FALSE(G.CompShowHitMap);
    EXPECT_FALSE(G.CompLogBull);
    EXPECT_TRUE(G.CompDynamicArea);
    EXPECT_EQ(G.CompShotDelay, 45) << "a delay typed into the dialog is kept";
    EXPECT_EQ(G.CompDynamicRange, 12);
    EXPECT_EQ(hitAreas(), (std::vector<int>{230, 200, 168, 140, 112, 86, 64, 44, 30}));
    SaveComputerSettings();
    EXPECT_EQ(readBytes("game/computer.txt"),
              lines({"False", "False", " 45 ", "True", " 12 ",  " 0 ",   " 0 ",
                     " 0 ",   " 0 ",   " 0 ",  " 0 ",  " 230 ", " 200 ", " 168 ",
                     " 140 ", " 112 ", " 86 ", " 64 ", " 44 ",  " 30 ",  " 0 "}));
}

TEST_F(ComputerSettingsTest, ADamagedFileIsBroughtIntoTheDialogsRangesAndLeftAsItIs) {
    // Ends after line 5: the hit areas are not in the file. Read as 0 they would leave the
    // throw with an empty area and the dialog's estimate undefined.
    const QByteArray shortFile = lines({"True", "False", " 2 ", "True", " 20 "});
    writeBytes("game/computer.txt", shortFile);
    LoadComputerSettings();
    EXPECT_TRUE(G.CompShowHitMap);
    EXPECT_FALSE(G.CompLogBull);
    EXPECT_EQ(G.CompShotDelay, 2);
    EXPECT_EQ(G.CompDynamicRange, 20);
    // Missing areas become the smallest allowed one, not 0. The short file is not rewritten.
    EXPECT_EQ(hitAreas(), std::vector<int>(9, kMinHitArea));
    EXPECT_EQ(readBytes("game/computer.txt"), shortFile);

    resetGameState();
    // Values are limited one by one: 231 and 99999 become 230, while 0, -7, 12 and the word become
    // 25. Values already at a limit, 25 and 230, stay.
    writeBytes("game/computer.txt",
               lines({"True",  "True",    " 9999 ", "False", "-40 ",  " 0 ",   " 0 ",
                      " 0 ",   " 0 ",     " 0 ",    " 0 ",   " 0 ",   "-7 ",   " 12 ",
                      " 231 ", " 99999 ", "lots",   " 25 ",  " 230 ", " 100 ", " 0 "}));
    LoadComputerSettings();
    EXPECT_EQ(G.CompShotDelay, kMaxShotDelay);
    EXPECT_EQ(G.CompDynamicRange, kMinDynamicRange);
    EXPECT_EQ(hitAreas(), (std::vector<int>{25, 25, 25, 230, 230, 25, 25, 230, 100}));

    resetGameState();
    QFile::remove(file("game/computer.txt"));
    // A folder under the file's name exists but cannot be read as a file, so this is not the
    // missing case: no defaults appear, and the delay stays 0 instead of 1.
    QDir().mkpath(file("game/computer.txt"));  // cannot be read: nothing comes from it
    LoadComputerSettings();
    EXPECT_FALSE(G.CompShowHitMap);
    EXPECT_EQ(G.CompShotDelay, 0);
    EXPECT_EQ(hitAreas(), std::vector<int>(9, kMinHitArea));
}

}  // namespace
