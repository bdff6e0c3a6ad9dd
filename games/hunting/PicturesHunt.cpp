/*
 * Builds one box that shows kill pictures by copying a hidden image into its own background, and
 * runs the two sequences that use it. Both start by setting a picture and hiding the captions,
 * because the box is reused and keeps what it showed last. ShowDeerSave hides the box itself;
 * ShowMultiKill leaves it up, and the game loop takes it down after a short pause.
 */
#include "games/hunting/PicturesHunt.h"

#include <algorithm>

#include "core/GameState.h"
#include "core/PlayerKinds.h"
#include "core/Sounds.h"
#include "core/Statistics.h"
#include "core/Timing.h"
#include "games/hunting/RulesHunting.h"
#include "platform/Kit.h"

namespace {
constexpr int kDeerSavePicture = 5;

void showPicture(frmPicturesHunt& f, int k) {
    f.setPicture(f.image(QStringLiteral("imgKillPic"), k).picture());
}

void hideTexts(frmPicturesHunt& f) {
    for (int i = 0; i <= 2; ++i) f.label(QStringLiteral("labKill"), i).setVisible(false);
}
}  // namespace

frmPicturesHunt::frmPicturesHunt() : Form(kName) {
    // A thin-bordered box without a title bar: the pictures draw their own edge.
    setBorderStyle(kit::BorderStyle::None);
    setShowInTaskbar(false);
    setBackColor(0x000000);
    setPicture(QStringLiteral("hunting/kill0"));
    move(0, 0, 5550, 8550);

    // The index carries the meaning: 0 is the opening picture, 1 to 3 go with the first, second
    // and third kill, and 5 is kDeerSavePicture. Reordering the list would show the wrong picture.
    const char* const pictures[6] = {"kill0", "kill1", "kill2", "kill3", "kill0", "deer_save"};
    const double places[6][2] = {{180, 180},  {1500, 180}, {2820, 180},
                                 {4200, 180}, {180, 2040}, {1560, 2040}};
    for (int k = 0; k <= 5; ++k)
        addImage(QStringLiteral("imgKillPic"), k)
            .at(places[k][0], places[k][1], 1170, 1545)
            .setStretch(true)
            .setPicture(QStringLiteral("hunting/%1").arg(QString::fromLatin1(pictures[k])))
            .show(false);

    struct Text {
        double top;
        double size;
        const char* caption;
    };
    const Text texts[3] = {
        {7560, 30, "DOUBLE KILL !"}, {7620, 26, "ROLLOVER KILL !"}, {7680, 26, "DEER SAVE !"}};
    for (int i = 0; i <= 2; ++i)
        addLabel(QStringLiteral("labKill"), i)
            .at(120, texts[i].top, 5295, 855)
            .text(QString::fromLatin1(texts[i].caption))
            .fore(0xFFFFFF)
            .back(0x000000)
            .fontSpec(QStringLiteral("Arial"), texts[i].size, true)
            .align(kit::AlignCenter)
            .setWordWrap(false)
            .show(false);
}

void frmPicturesHunt::Form_Load() {
    setPosition(G.GameAreaLeft + 4792, G.GameAreaTop + 1500);
}

void ShowMultiKill() {
    const int16 p = G.CurrentPlayer;
    if (IsComputerPlayer(p) || IsDeerPlayer(p)) return;
    // Capped at 3, as there are pictures for three kills: four kills play and count as a triple.
    // One kill would count as a triple too, so the caller must ask for two or more, as endTurn
    // does.
    const int kills = std::min<int>(G.KillsThisTurn, 3);
    frmPicturesHunt& f = kit::Forms::get<frmPicturesHunt>();
    showPicture(f, 0);
    hideTexts(f);
    f.show();
    AddStat(p, kills == 2 ? kHuntStatDoubleKills : kHuntStatTripleKills, 1, true);
    for (int i = 1; i <= kills; ++i) {
        Pause(1);
        showPicture(f, i);
        PlaySoundEffect(QStringLiteral("GunShot"));
    }
    kit::Label& text = f.label(QStringLiteral("labKill"), 0);
    text.setCaption(kills == 2 ? QStringLiteral("DOUBLE KILL !") : QStringLiteral("TRIPLE KILL !"));
    text.setVisible(true);
    Pause(1);
    PlaySoundEffect(QStringLiteral("Nice Shooting"));
}

void ShowDeerSave() {
    frmPicturesHunt& f = kit::Forms::get<frmPicturesHunt>();
    showPicture(f, kDeerSavePicture);
    hideTexts(f);
    f.label(QStringLiteral("labKill"), 2).setVisible(true);
    f.show();
    Pause(4);
    f.hide();
    // Cleared so that the next turn's end does not show it again.
    G.DeerSave = false;
}
