// Builds a statistics folder of 100 players over 10 seasons and times what the statistics
// screen does with it: reading every file, combining the seasons, opening the screen, and
// what the player waits for at every report or page he asks for: from his click on Go,
// Next or Previous, sent through the window, to the new rows painted in it. Prints the
// median and the slowest round.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest/QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

#include "core/GameState.h"
#include "core/SettingsFiles.h"
#include "core/Statistics.h"
#include "platform/Kit.h"
#include "stats/ReportGrid.h"
#include "stats/SeasonData.h"
#include "stats/StatisticsForm.h"

namespace {

constexpr int kPlayers = 100;
constexpr int kSeasons = 10;

void buildFolder(const QString& folder) {
    QFile::link(QStringLiteral(DARTS_ASSETS_DIR "/pictures"), folder + QStringLiteral("/pictures"));
    QDir().mkpath(folder + QStringLiteral("/game"));
    for (int p = 0; p < kPlayers; ++p)
        G.PlayerList[p] = p % 10 == 9 ? QStringLiteral("COMP%1").arg(p % 9 + 1)
                                      : QStringLiteral("Player %1").arg(p);
    for (int s = 0; s < kSeasons; ++s) {
        const QString season = QStringLiteral("%1_%2").arg(2010 + s).arg(2011 + s);
        QDir().mkpath(folder + QStringLiteral("/stats/") + season);
        for (int p = 0; p < kPlayers; ++p) {
            StatsTable t{};
            for (int row = 0; row < 7; ++row)
                for (int slot = 0; slot < kStatSlots; ++slot)
                    t[std::size_t(row)][std::size_t(slot)] = (p * 7 + s * 3 + row + slot) % 97;
            kit::writeFileAtomic(StatsFile(G.PlayerList[p], season), StatsFileBytes(t));
        }
    }
}

// 100 MB damaged statistics files: rows of numbers that go on and on, one number without
// an end, and bytes that are no text.
std::vector<std::pair<QString, QByteArray>> damagedFiles() {
    constexpr int kBytes = 100 * 1000 * 1000;
    QByteArray noise(kBytes, '\0');
    quint32 x = 12345;
    for (char& c : noise) c = char((x = x * 1103515245u + 12345u) >> 24);
    return {{QStringLiteral("rows of numbers"), QByteArray(" 1 ").repeated(kBytes / 3)},
            {QStringLiteral("one long number"), QByteArray(kBytes, '7')},
            {QStringLiteral("random bytes"), noise}};
}

// A bare form to time the report grid on its own.
class frmGridProbe : public kit::Form {
public:
    static constexpr const char* kName = "frmGridProbe";
    frmGridProbe() : Form(QString::fromLatin1(kName)) {
        addButton(QStringLiteral("cmdGo"));
        AddReportGridControls(*this);
    }
};

struct Figure {
    double median = 0, slowest = 0;
};

// Takes the milliseconds each round of `work` returns: it measures only part of itself.
Figure measured(int rounds, const std::function<double()>& work) {
    std::vector<double> ms;
    for (int i = 0; i < rounds; ++i) ms.push_back(work());
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.back()};
}
Figure time(int rounds, const std::function<void()>& work) {
    return measured(rounds, [&work] {
        QElapsedTimer clock;
        clock.start();
        work();
        return clock.nsecsElapsed() / 1e6;
    });
}

