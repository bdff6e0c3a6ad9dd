#pragma once
#include <QString>
#include <cstdint>

// The settings and defaults files kept under the program folder, one value a line in the
// settings line format. Each call reads or writes its whole file and works on the shared
// state (G).

// "\Defaults\01Games.dat" .. "\Defaults\Practice.dat" by game number 0..6.
QString GameDefaultsFile(std::int16_t game);
// The last set-up of a game, eleven values into GameDefaults(0..10). The files are
// installed with the program: a missing or short one ends the program, naming the file.
void LoadGameDefaults(std::int16_t game);
void SaveGameDefaults(std::int16_t game);

// "\game\time.txt": the seconds allowed for pulling the darts out. A missing file or one
// that holds no number leaves RemoveDartsDelay as it was.
void LoadRemoveDartsDelay();
void SaveRemoveDartsDelay();

// "\game\statset.txt": the statistics screen's ten settings; created with its defaults
// when missing. An existing file with fewer than ten values ends the program.
void LoadStatSettings();
void SaveStatSettings();

// "\debug.dat": only whether it can be opened counts; it sets DebugMode.
void LoadDebugFlag();
