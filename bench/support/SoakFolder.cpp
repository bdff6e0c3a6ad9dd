/*
 * Prepares the platform and a repeatable program folder with nine computer names.
 */
#include "bench/support/SoakFolder.h"

#include <QFile>
#include <memory>

#include "platform/Kit.h"
#include "support/TestEnv.h"

void soakPlatform() {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

SoakFolder::SoakFolder() {
    testenv::copyAssets(dir_.path());
    kit::initialise();
    kit::ProgramFolder::set(dir_.path());
    kit::Random::seed(20261217);
    kit::setSoundPlayer(std::make_unique<kit::RecordingSoundPlayer>());
    // Opening for writing replaces any names list among the copied assets. QFile creates no
    // directories, so the game folder must exist by now.
    QFile roster(dir_.path() + QStringLiteral("/game/names.txt"));
    roster.open(QIODevice::WriteOnly);
    for (int s = 1; s <= 9; ++s) roster.write(QStringLiteral("COMP%1\r\n").arg(s).toLatin1());
    roster.close();
}
