#pragma once
#include <QString>

#include "platform/Form.h"

// Picture help: one or two pages of rules per game, shown full-size with page buttons and
// a page counter. It opens from three places and its BACK returns there: the menu's "?"
// boxes, a game's set-up form, and the in-game menu bar (which resumes the game).
enum class HelpOpener { GameSelect, SetupForm, MenuBar };

// One help topic and its pages: the picture control array that holds them.
struct HelpTopicPages {
    const char* topic;    // HelpTopic
    const char* images;   // picture controls img01, imgCricket, ...
    const char* picture;  // file name stem of the pages under pictures/help ("cricket_")
    int pages;
};
// The topics in the order of the game table; an unknown topic gives nullptr.
const HelpTopicPages* FindHelpTopic(const QString& topic);

// Sets HelpTopic and the opener's flag (MenuFromStart or HelpFromSetup) and opens help
// afresh on that topic; help already up from another place is closed first, so its BACK
// can only ever lead to the place that opened it last.
void OpenHelp(const QString& topic, HelpOpener from);

// Registers "frmHelp" for the menu's "?" boxes, which load it by name: the registered
// load opens help afresh from the flags the box has just set.
void RegisterHelpForm();

class frmHelp : public kit::Form {
public:
    static constexpr const char* kName = "frmHelp";
    frmHelp();

    void Form_Load() override;
    void cmdForHelp_Click();
    void cmdBackHelp_Click();
    void cmdBack_Click();

    // Where this help was opened from, decided when it loaded.
    HelpOpener opener() const { return opener_; }

private:
    void ShowPage();
    HelpOpener opener_ = HelpOpener::MenuBar;
};
