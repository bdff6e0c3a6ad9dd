#include "core/PromptForms.h"

#include <QPointer>

#include "core/DartDecode.h"
#include "core/GameState.h"
#include "core/Sounds.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/HeldKeys.h"
#include "platform/VirtualKeys.h"
#include "platform/Wait.h"

namespace {
constexpr kit::BgrColor kDarkGrey = 0x202020;
constexpr kit::BgrColor kWhite = 0xFFFFFF;
constexpr kit::BgrColor kRed = 0x0000FF;
constexpr kit::BgrColor kBlack = 0x000000;
constexpr kit::BgrColor kDarkGreen = 0x004000;
constexpr kit::BgrColor kDarkRed = 0x000040;
constexpr kit::BgrColor kLightGrey = 0xE0E0E0;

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
}  // namespace

// frmKeyCheck ----------------------------------------------------------------------------

frmKeyCheck::frmKeyCheck() : Form(QString::fromLatin1(kName)) {
    setUpPanel(*this, kDarkGrey);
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
    setBackColor(kDarkGrey);
    label(QStringLiteral("labStuck"), 1).setVisible(false);
    label(QStringLiteral("labStuck"), 2).setVisible(false);
    hide();
}

void frmKeyCheck::tmrKeyCheck_Timer() {
    // Behind help or the options hub the game stands still: the prompt comes up at the
    // first tick after the game has resumed.
    if (kit::Wait::suspended()) return;
    // The key this check caught is down until its key-up. A key that went down before
    // the check (during "REMOVE DARTS", say) is known to be down by its repeats.
    const int held = KeyCaught && kit::HeldKeys::isHeld(HeldKeyCode)
                         ? HeldKeyCode
                         : kit::HeldKeys::repeatingKey();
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

// frmKeyTrap -----------------------------------------------------------------------------

frmKeyTrap::frmKeyTrap() : Form(QString::fromLatin1(kName)) {
    setUpPanel(*this, kDarkGreen);
    setKeyPreview(true);
    addPanelFrame(*this, QStringLiteral("bdrThrowDart"));
    addLabel(QStringLiteral("labThrowDart"))
        .at(0, 30, kPromptPanelWidth, 615)
        .text(QStringLiteral("THROW DART"))
        .fontSpec(QStringLiteral("Times New Roman"), 27.75, true)
        .fore(kLightGrey)
        .align(kit::AlignCenter)
        .setBackStyle(0);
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

void frmKeyTrap::Form_KeyDown(int keyCode, int /*shift*/) {
    // Num Lock and Caps Lock are no darts; nor is a key the keyboard gives no code,
    // which would otherwise hide the prompt and leave the wait without one.
    if (keyCode == kit::vk::NumLock || keyCode == kit::vk::Capital || keyCode == kKeyNone) return;
    G.DartInput.KeyCode = keyCode;
    hide();
}

void frmKeyTrap::KeyTrap() {
    show();
    setFocus();
}

// frmRemove ------------------------------------------------------------------------------

frmRemove::frmRemove() : Form(QString::fromLatin1(kName)) {
    setUpPanel(*this, kDarkRed);
    addPanelFrame(*this, QStringLiteral("bdrRemoveDart"));
    addLabel(QStringLiteral("labRemove"))
        .at(0, 30, kPromptPanelWidth, 615)
        .text(QStringLiteral("REMOVE DARTS"))
        .fontSpec(QStringLiteral("Times New Roman"), 27.75, true)
        .fore(kDarkGrey)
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
        remove.setForeColor(kDarkGrey);
        setBackColor(kDarkRed);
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
