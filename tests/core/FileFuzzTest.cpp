#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <random>
#include <utility>
#include <vector>

#include "core/ComputerSettings.h"
#include "core/GameHelpers.h"
#include "core/Roster.h"
#include "core/SettingsFiles.h"
#include "core/SettingsFormat.h"
#include "core/Statistics.h"
#include "platform/Files.h"
#include "support/CoreTest.h"

// Every reader of a data file, fed random and cut-off contents: it may refuse a file (the
// files the program cannot run without end it with a message), but it never crashes, never
// leaves a setting out of its range, and what it takes from a damaged file is what the file
// says: settings saved again read back the same, and a list stops at its first bad value.
namespace {

class FileFuzzTest : public testenv::CoreTest {
protected:
    std::mt19937 rng{4711};

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

    // Bytes drawn mostly from what the files hold, with some of everything else.
    QByteArray noise(int maxLength) {
        static const QByteArray common = " 0123456789-+.,\r\n\r\nTrueFalseE:x\"";
        QByteArray out;
        const int n = below(maxLength + 1);
        for (int i = 0; i < n; ++i)
            out += below(8) == 0 ? char(below(256)) : common[below(int(common.size()))];
        return out;
    }

    // A valid file cut short, or with a few bytes changed.
    QByteArray damage(const QByteArray& good) {
        QByteArray out = good.left(below(int(good.size()) + 1));
        if (below(2) && !out.isEmpty())
            for (int k = below(4); k >= 0; --k) out[below(int(out.size()))] = char(below(256));
        return out;
    }

    QByteArray contents(const QByteArray& good) { return below(2) ? noise(400) : damage(good); }

    // Cheaper than a fresh game state, which a few hundred cases would feel.
    static void clearWhatTheReadersFill() {
        G.GameDefaults.fill(Value());
        G.StatSettings.fill(Value());
        G.ComputerSettingsRecord.fill(Value());
        G.PlayerList.fill(QString());
        G.GameStats.fill(0);
    }

