/*
 * Prepares a repeatable folder for unattended games and drives them from the event loop. runSoak
 * calls its step once per turn of the loop, and a step can use playWatched to time one game.
 */
#include "bench/support/Soak.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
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
    QFile roster(dir_.path() + QStringLiteral("/game/names.txt"));
    roster.open(QIODevice::WriteOnly);
    for (int s = 1; s <= 9; ++s) roster.write(QStringLiteral("COMP%1\r\n").arg(s).toLatin1());
    roster.close();
}

QString randomComputer() {
    // A draw of 0.5 gives COMP5; the remainder keeps even a draw of 1.0 inside 1 to 9.
    return QStringLiteral("COMP%1").arg(1 + int(kit::Random::next() * 9) % 9);
}

void runSoak(QApplication& app, int count, const std::function<bool(int)>& play) {
    int g = 0;
    // The step queues itself again by reference, so it must outlive app.exec() below.
    std::function<void()> playOne = [&] {
        if (g >= count || !play(g)) return QApplication::exit(0);
        ++g;
        QTimer::singleShot(0, &app, playOne);
    };
    // Queued, not called directly, because an exit before exec() starts would be lost.
    QTimer::singleShot(0, &app, playOne);
    app.exec();
}

WatchedGame playWatched(const std::function<void()>& play) {
    WatchedGame game;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // The timeout can only fire while play() processes events.
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        game.stuck = true;
        kit::Wait::setAbandoned(true);
    });
    watchdog.start(60000);
    QElapsedTimer t;
    t.start();
    play();
    watchdog.stop();
    game.seconds = t.elapsed() / 1000.0;
    return game;
}
