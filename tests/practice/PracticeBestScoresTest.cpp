// The 1 Dart Out best-score file: its format, and whose best a score raises.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "PracticeRulesDriver.h"
#include "games/practice/PracticeBestScores.h"

using namespace practice_test;

namespace {

TEST(PracticeBestScoreList, ReadsAndWritesNameAndScoreLines) {
    const OneDartOutList list = {{QStringLiteral("Alice"), 40},
                                 {QStringLiteral("Smith, Bob"), 6},
                                 {QStringLiteral(" spaced "), 0}};
    const QByteArray bytes = OneDartOutBytes(list);
    EXPECT_EQ(bytes, QByteArray("Alice\r\n 40 \r\nSmith, Bob\r\n 6 \r\n spaced \r\n 0 \r\n"));
    EXPECT_EQ(ReadOneDartOutList(bytes), list);
    EXPECT_TRUE(ReadOneDartOutList(QByteArray()).isEmpty());
    // Up to the first empty name; a score that is no number counts 0; LF alone is a line end.
    EXPECT_EQ(ReadOneDartOutList("Ann\n 12 \nCy\nlots\n\nDee\n 9 \n"),
              OneDartOutList({{QStringLiteral("Ann"), 12}, {QStringLiteral("Cy"), 0}}));
    EXPECT_EQ(ReadOneDartOutList("Ann"), OneDartOutList({{QStringLiteral("Ann"), 0}}));
}

TEST(PracticeBestScoreList, OnlyABetterScoreOrANewcomerAboveZeroChangesIt) {
    OneDartOutList list = {{QStringLiteral("Alice"), 40}};
    EXPECT_FALSE(RaiseOneDartOutBest(list, QStringLiteral("Alice"), 30));
    EXPECT_FALSE(RaiseOneDartOutBest(list, QStringLiteral("Alice"), 40));
    EXPECT_TRUE(RaiseOneDartOutBest(list, QStringLiteral("Alice"), 42));
    EXPECT_FALSE(RaiseOneDartOutBest(list, QStringLiteral("Bob"), 0));
    EXPECT_TRUE(RaiseOneDartOutBest(list, QStringLiteral("Bob"), 2));
    EXPECT_FALSE(RaiseOneDartOutBest(list, QStringLiteral("alice"), 0));
    EXPECT_EQ(list, OneDartOutList({{QStringLiteral("Alice"), 42}, {QStringLiteral("Bob"), 2}}));

    OneDartOutList full;
    for (int i = 0; i < kOneDartOutEntries; ++i) full.append({QStringLiteral("P%1").arg(i), 1});
    EXPECT_FALSE(RaiseOneDartOutBest(full, QStringLiteral("Newcomer"), 50));
    EXPECT_TRUE(RaiseOneDartOutBest(full, QStringLiteral("P100"), 50));
    EXPECT_EQ(full.size(), kOneDartOutEntries);
}

TEST_F(PracticeRules, TheBestScoreFollowsThePlayerWhateverHisSlot) {
    const QString path = QStringLiteral("game/1DartOut.txt");
    startDrill("1DartOut", 2);
    G.PlayerName[1] = QStringLiteral("Alice");
    G.PlayerName[2] = QStringLiteral("Bob");
    G.PlayerScore[1] = 0;
    G.PlayerScore[2] = 0;
    KeepOneDartOutBestScores();
    EXPECT_FALSE(QFile::exists(file(path))) << "nobody scored: no file";

    G.PlayerScore[1] = 40;
    G.PlayerScore[2] = 12;
    KeepOneDartOutBestScores();
    EXPECT_EQ(readBytes(path), QByteArray("Alice\r\n 40 \r\nBob\r\n 12 \r\n"));

    // The next game with the seats swapped: Bob's 30 beats his 12, Alice's 30 is not her best.
    G.PlayerName[1] = QStringLiteral("Bob");
    G.PlayerName[2] = QStringLiteral("Alice");
    G.PlayerScore[1] = 30;
    G.PlayerScore[2] = 30;
    KeepOneDartOutBestScores();
    EXPECT_EQ(readBytes(path), QByteArray("Alice\r\n 40 \r\nBob\r\n 30 \r\n"));

    // A file that cannot be replaced (here a folder in its place) is left as it is.
    QFile::remove(file(path));
    QDir().mkpath(file(path));
    G.PlayerScore[1] = 90;
    KeepOneDartOutBestScores();
    EXPECT_TRUE(QFileInfo(file(path)).isDir());
}

}  // namespace
