/*
 * Adds the Hunting options to the family's set-up form and turns what is typed there into the
 * shared state G. The constructor hands spec() to the base class and then creates its own
 * controls, which the other methods find by name. readOptions corrects the typed values and has to
 * come before writeDefaults and setStartValues, because both depend on what it leaves in G and
 * staggered_. playGame runs the whole game before it returns.
 */
#include "games/hunting/SetupFormHunt.h"

#include "core/GameState.h"
#include "games/hunting/LoopHunting.h"
#include "games/hunting/RulesHunting.h"
#include "games/hunting/StartHunting.h"
#include "platform/Kit.h"

namespace {
constexpr kit::BgrColor kChecked = 0x0080FF;
constexpr double kFieldBoxWidth = 1320;

QString name(const char* n) {
    return QString::fromLatin1(n);
}

QStringList numbers(int from, int to, int step = 1) {
    QStringList list;
    // The upper end is included: numbers(200, 500, 100) gives 200, 300, 400 and 500. The step must
    // be above 0 or the loop would not end.
    for (int n = from; n <= to; n += step) list << QString::number(n);
    return list;
}
}  // namespace

// Static, because it is called for the base class constructor, before this object's own part
// exists.
SetupFamilySpec frmGamesHunt::spec() {
    SetupFamilySpec s;
    s.name = name(kName);
    s.caption = QStringLiteral("Hunting");
    s.titlePicture = QStringLiteral("hunting/title");
    s.gameIndex = kHuntingGame;
    s.helpTopic = QStringLiteral("Hunter");
    s.gameTypeCaption = QStringLiteral("FIELD SIZE");
    s.gameTypes = numbers(kMinFieldLength, kMaxFieldLength, 100);
    s.defaultGameType = QStringLiteral("200");
    s.gameTypeStyle = kit::ComboSimple;
    s.counts = numbers(2, 8);
    s.defaultCount = QStringLiteral("8");
    s.countSetsNumPlayers = true;
    s.doubleBullColour = kChecked;
    s.namesOnLoad = NameSource::NextGameOrder;
    s.namesAfterGame = NameSource::NextGameOrder;
    s.clearDartTextHist = true;
    return s;
}

frmGamesHunt::frmGamesHunt() : SetupFamilyForm(spec()) {
    comboBox(name("cmbGame")).setWidth(kFieldBoxWidth);
    label(name("Label2"), 1).setWidth(1170);  // "PLAYERS" in full
    addOptionCaption(name("Label5"), -1, 240 + kFieldBoxWidth + 90, 1410, 600,
                     QStringLiteral("pts"));
    label(name("Label3")).setCaption(QStringLiteral("(BULL= 25    DOUBLE BULL = 50)"));

    addOptionCheck(name("chkMathHelp"), 3840, kOwnOptionsTop, 2700, QStringLiteral("MATH HELP"))
        .onClick = [this] { chkMathHelp_Click(); };
    addOptionCheck(name("chkStag"), 3840, kOwnOptionsTop + 360, 2790,
                   QStringLiteral("STAGGERED START"))
        .onClick = [this] { chkStag_Click(); };
    addOptionCaption(name("Label6"), -1, 3840, kOwnOptionsTop + 780, 2700,
                     QStringLiteral("NUMBER OF KILLS"));
    addOptionCombo(name("cmbKills"), -1, 3840, kOwnOptionsTop + 1080, 960,
                   numbers(kMinKillsNeeded, kMaxKillsNeeded), QStringLiteral("3"));

    // The last four boxes suggest deer for a full field of eight.
    for (int i = 5; i <= 8; ++i)
        comboBox(name("cmbName"), i).setText(QStringLiteral("DEER %1").arg(2 * (i - 4)));
}

void frmGamesHunt::restoreOptions() {
    // Set before math help: if that box then becomes checked, its handler lowers a stored 5 to 4.
    // In the other order the 5 would return to the text after its removal.
    comboBox(name("cmbKills")).setText(G.GameDefaults[3].toText());
    // Each box raises its click handler when its value changes.
    checkBox(name("chkMathHelp")).setValue(G.GameDefaults[4].toNumber() != 0 ? 1 : 0);
    checkBox(name("chkStag")).setValue(G.GameDefaults[5].toNumber() != 0 ? 1 : 0);
}

void frmGamesHunt::chkStag_Click() {
    colourCheck(name("chkStag"), kChecked);
}

void frmGamesHunt::chkMathHelp_Click() {
    colourCheck(name("chkMathHelp"), kChecked);
    kit::ComboBox& kills = comboBox(name("cmbKills"));
    const QString five = QString::number(kMaxKillsNeeded);
    if (checkBox(name("chkMathHelp")).value() == 1) {
        // The distances take the room of a fifth trophy.
        if (kills.text() == five) kills.setText(QString::number(kMaxKillsNeeded - 1));
        // Runs backwards because removing an entry moves the later ones down an index.
        for (int i = kills.listCount() - 1; i >= 0; --i)
            if (kills.list(i) == five) kills.removeItem(i);
    } else {
        // The five is added only when it is missing, so clearing the box does not list it twice.
        bool listed = false;
        for (int i = 0; i < kills.listCount(); ++i) listed = listed || kills.list(i) == five;
        if (!listed) kills.addItem(five);
    }
}

void frmGamesHunt::readOptions() {
    kit::ComboBox& field = comboBox(name("cmbGame"));
    bool replaced = false;
    // A number inside the range is rounded without touching the box; only a replaced one is
    // written back.
    G.FieldLength = int16(FieldLengthOfText(field.text(), &replaced));
    if (replaced) field.setText(QString::number(G.FieldLength));
    // Read before the kills, whose upper limit it sets: a typed 5 becomes 4 with math help.
    G.MathHelp = checkBox(name("chkMathHelp")).value() == 1;
    // Kills outside what the trophies and the ranking are built for would leave a game
    // that no hunter can ever complete.
    kit::ComboBox& kills = comboBox(name("cmbKills"));
    G.KillsNeeded = int16(KillsOfText(kills.text(), G.MathHelp));
    if (kills.text() != QString::number(G.KillsNeeded))
        kills.setText(QString::number(G.KillsNeeded));
    G.RolloverAllowed = true;
    staggered_ = checkBox(name("chkStag")).value() == 1;
}

void frmGamesHunt::writeDefaults() {
    // The braces fill HuntOptions by position, so the order here must follow its fields.
    StoreHuntDefaults(
        {G.FieldLength, G.NumPlayers, G.DoubleBull, G.KillsNeeded, G.MathHelp, staggered_});
}

void frmGamesHunt::takeNames() {
    // Names beyond NumPlayers keep their earlier values.
    for (int i = 1; i <= G.NumPlayers; ++i) G.PlayerName[i] = comboBox(name("cmbName"), i).text();
}

void frmGamesHunt::setStartValues() {
    StartHuntingGame(staggered_);
}

void frmGamesHunt::playGame() {
    // However the game ends, no other game finds the shot records active afterwards.
    struct GotchaOff {
        // Being in a destructor, this also runs when PlayHuntingGame leaves by an exception; the
        // object must therefore be declared before that call.
        ~GotchaOff() { G.Gotcha = false; }
    } off;
    PlayHuntingGame();
}
