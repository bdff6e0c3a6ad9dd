#pragma once
// Player names at and just past the longest a statistics file name can hold: the encoded
// name, ".sta" and the ".XXXXXX" of the temporary file it is written through make at most
// 255 bytes, so the encoded name has 244. Letters outside ASCII take two bytes, and the
// characters a file name cannot hold are written %XX, three bytes.
#include <QList>
#include <QString>

namespace testenv {

struct LongName {
    const char* what;
    QString name;
    bool fits;  // its statistics file can be made
};

inline QList<LongName> LongNames() {
    const QString latin(244, QLatin1Char('A'));
    const QString cyrillic(122, QChar(0x0416));  // Zhe, two bytes
    // ".", "?" and "%" are written %2E, %3F and %25: 3 x 80 + 4 = 244 bytes.
    const QString encoded = QStringLiteral(".") + QString(39, QLatin1Char('?')) +
                            QString(40, QLatin1Char('%')) + QStringLiteral("ABCD");
    // A name in Cyrillic with a slash in it: 2 x 120 + 3 + 1 = 244 bytes.
    const QString mixed = QString(60, QChar(0x0416)) + QStringLiteral("/") +
                          QString(60, QChar(0x0416)) + QStringLiteral("A");
    return {
        {"Latin letters at the limit", latin, true},
        {"Latin letters one past", latin + QLatin1Char('A'), false},
        {"Cyrillic letters at the limit", cyrillic, true},
        {"Cyrillic letters one past", cyrillic + QChar(0x0416), false},
        {"encoded characters at the limit", encoded, true},
        {"encoded characters one past", encoded + QLatin1Char('?'), false},
        {"Cyrillic with an encoded slash at the limit", mixed, true},
        {"Cyrillic with an encoded slash one past", mixed + QLatin1Char('A'), false},
    };
}

}  // namespace testenv
