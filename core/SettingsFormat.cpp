/*
 * Turns values into the text of a settings line and fields back into values. The round trip does
 * not keep every type: a text that begins with a number comes back as that number.
 */
#include "core/SettingsFormat.h"

#include <cmath>

#include "platform/NumberText.h"

QString SettingsNumber(double n) {
    // Whole numbers print without a fraction; others with up to 7 significant digits,
    // as a single-precision number prints.
    QString digits = (n == std::floor(n) && std::fabs(n) < 1e15)
                         ? QString::number(qint64(std::fabs(n)))
                         : QString::number(std::fabs(n), 'g', 7);
    // The digits come from the absolute value and the sign is added here: 5 gives " 5 ", -2.5
    // gives "-2.5 ".
    return (n < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + digits + QLatin1Char(' ');
}

QString SettingsText(const Value& v) {
    if (v.isNumber()) return SettingsNumber(v.toNumber());
    return v.toText();
}

bool ReadOpenValue(kit::SequentialReader& in, Value* out) {
    QString field;
    if (!in.readText(&field)) return false;
    bool isNumber = false;
    const double n = kit::leadingNumber(field, &isNumber);
    if (isNumber)
        *out = Value(n);
    else if (field.isEmpty())
        *out = Value();
    else
        *out = Value(field);
    return true;
}
