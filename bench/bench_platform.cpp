// Measures what the platform layer costs a player: start-up to the first form on screen,
// CPU while the program waits for a dart, and the delay from a key press to the form.
// Prints each figure with its limit; exits 1 when one is over.
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "platform/Kit.h"

namespace {

using Steady = std::chrono::steady_clock;

double msSince(Steady::time_point t) {
    return std::chrono::duration<double, std::milli>(Steady::now() - t).count();
}

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_utime.tv_usec / 1e6 + u.ru_stime.tv_sec +
           u.ru_stime.tv_usec / 1e6;
}

// A field of /proc/<pid>/status in kB ("VmRSS", "VmHWM"); -1 when unknown.
long statusKb(const QString& pid, const char* field) {
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Fields of /proc/<pid>/stat after the command name, counted from 3 as in proc(5).
QList<QByteArray> statFields(const QString& pid) {
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray all = f.readAll();
    return all.mid(all.lastIndexOf(')') + 2).split(' ');
}

// Milliseconds from this process's start to now (10 ms steps of the kernel's clock).
double msSinceProcessStart() {
    const QList<QByteArray> fields = statFields(QStringLiteral("self"));
    QFile up(QStringLiteral("/proc/uptime"));
    if (fields.size() < 20 || !up.open(QIODevice::ReadOnly)) return -1;
    const double startS = fields[19].toDouble() / double(sysconf(_SC_CLK_TCK));
    const double uptimeS = up.readAll().split(' ').value(0).toDouble();
    return (uptimeS - startS) * 1000.0;
}

bool g_failed = false;
void report(const char* what, double value, const char* unit, double limit) {
    const bool ok = value >= 0 && value < limit;
    if (!ok) g_failed = true;
    std::printf("%-58s %9.2f %-3s (limit < %g %s) %s\n", what, value, unit, limit, unit,
                ok ? "ok" : "OVER");
}
void info(const char* what, double value, const char* unit) {
    std::printf("%-58s %9.2f %s\n", what, value, unit);
}

// The same first form the program shows: empty, black, centred.
class frmBlank : public kit::Form {
public:
    static constexpr const char* kName = "frmBlank";
    frmBlank() : Form(kName) {
        setBorderStyle(kit::BorderStyle::FixedSingle);
        setCaption(QStringLiteral("Dartboard Games (measured)"));
        setBackColor(0x000000);
        move(0, 0, 9600, 7200);
    }
    void Form_Load() override {
        centreOnScreen();
        show();
    }
    void Form_KeyDown(int, int) override {
        lastKeyAt = Steady::now();
        ++keys;
    }
    Steady::time_point lastKeyAt;
    int keys = 0;
};

// Notes the first paint of a window: the form is on the screen.
class FirstPaint : public QObject {
public:
    bool painted = false;
    Steady::time_point at;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint && !painted) {
            painted = true;
            at = Steady::now();
        }
        return false;
    }
};

struct ProgramStart {
    double msToVisible = -1;  // -1: could not be seen from outside (no display)
    long rssKb = -1;
    double cpuMsFirstSecond = -1;
};

