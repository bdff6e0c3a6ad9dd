// Builds a statistics folder of 100 players over 10 seasons and times what the statistics
// screen does with it: reading every file, combining the seasons, opening the screen, and
// drawing each report (hide, sum, fill, paint). Prints the median and the slowest round.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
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

Figure time(int rounds, const std::function<void()>& work) {
    std::vector<double> ms;
    for (int i = 0; i < rounds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.back()};
}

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
    auto redraw = [&f] {
        f.button(QStringLiteral("cmdGo")).click();
        f.window()->repaint();
    };
    f.optionButton(QStringLiteral("optGame")).setValue(true);
    for (int g = 0; g < 7; ++g) {
        f.comboBox(QStringLiteral("cmbGame")).setListIndex(g);
        const QByteArray what = QStringLiteral("draw report by game: %1")
                                    .arg(f.comboBox(QStringLiteral("cmbGame")).text())
                                    .toUtf8();
        print(what.constData(), time(rounds, redraw));
    }
    f.optionButton(QStringLiteral("optPlayer")).setValue(true);
    f.comboBox(QStringLiteral("cmbPlayer")).setText(QStringLiteral("Player 42"));
    print("draw report by player", time(rounds, redraw));
    kit::Forms::destroyAll();
    return 0;
}
