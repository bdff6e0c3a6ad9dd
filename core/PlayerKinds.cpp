/*
 * Tells computers, deer and ghosts from human players by name alone. The player tests fetch the
 * name from G.PlayerName through nameOf and hand it to the name tests. Nothing is cached, so a
 * changed name counts from the next call.
 */
#include "core/PlayerKinds.h"

#include "core/GameState.h"

namespace {
bool endsInSkillDigit(const QString& name) {
    if (name.isEmpty()) return false;
    const QChar last = name.back();
    return last >= QLatin1Char('1') && last <= QLatin1Char('9');
}

// Only the first four letters and the last character count: "COMP12" matches, while "COMP10" and
// "Comp5" do not.
bool kindWithSkill(const QString& name, const char* upper, const char* lower) {
    const QString head = name.left(4);
    return (head == QLatin1String(upper) || head == QLatin1String(lower)) &&
           endsInSkillDigit(name);
}

// Returns a reference, so the empty name for a slot outside 1..8 must be static to outlive the
// call.
const QString& nameOf(std::int16_t player) {
    static const QString none;
    if (player < 1 || player > 8) return none;
    return G.PlayerName[player];
}
}  // namespace

bool IsComputerName(const QString& name) { return kindWithSkill(name, "COMP", "comp"); }
bool IsDeerName(const QString& name) { return kindWithSkill(name, "DEER", "deer"); }

bool IsGhostName(const QString& name) {
    return name == QLatin1String("ghost") || name == QLatin1String("GHOST") ||
           name == QLatin1String("BLIND") || name == QLatin1String("blind");
}

int SkillOfName(const QString& name) {
    if (!endsInSkillDigit(name)) return 0;
    return name.back().digitValue();
}

bool IsComputerPlayer(std::int16_t player) { return IsComputerName(nameOf(player)); }
bool IsDeerPlayer(std::int16_t player) { return IsDeerName(nameOf(player)); }
bool IsGhostPlayer(std::int16_t player) { return IsGhostName(nameOf(player)); }
