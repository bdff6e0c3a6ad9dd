#include "shell/PicturesForm.h"

#include <cstdint>

#include "core/GameState.h"
#include "platform/Kit.h"

frmPictures::frmPictures() : Form(kName) {
    setBorderStyle(kit::BorderStyle::None);
    setShowInTaskbar(false);
    setScalePixels(true);
    setBackColor(0x000000);
    move(0, 0, 7200, 4140);

    // Picture stores, never shown themselves.
    addImage(QStringLiteral("imgWhiteHorse"))
        .at(0, 0, 300, 436)
        .setPicture(QStringLiteral("cricket/white_horse"))
        .show(false);

    kit::Timer& flash = addTimer(QStringLiteral("tmrFLASH100")).setInterval(700);
    flash.onTimer = [] { G.FlashTick = true; };
    flash.setEnabled(true);
}

void frmPictures::Form_Load() {
    if (G.GameId == QLatin1String("Cricket"))
        move(G.GameAreaLeft + 5425, G.GameAreaTop + 1500, 4500, 6536);
    else
        move(G.GameAreaLeft + 4000, G.GameAreaTop + 1700, 7200, height());
}

void frmPictures::Form_KeyDown(int keyCode, int /*shift*/) {
    G.DartInput.KeyCode = std::int16_t(keyCode);
}
