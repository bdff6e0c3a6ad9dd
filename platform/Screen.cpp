#include "platform/Screen.h"

#include <QFont>
#include <QGuiApplication>
#include <QScreen>

#include "platform/Random.h"

namespace kit {

QSizeF screenSizeTwips() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {800 * 15.0, 600 * 15.0};
    const QSize s = screen->geometry().size();
    return {s.width() * 15.0, s.height() * 15.0};
}

void initialise() {
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Arial Black"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    QFont::insertSubstitutions(QStringLiteral("Courier New"),
                               {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
    Random::seedFromClock();
}

}  // namespace kit
