#include "core/CompHitForm.h"

#include <cmath>

#include "core/BoardMap.h"
#include "core/GameState.h"
#include "platform/Forms.h"

namespace {
// One map unit on the hit map, and the offset that centres the board in the frame.
constexpr double kTwipsPerUnit = 17.0;
constexpr double kOffset = 495.0;
constexpr kit::BgrColor kGreen = 0x00FF00;
constexpr kit::BgrColor kDarkGrey = 0x202020;
constexpr kit::BgrColor kGrey = 0x808080;
constexpr double kDartSize = 120.0;
}  // namespace

frmCompHit::frmCompHit() : Form(QString::fromLatin1(kName)) {
    setBorderStyle(kit::BorderStyle::None);
    setShowInTaskbar(false);
    move(0, 0, 4395, 4395);
    setBackColor(kGreen);

    auto& frame = addFrame(QStringLiteral("fraTargetMap")).at(0, 0, 4400, 4400).back(kDarkGrey);
    frame.setBorderStyle(0);
    addImage(QStringLiteral("imgBoard1"), -1, &frame)
        .setStretch(true)
        .setPicture(QStringLiteral("BoardHitMap"))
        .at(-kOffset, -kOffset, 5400, 5400);
    addShape(QStringLiteral("shpDart"), 0, &frame)
        .setShape(kit::ShapeCircle)
        .setBorderColor(kGrey)
        .show(false);
    for (int i = 1; i <= 3; ++i)
        addShape(QStringLiteral("shpDart"), i, &frame)
            .setShape(kit::ShapeCircle)
            .setFillStyle(0)
            .setFillColor(kGreen)
            .setBorderColor(kGreen)
            .at(0, 0, kDartSize, kDartSize)
            .show(false);
}

void frmCompHit::Form_Load() {
    placeBeside(G.DisplayForm.find());
    setTop(G.GameAreaTop + 2000);
    const int p = G.CurrentPlayer;
    if (p >= 1 && p <= 8) setLeft(p % 2 == 1 ? G.GameAreaLeft + 11000 : G.GameAreaLeft - 150);
    show();
}

void ShowComputerHit(int x, int y, int area, const QString& aim) {
    if (!G.CompShowHitMap) return;
    auto& form = kit::Forms::get<frmCompHit>();

    // A negative area in force (a dynamic reduction wider than the hit area) scatters the
    // darts just as far the other way round the aim point: draw the area they reach.
    const double drawn = std::abs(double(area));
    auto& aimArea = form.shape(QStringLiteral("shpDart"), 0);
    aimArea.setShape(G.CompLogBull ? kit::ShapeCircle : kit::ShapeSquare);
    aimArea.move(kTwipsPerUnit * (AimPointX(aim) - drawn / 2) - kOffset,
                 kTwipsPerUnit * ((kMapLast - AimPointY(aim)) - drawn / 2) - kOffset,
                 kTwipsPerUnit * drawn, kTwipsPerUnit * drawn);
    aimArea.setVisible(true);

    if (G.DartNumber < 1 || G.DartNumber > 3) return;
    // Showing the dart is the game's dart display's business.
    auto& dart = form.shape(QStringLiteral("shpDart"), G.DartNumber);
    dart.move(kTwipsPerUnit * x - dart.width() / 2 - kOffset,
              kTwipsPerUnit * (kMapLast - y) - dart.height() / 2 - kOffset, dart.width(),
              dart.height());
}
