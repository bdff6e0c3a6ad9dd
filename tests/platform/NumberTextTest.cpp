/*
 * Checks how typed text is read as a number: leading blanks are skipped, the longest numeric
 * beginning counts and the rest is ignored. One test covers the rounded 16-bit result, the other
 * the unrounded value and its found flag.
 */
#include <gtest/gtest.h>

#include "platform/NumberText.h"

namespace {

struct NumberCase {
    const char* text;
    std::int16_t expected;
};

// What a text box or editable combo holding `text` gives when the form reads it as a number.
TEST(NumberText, TextBecomesTheNumberItBeginsWithRoundedHalfToEvenInto16Bits) {
    // Rounding comes before the range limit: "32767.5" would round to the even 32768, so it ends
    // at 32767. An exponent counts only with digits after it, so "1e" gives 1, while "2E-1x" is
    // 0.2 and rounds to 0.
    const NumberCase cases[] = {
        {"12", 12},
        {"  12abc", 12},
        {"\t7 darts", 7},
        {"+7", 7},
        {"12 34", 12},
        {"1,5", 1},
        {"2.5", 2},
        {"3.5", 4},
        {"0.5", 0},
        {"1.5", 2},
        {"-2.5", -2},
        {"-3.5", -4},
        {"2.4999", 2},
        {".75", 1},
        {"1e3", 1000},
        {"1e", 1},
        {"2E-1x", 0},
        {"abc", 0},
        {"", 0},
        {"   ", 0},
        {"-", 0},
        {".", 0},
        {"- 5", 0},
        {"70000", 32767},
        {"-70000", -32768},
        {"32767.5", 32767},
        {"-32768", -32768},
        {"1DartOut", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kit::textToInt16(QString::fromLatin1(c.text)), c.expected)
            << '"' << c.text << '"';
}

TEST(NumberText, LeadingNumberTellsWhetherThereWasANumberAtAll) {
    bool isNumber = true;
    EXPECT_DOUBLE_EQ(kit::leadingNumber(QStringLiteral(" 10:00"), &isNumber), 10.0);
    EXPECT_TRUE(isNumber);
    EXPECT_DOUBLE_EQ(kit::leadingNumber(QStringLiteral("-0.25kg"), &isNumber), -0.25);
    EXPECT_TRUE(isNumber);
    EXPECT_DOUBLE_EQ(kit::leadingNumber(QStringLiteral("0"), &isNumber), 0.0);
    EXPECT_TRUE(isNumber);
    // "0" and "Bull" both give 0.0, so only the flag tells a typed zero from no number.
    EXPECT_DOUBLE_EQ(kit::leadingNumber(QStringLiteral("Bull"), &isNumber), 0.0);
    EXPECT_FALSE(isNumber);
}

}  // namespace
