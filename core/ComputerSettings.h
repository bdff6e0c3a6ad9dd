#pragma once
#include <cstdint>

// The computer opponents' settings and their file "\game\computer.txt": 21 lines, one
// slot each (show hit map, logarithmic bull, shot delay, dynamic area, dynamic range, six
// reserved zeros, the hit areas of skills 1..9, one reserved zero).

// The settings a first start uses (the file is not touched).
void SetComputerDefaults();
// Reads the file into the settings; a missing file is written anew with the defaults.
// Whatever a damaged file holds, the settings end up within the ranges below.
void LoadComputerSettings();
// Writes the six settings over the file.
void SaveComputerSettings();

// The ranges the computer settings are kept in, so that no throw divides by zero, draws
// from a reversed range or overflows: the hit areas the dialog allows, a shot delay of up
// to a minute (0 meaning no pause; the dialog offers 1..5 and takes any typed number up
// to 60), and a dynamic range no larger than the largest hit area.
constexpr std::int16_t kMinHitArea = 25;
constexpr std::int16_t kMaxHitArea = 230;
constexpr std::int16_t kMinShotDelay = 0;
constexpr std::int16_t kMaxShotDelay = 60;
constexpr std::int16_t kMinDynamicRange = 0;
constexpr std::int16_t kMaxDynamicRange = 230;
