/*
 * Plays the scoreboard animations for high turns, a reset score, a win and a freeze, holding the
 * caller until they end. A step paints and then waits for a tick flag in G that belongs to one of
 * the form's timers, so that timer must be running by then. CelebrateTurn01 sorts and counts the
 * turn, runs the hat or drop scene, flashes the board and puts it back. If the form goes away, a
 * wait throws GameAbandoned and the rest of the scene is skipped.
 */
#include "games/x01/Celebrations01.h"

#include <QPointer>

#include "core/GameState.h"
#include "core/Sounds.h"
#include "core/Statistics.h"
#include "games/x01/Display01.h"
#include "platform/Kit.h"

namespace x01 {

using namespace kit::palette;

namespace {
// The scoreboard for one animation; a game wait that finds it gone ends the game.
frmDisplay01& board() {
    // Callers look the form up again after a wait, since it may have been closed meanwhile and an
    // old reference would dangle.
    frmDisplay01* d = Display01();
    if (!d) throw kit::GameAbandoned{};
    return *d;
}

void addOne(int stat) {
    AddStat(G.CurrentPlayer, int16(stat), 1, true);
}
}  // namespace

Celebration CelebrationFor(int turnTotal, int bulls, int doubleBulls) {
    if (turnTotal < 100) return Celebration::None;
    // Tested before the ton ranges, because three double bulls make 150, which would otherwise be
    // a low ton. Two singles and a double give 100 and a hat trick; three singles give 75 and have
    // already left as None.
    if (bulls == 3) return doubleBulls == 3 ? Celebration::BlackHat : Celebration::HatTrick;
    if (turnTotal <= 150) return Celebration::LowTon;
    if (turnTotal < 180) return Celebration::HighTon;
    return Celebration::Ton80;
}

int FlashCyclesOf(Celebration c) {
    switch (c) {
        case Celebration::BlackHat:
            return 6;
        case Celebration::HatTrick:
            return 4;
        case Celebration::LowTon:
            return 3;
        case Celebration::HighTon:
            return 4;
        case Celebration::Ton80:
            return 6;
        case Celebration::None:
            break;
    }
    return 0;
}

bool& FlashTickFlag01() {
    return G.FlashTick;
}

void WaitTick01(bool& flag) {
    // A QPointer turns null when the form is deleted, and the lambda holds it by reference, so
    // closing the form during the wait is noticed.
    QPointer<frmDisplay01> d = Display01();
    kit::Wait::gameWaitUntil([&] { return flag || d.isNull() || !d->isLoaded(); });
    if (d.isNull() || !d->isLoaded()) throw kit::GameAbandoned{};
    flag = false;
}

void FlashCycles01(int cycles, const std::function<void(kit::BgrColor)>& paint) {
    for (int c = 0; c < cycles; ++c)
        for (kit::BgrColor colour : FlashColourCycle) {
            paint(colour);
            WaitTick01(G.FlashTick);
        }
}

// amplitude must be a multiple of step, and step above 0: then the way back ends at offset 0 and
// the board returns to its old top. With 200 and 10 it makes 21 moves down and 20 up.
void ShakeScoreboard01(int amplitude, int step) {
    frmDisplay01& d = board();
    const double top = d.top();
    // Each move waits a short game pause: the shake is paced by time, the board repaints
    // between moves, and leaving from the menu bar ends it.
    auto moveTo = [&](double t) {
        kit::Wait::gamePause(0.001);
        board().setTop(t);
    };
    for (int y = 0; y <= amplitude; y += step) moveTo(top + y);
    for (int y = amplitude - step; y >= 0; y -= step) moveTo(top + y);
}

void AnimateGotchaReset01(int v, int oldScore) {
    frmDisplay01& d = board();
    d.label(QStringLiteral("labScore"), v).setForeColor(kRed);
    d.label(QStringLiteral("labName"), v).setForeColor(kRed);
    auto& timer = d.timer(QStringLiteral("tmrFLASH100"));
    for (int i = 0; i < 6; ++i)
        for (kit::BgrColor c : {kRed, kWhite}) {
            board().shape(QStringLiteral("bdrPlayer"), v).setBorderColor(c);
            timer.setEnabled(true);
            WaitTick01(G.FlashTick);
            timer.setEnabled(false);
        }
    // The score counts up to the start score, a few milliseconds a point.
    for (int s = oldScore + 1; s <= G.StartScore01; ++s) {
        board().label(QStringLiteral("labScore"), v).setCaption(QString::number(s));
        kit::Wait::gamePause(0.005);
    }
    board().label(QStringLiteral("labScore"), v).setForeColor(0xC0C0C0);
    board().label(QStringLiteral("labName"), v).setForeColor(0x808080);
}

void FlashWinner01(int w) {
    frmDisplay01& d = board();
    PlaySoundEffect(QStringLiteral("GameOver"));
    // A tick left over from an earlier animation would end the first wait at once.
    G.FlashTick = false;
    d.timer(QStringLiteral("tmrFLASH100")).setEnabled(true);
    if (G.TeamPlay) {
        const int partner = G.PartnerOf[w];
        const int team = G.TeamOf[w];
        // The lambda runs again after waits, so it fetches the board itself instead of using d.
        FlashCycles01(3, [&](kit::BgrColor c) {
            frmDisplay01& b = board();
            for (int p : {w, partner, 0}) b.shape(QStringLiteral("bdrPlayer"), p).setBorderColor(c);
            b.shape(QStringLiteral("bdrTeam"), team).setBorderColor(c);
            b.label(QStringLiteral("labTeam"), team).setForeColor(c);
        });
    } else {
        FlashCycles01(3, [&](kit::BgrColor c) {
            frmDisplay01& b = board();
            for (int p : {w, 0}) {
                b.shape(QStringLiteral("bdrPlayer"), p).setBorderColor(c);
                b.label(QStringLiteral("labScore"), p).setForeColor(c);
                b.label(QStringLiteral("labName"), p).setForeColor(c);
            }
        });
    }
}

}  // namespace x01

