#pragma once
#include <QString>
#include <cstdint>

// Who throws: told apart by the player's name, letter for letter, case-sensitively.
// "COMP"/"comp" + .. + a last digit 1..9 is a computer of that skill, "DEER"/"deer" the
// same for a deer, "ghost", "GHOST", "BLIND" or "blind" a ghost; anybody else is human.
bool IsComputerName(const QString& name);
bool IsDeerName(const QString& name);
bool IsGhostName(const QString& name);
// The skill digit 1..9 of a computer's or deer's name (0 for other names).
int SkillOfName(const QString& name);

// The same tests on PlayerName(player); slot 0 is never a player.
bool IsComputerPlayer(std::int16_t player);
bool IsDeerPlayer(std::int16_t player);
bool IsGhostPlayer(std::int16_t player);
