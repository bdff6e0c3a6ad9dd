#pragma once
#include <QString>
#include <QStringList>

#include "core/GameState.h"
#include "shell/GameForms.h"

// The set-up form that Under/Over, Bermuda, Practice, Hunting, Football and the clock game
// share. The base owns what every member has: the title strip, the game-type box
// `cmbGame` with its caption "Label2"(0), the players box `cmbPlayers` with "Label2"(1),
// the double-bull box `chkDoubleBull` with its note "Label3", the heading "PLAYER NAME"
// ("Label4"), the name boxes `cmbName`(1..8) with "P1".."P8" (`labPlayer`), and the
// buttons PLAY (`CmdPlay`), RETURN (`cmdReturn`), ADD PLAYER (`cmdAdd`) and HELP (`cmdHelp`).
// It restores names and options on load, corrects a typed count, adds players, opens help,
// and runs Play as one frame that calls the game's hooks.
//
// Writing a game's set-up form:
//
//   class frmGamesBT : public SetupFamilyForm {
//   public:
//       static constexpr const char* kName = "frmGamesBT";
//       frmGamesBT() : SetupFamilyForm(familySpec()) {
//           // the game's own controls, placed right of the players box or below the
//           // double-bull note (SetupFamilyForm::kOwnOptionsTop), e.g.
//           addOptionCaption("Label5", -1, 3840, kOwnOptionsTop, 2700, "NUMBER OF LIVES");
//       }
//   protected:
//       static SetupFamilySpec familySpec() {  // (spec() is the base's accessor)
//           SetupFamilySpec s;
//           s.name = kName; s.caption = "Bermuda"; s.gameIndex = 5; s.helpTopic = "Bermuda";
//           s.gameTypes = {"Standard", "Random Numbers"}; s.defaultGameType = "Standard";
//           s.counts = {"1", ..., "8"}; s.defaultCount = "4"; s.doubleBullColour = 0xFF00;
//           s.namesOnLoad = s.namesAfterGame = NameSource::NextGameOrder; ...
//           return s;
//       }
//       void readOptions() override;    // check cmbGame, set GameVariant and own values
//       void restoreOptions() override; // own GameDefaults slots 3..10 into own controls
//       void writeDefaults() override;  // GameDefaults slot 0 and slots 3..10
//       void setStartValues() override; // the game's start values before the loop
//       void playGame() override { PlayBermudaGame(); }
//   };
//
// Register it with RegisterGame<frmDisplayBT, frmGamesBT>(5) in app/main.cpp.

// Where the names for the next game come from (on load and after a game).
enum class NameSource {
    RankedNames,         // RankedNames(i), winner first, up to the first empty entry
    NextGameOrder,       // NextGameOrder(i), last placed first, up to the first empty entry
    PlayerNames,         // PlayerName(i) for i = 1..NumPlayers, empty or not
    PlayerNamesToEmpty,  // PlayerName(i), up to the first empty name
    Unchanged,           // the boxes keep what they show
};

struct SetupFamilySpec {
    QString name;          // form name, "frmGamesUO"
    QString caption;       // window caption
    QString titlePicture;  // the title strip's picture ("party/underover_title"); "" none
    int16 gameIndex = -1;  // defaults file number; -1: the form has no defaults file
    QString helpTopic;     // "" : the form has no help button
    QString gameTypeCaption = QStringLiteral("GAME TYPE");
    QStringList gameTypes;                 // the list of cmbGame
    QString defaultGameType;               // its default text
    int gameTypeStyle = kit::ComboSimple;  // a list always open, or kit::ComboDropDown
    QStringList counts;                    // the list of cmbPlayers
    QString defaultCount;                  // its default text
    bool correctTypedCount = true;         // leaving cmbPlayers clamps its text to counts[0]..8
    bool countSetsNumPlayers = false;      // choosing a count sets NumPlayers at once
    bool doubleBullBox = true;
    kit::BgrColor doubleBullColour = 0xFFFF;  // caption of a checked box
    bool colourDoubleBullOnLoad = false;      // a checked box is coloured on load too
    double height = 8100;                     // 7725..8145 twips
    NameSource namesOnLoad = NameSource::NextGameOrder;
    NameSource namesAfterGame = NameSource::NextGameOrder;
    bool namesOnLoadNeedFirstName = true;   // restore only while PlayerName(1) is not empty
    bool clearGameStats = true;             // Play clears GameStats (all but the clock game)
    bool clearDartTextHist = false;         // Play sets DartTextHist (1..100, 1..8, 1..3) to "0"
    bool playersClickAfterOptions = false;  // restore runs cmbPlayers_Click after own slots
    bool reloadRosterOnLoad = false;        // load reads the roster file again first
    bool hideWhilePlaying = true;
};

class SetupFamilyForm : public GameSetupForm {
public:
    explicit SetupFamilyForm(const SetupFamilySpec& spec);
    const SetupFamilySpec& spec() const { return spec_; }

    void Form_Load() override;
    // PLAY: reads and saves the options, takes the names, sets the start values, hides
    // the form, runs the game inside the call and fills the names for the next game.
    void CmdPlay_Click() override;
    // RETURN: shows the game selection and unloads this form.
    void cmdReturn_Click() override;

    void cmbPlayers_Click();
    void cmbPlayers_LostFocus();
    void cmdAdd_Click();
    void cmdHelp_Click();
    void chkDoubleBull_Click();

    // The count in the players box (rounded; text that is no number counts 0).
    int playersInBox() const;
    // Where the game's own option controls may start below the shared ones.
    static constexpr double kOwnOptionsTop = 1800;
    static constexpr double kNamesTop = 3720;
    static constexpr double kRowPitch = 360;

protected:
    // Hooks, in the order Play calls them.
    // 1-2: check the options (resetGameTypeUnlessListed), set GameVariant and the game's
    // own shared values from its controls.
    virtual void readOptions() = 0;
    // 5: GameDefaults slot 0 and the game's slots 3..10 (the base writes slots 1 and 2
    // and saves the file). By default slot 0 = GameVariant.
    virtual void writeDefaults();
    // 6: PlayerName from the name boxes (by default every box 1..8, hidden ones too).
    virtual void takeNames();
    // 7: the game's start values (RoundNumber and FlashTick are reset by the base).
    virtual void setStartValues() {}
    // 10: the play loop; it runs inside the shell's game-loop runner.
    virtual void playGame() = 0;
    // Load: the game's own slots 3..10 (also slot 0, when it needs more than its text).
    virtual void restoreOptions() {}
    // Return: what the game does before the game selection comes back.
    virtual void beforeReturn() {}

    // Helpers for the game's controls.
    kit::Label& addOptionCaption(const QString& name, int index, double left, double top,
                                 double width, const QString& text);
    kit::ComboBox& addOptionCombo(const QString& name, int index, double left, double top,
                                  double width, const QStringList& items, const QString& text,
                                  int style = kit::ComboDropDown);
    kit::CheckBox& addOptionCheck(const QString& name, double left, double top, double width,
                                  const QString& text);
    // Colours a check box's caption: `on` when ticked, the button face otherwise.
    void colourCheck(const QString& name, kit::BgrColor on);
    // Replaces a cmbGame text that is not one of `accepted` (exact match) by `fallback`.
    void resetGameTypeUnlessListed(const QStringList& accepted, const QString& fallback);
    // Fills name boxes 1..NumPlayers from `source`.
    void fillNames(NameSource source);

private:
    void restoreNamesOnLoad();
    void showRow(int row, bool visible);

    SetupFamilySpec spec_;
};