using x01::board;

void AnimateHatTrick(bool black) {
    frmDisplay01& d = board();
    d.label(QStringLiteral("labGotcha")).setVisible(false);
    auto& hat = d.image(black ? QStringLiteral("imgHatBlk") : QStringLiteral("imgHat"));
    auto& turkey = d.image(black ? QStringLiteral("imgTurkeyBlk") : QStringLiteral("imgTurkey"));
    hat.move(6000, 3840, 3000, 2625);
    turkey.move(6480, black ? 4000 : 3840, 2100, 1275);
    hat.setVisible(true);
    turkey.setVisible(true);
    auto& darts = d.image(QStringLiteral("img3Darts"));
    darts.move(6720, -2000, 1485, 2340);
    darts.setVisible(true);
    darts.zOrder(0);
    G.FlashTick = false;
    // The timer is left running, as CelebrateTurn01 flashes on it next and stops it afterwards.
    d.timer(QStringLiteral("tmrFLASH100")).setEnabled(true);
    PlaySoundEffect(QStringLiteral("DartFall"));
    // The darts drop from -2000 to 4000 in 13 ticks; the turkey then rises from 3800 to 3000 in 9.
    for (int top = -2000; top <= 4000; top += 500) {
        board().image(QStringLiteral("img3Darts")).setTop(top);
        x01::WaitTick01(G.FlashTick);
    }
    board().image(QStringLiteral("img3Darts")).setVisible(false);
    for (int top = 3800; top >= 3000; top -= 100) {
        board()
            .image(black ? QStringLiteral("imgTurkeyBlk") : QStringLiteral("imgTurkey"))
            .setTop(top);
        x01::WaitTick01(G.FlashTick);
    }
}