// Starts the real program, lets it settle for a second, and reads what it costs.
ProgramStart measureProgram(const QString& program) {
    ProgramStart out;
    if (!QFile::exists(program)) return out;
    const bool onDisplay = qEnvironmentVariableIsSet("DISPLAY");
    const QString xwininfo = QStandardPaths::findExecutable(QStringLiteral("xwininfo"));
    QProcess proc;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!onDisplay) env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    proc.setProcessEnvironment(env);
    proc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const auto started = Steady::now();
    proc.start(program, {});
    if (!proc.waitForStarted(5000)) return out;
    const QString pid = QString::number(proc.processId());
    if (onDisplay && !xwininfo.isEmpty()) {
        while (msSince(started) < 5000) {
            QProcess probe;
            probe.start(xwininfo, {QStringLiteral("-name"), QStringLiteral("Dartboard Games")});
            probe.waitForFinished(1000);
            if (probe.exitCode() == 0 && probe.readAllStandardOutput().contains("IsViewable")) {
                out.msToVisible = msSince(started);
                break;
            }
        }
    }
    const double settle = 1000.0 - msSince(started);
    if (settle > 0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(settle));
    out.rssKb = statusKb(pid, "VmRSS");
    QFile sched(QStringLiteral("/proc/%1/schedstat").arg(pid));  // nanoseconds on a CPU
    if (sched.open(QIODevice::ReadOnly))
        out.cpuMsFirstSecond = sched.readAll().split(' ').value(0).toDouble() / 1e6;
    proc.kill();
    proc.waitForFinished(5000);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    const double msBeforeMain = msSinceProcessStart();
    const auto mainAt = Steady::now();
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (!qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    const double appMs = msSince(mainAt);
    kit::initialise();
    FirstPaint firstPaint;
    auto& form = kit::Forms::get<frmBlank>();
    form.window()->installEventFilter(&firstPaint);
    bool gaveUp = false;
    QTimer::singleShot(10000, [&] { gaveUp = true; });
    kit::Wait::pumpUntil([&] { return firstPaint.painted || gaveUp; });
    const double startMs =
        firstPaint.painted
            ? std::chrono::duration<double, std::milli>(firstPaint.at - mainAt).count()
            : -1;
    const long rssKb = statusKb(QStringLiteral("self"), "VmRSS");

    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));
    info("start-up: process start to main (10 ms steps)", msBeforeMain, "ms");
    info("start-up: main to the application made", appMs, "ms");
    info("start-up: main to the first form painted", startMs, "ms");
    report("start-up: process start to the first form painted",
           startMs < 0 ? -1 : startMs + std::max(0.0, msBeforeMain), "ms", 300.0);
    report("start-up: resident memory with the first form", rssKb / 1024.0, "MB", 80.0);

    // (1) Waiting for a key costs (next to) nothing.
    form.setFocus();
    kit::Wait::pumpFor(0.2);
    bool timeUp = false;
    QTimer::singleShot(5000, Qt::PreciseTimer, [&] { timeUp = true; });
    const double cpu0 = cpuSeconds();
    const auto wait0 = Steady::now();
    kit::Wait::pumpUntil([&] { return timeUp; });
    const double waitedMs = msSince(wait0);
    const double cpuMs = (cpuSeconds() - cpu0) * 1000.0;
    info("wait for a key: wall time", waitedMs, "ms");
    info("wait for a key: CPU time", cpuMs, "ms");
    report("wait for a key: CPU share of one core", 100.0 * cpuMs / waitedMs, "%", 2.0);

    // (2) A key posted from another thread, as input arrives, wakes the blocked wait.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form.window();
    std::vector<double> latencies;
    for (int i = 0; i < 101; ++i) {
        const int before = form.keys;
        std::atomic<Steady::time_point> postedAt{};
        // Made here: an event made on another thread would make Qt's keyboard device there.
        auto* press = new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
        std::thread sender([&] {
            std::this_thread::sleep_for(std::chrono::microseconds(1000 + 97 * (i % 20)));
            postedAt = Steady::now();
            QCoreApplication::postEvent(target, press);
        });
        kit::Wait::pumpUntil([&] { return form.keys > before; });
        sender.join();
        latencies.push_back(
            std::chrono::duration<double, std::milli>(form.lastKeyAt - postedAt.load()).count());
        QCoreApplication::postEvent(target,
                                    new QKeyEvent(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier));
        kit::Wait::pumpPending();
    }
    std::sort(latencies.begin(), latencies.end());
    report("key press to Form_KeyDown: median of 101", latencies[latencies.size() / 2], "ms", 1.0);
    info("key press to Form_KeyDown: slowest", latencies.back(), "ms");

    kit::Forms::destroyAll();
    kit::Wait::pumpPending();  // so the display drops the window before the program starts

    // (3) The real program, from outside.
    const QString programPath =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(DARTS_PROGRAM);
    const ProgramStart program = measureProgram(programPath);
    std::printf("program: %s\n", qPrintable(programPath));
    if (program.rssKb < 0) {
        std::printf("program: not measured (not built, or it did not start)\n");
    } else {
        if (program.msToVisible >= 0)
            report("program: start to its window on the display", program.msToVisible, "ms", 300.0);
        else
            std::printf("program: start to its window not seen (no display, or no xwininfo)\n");
        info("program: CPU time used in its first second", program.cpuMsFirstSecond, "ms");
        report("program: resident memory after 1 s", program.rssKb / 1024.0, "MB", 80.0);
    }
    return g_failed ? 1 : 0;
}
