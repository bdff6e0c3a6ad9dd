#pragma once
#include <QSizeF>

namespace kit {

// The primary screen's size in twips (15 per pixel).
QSizeF screenSizeTwips();

// Prepares the kit once the application object exists: font substitutes for the
// families the forms name, and the random source seeded from the clock.
void initialise();

}  // namespace kit