void AnimateTonDrop(bool high) {
    frmDisplay01& d = board();
    // The total decides on the 180 scene, not the argument; high only chooses between the two
    // lesser pictures.
    const bool ton80 = G.TurnTotal == 180;
    const QString source = ton80  ? QStringLiteral("imgTon80")
                           : high ? QStringLiteral("imgHighTon")
                                  : QStringLiteral("imgLowTon");
    auto& ton = d.image(QStringLiteral("imgTon"));
    ton.setPicture(d.image(source).picture());
    ton.setVisible(true);
    ton.zOrder(0);
    // Set before the moves below, which pass ton.top() on and so keep this start height.
    ton.setTop(-2520);
    int rest;
    if (ton80) {
        ton.move(3975, ton.top(), 3675, 4485);
        rest = 3630;
    } else {
        ton.move(4320, ton.top(), 3225, 2775);
        for (int k = 1; k <= 3; ++k) d.label(QStringLiteral("labDart"), k).setVisible(false);
        d.shape(QStringLiteral("bdrDart")).setFillColor(0xFFFFFF);
        rest = 7560;
    }
    d.timer(QStringLiteral("tmrFlash5")).setInterval(4);

    // One step of the animation, timed by one tick. The flag is cleared before the timer starts,
    // so an old tick cannot cut the wait short, and the timer is stopped before the next step. The
    // step runs before tick5 returns, so lambdas may capture locals by reference.
    auto tick5 = [](const std::function<void(frmDisplay01&)>& step) {
        G.Flash5Tick = false;
        frmDisplay01& b = board();
        b.timer(QStringLiteral("tmrFlash5")).setEnabled(true);
        step(b);
        x01::WaitTick01(G.Flash5Tick);
        board().timer(QStringLiteral("tmrFlash5")).setEnabled(false);
    };
    for (int i = 1; i <= 26; ++i) {
        // y = 100000 t^2 + 10000 t - 2520 for t = i / 100, in whole twips.
        const int y = 10 * i * i + 100 * i - 2520;
        // For a 180 the fall stops at rest: i = 20 gives 3480, i = 21 gives 3990, past 3630. Other
        // tons run all 26 steps and reach 6840.
        if (ton80 && y > rest) break;
        tick5([y](frmDisplay01& b) { b.image(QStringLiteral("imgTon")).setTop(y); });
    }
    board().image(QStringLiteral("imgTon")).setTop(rest);

    if (!ton80) {
        PlaySoundEffect(QStringLiteral("Thud"));
        x01::ShakeScoreboard01(200, 10);
    } else {
        frmDisplay01& b = board();
        auto& box = b.image(QStringLiteral("imgT20Box"));
        box.setVisible(true);
        b.shape(QStringLiteral("bdrDart")).setVisible(false);
        for (int k = 1; k <= 3; ++k) b.label(QStringLiteral("labDart"), k).setVisible(false);
        // The box's place and height are kept, because the squeeze below changes them and the next
        // 180 needs them back.
        const double h = box.height();
        const double v = box.top();
        for (int k = 0; k < 12; ++k) {
            const int y = rest + 200 * k;
            tick5([&](frmDisplay01& f) {
                f.image(QStringLiteral("imgTon")).setTop(y);
                auto& t20 = f.image(QStringLiteral("imgT20Box"));
                // The top goes down by as much as the height shrinks, so the lower edge stays put;
                // in the last step both change by 2200.
                t20.move(t20.left(), v + (y - rest), t20.width(), h - (y - rest));
            });
        }
        x01::ShakeScoreboard01(400, 20);
        frmDisplay01& f = board();
        auto& t20 = f.image(QStringLiteral("imgT20Box"));
        t20.setVisible(false);
        t20.move(t20.left(), v, t20.width(), h);
        f.image(QStringLiteral("imgTon"))
            .setPicture(f.image(QStringLiteral("imgTon80F")).picture());
        // Pending events run here so the new picture can show before the sounds; the game may be
        // left during them, hence the check.
        kit::Wait::pumpPending();
        kit::Wait::throwIfAbandoned();
        board().timer(QStringLiteral("tmrFlash5")).setEnabled(false);
        PlaySoundEffect(QStringLiteral("Thud2"));
        PlaySoundEffect(QStringLiteral("Ton80"));
    }
    board().timer(QStringLiteral("tmrFlash5")).setInterval(1);
}

