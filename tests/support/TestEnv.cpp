/*
 * Builds and clears away the surroundings of each program test. SetUp copies the assets into the
 * fixture's temporary folder, points the program at it, and installs a fast clock, a seeded random
 * source, a recording sound player and handlers that throw. TearDown destroys the forms, clears
 * the handlers and restores the normal clock speed. These settings are shared by the whole
 * process, so a derived fixture does its own set-up after this one.
 */
#include "TestEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "platform/Kit.h"

namespace testenv {

namespace {

// The running test's program folder, and the process that made it.
QString g_programFolder;
// A forked child inherits this value but has another process id, so its fatal message leaves the
// parent's folder alone.
qint64 g_programFolderOwner = 0;
QtMessageHandler g_nextHandler = nullptr;

// A fatal message ends the process at once, without the test's tear-down (a death test's
// child process dies so on purpose): the program folder that process made goes first.
void removeProgramFolderOnFatal(QtMsgType type, const QMessageLogContext& context,
                                const QString& message) {
    if (type == QtFatalMsg && !g_programFolder.isEmpty() &&
        g_programFolderOwner == QCoreApplication::applicationPid())
        QDir(g_programFolder).removeRecursively();
    if (g_nextHandler) g_nextHandler(type, context, message);
}

}  // namespace

void copyAssets(const QString& target) {
    const QString source = QStringLiteral(DARTS_ASSETS_DIR);
    QDir src(source);
    for (const QString& entry : src.entryList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot)) {
        const QString from = source + QLatin1Char('/') + entry;
        const QString to = target + QLatin1Char('/') + entry;
        // These two are linked, so a write through them would reach the assets themselves.
        if (entry == QLatin1String("sounds") || entry == QLatin1String("pictures")) {
            QFile::link(from, to);
            continue;
        }
        if (QFileInfo(from).isFile()) {
            QFile::copy(from, to);
            // QFile::copy carries over the source's permissions, so a copy of a read-only asset
            // could not be written without this.
            QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
            continue;
        }
        QDir().mkpath(to);
        QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // For example, with `from` ending in "/game", a path ending in "/game/a/b.txt" gives
            // "a/b.txt", which keeps the nesting under `to`.
            const QString rel = QDir(from).relativeFilePath(path);
            if (it.fileInfo().isDir()) {
                QDir().mkpath(to + QLatin1Char('/') + rel);
            } else {
                QFile::copy(path, to + QLatin1Char('/') + rel);
                QFile::setPermissions(to + QLatin1Char('/') + rel,
                                      QFile::ReadOwner | QFile::WriteOwner);
            }
        }
    }
    QDir().mkpath(target + QStringLiteral("/stats"));
}

void ProgramTest::SetUp() {
    ASSERT_TRUE(dir_.isValid());
    // Installed once per process: a second install would return this same function as the previous
    // handler, and it would then call itself without end.
    static const bool handlerInstalled = [] {
        g_nextHandler = qInstallMessageHandler(removeProgramFolderOnFatal);
        return true;
    }();
    Q_UNUSED(handlerInstalled);
    g_programFolder = dir_.path();
    g_programFolderOwner = QCoreApplication::applicationPid();
    copyAssets(dir_.path());
    kit::ProgramFolder::set(dir_.path());
    kit::Clock::setTimeScale(kTimeScale);
    kit::Random::seed(20261217);
    kit::Random::setSource({});
    auto rec = std::make_unique<kit::RecordingSoundPlayer>();
    sounds_ = rec.get();
    kit::setSoundPlayer(std::move(rec));
    kit::setFatalHandler([](const QString& path, const QString& problem) {
        throw FatalFileError(path, problem);
    });
    kit::setQuitHandler([] { throw ProgramQuit{}; });
    kit::Wait::setAbandoned(false);
    kit::HeldKeys::clear();  // no key a test left down is held into the next
}

void ProgramTest::TearDown() {
    // From here on a fatal message no longer removes the folder; dir_ deletes it when the fixture
    // is destroyed.
    g_programFolder.clear();
    kit::Forms::destroyAll();
    kit::Picture::clearCache();
    kit::setFatalHandler({});
    kit::setQuitHandler({});
    kit::setInputBoxHandler({});
    kit::setTodayHandler({});
    kit::Clock::setTimeScale(1.0);
    kit::Wait::setAbandoned(false);
}

QString ProgramTest::file(const QString& relative) const {
    return dir_.path() + QLatin1Char('/') + relative;
}

QByteArray ProgramTest::readBytes(const QString& relative) const {
    QFile f(file(relative));
    // A file that cannot be opened reads as empty, so a missing file and an empty one look alike.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void ProgramTest::writeBytes(const QString& relative, const QByteArray& bytes) const {
    QFile f(file(relative));
    // Opening for writing does not create missing parent folders, so they are made first.
    QDir().mkpath(QFileInfo(f).absolutePath());
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
}

}  // namespace testenv
