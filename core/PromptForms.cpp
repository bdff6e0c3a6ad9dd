#include "core/PromptForms.h"

#include <QPointer>
#include <algorithm>
#include <optional>

#include "core/DartDecode.h"
#include "core/GameState.h"
#include "core/Sounds.h"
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
// A key down for less than this (real ms) at a tick may be a hit whose key-up is still on
// its way; the check looks again after kLookAgainMs (program ms).
constexpr qint64 kFreshMs = 60;
constexpr int kLookAgainMs = 100;

// Keys that are never darts.
bool isNoDart(int keyCode) {
    return keyCode == kit::vk::NumLock || keyCode == kit::vk::Capital || keyCode == kKeyNone;
}

// The human player's last dart: its key-down, whose and in which stretch of play.
struct LastDart {
    quint64 seq = 0;
    int16 player = 0;
    int16 round = 0;
};
LastDart g_lastDart;

void noteDart(quint64 seq) {
    g_lastDart = {seq, G.CurrentPlayer, G.RoundNumber};
}
}  // namespace

void ForgetLastDart() {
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
    lookedAgain_ = false;
    // Within a turn the keys tapped since the player's last dart (while a sound held the
    // program, an animation ran or a pop-up was up) are this check's too; else only those
    // from now on. A turn lasts until "REMOVE DARTS" forgets its last dart, also through a
    // dart that counts from 1 again (a touchdown's conversion after a first-dart touchdown).
    const bool sameTurn = g_lastDart.seq != 0 && g_lastDart.player == G.CurrentPlayer &&
                          g_lastDart.round == G.RoundNumber;
    since_ = sameTurn ? g_lastDart.seq : kit::HeldKeys::lastDownSeq();
    dartBefore_ = sameTurn ? g_lastDart.seq : 0;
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
    // A key that went down during the check (or the hold before it) is down until its
    // key-up; every one still down now is stuck. A key that went down before the check
    // (during "REMOVE DARTS", say) is known to be down by its repeats.
    std::vector<kit::HeldKeys::Down> down;
    for (const kit::HeldKeys::Down& d : kit::HeldKeys::downsAfter(since_))
        if (!d.up && kit::HeldKeys::isHeld(d.key)) down.push_back(d);
    kit::Timer& t = timer(QStringLiteral("tmrKeyCheck"));
    t.setInterval(500);
    // A hit that came just before the tick has its key-up on the way: look again shortly
    // rather than take it for a stuck segment.
    const bool fresh = std::any_of(down.begin(), down.end(), [](const auto& d) {
        return !d.repeated && kit::HeldKeys::nowMs() - d.arrivedMs < kFreshMs;
    });
    if (fresh && !lookedAgain_) {
        lookedAgain_ = true;
        t.setInterval(kLookAgainMs);
        return;
    }
    lookedAgain_ = false;
    for (const kit::HeldKeys::Down& d : down) stuck_.insert(d.seq);
    int held = down.empty() ? kit::HeldKeys::repeatingKey() : down.front().key;
    KeyHeld = held != 0;
    if (watching_) {
        frmKeyTrap* trap = kit::Forms::find<frmKeyTrap>();
        if (!trap || !trap->visible() || (!KeyHeld && !kit::HeldKeys::anyHeld())) {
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
        cancelCheck();
        if (const int dart = takeEarlyDart()) {
            G.DartInput.KeyCode = dart;
            return;
        }
        kit::Forms::get<frmKeyTrap>().KeyTrap();
        // The key of the last dart held on starts to repeat only after a pause longer
        // than the check (the display server's repeat delay); keep looking until then.
        if (kit::HeldKeys::anyHeld()) {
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
        // A key that repeated or was down at a tick is stuck; the others are all up by now.
        // Keys typed into help or a question while the game stood still are no darts.
        if (d.repeated || d.paused || stuck_.count(d.seq) || isNoDart(d.key)) continue;
        if (before && kit::HeldKeys::msBetween(*before, d) < kSameHitMs) continue;
        noteDart(d.seq);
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
        if (frmKeyTrap* trap = kit::Forms::find<frmKeyTrap>()) trap->takeDart(d.key, d.seq);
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

void frmKeyTrap::takeDart(int keyCode, quint64 seq) {
    // Num Lock and Caps Lock are no darts; nor is a key the keyboard gives no code,
    // which would otherwise hide the prompt and leave the wait without one.
    if (!visible() || kit::Wait::suspended() || isNoDart(keyCode)) return;
    noteDart(seq);
    G.DartInput.KeyCode = keyCode;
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
