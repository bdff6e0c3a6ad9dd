#include "shell/EditNamesForm.h"

#include <QHash>
#include <QTimer>
#include <algorithm>
#include <initializer_list>
#include <utility>

#include "core/Dialogs.h"
#include "core/GameState.h"
#include "core/Roster.h"
#include "core/SettingsFormat.h"
#include "platform/Kit.h"
#include "shell/DialogForms.h"
#include "shell/OptionsHub.h"

const char* const kDeleteDetail = "(The player's statistics are kept)";

using namespace kit::palette;

namespace {

constexpr int kLastRow = 100;
constexpr int kRowsPerColumn = 25;
constexpr int kLastColumn = 3;
constexpr double kRowTop = 1125, kRowStep = 360, kColumnStep = 4005;
constexpr double kTickLeft = 360, kNameLeft = 1080, kEditLeft = 2880;
constexpr double kLineLeft = 120, kLineRight = 3885, kLineTop = 1440;
constexpr double kHeadingTop = 795, kHeadingRule = 1080;

const QString kTick = QStringLiteral("chkDelete");
const QString kNameLabel = QStringLiteral("labName");
const QString kEdit = QStringLiteral("cmdEdit");
const QString kRule = QStringLiteral("Line1");

const QString kRosterFile = QStringLiteral("\\game\\names.txt");

// The add-player dialog checks a new name against PlayerList; while the editor asks, the
// roster it checks against is the editor's copy, so that a name renamed away in this visit
// is free again and a name added in it is taken.
class EditedRosterInPlace {
public:
    explicit EditedRosterInPlace(Arr<QString, 100>& edited) : edited_(edited) {
        std::swap(G.PlayerList, edited_);
    }
    ~EditedRosterInPlace() { std::swap(G.PlayerList, edited_); }
    EditedRosterInPlace(const EditedRosterInPlace&) = delete;
    EditedRosterInPlace& operator=(const EditedRosterInPlace&) = delete;

private:
    Arr<QString, 100>& edited_;
};

int firstEmpty(const Arr<QString, 100>& names) {
    for (int i = 0; i <= kLastRow; ++i)
        if (names[i].isEmpty()) return i;
    return -1;
}

}  // namespace

int RosterColumnOf(int index) {
    return std::min(index / kRowsPerColumn, kLastColumn);
}

int RosterRowInColumn(int index) {
    return index - kRowsPerColumn * RosterColumnOf(index);
}

RosterEditorLayout RosterEditorLayoutFor(int rosterCount) {
    switch (RosterColumnOf(rosterCount)) {
        case 0:
            return {4005, 2955 + 360.0 * rosterCount, 1680 + 360.0 * rosterCount, 90, 2040, 2710};
        case 1:
            return {8010, 11000, 10320, 2092, 4042, 4712};
        case 2:
            return {12015, 11000, 10320, 4095, 6045, 6715};
        default:
            return {16020, 11000, 10320, 6097, 8047, 8717};
    }
}