// Clicks a button of the form as a player does, with a press and a release sent to the
// window at the button's centre, and waits until the window has painted what the click
// changed. Returns the milliseconds from the press to the end of that paint.
class ClickThroughWindow : public QObject {
public:
    explicit ClickThroughWindow(kit::Form& f) : form_(f), window_(f.window()) {
        window_->installEventFilter(this);
        pump();
    }
    double on(const QString& button) {
        QWidget* target = form_.button(button).widget();
        const QPoint at = target->mapTo(window_, target->rect().center());
        QWindow* handle = window_->windowHandle();
        QTest::mouseMove(handle, at);
        pump();
        painted_ = false;
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(handle, Qt::LeftButton, {}, at);
        // The paint of the window comes first and its controls' after it, in the same
        // pass: the pass has ended once the events that held it are processed.
        while (!painted_) {
            if (clock.elapsed() > 2000) {
                std::fprintf(stderr, "no paint after clicking %s\n", qPrintable(button));
                std::exit(1);
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        return clock.nsecsElapsed() / 1e6;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == window_ && e->type() == QEvent::Paint) painted_ = true;
        return false;
    }

private:
    static void pump() {
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    kit::Form& form_;
    QWidget* window_;
    bool painted_ = false;
};

void print(const char* what, const Figure& f) {
    std::printf("%-44s median %7.2f ms   slowest %7.2f ms\n", what, f.median, f.slowest);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kit::initialise();
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;

    QTemporaryDir dir;
    kit::ProgramFolder::set(dir.path());
    buildFolder(dir.path());
    LoadStatSettings();
    G.StatSettings[6] = Value(QStringLiteral("S11111111111"));
    std::printf("%d players x %d seasons, %d rounds\n", kPlayers, kSeasons, rounds);

    SeasonData data;
    print("load (read every file)", time(rounds, [&] { data.LoadSeasonStats(ListedRoster()); }));
    const std::vector<bool> all(std::size_t(kSeasons + 1), true);
    print("sum (every season ticked)", time(rounds, [&] { data.SumSelectedSeasons(all); }));

    print("make the report grid (its 640 copies)", time(rounds, [] {
              CreateReportControls(kit::Forms::get<frmGridProbe>());
              kit::Forms::destroyAll();
          }));
    print("open the screen (load, grid, first report)", time(rounds, [] {
              kit::Forms::get<frmStatistics>().window()->repaint();
              kit::Forms::destroyAll();
          }));

    frmStatistics& f = kit::Forms::get<frmStatistics>();
    ClickThroughWindow click(f);
    f.optionButton(QStringLiteral("optGame")).setValue(true);
    kit::ComboBox& games = f.comboBox(QStringLiteral("cmbGame"));
    games.setListIndex(0);
    click.on(QStringLiteral("cmdGo"));
    print("click Next / Previous to page painted", measured(rounds, [&, forward = true]() mutable {
              forward = !forward;
              return click.on(QString::fromLatin1(forward ? "cmdPrevious" : "cmdNext"));
          }));
    for (int g = 1; g <= 7; ++g) {
        const QByteArray what =
            QStringLiteral("click Go, '01 to %1, painted").arg(games.list(g % 7)).toUtf8();
        print(what.constData(), measured(rounds, [&] {
                  games.setListIndex(0);
                  click.on(QStringLiteral("cmdGo"));
                  games.setListIndex(g % 7);
                  return click.on(QStringLiteral("cmdGo"));
              }));
    }
    f.comboBox(QStringLiteral("cmbPlayer")).setText(QStringLiteral("Player 42"));
    print("click Go, by game to by player, painted", measured(rounds, [&] {
              f.optionButton(QStringLiteral("optGame")).setValue(true);
              click.on(QStringLiteral("cmdGo"));
              f.optionButton(QStringLiteral("optPlayer")).setValue(true);
              return click.on(QStringLiteral("cmdGo"));
          }));
    print("click Go, by player to by game, painted", measured(rounds, [&] {
              f.optionButton(QStringLiteral("optPlayer")).setValue(true);
              click.on(QStringLiteral("cmdGo"));
              f.optionButton(QStringLiteral("optGame")).setValue(true);
              return click.on(QStringLiteral("cmdGo"));
          }));
    std::printf("(%s; a click whose rows are not painted within 2 s stops the bench)\n",
                qPrintable(QGuiApplication::platformName()));
    kit::Forms::destroyAll();

    // One damaged file of 100 MB among the others, in the shapes such a file takes.
    const QString damaged = StatsFile(G.PlayerList[0], QStringLiteral("2015_2016"));
    for (const auto& [shape, bytes] : damagedFiles()) {
        kit::writeFileAtomic(damaged, bytes);
        const QByteArray what =
            QStringLiteral("open the screen, 100 MB file: %1").arg(shape).toUtf8();
        print(what.constData(), time(1, [] {
                  kit::Forms::get<frmStatistics>().window()->repaint();
                  kit::Forms::destroyAll();
              }));
    }
    return 0;
}
