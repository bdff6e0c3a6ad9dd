#pragma once
// A game test's fresh program: no games registered, no start-up observer, a fixed date and
// a names list; the fixture then registers its game, opens the game-selection form and
// chooses it. Also what the game tests read back: a player's statistics and how often a
// sound played, and screenshots on request.
#include <QDir>
#include <QString>
#include <QWidget>

#include "core/Dialogs.h"
#include "core/Statistics.h"
#include "platform/Kit.h"
#include "shell/GameRegistry.h"
#include "shell/Startup.h"
#include "support/CoreTest.h"

namespace testenv {

class GameProgramTest : public CoreTest {
protected:
    // Call from SetUp, after CoreTest::SetUp.
    void startProgram(const char* names) {
        ClearRegistrations();
        SetStartupObserver({});
        kit::setTodayHandler([] { return QStringLiteral("6/3/2026"); });
        writeBytes(QStringLiteral("game/names.txt"), names);
    }
    void TearDown() override {
        setConfirmDialog({});
        ClearRegistrations();
        CoreTest::TearDown();
    }

    StatsTable statsOf(const QString& name) {
        StatsTable t{};
        EXPECT_TRUE(ReadStatsFile(StatsFile(name, G.StatsSeason), &t)) << name.toStdString();
        return t;
    }
    int played(const char* file) {
        int n = 0;
        for (const auto& p : sounds().played) n += p.file == QLatin1String(file);
        return n;
    }
};

}  // namespace testenv
