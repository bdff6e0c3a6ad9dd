#include "core/DartDecode.h"

#include "core/GameState.h"
#include "core/KeyMaps.h"
#include "core/PlayerKinds.h"
#include "core/SegmentCodes.h"
#include "core/Statistics.h"
#include "core/Sounds.h"

namespace {
constexpr int kT20Index = 60;
constexpr int kAlsoT20Key = 118;  // F7
constexpr int kToggleKey = 39;    // Right arrow

// The segment index of a key in the current key map, in the order the board models rely
// on: 1..67, then the miss at 0; -1 when the key is in no entry.
int matchKey(int keyCode) {
    // 0 is "no key": a map entry left empty by an early end must not match it.
    if (keyCode == kKeyNone) return -1;
    const auto& map = G.CurrentKeyMap;
    for (int i = 1; i < kT20Index; ++i)
        if (map[i] == keyCode) return i;
    if (map[kT20Index] == keyCode || keyCode == kAlsoT20Key) return kT20Index;
    for (int i = kT20Index + 1; i < kSegmentCount; ++i)
        if (map[i] == keyCode) return i;
    // A simulated throw's off-board miss is a miss even before the key maps are loaded.
    if (map[0] == keyCode || keyCode == kKeyOffBoard) return 0;
    return -1;
}

void writeHistory(const QString& code) {
    const int r = G.RoundNumber, p = G.CurrentPlayer, d = G.DartNumber;
    // A game past the last history round scores its darts without an entry.
    if (!hasHistorySlot(r) || !G.DartTextHist.inRange(r, p, d)) return;
    G.DartTextHist(r, p, d) = code;
    G.BullsHist(r, p, d) = G.BullsThisTurn;
    G.DoubleBullsHist(r, p, d) = G.DoubleBullsThisTurn;
}

void playHitSounds(const QString& code) {
    const int multiplier = G.DartInput.Multiplier;
    if (G.GameId == QLatin1String("Practice")) {
        if (G.GameVariant == QLatin1String("Bulleye")) {
            if (code == QLatin1String("S25") || code == QLatin1String("D25"))
                PlaySoundEffect("OneHit");
        } else if (G.GameVariant == QLatin1String("1DartOut")) {
            if (multiplier == 2) PlaySoundEffect("TwoHits");
            if (multiplier == 3) PlaySoundEffect("ThreeHits");
        }
        return;
    }
    if (multiplier == 2) PlaySoundEffect("TwoHits");
    if (multiplier == 3) PlaySoundEffect("ThreeHits");
    if (G.GameId == QLatin1String("Hunter")) return;
    if (G.DartInput.Number == 25 && !IsComputerPlayer(G.CurrentPlayer)) PlaySoundEffect("Bull");
    if (G.GameVariant == QLatin1String("01") && code == QLatin1String("S01"))
        PlaySoundEffect("One");
}
}  // namespace

void DecodeDartKey(int keyCode) {
    if (keyCode == kKeyAbort) return;
    SelectPlayerKeyMap();

    const int index = matchKey(keyCode);
    if (index < 0) {
        if (keyCode == kToggleKey) {
            G.DartInput.SegmentCode = QStringLiteral("TOGGLE");
            return;
        }
        if (!G.DecodeOnly) G.UnknownKeyFlag = true;
        return;
    }
    const QString code = SegmentCodeAt(index);
    G.DartInput.SegmentCode = code;
    if (index >= kFirstCommandIndex || G.DecodeOnly) return;

    AddStat(G.CurrentPlayer, 2, 1, true);
    DartRecord& dart = G.DartInput;
    switch (code[0].toLatin1()) {
        case 'S':
            dart.Multiplier = 1;
            break;
        case 'D':
            dart.Multiplier = 2;
            break;
        case 'T':
            dart.Multiplier = 3;
            break;
        default:
            dart.Multiplier = 0;
            break;
    }
    dart.Number = code.right(2).toInt();
    dart.Points = dart.Number * dart.Multiplier;
    if (!G.DoubleBull && code == QLatin1String("S25")) dart.Points = 50;

    const bool statsBulls = G.GameIndex == 0 || G.GameIndex == 3;
    if (code == QLatin1String("D25")) {
        if (statsBulls) AddStat(G.CurrentPlayer, 6, 1, true);
        ++G.BullsThisTurn;
        ++G.DoubleBullsThisTurn;
        G.GameOverStats(G.CurrentPlayer, 7) += G.DoubleBull ? 2 : 1;
    } else if (code == QLatin1String("S25")) {
        if (statsBulls) AddStat(G.CurrentPlayer, 6, 1, true);
        ++G.BullsThisTurn;
        G.GameOverStats(G.CurrentPlayer, 7) += 1;
    }
    writeHistory(code);
    playHitSounds(code);
}
