#include "core/PromptForms.h"

#include <QPointer>
#include <algorithm>
#include <optional>

#include "core/DartDecode.h"
#include "core/GameState.h"
#include "core/Sounds.h"
#include "platform/Clock.h"
#include "platform/Controls.h"
#include "platform/FocusHome.h"
#include "platform/Forms.h"
#include "platform/HeldKeys.h"
#include "platform/Palette.h"
#include "platform/VirtualKeys.h"
#include "platform/Wait.h"

using kit::palette::kBlack;
using kit::palette::kPanel;
using kit::palette::kRed;
using kit::palette::kWhite;

namespace {
// The prompts' own colours, darker and lighter than any of the palette's.
constexpr kit::BgrColor kThrowDartBack = 0x004000;    // dark green
constexpr kit::BgrColor kThrowDartText = 0xE0E0E0;    // pale grey
constexpr kit::BgrColor kRemoveDartsBack = 0x000040;  // very dark red

void setUpPanel(kit::Form& form, kit::BgrColor back) {
    form.setBorderStyle(kit::BorderStyle::None);
    form.setShowInTaskbar(false);
    form.setBackColor(back);
    form.move(0, 0, kPromptPanelWidth, kPromptPanelHeight);
}

// The white rounded frame every panel draws around itself.
void addPanelFrame(kit::Form& form, const QString& name) {
    form.addShape(name)
        .setShape(kit::ShapeRoundedRectangle)
        .setBorderColor(kWhite)
        .setBorderWidth(6)
        .setFillStyle(1)
        .at(0, 0, kPromptPanelWidth, kPromptPanelHeight);
}

// The prompts sit in their frame on the scoreboard, wherever the window manager puts it.
void placeAtPrompt(kit::Form& form) {
    form.placeBeside(G.DisplayForm.find());
    form.move(G.PromptLeft, G.PromptTop, kPromptPanelWidth, kPromptPanelHeight);
}

// Two key-downs closer than this are one hit that the board registered twice.
constexpr qint64 kSameHitMs = 100;
// A key that is down at a tick, has not repeated and went down less than a second ago
// (HeldKeys::kSilenceMs) may be a hit whose key-up is still to come: a finger or a slow
// board holds a segment 100-200 ms. The check looks again after kLookAgainMs (program ms)
// until it is up (a dart) or has been down a second or repeated (stuck).
constexpr int kLookAgainMs = 100;
// After a turn's last dart, keys count for nothing this long (program seconds): the
// player throws the darts he still holds and pulls his darts out, whatever the pause.
constexpr double kTurnOverQuietSeconds = 2.0;

// Keys that no board sends: they are never a dart and never a stuck panel. The window
// manager may take a modifier's key-up (Alt+F4).
bool isNoDart(int keyCode) {
    switch (keyCode) {
        case kit::vk::NumLock:
        case kit::vk::Capital:
        case kit::vk::Shift:
        case kit::vk::Control:
        case kit::vk::Menu:
        case kKeyNone:
            return true;
        default:
            return false;
    }
}

// A board never holds Alt: a key that goes down with it is the user's shortcut, which the
// window manager missed when it came late to take it (a loaded machine), never a dart.
bool isNoDartDown(const kit::HeldKeys::Down& d) {
    return d.withAlt || isNoDart(d.key);
}

// The human player's last dart: its key-down, whose and in which stretch of play.
struct LastDart {
    quint64 seq = 0;
    int16 player = 0;
    int16 round = 0;
    double clockAt = 0;  // when its key-down came, in program seconds
    quint64 stamp = 0;   // its key-down's own time stamp, ms; 0 when it had none
};
LastDart g_lastDart;
// The last dart of the turn that ended last; seq 0 before the first.
LastDart g_turnEndDart;
// The turn-end dart whose quiet stretch the check now waiting keeps; seq 0 for none.
LastDart g_quietAfter;

void noteDart(const kit::HeldKeys::Down& d) {
    g_lastDart = {d.seq, G.CurrentPlayer, G.RoundNumber, d.clockAt, d.stamp};
}

// The key went down within the quiet stretch after the last turn's last dart. Measured by
// the display server's own time stamps where both keys have one: a loaded program may get
// to a key thrown at 1.5 s well after 2 s of its own clock, and it is still no dart.
bool inTurnOverQuiet(const kit::HeldKeys::Down& d) {
    const LastDart& end = g_quietAfter;
    if (end.seq == 0 || d.seq <= end.seq) return false;
    if (end.stamp != 0 && d.stamp >= end.stamp) {
        const double seconds = double(d.stamp - end.stamp) / 1000.0 * kit::Clock::timeScale();
        return seconds < kTurnOverQuietSeconds;
    }
    return d.clockAt < end.clockAt + kTurnOverQuietSeconds;
}
}  // namespace

