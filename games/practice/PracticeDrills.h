#pragma once
#include <QString>

#include "core/GameState.h"

// The Practice drills by the code GameVariant holds, and the names the set-up form shows.

namespace drill {
inline const QString Singles = QStringLiteral("Singles");
inline const QString OneDartOut = QStringLiteral("1DartOut");
inline const QString BullsEye = QStringLiteral("Bulleye");
inline const QString RandomOut = QStringLiteral("Random Out");
inline const QString Plimsy = QStringLiteral("Plimsy");
}  // namespace drill

// The code of a name shown in (or typed into) the set-up form's game box: "1 Dart Out"
// is "1DartOut", "Bulls-Eye" "Bulleye", "Plimsy's Game" "Plimsy", "2 Dart Out" and
// "3 Dart Out" "2DartOut" and "3DartOut"; any other text stands for itself.
QString PracticeDrillCode(const QString& shown);
// The game box's text for a drill code restored from the defaults file: the number 1 (what
// a stored "1DartOut" reads back as) shows as "1 Dart Out", anything else as its text.
QString PracticeDrillShown(const Value& stored);
// True for the codes of the five drills that have targets and rules.
bool IsPracticeDrill(const QString& code);

// The running drill, by GameVariant.
bool IsDrill(const QString& code);

// "S01".."S20", "D01".."D20", "T01".."T20" for segment indexes 1..60, "S25" for 61, "D25"
// for 62; empty for any other index.
QString TargetCode(int segmentIndex);
