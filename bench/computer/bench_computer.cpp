// Plays 501 double-out legs with computers of every level on the board map and reports
// each level's 3-dart average, darts per leg and the cost of one simulated dart.
#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "core/BoardMap.h"
#include "core/ComputerAim.h"
#include "core/ComputerThrow.h"
#include "core/GameState.h"
#include "platform/Files.h"
#include "platform/Random.h"

namespace {

constexpr int kKeyBase = 300;  // the bench's board sends 300 + segment index

struct Dart {
    int points = 0;
    bool isDouble = false;
};

// Splits the index into bands of twenty: singles, doubles, trebles, then 61 for 25 and 62 for 50,
// which counts as a double. Key 345 gives index 45, so 3 * 5 = 15 points. Any other key scores
// nothing.
Dart decode(int key) {
    const int i = key - kKeyBase;
    if (key == kKeyOffBoard || i < 1 || i > 62) return {};
    if (i <= 20) return {i, false};
    if (i <= 40) return {2 * (i - 20), true};
    if (i <= 60) return {3 * (i - 40), false};
    return i == 61 ? Dart{25, false} : Dart{50, true};
}

struct Result {
    // points leaves out bust turns, while darts still counts their throws; dartsInLegs covers
    // finished legs only.
    long darts = 0, points = 0, legs = 0, dartsInLegs = 0;
    double seconds = 0;
};

// Plays whole turns until the count reaches darts, so a run can end up to two darts over. The
// skill is passed on only through the player's name.
Result playLevel(int skill, long darts) {
    G.PlayerName[1] = QStringLiteral("COMP%1").arg(skill);
    Result res;
    long legDarts = 0;
    int score = 501;
    const auto start = std::chrono::steady_clock::now();
    while (res.darts < darts) {
        const int turnStart = score;
        int turnPoints = 0;
        for (int d = 1; d <= 3; ++d) {
            G.DartNumber = int16(d);
            G.PlayerScore[1] = float(score);
            // Cleared so that the KeyCode read below belongs to this throw and not to the one
            // before.
            G.DartInput.clear();
            ThrowComputerDart();
            const Dart hit = decode(G.DartInput.KeyCode);
            ++res.darts;
            ++legDarts;
            const int left = score - hit.points;
            // Reaching 0 takes a double, and 1 cannot be finished: from 20, a single 20 busts and
            // a double 10 wins. A bust restores turnStart and ends the turn, so darts not thrown
            // are not counted.
            if (left < 0 || left == 1 || (left == 0 && !hit.isDouble)) {  // bust
                score = turnStart;
                turnPoints = 0;
                break;
            }
            score = left;
            turnPoints += hit.points;
            if (score == 0) break;
        }
        res.points += turnPoints;
        if (score == 0) {
            ++res.legs;
            res.dartsInLegs += legDarts;
            legDarts = 0;
            score = 501;
        }
    }
    res.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return res;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const long darts = argc > 1 ? std::atol(argv[1]) : 100000;
    kit::ProgramFolder::set(QStringLiteral(DARTS_ASSETS_DIR));
    // The fixed seed is set once, ahead of all levels, so that runs with the same dart count can
    // be compared.
    kit::Random::seed(20261217);
    LoadDartboardMap();
    InitAimTable();
    InitDoubleOutAimTable();

    G.BoardModel = QStringLiteral("QMX4702");
    // Segments 1 to 67 send 301 to 367, but decode gives points only up to 362.
    for (int i = 1; i <= 67; ++i) G.KeyMapQMX4702[i] = int16(kKeyBase + i);
    G.KeyMapQMX4702[0] = kKeyOffBoard;
    // Entry 0 is filler that makes the index equal the level.
    const int16 areas[] = {0, 150, 134, 118, 104, 88, 72, 56, 40, 25};  // a new settings file
    for (int s = 1; s <= 9; ++s) G.CompHitArea[s] = areas[s];
    G.CompLogBull = true;
    G.CompDynamicArea = false;
    G.CompShowHitMap = false;
    G.CompShotDelay = 0;
    G.GameId = QStringLiteral("01");
    G.StartScore01 = 501;
    G.DoubleOut = true;
    G.DoubleBull = true;
    G.NumPlayers = 1;
    G.CurrentPlayer = 1;

    std::printf(
        "501 double out, logarithmic model, hit areas of a new settings file,\n"
        "%ld darts per level\n\n",
        darts);
    std::printf("level  area  3-dart avg  darts/leg   legs  us/dart\n");
    for (int skill = 1; skill <= 9; ++skill) {
        const Result r = playLevel(skill, darts);
        // The average includes the leg still open at the end; darts per leg does not, and prints
        // 0.0 when no leg was finished.
        std::printf("COMP%d  %4d  %10.1f  %9.1f  %5ld  %7.2f\n", skill, areas[skill],
                    3.0 * double(r.points) / double(r.darts),
                    r.legs ? double(r.dartsInLegs) / double(r.legs) : 0.0, r.legs,
                    r.seconds * 1e6 / double(r.darts));
    }
    return 0;
}
