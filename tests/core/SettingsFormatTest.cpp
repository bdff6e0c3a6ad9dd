/*
 * Pins down how one value is written to a settings line and read back, without a program folder or
 * global state. Writing depends on the type a value holds; reading has just the characters to go
 * by, so a text that begins with a number does not survive the round trip.
 */
#include <gtest/gtest.h>

#include "core/SettingsFormat.h"
#include "platform/Files.h"

namespace {

// Whole numbers keep all their digits, as 123456789 does; 1/3 is cut to 0.3333333. Negative zero
// prints as plain zero, and the minus takes the place of the leading blank.
TEST(SettingsLineFormat, NumbersCarryASignBlankAndATrailingBlank) {
    const struct {
        double n;
        const char* text;
    } cases[] = {{301, " 301 "},
                 {0, " 0 "},
                 {-2, "-2 "},
                 {32767, " 32767 "},
                 {-32768, "-32768 "},
                 {-0.0, " 0 "},
                 {123456789, " 123456789 "},
                 // A fraction keeps 7 significant digits.
                 {2.5, " 2.5 "},
                 {-0.125, "-0.125 "},
                 {1.0 / 3.0, " 0.3333333 "},
                 {-1234.56789, "-1234.568 "}};
    for (const auto& c : cases) EXPECT_EQ(SettingsNumber(c.n), QLatin1String(c.text)) << c.n;
}

TEST(SettingsLineFormat, YesNoTextAndNothingPrintAsTheyAre) {
    EXPECT_EQ(SettingsText(Value(true)), QStringLiteral("True"));
    EXPECT_EQ(SettingsText(Value(false)), QStringLiteral("False"));
    EXPECT_EQ(SettingsText(Value("Wild Card")), QStringLiteral("Wild Card"));
    EXPECT_EQ(SettingsText(Value("10:00")), QStringLiteral("10:00"));
    EXPECT_EQ(SettingsText(Value()), QString());
    EXPECT_EQ(SettingsText(Value(501)), QStringLiteral(" 501 "));
}

// One field after another, as the files hold them.
std::vector<Value> readAll(const QByteArray& bytes) {
    kit::SequentialReader in(bytes);
    std::vector<Value> out;
    // Reused for each field; the read returns false once the input is used up, which ends the
    // loop.
    Value v;
    while (ReadOpenValue(in, &v)) out.push_back(v);
    return out;
}

// What follows the number is dropped: "10:00" gives 10 and "1DartOut" gives 1. An empty line still
// counts as a field, and the apostrophe keeps '01 GAMES a text.
TEST(SettingsLineFormat, OpenValuesAreNumbersWhenTheyBeginWithOne) {
    const auto values = readAll(
        " 301 \r\n10:00\r\n1DartOut\r\nTrue\r\nFalse\r\n\r\nUnders\r\n-2 \r\n'01 GAMES\r\nS0\r\n");
    ASSERT_EQ(values.size(), 10u);
    EXPECT_EQ(values[0], Value(301));
    EXPECT_EQ(values[1], Value(10));
    EXPECT_EQ(values[2], Value(1));
    EXPECT_EQ(values[3], Value("True"));  // a text: the forms turn it into a yes/no
    EXPECT_EQ(values[4], Value("False"));
    EXPECT_TRUE(values[5].isEmpty());
    EXPECT_EQ(values[6], Value("Unders"));
    EXPECT_EQ(values[7], Value(-2));
    EXPECT_EQ(values[8], Value("'01 GAMES"));
    EXPECT_EQ(values[9], Value("S0"));
}

TEST(SettingsLineFormat, ACommaSplitsATextInTwoAndBlanksAroundAFieldGo) {
    const auto values = readAll("Smith, John\r\n  Ann  \r\n");
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[0], Value("Smith"));
    EXPECT_EQ(values[1], Value("John"));
    EXPECT_EQ(values[2], Value("Ann"));
}

}  // namespace
