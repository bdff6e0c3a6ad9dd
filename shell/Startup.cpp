/*
 * Brings the program's shared state up by running a fixed list of named steps in order. RunStartup
 * installs the dialog and window-owner hooks, then runs each step and reports its name to the
 * observer, if one is set. The steps pass nothing to each other directly, so what one needs from
 * another rests on their order in the list.
 */
#include "shell/Startup.h"

#include "core/BoardMap.h"
#include "core/ComputerAim.h"
#include "core/ComputerSettings.h"
#include "core/GameState.h"
#include "core/KeyMaps.h"
#include "core/Roster.h"
#include "core/SettingsFiles.h"
#include "core/Sounds.h"
#include "core/Statistics.h"
#include "shell/DialogForms.h"
#include "shell/GameSelect.h"
#include "shell/WindowOwners.h"

namespace {

// A function-local static is built on first use, so an observer can be set at any time, even
// before RunStartup.
std::function<void(const QString&)>& observer() {
    static std::function<void(const QString&)> o;
    return o;
}

// The flag and a non-empty first name together let a set-up form restore names on its first load.
void setPlayerPlaceholders() {
    G.RestoreLastPlayers = true;
    for (int p = 1; p <= 8; ++p) G.PlayerName[p] = QStringLiteral("PLAYER %1").arg(p);
}

void workOutStatsSeason() {
    G.StatsSeason = WorkOutStatsSeason();
}

}  // namespace

const std::vector<StartupStep>& StartupSteps() {
    static const std::vector<StartupStep> steps = {
        {QStringLiteral("LayoutScreen"), LayoutScreen},
        {QStringLiteral("LoadBoardModel"), LoadBoardModel},
        {QStringLiteral("LoadKeyFiles"), LoadKeyFiles},
        {QStringLiteral("LoadDartboardMap"), LoadDartboardMap},
        {QStringLiteral("InitAimTable"), InitAimTable},
        {QStringLiteral("InitDoubleOutAimTable"), InitDoubleOutAimTable},
        {QStringLiteral("LoadDebugFlag"), LoadDebugFlag},
        {QStringLiteral("LoadSoundSettings"), LoadSoundSettings},
        {QStringLiteral("LoadPlayerList"), LoadPlayerList},
        {QStringLiteral("LoadRemoveDartsDelay"), LoadRemoveDartsDelay},
        {QStringLiteral("LoadComputerSettings"), LoadComputerSettings},
        // Needs the roster and the board model loaded above.
        {QStringLiteral("BuildPlayerRemoteTable"), BuildPlayerRemoteTable},
        // Creates the statistics settings file when it is missing; the season needs it.
        {QStringLiteral("LoadStatSettings"), LoadStatSettings},
        // After the roster, so no roster name replaces the placeholders.
        {QStringLiteral("PlayerPlaceholders"), setPlayerPlaceholders},
        {QStringLiteral("NumPlayers"), [] { G.NumPlayers = 4; }},
        {QStringLiteral("StatsSeason"), workOutStatsSeason},
    };
    return steps;
}

void RunStartup() {
    InstallDialogHooks();
    InstallWindowOwners();
    for (const StartupStep& step : StartupSteps()) {
        step.run();
        // Calling an empty std::function throws, hence the test. The report follows the step, so
        // an observer sees its results.
        if (observer()) observer()(step.name);
    }
}

void SetStartupObserver(std::function<void(const QString&)> o) {
    observer() = std::move(o);
}
