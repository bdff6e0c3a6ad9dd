#include "core/ComputerThrow.h"

#include <QString>
#include <algorithm>
#include <cmath>

#include "core/BoardMap.h"
#include "core/CompHitForm.h"
#include "core/ComputerAim.h"
#include "core/GameState.h"
#include "core/KeyMaps.h"
#include "core/PlayerKinds.h"
#include "core/SegmentCodes.h"
#include "core/Timing.h"

namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kInnerZoneDecay = 0.015;  // per map unit of hit area
constexpr double kInnerZoneFactor = 0.5009;
constexpr int kInnerZoneRadius = 5;
constexpr int kSkipIndex = 63;
constexpr int kDoubleTwentyIndex = 40;
// In Under/Over a dart off the board is thrown again. Even the widest hit area a settings
// file can hold finds the board long before this many throws; the bound only matters
// when the key map has no key for the part of the board the dart can reach.
constexpr int kMostUnderOverThrows = 10000;

ComputerDrawSource& drawSource() {
    static ComputerDrawSource source;
    return source;
}

std::int16_t clampInt16(long v) {
    return std::int16_t(std::clamp(v, -32768L, 32767L));
}

int draw(long lo, long hi) {
    const std::int16_t l = clampInt16(lo), h = clampInt16(hi);
    return int(drawSource() ? drawSource()(l, h) : RandomBetween(l, h));
}

long halfDown(long v) {
    return long(std::floor(double(v) / 2.0));
}

// The key the board would send for a segment. A segment the key map has no key for (0),
// or the abort code, cannot come from the board: the dart reads as off the board, so the
// wait for it always ends and no simulated dart abandons the game.
int keyOf(int segmentIndex) {
    if (segmentIndex < 0) segmentIndex = 0;
    const int key = G.CurrentKeyMap[segmentIndex];
    return key == kKeyNone || key == kKeyAbort ? kKeyOffBoard : key;
}

int innerZoneChance(long area) {
    const double p = std::exp(-kInnerZoneDecay * double(area)) * kInnerZoneFactor * 1000.0;
    return p >= 1000.0 ? 1000 : int(std::floor(p));
}

struct Landing {
    int x = 0, y = 0;
    int key = kKeyOffBoard;
};

Landing throwAt(int aimX, int aimY, long area, long areaInForce) {
    int deg = 0, r = 0;
    if (G.CompLogBull) {
        deg = draw(0, 360);
        const int d = draw(1, 1000);
        r = d <= innerZoneChance(area) ? draw(0, kInnerZoneRadius)
                                       : draw(kInnerZoneRadius + 1, halfDown(area));
    } else {
        deg = draw(0, 360);
        r = draw(0, halfDown(areaInForce));
    }
    const double angle = deg * kPi / 180.0;
    Landing at;
    at.x = aimX + int(std::floor(std::cos(angle) * r));
    at.y = aimY + int(std::floor(std::sin(angle) * r));
    at.key = keyOf(SegmentIndex(BoardCodeAt(at.x, at.y)));
    return at;
}

}  // namespace

void SetComputerDrawSource(ComputerDrawSource source) {
    drawSource() = std::move(source);
}

void ThrowComputerDart() {
    SelectPlayerKeyMap();
    const int player = G.CurrentPlayer;
    const int skill = std::clamp(SkillOfName(G.PlayerName[player]), 1, 9);
    const QString aim = ChooseComputerTarget();
    if (aim == QLatin1String("SKIP")) {
        G.DartInput.KeyCode = keyOf(kSkipIndex);
        return;
    }

    const long area = G.CompHitArea[skill];
    long reduction = 0;
    if (G.CompDynamicArea && G.DartNumber == 2) {
        const double q = std::floor(double(G.CompDynamicRange) / skill);
        reduction = -draw(0, long(std::floor(q / 2.0)));
    } else if (G.CompDynamicArea && G.DartNumber == 3) {
        reduction = -draw(0, G.CompDynamicRange);
    }
    if (G.CompLogBull) reduction = 0;  // drawn all the same, so the draws stay in step
    const long inForce = clampInt16(area + reduction);

    const int aimX = AimPointX(aim), aimY = AimPointY(aim);
    const bool throwAgainOffBoard = G.GameId == QLatin1String("UnderOver");
    Landing at = throwAt(aimX, aimY, area, inForce);
    for (int n = 1; throwAgainOffBoard && at.key == kKeyOffBoard && n < kMostUnderOverThrows; ++n)
        at = throwAt(aimX, aimY, area, inForce);
    G.DartInput.KeyCode = at.key;

    if (G.CompShowHitMap && IsComputerPlayer(int16(player)))
        ShowComputerHit(at.x, at.y, int(inForce), aim);
    if (!IsDeerPlayer(int16(player))) Pause(G.CompShotDelay);
}

void ThrowGhostDart() {
    SelectPlayerKeyMap();
    const bool skip = G.PlayerScore[G.CurrentPlayer] == 21.0f || G.DartNumber > 1;
    G.DartInput.KeyCode = keyOf(skip ? kSkipIndex : kDoubleTwentyIndex);
}
