#pragma once
#include <QString>
#include <cstdint>

// The board map of the simulated throws: 321 x 321 points, x and y 0..320, the middle of
// the bull at (160, 160), y growing upwards (the 20 is at the top). Each point holds the
// segment code under it; an empty code is off the board.
constexpr int kMapLast = 320;
constexpr int kMapCentre = 160;

// Reads "\data\DartBoard map.dat" into DartboardMap. The file is installed data: a missing
// or damaged file ends the program with a message naming it.
void LoadDartboardMap();

// The segment code at a map point; "" off the board or outside the map.
QString BoardCodeAt(int x, int y);

// The aim point of each of the 62 segment codes ("S01".."T20", "S25", "D25"). A code
// without one gives 0 for both, a corner of the map far off the board.
std::int16_t AimPointX(const QString& aim);
std::int16_t AimPointY(const QString& aim);
bool HasAimPoint(const QString& aim);