void ForgetLastDart() {
    if (g_lastDart.seq != 0) g_turnEndDart = g_lastDart;
    g_lastDart = {};
}

void ThrowAtANewTarget() {
    g_lastDart = {};
}

// frmKeyCheck ----------------------------------------------------------------------------

frmKeyCheck::frmKeyCheck() : Form(QString::fromLatin1(kName)) {
    setUpPanel(*this, kPanel);
    setKeyPreview(true);
    addPanelFrame(*this, QStringLiteral("bdrKeyCheck"));
    addLabel(QStringLiteral("labStuck"), 1)
        .at(120, 90, 3300, 495)
        .text(QStringLiteral("PANEL STUCK:"))
        .fontSpec(QStringLiteral("Arial"), 21.75, true)
        .fore(kBlack)
        .back(kRed)
        .align(kit::AlignCenter)
        .show(false);
    addLabel(QStringLiteral("labStuck"), 2)
        .at(3480, 120, 1425, 435)
        .fontSpec(QStringLiteral("Arial"), 18, true)
        .fore(kBlack)
        .back(kRed)
        .align(kit::AlignCenter)
        .show(false);
    kit::Timer& t = addTimer(QStringLiteral("tmrKeyCheck"));
    t.setEnabled(false);
    t.setInterval(500);
    t.onTimer = [this] { tmrKeyCheck_Timer(); };
}

void frmKeyCheck::Form_Load() {
    placeAtPrompt(*this);
}

void frmKeyCheck::KeyCheck() {
    show();
    setFocus();
    KeyHeld = false;
    KeyCaught = false;
    FlashRed = false;
    watching_ = false;
    // Within a turn the keys tapped since the player's last dart (while a sound held the
    // program, an animation ran or a pop-up was up) are this check's too; else only those
    // from now on. A turn lasts until "REMOVE DARTS" forgets its last dart; a throw at a
    // new target (a touchdown's conversion) takes the keys from now on only.
    const bool sameTurn = g_lastDart.seq != 0 && g_lastDart.player == G.CurrentPlayer &&
                          g_lastDart.round == G.RoundNumber;
    since_ = sameTurn ? g_lastDart.seq : kit::HeldKeys::lastDownSeq();
    dartBefore_ = sameTurn ? g_lastDart.seq : 0;
    // The first dart of a turn: the check lasts at least until the last turn's quiet
    // stretch is over, and no key within it is a dart.
    g_quietAfter = sameTurn ? LastDart{} : g_turnEndDart;
    quietUntil_ = g_quietAfter.seq != 0 ? g_quietAfter.clockAt + kTurnOverQuietSeconds : 0;
    stuck_.erase(stuck_.begin(), stuck_.upper_bound(since_));
    kit::Timer& t = timer(QStringLiteral("tmrKeyCheck"));
    t.setInterval(500);
    t.setEnabled(true);
}

void frmKeyCheck::Form_KeyDown(int keyCode, int /*shift*/) {
    if (!KeyCaught) {
        HeldKeyCode = keyCode;
        KeyHeld = true;
        KeyCaught = true;
    }
    if (inKeyDown_) return;
    inKeyDown_ = true;
    QPointer<frmKeyCheck> self(this);
    kit::Wait::pumpPending();
    if (self) inKeyDown_ = false;
}

void frmKeyCheck::cancelCheck() {
    watching_ = false;
    timer(QStringLiteral("tmrKeyCheck")).setEnabled(false);
    setBackColor(kPanel);
    label(QStringLiteral("labStuck"), 1).setVisible(false);
    label(QStringLiteral("labStuck"), 2).setVisible(false);
    hide();
}

