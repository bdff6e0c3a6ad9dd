#pragma once
#include <QList>
#include <QString>
#include <QStringList>

namespace kit {

// The font families the forms name, each with the installed families that stand in for
// it, best first. The first of each is metric-compatible where such a family
// exists, so a caption sized for the named font takes the same room.
struct FontSubstitute {
    QString family;
    QStringList standIns;
};
const QList<FontSubstitute>& fontSubstitutes();

// Makes every family above resolve to its stand-ins, on every platform plugin alike
// (the offscreen one of the tests included). Called once by initialise().
void installFontSubstitutes();

}  // namespace kit
