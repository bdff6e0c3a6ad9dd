/*
 * Builds the picture pop-up with everything it can show already in place but hidden: the picture
 * stores, the coin shapes and three captions. Loading only positions and sizes the window from the
 * shared game area, by the game in G.GameId. The timer and the key handler hold no game logic;
 * they leave a flag and a key code in the shared state for whatever is waiting on them.
 */
#include "shell/PicturesForm.h"

#include <cmath>
#include <cstdint>

#include "core/GameState.h"
#include "platform/Kit.h"

frmPictures::frmPictures() : Form(kName) {
    setBorderStyle(kit::BorderStyle::None);
    setShowInTaskbar(false);
    setScalePixels(true);
    setBackColor(0x000000);
    // At 15 twips to a pixel this is 480 by 276, the size the football stores below are given.
    move(0, 0, 7200, 4140);

    // Picture stores, never shown themselves.
    addImage(QStringLiteral("imgWhiteHorse"))
        .at(0, 0, 300, 436)
        .setPicture(QStringLiteral("cricket/white_horse"))
        .show(false);
    // Index -1 marks a picture that stands alone. For the numbered ones the same number ends the
    // picture name, so imgFumble 2 takes football/fumble2.
    auto store = [this](const char* name, int index, const QString& picture) {
        addImage(QString::fromLatin1(name), index)
            .at(0, 0, 480, 276)
            .setPicture(QStringLiteral("football/") + picture)
            .show(false);
    };
    store("imgTouchdown", -1, QStringLiteral("touchdown"));
    store("imgTouchAway", -1, QStringLiteral("touchdown_away"));
    for (int t = 1; t <= 2; ++t) {
        store("imgSafety", t, QStringLiteral("safety%1").arg(t));
        store("imgFumble", t, QStringLiteral("fumble%1").arg(t));
        store("imgIntercept", t, QStringLiteral("intercept%1").arg(t));
    }
    store("imgCoinFlip", -1, QStringLiteral("coin_flip"));
    store("imgHeads", -1, QStringLiteral("coin_heads"));
    store("imgTails", -1, QStringLiteral("coin_tails"));
    for (int k = 0; k <= 4; ++k) store("imgHalf", k, QStringLiteral("halftime%1").arg(k));

    // The flying coin: nine places along an arc over the middle of the pop-up.
    for (int i = 0; i <= 8; ++i) {
        // Half a sine wave, with y growing downwards: coin 0 sits at (52, 190), coin 4 at the top
        // of the arc at (236, 70), and coin 8 back down at (420, 190).
        const double x = 52 + 46.0 * i;
        const double y = 190 - 120 * std::sin(3.14159265 * i / 8);
        addShape(QStringLiteral("shpCoin"), i)
            .at(x, y, 24, 24)
            .setShape(kit::ShapeOval)
            .setBorderColor(0x808080)
            .setFillColor(0xC0C0C0)
            .setFillStyle(0)
            .show(false);
    }
    // The captions of the plays: sized for the widest text each is given.
    auto caption = [this](const char* name, const QString& font, double size, double top,
                          double height) -> kit::Label& {
        return addLabel(QString::fromLatin1(name))
            .at(8, top, 464, height)
            .fore(0xFFFFFF)
            .fontSpec(font, size, true)
            .align(kit::AlignCenter)
            .setBackStyle(0)
            .show(false);
    };
    caption("labCoin", QStringLiteral("Arial"), 18, 8, 36);
    caption("labRecover", QStringLiteral("Arial"), 26.25, 150, 44);
    caption("labTeam", QStringLiteral("Arial Black"), 36, 200, 68).back(0x000000).setBackStyle(1);

    // Runs from construction on, unlike the scoreboard's timers, and raises the same FlashTick
    // that WaitForTick consumes, so a wait on that flag can end on this tick too.
    kit::Timer& flash = addTimer(QStringLiteral("tmrFLASH100")).setInterval(700);
    flash.onTimer = [] { G.FlashTick = true; };
    flash.setEnabled(true);
}

void frmPictures::Form_Load() {
    placeBeside(G.DisplayForm.find());
    // The Cricket size matches the 300 by 436 pixel white horse store; other games keep the height
    // the form already has.
    if (G.GameId == QLatin1String("Cricket"))
        move(G.GameAreaLeft + 5425, G.GameAreaTop + 1500, 4500, 6536);
    else
        move(G.GameAreaLeft + 4000, G.GameAreaTop + 1700, 7200, height());
}

void frmPictures::Form_KeyDown(int keyCode, int /*shift*/) {
    G.DartInput.KeyCode = std::int16_t(keyCode);
}
