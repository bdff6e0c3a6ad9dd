/*
 * Builds the set-up form by handing a table of settings to a shared base form and then restyling
 * controls the base has already created. The constructor therefore looks those controls up by name
 * and adds only the title label itself. The choices travel through the shared state: readOptions
 * stores the game type, restoreOptions puts it and the player count back into the boxes, and
 * playGame enters the game.
 */
#include "games/clock/SetupFormClock.h"

#include "core/GameState.h"
#include "games/clock/LoopClock.h"
#include "platform/Kit.h"

SetupFamilySpec frmClockGames::familySpec() {
    SetupFamilySpec s;
    s.name = QString::fromLatin1(kName);
    s.caption = QStringLiteral("Around the Clock");
    s.gameIndex = -1;
    s.gameTypeCaption = QStringLiteral("Select Game");
    s.gameTypes = {QStringLiteral("Regular"), QStringLiteral("Count Down"),
                   QStringLiteral("Random")};
    s.defaultGameType = QStringLiteral("Regular");
    s.gameTypeStyle = kit::ComboDropDown;
    // The choices are the strings "1" to "8", and the default count below is one of them.
    for (int n = 1; n <= 8; ++n) s.counts << QString::number(n);
    s.defaultCount = QStringLiteral("4");
    s.correctTypedCount = false;
    s.doubleBullBox = false;
    s.namesOnLoad = NameSource::PlayerNamesToEmpty;
    s.namesOnLoadNeedFirstName = false;
    s.namesAfterGame = NameSource::Unchanged;
    s.reloadRosterOnLoad = true;
    s.clearGameStats = false;
    // Hidden while its game runs, so neither PLAY nor Return can reach into the game.
    s.hideWhilePlaying = true;
    return s;
}

frmClockGames::frmClockGames() : SetupFamilyForm(familySpec()) {
    // Plain window colours and text buttons.
    setBackColor(kit::kButtonFace);
    // This runs before labTitle is added, so the title keeps its own text colour while the labels
    // already present turn plain.
    for (kit::Control* c : controls()) {
        if (c->kind() == kit::Kind::Label || c->kind() == kit::Kind::Frame) {
            c->setBackColor(kit::kButtonFace);
            c->setForeColor(kit::kButtonText);
        }
    }
    label(QStringLiteral("Label2"), 1).setCaption(QStringLiteral("Players"));
    label(QStringLiteral("Label4")).setCaption(QStringLiteral("Player Name"));
    addLabel(QStringLiteral("labTitle"))
        .at(120, 180, 6420, 720)
        .text(QStringLiteral("Around the Clock"))
        .fore(0x800000)
        .back(kit::kButtonFace)
        .fontSpec(QStringLiteral("Times New Roman"), 26.25, true)
        .align(kit::AlignCenter);

    struct Caption {
        const char* name;
        const char* text;
        double left;
    };
    const Caption buttons[] = {
        {"CmdPlay", "PLAY", 240}, {"cmdReturn", "Return to Games", 2400}, {"cmdAdd", "Add", 4560}};
    // Only the left edge and the width change; top and height are read back and kept. A button at
    // 240 with width 1890 ends at 2130, which leaves 270 before the next one at 2400.
    for (const Caption& b : buttons) {
        kit::Button& button = this->button(QString::fromLatin1(b.name));
        button.setPicture(kit::Picture());
        button.setBackColor(kit::kButtonFace);
        button.setForeColor(kit::kButtonText);
        button.setFont({QStringLiteral("Arial"), 10, true});
        button.setCaption(QString::fromLatin1(b.text));
        button.move(b.left, button.top(), 1890, button.height());
    }
}

void frmClockGames::readOptions() {
    G.ClockGameType = comboBox(QStringLiteral("cmbGame")).text();
}

void frmClockGames::restoreOptions() {
    comboBox(QStringLiteral("cmbGame")).setText(G.ClockGameType);
    comboBox(QStringLiteral("cmbPlayers")).setText(QString::number(G.NumPlayers));
}

void frmClockGames::playGame() {
    PlayClockGame();
}
