#pragma once
#include <QString>

// The checkout aims of the '01 games by the count still to score, also used by the
// Under/Over and Hunting aims: AimTable when any dart may finish (entries 1..60),
// AimTableDoubleOut when the finish must be a double (entries 2..60).
void InitAimTable();
void InitDoubleOutAimTable();

// Where the current player, a computer or a deer, aims his next dart, by the rules of
// the running game (GameId) and its shared state. The answer is a segment code with an
// aim point, "SKIP" to give up the dart, or, in a few dead states (Cricket with nothing
// left open, Bermuda or Football outside their targets), a text without an aim point.
// Reads the shared state only.
QString ChooseComputerTarget();