void frmKeyCheck::tmrKeyCheck_Timer() {
    // Behind help or the options hub the game stands still: the prompt comes up at the
    // first tick after the game has resumed.
    if (kit::Wait::suspended()) return;
    kit::Timer& t = timer(QStringLiteral("tmrKeyCheck"));
    t.setInterval(500);
    // The keys that went down during the check (or the hold before it), in order. A key
    // that repeated, or whose key-up has not come within a second, is stuck; one still
    // down for less than that is a hit on its way up, and the check waits for it.
    int stuckDown = 0;  // the first stuck key still down
    bool onItsWay = false;
    for (const kit::HeldKeys::Down& d : kit::HeldKeys::downsAfter(since_)) {
        if (isNoDart(d.key)) continue;
        const bool down = !d.up && kit::HeldKeys::isHeld(d.key);
        if (d.repeated || stuck_.count(d.seq)) {
            if (down && stuckDown == 0) stuckDown = d.key;
        } else if (down) {
            onItsWay = true;
        } else if (!d.up) {
            stuck_.insert(d.seq);  // down a second without a word: its key-up went astray
        }
    }
    // A key that went down before the check (during "REMOVE DARTS", say) is known to be
    // down by its repeats.
    const int held = stuckDown != 0 ? stuckDown : kit::HeldKeys::repeatingKey(isNoDart);
    KeyHeld = held != 0;
    if (watching_) {
        frmKeyTrap* trap = kit::Forms::find<frmKeyTrap>();
        if (!trap || !trap->visible() || (!KeyHeld && !kit::HeldKeys::anyHeld(isNoDart))) {
            cancelCheck();  // a dart came, or the key is up: nothing to watch
            return;
        }
        if (!KeyHeld) return;
        // Its repeats prove it stuck: the warning takes the prompt's place.
        watching_ = false;
        trap->hide();
        show();
        setFocus();
    } else if (!KeyHeld) {
        if (onItsWay || kit::Clock::now() < quietUntil_) {
            t.setInterval(kLookAgainMs);
            return;
        }
        cancelCheck();
        if (const int dart = takeEarlyDart()) {
            G.DartInput.KeyCode = dart;
            return;
        }
        kit::Forms::get<frmKeyTrap>().KeyTrap();
        // The key of the last dart held on starts to repeat only after a pause longer
        // than the check (the display server's repeat delay); keep looking until then.
        if (kit::HeldKeys::anyHeld(isNoDart)) {
            watching_ = true;
            timer(QStringLiteral("tmrKeyCheck")).setEnabled(true);
        }
        return;
    }
    HeldKeyCode = held;
    KeyCaught = true;
    G.DecodeOnly = true;
    DecodeDartKey(HeldKeyCode);
    G.DecodeOnly = false;
    PlaySoundEffect(QStringLiteral("PanelStuck"));

    kit::Label& title = label(QStringLiteral("labStuck"), 1);
    kit::Label& segment = label(QStringLiteral("labStuck"), 2);
    title.setVisible(true);
    segment.setVisible(true);
    // A key in no key map leaves the segment as the clear before the wait made it.
    const QString& code = G.DartInput.SegmentCode;
    segment.setCaption(code.isEmpty() ? QStringLiteral("0") : code);

    const kit::BgrColor colour = FlashRed ? kWhite : kRed;
    FlashRed = !FlashRed;
    setBackColor(colour);
    title.setBackColor(colour);
    segment.setBackColor(colour);
}

int frmKeyCheck::takeEarlyDart() {
    const kit::HeldKeys::Down* kept = dartBefore_ ? kit::HeldKeys::down(dartBefore_) : nullptr;
    const std::optional<kit::HeldKeys::Down> before = kept ? std::optional(*kept) : std::nullopt;
    for (const kit::HeldKeys::Down& d : kit::HeldKeys::downsAfter(since_)) {
        // A key that repeated or stayed down is stuck; the others are all up by now. Keys
        // typed into help or a question while the game stood still, and those of the last
        // turn's quiet stretch, are no darts.
        if (d.repeated || d.paused || stuck_.count(d.seq) || isNoDartDown(d)) continue;
        if (inTurnOverQuiet(d)) continue;
        if (before && kit::HeldKeys::msBetween(*before, d) < kSameHitMs) continue;
        noteDart(d);
        return d.key;
    }
    return 0;
}