frmEditNames::frmEditNames() : Form(QString::fromLatin1(kName)) {
    setBorderStyle(kit::BorderStyle::None);
    setShowInTaskbar(false);
    setBackColor(kBlack);
    move(0, 0, 4005, 2955);

    addImage(QStringLiteral("imgTitle"))
        .at(0, 90, 4005, 600)
        .setPicture(QStringLiteral("options/names_title"));
    // After the title, which would cover it.
    addShape(QStringLiteral("shpEdge")).at(0, 0, 4005, 2955).setBorderColor(0x808080);

    for (int column = 0; column <= kLastColumn; ++column) {
        const double offset = kColumnStep * column;
        auto heading = [&](const char* name, double left, double width, const char* text) {
            addLabel(QString::fromLatin1(name), column)
                .at(left + offset, kHeadingTop, width, 255)
                .text(QString::fromLatin1(text))
                .fore(kWhite)
                .back(kBlack)
                .fontSpec(QStringLiteral("Times New Roman"), 9.75, true)
                .align(kit::AlignCenter)
                .show(column == 0);
        };
        heading("labDelete", 60, 855, "DELETE");
        heading("labPlayer", kNameLeft, 1695, "PLAYER");
        addLine(QStringLiteral("linHeading"), column)
            .setPoints(kLineLeft + offset, kHeadingRule, kLineRight + offset, kHeadingRule)
            .setBorderColor(kWhite)
            .setBorderWidth(3)
            .show(column == 0);
    }

    // Row 0; the load copies it for every further row.
    addCheckBox(kTick, 0).at(kTickLeft, kRowTop + 15, 255, 255).back(kBlack).fore(kWhite).onClick =
        [this] { chkDelete_Click(0); };
    addLabel(kNameLabel, 0)
        .at(kNameLeft, kRowTop, 1695, 300)
        .fore(kWhite)
        .back(kBlack)
        .fontSpec(QStringLiteral("Times New Roman"), 12, true)
        .align(kit::AlignCenter)
        .setShrinkToFit(true);
    addButton(kEdit, 0)
        .at(kEditLeft, kRowTop, 795, 285)
        .back(kBlack)
        .setPicture(QStringLiteral("options/edit"))
        .onClick = [this] { cmdEdit_Click(0); };
    addLine(kRule, 0)
        .setPoints(kLineLeft, kLineTop, kLineRight, kLineTop)
        .setBorderColor(kWhite)
        .setBorderWidth(1);

    addButton(QStringLiteral("cmdAdd"))
        .at(90, 1680, 1815, 375)
        .back(kBlack)
        .setPicture(QStringLiteral("options/add_player"))
        .onClick = [this] { cmdAdd_Click(); };
    addButton(QStringLiteral("cmdOK"))
        .at(2040, 1680, 615, 375)
        .back(kBlack)
        .setPicture(QStringLiteral("options/ok_small"))
        .onClick = [this] { cmdOK_Click(); };
    addButton(QStringLiteral("cmdCancel"))
        .at(2710, 1680, 1215, 375)
        .back(kBlack)
        .setPicture(QStringLiteral("options/cancel_small"))
        .onClick = [this] { cmdCancel_Click(); };
    // Escape asks for a new player here, as it always has (see Form_KeyDown); CANCEL
    // throws the visit's changes away, so no stray key press should do that.
    setKeyPreview(true);
}

void frmEditNames::Form_KeyDown(int keyCode, int /*shift*/) {
    if (keyCode != kit::vk::Escape) return;
    // Asked once the key has been handled: the add-player box waits inside the handler
    // that opens it, and a key still on its way when the box closes would reach this form
    // a second time and open it again.
    QTimer::singleShot(0, this, [this] {
        if (isLoaded() && enabled()) cmdAdd_Click();
    });
}

void frmEditNames::Form_Load() {
    names_ = G.PlayerList;
    original_ = G.PlayerList;
    BuildGrid();
    show();
    setFocus();
}

void frmEditNames::BuildGrid() {
    for (int i = builtRows_; i >= 1; --i)
        for (const QString& name : {kTick, kNameLabel, kEdit, kRule}) unloadControl(name, i);
    builtRows_ = 0;

    // Row 0 as the form first lays it out: clear, white, EDIT enabled; every further row
    // is copied from it.
    checkBox(kTick, 0).setValue(0);
    ShowTick(0);
    label(kNameLabel, 0).setCaption(names_[0]);

    int count = 0;
    for (int i = 1; i <= kLastRow && !names_[i].isEmpty(); ++i) count = i;
    G.RosterCount = int16(count);

    for (int i = 1; i <= count; ++i) {
        loadControl(kNameLabel, i).setCaption(names_[i]);
        loadControl(kEdit, i).onClick = [this, i] { cmdEdit_Click(i); };
        loadControl(kTick, i).onClick = [this, i] { chkDelete_Click(i); };
        loadControl(kRule, i);
        builtRows_ = i;
    }
    for (int i = 0; i <= count; ++i) PlaceRow(i);

    const int lastColumn = RosterColumnOf(count);
    for (int column = 0; column <= kLastColumn; ++column) {
        label(QStringLiteral("labDelete"), column).setVisible(column <= lastColumn);
        label(QStringLiteral("labPlayer"), column).setVisible(column <= lastColumn);
        line(QStringLiteral("linHeading"), column).setVisible(column <= lastColumn);
    }

    const RosterEditorLayout layout = RosterEditorLayoutFor(count);
    move(left(), top(), layout.width, layout.height);
    shape(QStringLiteral("shpEdge")).at(0, 0, layout.width, layout.height);
    image(QStringLiteral("imgTitle")).setWidth(layout.width);
    button(QStringLiteral("cmdAdd")).setLeft(layout.addLeft);
    button(QStringLiteral("cmdOK")).setLeft(layout.okLeft);
    button(QStringLiteral("cmdCancel")).setLeft(layout.cancelLeft);
    for (const char* name : {"cmdAdd", "cmdOK", "cmdCancel"})
        button(QString::fromLatin1(name)).setTop(layout.buttonsTop);
    centreOnScreen();
}

