#include "platform/Fonts.h"

#include <QFont>

namespace kit {

const QList<FontSubstitute>& fontSubstitutes() {
    static const QString sans = QStringLiteral("Liberation Sans");
    static const QString dejaVu = QStringLiteral("DejaVu Sans");
    static const QList<FontSubstitute> table = {
        {QStringLiteral("Arial"), {sans, dejaVu}},
        {QStringLiteral("Times New Roman"),
         {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")}},
        {QStringLiteral("Courier New"),
         {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")}},
        // No metric twin is installed for these; the nearest in width is taken, so a
        // caption never lands on a wider fallback that fontconfig happens to prefer.
        {QStringLiteral("Arial Black"), {sans, dejaVu}},
        {QStringLiteral("Arial Narrow"), {sans, dejaVu}},
        {QStringLiteral("Tahoma"), {sans, dejaVu}},
        {QStringLiteral("Verdana"), {dejaVu, sans}},
        // The old dialog fonts: bitmap faces about as wide as Arial at their sizes.
        {QStringLiteral("MS Sans Serif"), {sans, dejaVu}},
        {QStringLiteral("System"), {sans, dejaVu}},
    };
    return table;
}

void installFontSubstitutes() {
    for (const FontSubstitute& s : fontSubstitutes()) {
        QFont::removeSubstitutions(s.family);
        QFont::insertSubstitutions(s.family, s.standIns);
    }
}

}  // namespace kit