// frmKeyTrap -----------------------------------------------------------------------------

frmKeyTrap::frmKeyTrap() : Form(QString::fromLatin1(kName)) {
    setUpPanel(*this, kThrowDartBack);
    setKeyPreview(true);
    addPanelFrame(*this, QStringLiteral("bdrThrowDart"));
    addLabel(QStringLiteral("labThrowDart"))
        .at(0, 30, kPromptPanelWidth, 615)
        .text(QStringLiteral("THROW DART"))
        .fontSpec(QStringLiteral("Times New Roman"), 27.75, true)
        .fore(kThrowDartText)
        .align(kit::AlignCenter)
        .setBackStyle(0);
    // Every key-down while the prompt is up is the dart, whichever window it went to: one
    // that came as the stuck-panel check handed over may have gone to the check or to the
    // scoreboard.
    kit::HeldKeys::setDownListener([](const kit::HeldKeys::Down& d) {
        if (frmKeyTrap* trap = kit::Forms::find<frmKeyTrap>()) trap->takeDart(d);
    });
    // A prompt or pop-up that hides with the focus gives it to the scoreboard.
    kit::FocusHome::set([] { return G.DisplayForm.find(); });
}

void frmKeyTrap::Form_Load() {
    placeAtPrompt(*this);
    kit::Form* display = G.DisplayForm.find();
    if (!display) return;
    // The Football field draws in pixels of 15 twips.
    const double d = G.GameId == QLatin1String("Football") ? 15.0 : 1.0;
    display->shape(QStringLiteral("bdrKeyTrap"))
        .move((G.PromptLeft - G.GameAreaLeft - 75) / d, (G.PromptTop - G.GameAreaTop - 60) / d,
              (G.PromptWidth + 75) / d, (G.PromptHeight + 60) / d);
}

void frmKeyTrap::takeDart(const kit::HeldKeys::Down& d) {
    // Lock keys and modifiers are no darts; nor is a key the keyboard gives no code,
    // which would otherwise hide the prompt and leave the wait without one.
    if (!visible() || kit::Wait::suspended() || isNoDartDown(d) || inTurnOverQuiet(d)) return;
    noteDart(d);
    G.DartInput.KeyCode = d.key;
    hide();
}

void frmKeyTrap::KeyTrap() {
    show();
    setFocus();
}

// frmRemove ------------------------------------------------------------------------------

frmRemove::frmRemove() : Form(QString::fromLatin1(kName)) {
    setUpPanel(*this, kRemoveDartsBack);
    addPanelFrame(*this, QStringLiteral("bdrRemoveDart"));
    addLabel(QStringLiteral("labRemove"))
        .at(0, 30, kPromptPanelWidth, 615)
        .text(QStringLiteral("REMOVE DARTS"))
        .fontSpec(QStringLiteral("Times New Roman"), 27.75, true)
        .fore(kPanel)
        .align(kit::AlignCenter)
        .setBackStyle(0);
    label(QStringLiteral("labRemove")).setVisible(false);
    kit::Timer& t = addTimer(QStringLiteral("tmrFlash"));
    t.setEnabled(false);
    t.setInterval(300);
    t.onTimer = [this] { tmrFlash_Timer(); };
}

void frmRemove::Form_Load() {
    placeAtPrompt(*this);
}

void frmRemove::tmrFlash_Timer() {
    kit::Label& remove = label(QStringLiteral("labRemove"));
    if (remove.foreColor() == kWhite) {
        remove.setForeColor(kPanel);
        setBackColor(kRemoveDartsBack);
    } else {
        remove.setForeColor(kWhite);
        setBackColor(kRed);
    }
}

void RefocusDartPrompt() {
    if (auto* check = kit::Forms::find<frmKeyCheck>(); check && check->visible())
        check->setFocus();
    else if (auto* trap = kit::Forms::find<frmKeyTrap>(); trap && trap->visible())
        trap->KeyTrap();
}