void CelebrateTurn01() {
    using x01::Celebration;
    const Celebration c = x01::CelebrationFor(G.TurnTotal, G.BullsThisTurn, G.DoubleBullsThisTurn);
    if (c == Celebration::None) return;
    const int p = G.CurrentPlayer;
    board().pictureBox(QStringLiteral("picDart"), 3).setVisible(false);

    switch (c) {
        case Celebration::BlackHat:
        case Celebration::HatTrick: {
            const bool black = c == Celebration::BlackHat;
            // Slot 7 counts hat tricks and both kinds of lesser ton but not a 180, which has slot
            // 10 to itself. GameOverStats 3 counts every celebrated turn, and 4 only the hats.
            x01::addOne(9);
            x01::addOne(7);
            board().image(QStringLiteral("imgFrozen")).setVisible(false);
            G.GameOverStats(p, 3) += 1;
            G.GameOverStats(p, 4) += 1;
            board()
                .label(black ? QStringLiteral("labBlackHat") : QStringLiteral("labHatTrick"))
                .setVisible(true);
            AnimateHatTrick(black);
            PlaySoundEffect(QStringLiteral("HatTrick"));
            break;
        }
        case Celebration::LowTon:
        case Celebration::HighTon: {
            const bool high = c == Celebration::HighTon;
            if (high) x01::addOne(8);
            x01::addOne(7);
            G.GameOverStats(p, 3) += 1;
            AnimateTonDrop(high);
            board()
                .image(high ? QStringLiteral("labHighTon") : QStringLiteral("labLowTon"))
                .move(3600, 2400, 8100, 3240);
            board()
                .image(high ? QStringLiteral("labHighTon") : QStringLiteral("labLowTon"))
                .setVisible(true);
            break;
        }
        case Celebration::Ton80: {
            x01::addOne(10);
            G.GameOverStats(p, 3) += 1;
            AnimateTonDrop(true);
            board().image(QStringLiteral("labTon80")).move(3720, 840, 7770, 1410);
            board().image(QStringLiteral("labTon80")).setVisible(true);
            break;
        }
        case Celebration::None:
            break;
    }

    // After a hat scene the timer is still running and may have set the flag again.
    G.FlashTick = false;
    board().timer(QStringLiteral("tmrFLASH100")).setEnabled(true);
    x01::FlashCycles01(x01::FlashCyclesOf(c), [](kit::BgrColor colour) {
        frmDisplay01& b = board();
        b.shape(QStringLiteral("bdrCum")).setBorderColor(colour);
        b.label(QStringLiteral("labHatTrick")).setForeColor(colour);
        b.label(QStringLiteral("labBlackHat")).setForeColor(colour);
    });

    frmDisplay01& d = board();
    d.timer(QStringLiteral("tmrFLASH100")).setEnabled(false);
    for (const char* name : {"labBlackHat", "labHatTrick"})
        d.label(QString::fromLatin1(name)).setVisible(false);
    // Pictures of all the scenes are hidden together, whichever one ran; hiding one that was not
    // shown changes nothing.
    for (const char* name : {"labLowTon", "labHighTon", "labTon80", "imgTurkey", "imgTurkeyBlk",
                             "imgHat", "imgHatBlk", "imgTon", "imgHighTon"})
        d.image(QString::fromLatin1(name)).setVisible(false);
    d.label(QStringLiteral("labScore"), 0).setVisible(true);
    d.label(QStringLiteral("labName"), 0).setVisible(true);
    for (int k = 1; k <= 3; ++k) d.label(QStringLiteral("labDart"), k).setVisible(true);
    d.shape(QStringLiteral("bdrDart")).setFillColor(0x202020);
    d.shape(QStringLiteral("bdrDart")).setVisible(true);
    // Two triple 20s make 120 with DartNumber at 2, so the third dart's picture comes back; after
    // three darts it stays hidden.
    if (G.DartNumber != 3) d.pictureBox(QStringLiteral("picDart"), 3).setVisible(true);
}

void PlayFreezingAnimation() {
    frmDisplay01& d = board();
    PlaySoundEffect(QStringLiteral("Freezing"));
    d.image(QStringLiteral("imgFrozen")).setVisible(true);
    G.Flash250Tick = false;
    d.timer(QStringLiteral("tmrFlash250")).setEnabled(true);
    for (int k = 1; k <= 4; ++k) {
        frmDisplay01& b = board();
        auto& img = b.image(QStringLiteral("imgFrozen"));
        // The picture grows about its middle: for k = 1 it is 1600 by 800 at 6720, 1620, and for k
        // = 4 it is 4000 by 2000 at 5640, 1080, so its centre moves only from 7520 to 7640 across.
        img.move(7080 - 360 * k, 1800 - 180 * k, 800 * k + 800, 400 * k + 400);
        img.setPicture(b.image(QStringLiteral("imgFroze"), k).picture());
        img.setVisible(true);
        x01::WaitTick01(G.Flash250Tick);
        board().image(QStringLiteral("imgFrozen")).setVisible(false);
    }
    board().timer(QStringLiteral("tmrFlash250")).setEnabled(false);
}
