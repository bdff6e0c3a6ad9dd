#include "platform/Screen.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/Fonts.h"
#include "platform/Random.h"

namespace kit {

QSizeF screenSizeTwips() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {800 * 15.0, 600 * 15.0};
    const QSize s = screen->geometry().size();
    return {s.width() * 15.0, s.height() * 15.0};
}

void initialise() {
    // The program ends through its exit button (or a fatal error) only: no window closing,
    // a box's or a form's, ever ends it by itself.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    installFontSubstitutes();
    Random::seedFromClock();
}

}  // namespace kit
