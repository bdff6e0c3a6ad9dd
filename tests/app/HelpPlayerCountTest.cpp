// Every game's help page names the player counts its set-up form offers.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <memory>

#include "platform/Controls.h"
#include "platform/Kit.h"
#include "shell/GameSelect.h"
#include "shell/HelpForm.h"
#include "support/TestEnv.h"

namespace {

// The set-up forms are built from the program's form classes; no form is registered.
class HelpPlayerCount : public testenv::ProgramTest {
protected:
    // The counts in the players box of a set-up form as built.
    static QStringList setupCounts(const QString& formName) {
        // The class name is matched without regard to case. The list holds copies of the entries,
        // so it outlives the form, which the unique_ptr deletes on return.
        for (const kit::FormClass& c : kit::Forms::knownClasses()) {
            if (c.name.compare(formName, Qt::CaseInsensitive) != 0) continue;
            std::unique_ptr<kit::Form> form(c.create());
            const kit::ComboBox& players = form->comboBox(QStringLiteral("cmbPlayers"));
            QStringList counts;
            for (int i = 0; i < players.listCount(); ++i) counts << players.list(i);
            return counts;
        }
        // ADD_FAILURE rather than ASSERT, because an ASSERT cannot be used in a function that
        // returns a value. The empty list then stops the test at its own check.
        ADD_FAILURE() << "no form " << formName.toStdString();
        return {};
    }

    // The counts the first help page names: "2 to 8 players" or "2, 4, 6 or 8 players".
    QStringList helpCounts(const QString& topic) const {
        const HelpTopicPages* t = FindHelpTopic(topic);
        // An unknown topic or an unreadable picture gives an empty list, which can't equal the
        // non-empty list of the form and so fails the comparison.
        if (!t) return {};
        QFile svg(file(QStringLiteral("pictures/help/") + QLatin1String(t->picture) +
                       QStringLiteral("1.svg")));
        if (!svg.open(QIODevice::ReadOnly)) return {};
        const QString text = QString::fromUtf8(svg.readAll());
        // Each bound is a single digit. "2 to 8 players" captures 2 and 8 and is counted out as 2,
        // 3, 4, 5, 6, 7, 8.
        static const QRegularExpression range(QStringLiteral(R"((\d) to (\d) players)"));
        static const QRegularExpression listed(QStringLiteral(R"(([\d, ]+) or (\d) players)"));
        QStringList counts;
        if (const auto m = range.match(text); m.hasMatch()) {
            for (int n = m.captured(1).toInt(); n <= m.captured(2).toInt(); ++n)
                counts << QString::number(n);
        } else if (const auto l = listed.match(text); l.hasMatch()) {
            // For "2, 4, 6 or 8 players" the first group is "2, 4, 6", split at the commas and
            // trimmed; the 8 after "or" is its own group, added last.
            for (const QString& n : l.captured(1).split(QLatin1Char(','), Qt::SkipEmptyParts))
                counts << n.trimmed();
            counts << l.captured(2);
        }
        return counts;
    }
};

TEST_F(HelpPlayerCount, EveryHelpPageNamesTheCountsOfItsSetUpForm) {
    struct Game {
        QString setup, topic;
    };
    QList<Game> games;
    for (int i = 0; i < kGameCount; ++i)
        games.append({QString::fromLatin1(GameTable(i).SetupForm),
                      QString::fromLatin1(GameTable(i).HelpTopic)});
    // The clock game is added by hand after the rows of GameTable.
    games.append({QStringLiteral("frmClockGames"), QStringLiteral("Clock")});
    for (const Game& g : games) {
        SCOPED_TRACE(g.topic.toStdString());
        const QStringList offered = setupCounts(g.setup);
        // Without this check a form with no counts would match a help page with none, and the test
        // would pass on nothing.
        ASSERT_FALSE(offered.isEmpty());
        // Joined into one string each, so the order counts as well as the numbers, and a failure
        // prints both lists whole.
        EXPECT_EQ(helpCounts(g.topic).join(QLatin1Char(' ')).toStdString(),
                  offered.join(QLatin1Char(' ')).toStdString());
    }
}

}  // namespace