    // Runs `read` on `cases` contents of one file; a FatalFileError is an allowed answer.
    template <class Read, class Check>
    void fuzz(const QString& rel, int cases, Read read, Check check) {
        const QByteArray good = readBytes(rel);
        for (int i = 0; i < cases; ++i) {
            clearWhatTheReadersFill();
            const QByteArray bytes = contents(good);
            writeBytes(rel, bytes);
            try {
                read();
            } catch (const testenv::FatalFileError&) {
                continue;
            }
            check(bytes);
            if (HasFailure()) {
                ADD_FAILURE() << rel.toStdString() << " case " << i << ": "
                              << bytes.toHex().toStdString();
                return;
            }
        }
        writeBytes(rel, good);
    }
};

// A value the value-by-value format can hold: a number, or a text without a separator,
// a quote or blanks at its ends. The values before the first that is none read back as
// they were saved (a number as its saved digits).
bool storable(const Value& v) {
    if (!v.isText()) return true;
    const QString t = v.toText();
    return t == t.trimmed() && !t.contains(QRegularExpression(QStringLiteral("[,\"\\r\\n]")));
}

TEST_F(FileFuzzTest, DefaultsStatSettingsAndTheDelay) {
    fuzz(
        QStringLiteral("Defaults/Football.dat"), 80, [] { LoadGameDefaults(3); },
        [](const QByteArray&) {
            const auto read = G.GameDefaults;
            SaveGameDefaults(3);
            G.GameDefaults.fill(Value());
            LoadGameDefaults(3);
            for (int i = 0; i < 11 && storable(read[i]); ++i)
                EXPECT_EQ(SettingsText(G.GameDefaults[i]), SettingsText(read[i]))
                    << "value " << i << ": " << read[i].toText().toStdString();
        });
    // The delay is the file's first number, rounded, when 16 bits hold it; else it stays.
    static constexpr int16 kBefore = 777;
    fuzz(
        QStringLiteral("game/time.txt"), 400,
        [] {
            G.RemoveDartsDelay = kBefore;
            LoadRemoveDartsDelay();
        },
        [](const QByteArray& bytes) {
            double first = 0;
            kit::SequentialReader in(bytes);
            const bool number = in.readNumber(&first) && std::abs(std::nearbyint(first)) <= 32767;
            EXPECT_EQ(G.RemoveDartsDelay, number ? std::nearbyint(first) : kBefore);
        });
    writeBytes("game/statset.txt",
               " 5 \r\nMay\r\nTrue\r\n 1 \r\n\r\n'01 GAMES\r\nS0\r\n 0 \r\n 0 \r\n 0 \r\n");
    fuzz(
        QStringLiteral("game/statset.txt"), 80, [] { LoadStatSettings(); },
        [](const QByteArray&) {
            const auto read = G.StatSettings;
            SaveStatSettings();
            LoadStatSettings();
            int i = 0;
            for (; i < 7 && storable(read[i]); ++i)
                EXPECT_EQ(SettingsText(G.StatSettings[i]), SettingsText(read[i]))
                    << "value " << i << ": " << read[i].toText().toStdString();
            if (i < 7) return;
            for (; i < 10; ++i) {
                // The spare slots hold numbers, whatever a damaged file put there.
                EXPECT_TRUE(G.StatSettings[i].isNumber()) << "spare slot " << i;
                EXPECT_EQ(SettingsNumber(G.StatSettings[i].toNumber()),
                          SettingsNumber(read[i].toNumber()))
                    << "spare slot " << i;
            }
        });
}

TEST_F(FileFuzzTest, ComputerSettingsAlwaysEndInRange) {
    LoadComputerSettings();  // writes the default file to start from
    fuzz(
        QStringLiteral("game/computer.txt"), 120, [] { LoadComputerSettings(); },
        [](const QByteArray&) {
            for (int skill = 1; skill <= 9; ++skill) {
                EXPECT_GE(G.CompHitArea[skill], kMinHitArea);
                EXPECT_LE(G.CompHitArea[skill], kMaxHitArea);
            }
            EXPECT_GE(G.CompShotDelay, kMinShotDelay);
            EXPECT_LE(G.CompShotDelay, kMaxShotDelay);
            EXPECT_GE(G.CompDynamicRange, kMinDynamicRange);
            EXPECT_LE(G.CompDynamicRange, kMaxDynamicRange);
        });
}

TEST_F(FileFuzzTest, TheRosterHoldsNamesWithoutCommasOrLineBreaks) {
    fuzz(
        QStringLiteral("game/names.txt"), 200, [] { LoadPlayerList(); },
        [](const QByteArray&) {
            bool ended = false;
            for (const QString& name : G.PlayerList) {
                if (name.isEmpty()) ended = true;
                EXPECT_TRUE(name.isEmpty() || (!ended && IsStorableName(name)))
                    << name.toStdString();
            }
        });
}

TEST_F(FileFuzzTest, StatisticsFilesAreMergedOrLeftAlone) {
    QStringList notices;
    setStatsNotice([&](const QString&, const QString& problem) { notices << problem; });
    G.StatsSeason = QStringLiteral("2026");
    QDir().mkpath(file("stats/2026"));
    ASSERT_TRUE(CreateStatsFile(file("stats/2026/Ann.sta")));
    fuzz(
        QStringLiteral("stats/2026/Ann.sta"), 120,
        [&] {
            G.StatsSeason = QStringLiteral("2026");
            G.PlayerList[0] = G.PlayerName[1] = QStringLiteral("Ann");
            G.GameIndex = int16(below(7));
            AddStat(1, int16(below(21)), 5, below(2) == 0);
            notices.clear();
            SavePlayerStats(1);
        },
        [&](const QByteArray& before) {
            StatsTable t{};
            if (notices.isEmpty())
                EXPECT_TRUE(ReadStatsFile(file("stats/2026/Ann.sta"), &t));
            else
                EXPECT_EQ(readBytes("stats/2026/Ann.sta"), before);
        });
    setStatsNotice({});
}

// The kick paths take the file's points in order up to the first that is no point; every
// point after it keeps what it held.
TEST_F(FileFuzzTest, KickPaths) {
    static constexpr int16 kUnread = 12345;
    const auto points = [] {
        std::vector<std::pair<int16, int16>> out;
        for (int path = 1; path <= 3; ++path)
            for (int f = 1; f <= 10; ++f)
                out.emplace_back(G.GoodKickPath(path, f, 1), G.GoodKickPath(path, f, 2));
        for (int path = 1; path <= 5; ++path)
            for (int f = 1; f <= 10; ++f)
                out.emplace_back(G.MissKickPath(path, f, 1), G.MissKickPath(path, f, 2));
        return out;
    };
    fuzz(
        QStringLiteral("data/FootballPos.dat"), 100,
        [] {
            G.GoodKickPath.fill(kUnread);
            G.MissKickPath.fill(kUnread);
            LoadKickPaths();
        },
        [&](const QByteArray&) {
            const auto read = points();
            const auto firstUnread =
                std::find(read.begin(), read.end(), std::pair<int16, int16>(kUnread, kUnread));
            for (auto it = firstUnread; it != read.end(); ++it)
                EXPECT_EQ(*it, std::make_pair(kUnread, kUnread)) << "point " << it - read.begin();
        });
}

}  // namespace
