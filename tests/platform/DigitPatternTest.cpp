#include <gtest/gtest.h>

#include "platform/DigitPattern.h"

namespace {

struct PatternCase {
    double value;
    const char* pattern;
    const char* expected;
};

TEST(DigitPattern, HashPrintsSignificantDigitsZeroAlwaysAndThePlacesRound) {
    const PatternCase cases[] = {
        {0.5, "#.000", ".500"},
        {2.25, "#.0", "2.3"},  // a half rounds away from zero
        {0, "0.0", "0.0"},
        {0.25, "#.00", ".25"},
        {12.34, "##.0", "12.3"},
        {0, "#.000", ".000"},
        {0, "#.0", ".0"},
        {1, "#.000", "1.000"},
        {123.456, "##.0", "123.5"},  // every digit of the whole part prints
        {0.999, "#.00", "1.00"},     // the carry reaches the whole part
        {99.95, "##.0", "100.0"},
        {0.004, "##0.00", "0.00"},
        {7.5, "##0.00", "7.50"},
        {1234.5, "##0.00", "1234.50"},
        {1.005, "#.00", "1.01"},  // rounds the digits the number shows, not its binary value
        {-2.25, "#.0", "-2.3"},
        {-0.01, "#.0", ".0"},  // no minus on a figure that rounds to zero
        {2.5, "#", "3"},
        {1.2, "0.0#", "1.2"},
        {1.25, "0.0#", "1.25"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kit::formatDigits(c.value, QString::fromLatin1(c.pattern)),
                  QString::fromLatin1(c.expected))
            << c.value << " through " << c.pattern;
}

TEST(DigitPattern, SingleFiguresRoundTheDigitsTheyShow) {
    EXPECT_EQ(kit::formatDigitsSingle(0.45f, u"#.0"), QStringLiteral(".5"));
    EXPECT_EQ(kit::formatDigitsSingle(2.0f / 3.0f, u"#.000"), QStringLiteral(".667"));
    EXPECT_EQ(kit::formatDigitsSingle(10.0f / 4.0f, u"#.00"), QStringLiteral("2.50"));
}

TEST(DigitPattern, PlainNumbersPrintWholeNumbersWithoutAFraction) {
    EXPECT_EQ(kit::plainNumber(0), QStringLiteral("0"));
    EXPECT_EQ(kit::plainNumber(120), QStringLiteral("120"));
    EXPECT_EQ(kit::plainNumber(-3), QStringLiteral("-3"));
    EXPECT_EQ(kit::plainNumber(2.5), QStringLiteral("2.5"));
    EXPECT_EQ(kit::plainNumberSingle(1.0f / 3.0f), QStringLiteral("0.3333333"));
    EXPECT_EQ(kit::plainNumberSingle(16777216.0f), QStringLiteral("16777216"));
}

}  // namespace