void frmEditNames::PlaceRow(int index) {
    const double offset = kColumnStep * RosterColumnOf(index);
    const double down = kRowStep * RosterRowInColumn(index);
    kit::CheckBox& tick = checkBox(kTick, index);
    tick.setLeft(kTickLeft + offset);
    tick.setTop(kRowTop + 15 + down);
    kit::Label& name = label(kNameLabel, index);
    name.setLeft(kNameLeft + offset);
    name.setTop(kRowTop + down);
    kit::Button& edit = button(kEdit, index);
    edit.setLeft(kEditLeft + offset);
    edit.setTop(kRowTop + down);
    line(kRule, index)
        .setPoints(kLineLeft + offset, kLineTop + down, kLineRight + offset, kLineTop + down);
    for (kit::Control* c :
         std::initializer_list<kit::Control*>{&tick, &name, &edit, &line(kRule, index)})
        c->setVisible(true);
}

void frmEditNames::ShowTick(int index) {
    const bool ticked = checkBox(kTick, index).value() == 1;
    label(kNameLabel, index).setForeColor(ticked ? kRed : kWhite);
    kit::Button& edit = button(kEdit, index);
    edit.setEnabled(!ticked);
    // A picture button does not grey itself.
    edit.setPicture(ticked ? QStringLiteral("options/edit_off") : QStringLiteral("options/edit"));
}

void frmEditNames::chkDelete_Click(int index) {
    kit::CheckBox& tick = checkBox(kTick, index);
    if (tick.value() == 1) {
        // Only the roster loses the name: the player's statistics files stay where they
        // are, and come back should the name be added again.
        const bool yes = Confirm(
            QStringLiteral("Delete '") + names_[index] + QStringLiteral("' from Player List?"),
            QString::fromLatin1(kDeleteDetail));
        if (!isLoaded()) return;
        if (!yes) tick.setValue(0);
    }
    ShowTick(index);
}

bool frmEditNames::AskForName(const QString& prefill, QString* accepted) {
    setEnabled(false);
    bool ok = false;
    {
        EditedRosterInPlace roster(names_);
        ok = AddPlayer(prefill);
    }
    const QString name = G.EnteredName;
    if (!isLoaded()) return false;
    setEnabled(true);
    setFocus();
    if (!ok || name.isEmpty()) return false;
    // Whatever answered, the name must be one the roster and the statistics can keep.
    const QString refusal = NewNameRefusal(name);
    if (!refusal.isEmpty()) {
        ShowNotice(refusal);
        return false;
    }
    *accepted = name;
    return true;
}

void frmEditNames::cmdEdit_Click(int index) {
    QString name;
    if (!AskForName(names_[index], &name)) return;
    names_[index] = name;
    label(kNameLabel, index).setCaption(name);
}

void frmEditNames::cmdAdd_Click() {
    const int free = firstEmpty(names_);
    if (free < 0) {
        ShowNotice(QString::fromLatin1(kNoticeRosterFull));
        return;
    }
    QString name;
    const bool added = AskForName(QString(), &name);
    if (!isLoaded()) return;
    if (added) names_[free] = name;
    // The grid is rebuilt with the new name in its place; every tick is cleared.
    BuildGrid();
    show();
    setFocus();
}

void frmEditNames::cmdOK_Click() {
    Arr<QString, 100> kept;
    QHash<QString, QString> renamed;  // old name -> new name, of the rows kept
    int n = 0;
    for (int i = 0; i <= builtRows_; ++i) {
        if (checkBox(kTick, i).value() == 1 || names_[i].isEmpty()) continue;
        kept[n++] = names_[i];
        if (!original_[i].isEmpty() && original_[i] != names_[i])
            renamed.insert(original_[i], names_[i]);
    }
    G.PlayerList = kept;
    // A renamed player keeps the board model he was given for this run. All renames at
    // once, so that names swapped between two rows do not run into each other.
    for (int row = 0; row <= kLastRow; ++row) {
        auto it = renamed.constFind(G.PlayerRemote(row, 0));
        if (it != renamed.constEnd()) G.PlayerRemote(row, 0) = it.value();
    }

    kit::TextFileWriter file;
    for (int i = 0; i <= kLastRow && !G.PlayerList[i].isEmpty(); ++i)
        file.printLine(SettingsText(Value(G.PlayerList[i])));
    file.commit(kit::ProgramFolder::file(kRosterFile));

    unload();
    ShowOptionsHub();
}

void frmEditNames::cmdCancel_Click() {
    unload();
    ShowOptionsHub();
}
