// Prompts and today's date, which tests replace, and the seeded random source.
#include <gtest/gtest.h>

#include <QDate>
#include <QRegularExpression>

#include "platform/Form.h"
#include "platform/Prompts.h"
#include "platform/Random.h"
#include "support/TestEnv.h"

namespace {

class Prompts : public testenv::ProgramTest {};

TEST_F(Prompts, TheTextPromptAndTodayCanBeReplaced) {
    // The handler writes to these locals by reference, so they must outlive every prompt it
    // answers.
    QString askedPrompt, askedTitle;
    kit::setInputBoxHandler([&](const QString& prompt, const QString& title) {
        askedPrompt = prompt;
        askedTitle = title;
        return QStringLiteral("Ann");
    });
    kit::Form owner(QStringLiteral("frmOwner"));
    EXPECT_EQ(kit::inputBox(owner, QStringLiteral("Enter a name"), QStringLiteral("New player")),
              QStringLiteral("Ann"));
    EXPECT_EQ(askedPrompt, QStringLiteral("Enter a name"));
    EXPECT_EQ(askedTitle, QStringLiteral("New player"));

    kit::setTodayHandler([] { return QStringLiteral("12/17/2026"); });
    EXPECT_EQ(kit::todayShortDate(), QStringLiteral("12/17/2026"));
}

// Needs the real date source: a replaced, fixed date could fit the pattern and still fail the
// comparison with the current day.
TEST_F(Prompts, TodayIsWrittenMonthFirst) {
    const QString today = kit::todayShortDate();
    // The pattern fixes only the shape; 17/12/2026 would pass it. Parsing month first catches
    // that, since month 17 gives an invalid date that equals neither day below.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^\\d{1,2}/\\d{1,2}/\\d{4}$")).match(today).hasMatch())
        << today.toStdString();
    const QDate parsed = QDate::fromString(today, QStringLiteral("M/d/yyyy"));
    // Read after the text was made, so if midnight falls in between, the text is one day behind
    // and never ahead.
    const QDate now = QDate::currentDate();
    EXPECT_TRUE(parsed == now || parsed == now.addDays(-1)) << today.toStdString();  // midnight
}

TEST_F(Prompts, TheRandomSourceRepeatsForASeedAndStaysBelowOne) {
    kit::Random::seed(7);
    std::vector<double> first;
    for (int i = 0; i < 1000; ++i) {
        const double r = kit::Random::next();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        first.push_back(r);
    }
    // Seeding again must restart the sequence from its first value, so all 1000 numbers are
    // compared exactly and in order.
    kit::Random::seed(7);
    for (double r : first) ASSERT_EQ(kit::Random::next(), r);
    // A source stuck on one value would pass the range and repeat checks; this rules it out.
    EXPECT_NE(first[0], first[1]);
}

}  // namespace
