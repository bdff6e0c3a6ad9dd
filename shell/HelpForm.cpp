#include "shell/HelpForm.h"

#include <optional>

#include "core/GameState.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "shell/GameRegistry.h"
#include "shell/MenuBar.h"

namespace {

const HelpTopicPages kTopics[] = {
    {"01", "img01", "01_", 1},           {"Cricket", "imgCricket", "cricket_", 2},
    {"Hunter", "imgHunt", "hunt_", 1},   {"Football", "imgFB", "football_", 2},
    {"UnderOver", "imgUO", "underover_", 1}, {"Bermuda", "imgBT", "bermuda_", 1},
    {"Practice", "imgPrac", "practice_", 1}, {"Clock", "imgClock", "clock_", 1},
};

// The opener of the next load, when it came through OpenHelp; a load without it (an
// opener that set the flags and loaded the form itself) reads the flags.
std::optional<HelpOpener> g_nextOpener;

// The place an opener that only set the flags opened help from.
HelpOpener openerFromFlags() {
    if (G.MenuFromStart) return HelpOpener::GameSelect;
    if (G.HelpFromSetup) return HelpOpener::SetupForm;
    return HelpOpener::MenuBar;
}

QString pagePicture(const HelpTopicPages& t, int page) {
    return QStringLiteral("help/") + QString::fromLatin1(t.picture) + QString::number(page);
}

}  // namespace

const HelpTopicPages* FindHelpTopic(const QString& topic) {
    for (const HelpTopicPages& t : kTopics)
        if (topic == QLatin1String(t.topic)) return &t;
    return nullptr;
}

void OpenHelp(const QString& topic, HelpOpener from) {
    G.HelpTopic = topic;
    switch (from) {
        case HelpOpener::GameSelect:
            G.MenuFromStart = true;
            break;
        case HelpOpener::SetupForm:
            G.HelpFromSetup = true;
            break;
        case HelpOpener::MenuBar:
            // Flags left by a help that was never closed must not send this one elsewhere.
            G.MenuFromStart = false;
            G.HelpFromSetup = false;
            break;
    }
    kit::Forms::unload<frmHelp>();
    g_nextOpener = from;
    kit::Forms::get<frmHelp>();
}

void RegisterHelpForm() {
    RegisterForm(kit::FormType{QString::fromLatin1(frmHelp::kName), []() -> kit::Form& {
                                   OpenHelp(G.HelpTopic, openerFromFlags());
                                   return kit::Forms::get<frmHelp>();
                               }});
}

frmHelp::frmHelp() : Form(QString::fromLatin1(kName)) {
    // Drawn in pixels; the places below are the layout's twips divided by 15.
    setScalePixels(true);
    setBorderStyle(kit::BorderStyle::None);
    setBackColor(0xFFFFFF);
    move(0, 0, 10980, 10980);

    addButton(QStringLiteral("cmdBack"))
        .at(8, 8, 81, 33)
        .text(QStringLiteral("BACK"))
        .fontSpec(QStringLiteral("Arial"), 10, true)
        .onClick = [this] { cmdBack_Click(); };
    addButton(QStringLiteral("cmdBackHelp"))
        .at(96, 8, 41, 33)
        .text(QStringLiteral("<<"))
        .fontSpec(QStringLiteral("Arial"), 10, true)
        .show(false)
        .onClick = [this] { cmdBackHelp_Click(); };
    addButton(QStringLiteral("cmdForHelp"))
        .at(144, 8, 41, 33)
        .text(QStringLiteral(">>"))
        .fontSpec(QStringLiteral("Arial"), 10, true)
        .show(false)
        .onClick = [this] { cmdForHelp_Click(); };
    addLabel(QStringLiteral("labPage"))
        .at(608, 16, 113, 25)
        .text(QStringLiteral("PAGE"))
        .fontSpec(QStringLiteral("Arial"), 12, true)
        .fore(0x000000)
        .align(kit::AlignCenter)
        .setBackStyle(0);

    for (const HelpTopicPages& t : kTopics)
        for (int page = 1; page <= t.pages; ++page)
            addImage(QString::fromLatin1(t.images), page)
                .setPicture(pagePicture(t, page))
                .at(0, 0, 1, 1)
                .show(false);
}

void frmHelp::Form_Load() {
    if (g_nextOpener) {
        opener_ = *g_nextOpener;
        g_nextOpener.reset();
    } else {
        opener_ = openerFromFlags();
    }

    centreOnScreen();
    G.HelpPage = 1;
    button(QStringLiteral("cmdBackHelp")).setVisible(false);
    button(QStringLiteral("cmdForHelp")).setVisible(true);
    show();

    const HelpTopicPages* t = FindHelpTopic(G.HelpTopic);
    // A topic without pages (a game that has none) shows an empty page one of one.
    G.HelpPageCount = int16(t ? t->pages : 1);
    button(QStringLiteral("cmdForHelp")).setVisible(G.HelpPageCount > 1);
    ShowPage();
}

void frmHelp::ShowPage() {
    const HelpTopicPages* t = FindHelpTopic(G.HelpTopic);
    if (t && G.HelpPage >= 1 && G.HelpPage <= t->pages)
        setPicture(image(QString::fromLatin1(t->images), G.HelpPage).picture());
    else
        setPicture(kit::Picture());
    label(QStringLiteral("labPage"))
        .setCaption(QStringLiteral("PAGE ") + QString::number(G.HelpPage) + QStringLiteral(" OF ") +
                    QString::number(G.HelpPageCount));
}

void frmHelp::cmdForHelp_Click() {
    if (G.HelpPage < G.HelpPageCount) {
        ++G.HelpPage;
        if (G.HelpPage == G.HelpPageCount) button(QStringLiteral("cmdForHelp")).setVisible(false);
        button(QStringLiteral("cmdBackHelp")).setVisible(true);
    }
    ShowPage();
}

void frmHelp::cmdBackHelp_Click() {
    if (G.HelpPage > 1) {
        --G.HelpPage;
        if (G.HelpPage == 1) button(QStringLiteral("cmdBackHelp")).setVisible(false);
        button(QStringLiteral("cmdForHelp")).setVisible(true);
    }
    ShowPage();
}

void frmHelp::cmdBack_Click() {
    switch (opener_) {
        case HelpOpener::GameSelect: {
            // The menu may have been left for a game meanwhile; a hidden menu takes no focus.
            kit::Form* menu = kit::Forms::find(QStringLiteral("frmGameSelect"));
            if (menu && menu->visible() && menu->enabled() &&
                menu->hasControl(QStringLiteral("cmdFootball")))
                menu->control(QStringLiteral("cmdFootball")).setFocus();
            // The options hub opened from the menu while help was up owns the flag now:
            // clearing it would make the hub's RETURN resume a game that is not running.
            if (!kit::Forms::find(QStringLiteral("frmOptions"))) G.MenuFromStart = false;
            break;
        }
        case HelpOpener::SetupForm:
            G.HelpFromSetup = false;
            break;
        case HelpOpener::MenuBar:
            ResumeSuspendedGame();
            break;
    }
    unload();
}
