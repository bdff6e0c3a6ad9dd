/*
 * Turns the stored alternative into a number, a yes/no or a text by asking the variant for each
 * type in turn.
 */
#include "core/Value.h"

#include "platform/NumberText.h"

double Value::toNumber() const {
    if (auto* n = std::get_if<double>(&v_)) return *n;
    if (auto* b = std::get_if<bool>(&v_)) return *b ? -1.0 : 0.0;
    if (auto* s = std::get_if<QString>(&v_)) {
        // Must come before the number rule, so the text "true" gives the same -1 as a yes/no.
        if (s->compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return -1.0;
        return kit::leadingNumber(*s);
    }
    return 0.0;
}

bool Value::toBool() const {
    if (auto* b = std::get_if<bool>(&v_)) return *b;
    if (auto* s = std::get_if<QString>(&v_))
        return s->compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 ||
               kit::leadingNumber(*s) != 0.0;
    return toNumber() != 0.0;
}

QString Value::toText() const {
    if (auto* s = std::get_if<QString>(&v_)) return *s;
    if (auto* b = std::get_if<bool>(&v_)) return *b ? QStringLiteral("True") : QStringLiteral("False");
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 prints as 0.3.
    if (auto* n = std::get_if<double>(&v_)) return QString::number(*n, 'g', 15);
    return {};
}
