#pragma once
#include <QDir>
#include <QString>
#include <initializer_list>
#include <tuple>
#include <utility>

#include "core/GameState.h"
#include "core/Statistics.h"
#include "platform/Files.h"
#include "support/CoreTest.h"

namespace statstest {

// A program folder with a statistics folder built in the test: seasons, files and roster.
class StatsTest : public testenv::CoreTest {
protected:
    void roster(std::initializer_list<const char*> names) {
        int i = 0;
        for (const char* n : names) G.PlayerList[i++] = QString::fromUtf8(n);
        for (; i <= G.PlayerList.upper(); ++i) G.PlayerList[i].clear();
    }
    void season(const QString& entry) const {
        QDir().mkpath(file(QStringLiteral("stats/") + entry));
    }
    // A statistics file with the given (game row, slot, value) figures; season "" is the
    // archive, the files lying directly in "\stats\".
    void figures(const QString& player, const QString& seasonEntry,
                 std::initializer_list<std::tuple<int, int, double>> cells) const {
        StatsTable t{};
        for (const auto& [row, slot, value] : cells) t[std::size_t(row)][std::size_t(slot)] = value;
        if (!seasonEntry.isEmpty()) season(seasonEntry);
        ASSERT_TRUE(kit::writeFileAtomic(StatsFile(player, seasonEntry), StatsFileBytes(t)));
    }
};

}  // namespace statstest
