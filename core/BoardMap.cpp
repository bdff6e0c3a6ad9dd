/*
 * Translates between places on the board map and segment codes, in both directions.
 * LoadDartboardMap reads the map file into the shared G.DartboardMap, and BoardCodeAt looks a
 * point up there, so the load has to come first. The way back, from a code to the point to aim at,
 * needs no file: SegmentIndex turns the code into an index into a table built from kAims.
 */
#include "core/BoardMap.h"

#include <QPoint>
#include <array>
#include <cmath>

#include "core/GameState.h"
#include "core/SegmentCodes.h"
#include "platform/Files.h"

namespace {

// Aim points by board number: single, double and treble (x, y). Both bulls aim at the
// centre. The points lie about 78, 95 and 59 map units from the centre.
struct NumberAims {
    QPoint single, dbl, treble;
};
constexpr int kNumbers = 20;
// Slot 0 is empty so that the board number is the index. The 20 has the largest y and the 3 the
// smallest, so y grows towards the 20.
const std::array<NumberAims, kNumbers + 1> kAims = {{
    {},
    {{184, 235}, {189, 251}, {179, 216}},  // 1
    {{206, 97}, {216, 83}, {195, 113}},    // 2
    {{160, 81}, {160, 65}, {160, 101}},    // 3
    {{223, 206}, {237, 217}, {208, 194}},  // 4
    {{136, 234}, {131, 251}, {142, 216}},  // 5
    {{238, 160}, {255, 160}, {219, 160}},  // 6
    {{115, 98}, {104, 83}, {125, 113}},    // 7
    {{86, 137}, {69, 130}, {104, 142}},    // 8
    {{98, 206}, {83, 216}, {112, 194}},    // 9
    {{235, 136}, {251, 130}, {216, 142}},  // 10
    {{82, 160}, {65, 160}, {101, 160}},    // 11
    {{114, 223}, {104, 237}, {125, 207}},  // 12
    {{235, 184}, {251, 189}, {216, 178}},  // 13
    {{86, 183}, {69, 189}, {104, 177}},    // 14
    {{224, 113}, {236, 103}, {207, 125}},  // 15
    {{96, 113}, {84, 103}, {112, 126}},    // 16
    {{185, 85}, {189, 69}, {178, 104}},    // 17
    {{207, 223}, {217, 237}, {195, 208}},  // 18
    {{136, 85}, {129, 70}, {142, 104}},    // 19
    {{160, 238}, {160, 255}, {160, 219}},  // 20
}};

// Aim point by segment index; (0, 0) for the miss and the commands.
const std::array<QPoint, kSegmentCount>& aimPoints() {
    // Built once, on first use. Singles take indexes 1 to 20, doubles 21 to 40, trebles 41 to 60
    // and the bulls 61 and 62: the treble 20 is index 60, at (160, 219).
    static const std::array<QPoint, kSegmentCount> points = [] {
        std::array<QPoint, kSegmentCount> p{};
        for (int n = 1; n <= kNumbers; ++n) {
            p[std::size_t(n)] = kAims[std::size_t(n)].single;
            p[std::size_t(20 + n)] = kAims[std::size_t(n)].dbl;
            p[std::size_t(40 + n)] = kAims[std::size_t(n)].treble;
        }
        p[61] = p[62] = QPoint(kMapCentre, kMapCentre);
        return p;
    }();
    return points;
}

QPoint aimPoint(const QString& aim) {
    const int i = SegmentIndex(aim);  // -1 for a text outside the table
    return i < 0 ? QPoint() : aimPoints()[std::size_t(i)];
}

// Checked before the cast to int, which would quietly cut 12.5 to 12. A NaN fails the comparisons
// and is refused too.
bool isGridIndex(double v) {
    return v >= 0 && v <= kMapLast && v == std::floor(v);
}

}  // namespace

// Every failure goes to fatalFileError, and the code after each call relies on it not returning.
void LoadDartboardMap() {
    const QString path = kit::ProgramFolder::file(QStringLiteral("\\data\\DartBoard map.dat"));
    if (!kit::fileExists(path))
        kit::fatalFileError(path, QStringLiteral("The board map is missing."));
    kit::SequentialReader in = kit::SequentialReader::open(path);
    if (!in.ok()) kit::fatalFileError(path, QStringLiteral("The board map cannot be read."));

    // Points the file does not list keep an empty code; if a point is listed twice, the later
    // record wins.
    G.DartboardMap.fill(QString());
    for (;;) {
        double x = 0, y = 0;
        QString code;
        if (!in.readNumber(&x))
            kit::fatalFileError(path, QStringLiteral("The board map ends without its end record."));
        // Tested before the rest of the record is read and before the range check, which would
        // reject this x.
        if (x == kMapLast + 1) break;  // the end record; its other values do not matter
        if (!in.readNumber(&y) || !in.readText(&code))
            kit::fatalFileError(path, QStringLiteral("The board map holds an incomplete record."));
        if (!isGridIndex(x) || !isGridIndex(y))
            kit::fatalFileError(path, QStringLiteral("The board map holds a point outside "
                                                     "the map: %1, %2.")
                                          .arg(x)
                                          .arg(y));
        G.DartboardMap(int(x), int(y)) = code;
    }
}

// Off the map the result is an empty text, the same as for a point without a code, so callers need
// no range check of their own.
QString BoardCodeAt(int x, int y) {
    if (x < 0 || x > kMapLast || y < 0 || y > kMapLast) return {};
    return G.DartboardMap(x, y);
}

// An unknown aim gives 0 here and in AimPointY, just as a miss does; HasAimPoint tells whether the
// coordinates mean anything.
std::int16_t AimPointX(const QString& aim) {
    return std::int16_t(aimPoint(aim).x());
}
std::int16_t AimPointY(const QString& aim) {
    return std::int16_t(aimPoint(aim).y());
}

bool HasAimPoint(const QString& aim) {
    const int i = SegmentIndex(aim);
    // Indexes 1 to 62 are the ones aimPoints fills; -1 for an unknown text falls outside as well.
    return i >= 1 && i <= 62;
}
