/*
 * Translates between the drill names people see and the codes the game runs on, and tests which
 * drill is running.
 */
#include "games/practice/PracticeDrills.h"

#include <QStringList>

#include "core/SegmentCodes.h"

QString PracticeDrillCode(const QString& shown) {
    static const struct {
        const char* shown;
        const char* code;
    } kNames[] = {{"1 Dart Out", "1DartOut"},
                  {"2 Dart Out", "2DartOut"},
                  {"3 Dart Out", "3DartOut"},
                  {"Bulls-Eye", "Bulleye"},
                  {"Plimsy's Game", "Plimsy"}};
    // The match is exact, capitals included; a misspelt name comes back unchanged and then fails
    // IsPracticeDrill.
    for (const auto& n : kNames)
        if (shown == QLatin1String(n.shown)) return QString::fromLatin1(n.code);
    return shown;
}

QString PracticeDrillShown(const Value& stored) {
    if (stored.isNumber() && stored.toNumber() == 1) return QStringLiteral("1 Dart Out");
    return stored.toText();
}

bool IsPracticeDrill(const QString& code) {
    return code == drill::Singles || code == drill::OneDartOut || code == drill::BullsEye ||
           code == drill::RandomOut || code == drill::Plimsy;
}

bool IsDrill(const QString& code) {
    return G.GameVariant == code;
}

QString TargetCode(int segmentIndex) {
    // Index 0 or a slot without a target gives an empty code, which faceValue counts as 0 points.
    if (segmentIndex < 1 || segmentIndex > 62) return {};
    return SegmentCodeAt(segmentIndex);
}
