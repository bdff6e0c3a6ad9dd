/*
 * Builds the statistics screen, fills it from the season files and redraws its report on demand.
 * The constructor makes the fixed controls; Form_Load then reads the files into data_, adds a box
 * per season, restores the settings and draws for the first time. Click handlers for the choices
 * write to G.StatSettings at once but leave the report as it is until redraw runs. Season ticks
 * live in the boxes and reach the settings when cmdCancel_Click saves. With ten or more seasons
 * the pointer's moves fold and unfold the season frame.
 */
#include "stats/StatisticsForm.h"

#include <QFontMetrics>
#include <QPointer>

#include "core/Dialogs.h"
#include "core/GameState.h"
#include "core/SettingsFiles.h"
#include "core/Statistics.h"
#include "platform/Kit.h"
#include "stats/ReportColumns.h"
#include "stats/ReportGrid.h"
#include "stats/Reports.h"
#include "stats/SeasonBoxes.h"

using namespace kit::palette;

namespace {

constexpr kit::BgrColor kPlate = 0x404040;

constexpr double kWidth = 18000, kHeight = 11415;
constexpr double kSeasonFrameHeight = 1680, kFoldedHeight = 1695;
constexpr double kBoxWidth = 1095, kBoxHeight = 330;
constexpr double kMonthLeft = 3120;

const QString kArial = QStringLiteral("Arial");

// Slots as used here: 0 the season's start month as a number, 1 its name, 2 true for a list by
// player, 3 the computers box, 4 the player's name, 5 the game's caption, 6 the ticked seasons.
// The handlers that write them and restoreSettings must agree on these places.
QString slotText(int slot) {
    return G.StatSettings[slot].toText();
}

}  // namespace

frmStatistics::frmStatistics() : Form(QString::fromLatin1(kName)) {
    setBorderStyle(kit::BorderStyle::None);
    setShowInTaskbar(false);
    setBackColor(kBlack);
    setForeColor(kWhite);
    move(0, 0, kWidth, kHeight);

    // Windowed controls first: the grid's many labels then find their place below them
    // at once.
    buildSeasonFrame();
    buildChoices();

    auto pictureButton = [this](const char* name, const char* picture, double left, double top,
                                double width, double height, void (frmStatistics::*handler)()) {
        kit::Button& b = addButton(QString::fromLatin1(name))
                             .at(left, top, width, height)
                             .back(kBlack)
                             .setPicture(QString::fromLatin1(picture));
        b.onClick = [this, handler] { (this->*handler)(); };
        return &b;
    };
    pictureButton("cmdGo", "stats/go", 12840, 960, 975, 450, &frmStatistics::cmdGo_Click);
    kit::Button* previous = pictureButton("cmdPrevious", "stats/previous", 12000, 10920, 675, 375,
                                          &frmStatistics::cmdPrevious_Click);
    previous->setVisible(false);
    pictureButton("cmdNext", "stats/next", 14400, 10920, 675, 375, &frmStatistics::cmdNext_Click)
        ->setVisible(false);
    pictureButton("cmdCancel", "stats/cancel", 15240, 10920, 1215, 375,
                  &frmStatistics::cmdCancel_Click);
    setCancelButton(previous);

    addShape(QStringLiteral("shpEdge")).at(0, 0, kWidth, kHeight).setBorderColor(kGrey);
    addImage(QStringLiteral("Image1"))
        .at(7320, 120, 3360, 780)
        .setStretch(true)
        .setPicture(QStringLiteral("stats/title"));
    addLabel(QStringLiteral("labSheet"))
        .at(12720, 10965, 1680, 300)
        .fore(kWhite)
        .back(kBlack)
        .fontSpec(kArial, 9.75, true)
        .align(kit::AlignCenter)
        .show(false);
    addLabel(QStringLiteral("labSkipped"))
        .at(240, 10965, 11520, 300)
        .fore(kYellow)
        .back(kBlack)
        .fontSpec(kArial, 8.25)
        .show(false)
        .setWordWrap(false);

    AddReportGridControls(*this);
    // The season frame's edge stays whole where the LIST BY row meets it.
    frame(QStringLiteral("fraSeason")).zOrder(0);
}

// The frame holds the boxes and the plates, while the arrow and the month list lie on the form:
// the arrow straddles the frame's lower edge, and the list, 2520 units high, is taller than the
// frame's 1680.
void frmStatistics::buildSeasonFrame() {
    kit::Frame& season = addFrame(QStringLiteral("fraSeason"))
                             .at(120, 45, 3735, kSeasonFrameHeight)
                             .text(QStringLiteral("Season"))
                             .fore(kWhite)
                             .back(kBlack);
    season.onMouseMove = [this](int, int, double, double) { fraSeason_MouseMove(); };
    // Box 0 is the first of the control array that Form_Load extends with loadControl, so it must
    // exist before the load. It stays hidden until layOutSeasonBoxes gives it a place and a
    // caption.
    addCheckBox(QStringLiteral("chkSeason"), 0, &season)
        .at(120, 255, kBoxWidth, kBoxHeight)
        .fore(kWhite)
        .back(kBlack)
        .show(false);
    // "Season Starts:" stands on the frame's top edge as a second caption: on the line of
    // the frame's own caption, and reaching the month plate, so the edge stops short of
    // the text on the left and leaves no stub before the plate.
    addLabel(QStringLiteral("labSeason"), -1, &season)
        .at(1830, 0, kMonthLeft - 1830, season.captionRect().height() * season.unitsPerPixel())
        .text(QStringLiteral("Season Starts:"))
        .fore(kWhite)
        .back(kBlack)
        .align(kit::AlignCenter);
    // The return type is spelled out because a deduced one would drop the reference, and the click
    // handlers below would then not be set on the form's own label.
    auto plate = [this, &season](const char* name, const char* caption, double left, double top,
                                 double width, double height) -> kit::Label& {
        kit::Label& l = addLabel(QString::fromLatin1(name), -1, &season)
                            .at(left, top, width, height)
                            .text(QString::fromLatin1(caption))
                            .fore(kWhite)
                            .back(kPlate)
                            .align(kit::AlignCenter);
        l.setBorderStyle(1);
        return l;
    };
    plate("labMonth", "", kMonthLeft, 15, 495, 240).onClick = [this] { labMonth_Click(); };
    plate("labClear", "CLEAR", 960, 1320, 735, 255).onClick = [this] { labClear_Click(); };
    plate("labAll", "ALL", 2040, 1320, 735, 255).onClick = [this] { labAll_Click(); };

    kit::Frame& arrow = addFrame(QStringLiteral("fraArrow"))
                            .at(1785, 1650, 480, 255)
                            .back(kBlack)
                            .show(false)
                            .setBorderStyle(0);
    addImage(QStringLiteral("imgArrow"), -1, &arrow)
        .at(0, 0, 480, 255)
        .setStretch(true)
        .setPicture(QStringLiteral("stats/arrow"));

    kit::ListBox& months = addListBox(QStringLiteral("lstMonth")).at(0, 0, 735, 2520).show(false);
    // Rows go in month order, so row r stands for month r + 1. lstMonth_Click and currentMonthRow
    // both count on this.
    for (int m = 1; m <= 12; ++m) months.addItem(SeasonMonthName(m));
    months.onClick = [this] { lstMonth_Click(); };
    months.onLostFocus = [this] { lstMonth_LostFocus(); };
}

// The player and game boxes share one place, and the two option buttons decide which is in view.
// Their handlers look up controls made further down, so neither may run before this method ends.
void frmStatistics::buildChoices() {
    kit::Frame& listBy =
        addFrame(QStringLiteral("Frame1")).at(3840, 1005, 4680, 390).back(kBlack).setBorderStyle(0);
    addLabel(QStringLiteral("Label3"), -1, &listBy)
        .at(120, 45, 1140, 300)
        .text(QStringLiteral("LIST BY:"))
        .fore(kWhite)
        .back(kBlack)
        .fontSpec(kArial, 11.25, true);
    addOptionButton(QStringLiteral("optPlayer"), -1, &listBy)
        .at(1320, 30, 1560, 330)
        .text(QStringLiteral("PLAYER"))
        .fore(kWhite)
        .back(kBlack)
        .fontSpec(kArial, 11.25, true)
        .onClick = [this] { optPlayer_Click(); };
    addOptionButton(QStringLiteral("optGame"), -1, &listBy)
        .at(3000, 30, 1320, 330)
        .text(QStringLiteral("GAME"))
        .fore(kWhite)
        .back(kBlack)
        .fontSpec(kArial, 11.25, true)
        .onClick = [this] { optGame_Click(); };

    addLabel(QStringLiteral("labCombo"))
        .at(8640, 1020, 1440, 330)
        .text(QStringLiteral("PLAYER:"))
        .fore(kWhite)
        .back(kBlack)
        .fontSpec(kArial, 11.25, true)
        .align(kit::AlignRight);
    kit::ComboBox& player =
        addComboBox(QStringLiteral("cmbPlayer")).at(10200, 960, 2535, 450).fontSpec(kArial, 11.25);
    player.onClick = [this] { cmbPlayer_Click(); };
    kit::ComboBox& game = addComboBox(QStringLiteral("cmbGame"))
                              .at(10200, 960, 2535, 450)
                              .fontSpec(kArial, 11.25)
                              .show(false);
    game.items(GameCaptions());
    game.onClick = [this] { cmbGame_Click(); };
    addCheckBox(QStringLiteral("chkDisComp"))
        .at(14040, 990, 2520, 330)
        .text(QStringLiteral("Display Computers"))
        .fore(kWhite)
        .back(kBlack)
        .fontSpec(kArial, 9.75, true)
        .show(false)
        .onClick = [this] { chkDisComp_Click(); };
}

// The order matters. The season count is known after LoadSeasonStats, and the boxes are made from
// it; restoreSettings then ticks those boxes, and redraw reads the ticks, the options and the
// combo boxes. The window is shown before the files are read, so it is already up during the read.
void frmStatistics::Form_Load() {
    const QStringList roster = ListedRoster();
    kit::ComboBox& player = comboBox(QStringLiteral("cmbPlayer"));
    for (const QString& name : roster) player.addItem(name);
    centreOnScreen();
    show();

    data_.LoadSeasonStats(roster);
    CreateReportControls(*this);
    for (int i = 1; i <= data_.LastSeasonIndex(); ++i) loadControl(QStringLiteral("chkSeason"), i);
    layOutSeasonBoxes();
    restoreSettings();
    showSkippedFiles();
    statsPage_ = 1;
    redraw();
}

// Boxes run three to a row, with box i standing for season i. Box 7 falls in column 1 of row 2, at
// 120 + 1200 = 1320 across and 255 + 720 = 975 down.
void frmStatistics::layOutSeasonBoxes() {
    const QStringList& seasons = data_.SeasonNames();
    for (int i = 0; i <= data_.LastSeasonIndex(); ++i) {
        kit::CheckBox& box = checkBox(QStringLiteral("chkSeason"), i);
        PlaceAt(box, 120 + 1200 * (i % 3), 255 + 360 * (i / 3));
        box.setCaption(SeasonCaption(seasons[i], i == data_.LastSeasonIndex()));
        box.setVisible(true);
        // A box takes the moves over it from its frame; the rows fill most of the folded
        // frame, and a pointer coming up from the report meets the last of them first.
        box.onMouseMove = [this](int, int, double, double) { fraSeason_MouseMove(); };
    }
    if (manySeasons()) {
        // Nine boxes end at 1305, just above the plates at 1320; a tenth needs a fourth row, so
        // the plates move below the last one. For a last index of 9 that is 255 + 360 * 4 = 1695,
        // the folded height, which keeps them out of view until the frame unfolds.
        const double top = 255 + 360 * (data_.LastSeasonIndex() / 3 + 1);
        label(QStringLiteral("labClear")).setTop(top);
        label(QStringLiteral("labAll")).setTop(top);
        frame(QStringLiteral("fraArrow")).setVisible(true);
    }
}

// Needs the season boxes in place, as ApplySeasonSelection sets one for each index. Slot 0 is not
// read here; it serves currentMonthRow when the month shown matches no row.
void frmStatistics::restoreSettings() {
    label(QStringLiteral("labMonth")).setCaption(slotText(1));
    const bool byPlayer = G.StatSettings[2].toBool();
    optionButton(QStringLiteral("optPlayer")).setValue(byPlayer);
    optionButton(QStringLiteral("optGame")).setValue(!byPlayer);
    checkBox(QStringLiteral("chkDisComp")).setValue(G.StatSettings[3].toNumber() != 0 ? 1 : 0);
    comboBox(QStringLiteral("cmbPlayer")).setText(slotText(4));
    comboBox(QStringLiteral("cmbGame")).setText(slotText(5));
    ApplySeasonSelection();
}

void frmStatistics::showSkippedFiles() {
    kit::Label& notice = label(QStringLiteral("labSkipped"));
    const QList<SeasonData::SkippedFile>& skipped = data_.skipped();
    if (skipped.isEmpty()) return;
    QStringList which;
    for (const SeasonData::SkippedFile& s : skipped) {
        which << QStringLiteral("%1 (%2)").arg(s.player, s.season);
        qWarning("Statistics file not read: %s: %s", qPrintable(s.path), qPrintable(s.problem));
    }
    const QString text =
        QStringLiteral("Damaged statistics files not counted: ") + which.join(QStringLiteral(", "));
    // Font metrics count in pixels, so the label's width is converted from form units first.
    const int room = notice.toPixels(notice.width()) - 2;
    notice.setCaption(
        QFontMetrics(kit::toQFont(notice.font())).elidedText(text, Qt::ElideRight, room));
    notice.setVisible(true);
}

std::vector<bool> frmStatistics::tickedSeasons() const {
    std::vector<bool> ticked;
    for (int i = 0; i <= data_.LastSeasonIndex(); ++i)
        ticked.push_back(checkBox(QStringLiteral("chkSeason"), i).value() != 0);
    return ticked;
}

QString frmStatistics::GetSeasonSelection() const {
    return SeasonSelectionText(tickedSeasons());
}

void frmStatistics::ApplySeasonSelection() {
    // The count passed in is the number of boxes. The loop indexes the result without a check, so
    // it must hold at least that many entries, even when the text was saved with fewer seasons.
    const std::vector<bool> ticked = ParseSeasonSelection(slotText(6), data_.LastSeasonIndex() + 1);
    for (int i = 0; i <= data_.LastSeasonIndex(); ++i)
        checkBox(QStringLiteral("chkSeason"), i).setValue(ticked[std::size_t(i)] ? 1 : 0);
}

// Sums the ticked seasons afresh on each call, so ticks changed since the last report count for
// Next and Previous as well as for Go. The old report is hidden before either kind is shown, since
// the two share the form.
void frmStatistics::redraw() {
    // Needs a name: it lives until the method returns, on the early return too, whereas an unnamed
    // object would end with this statement.
    const ReportRedraw outOfSight(*this);
    HideReportControls(*this);
    data_.SumSelectedSeasons(tickedSeasons());
    kit::ComboBox& gameBox = comboBox(QStringLiteral("cmbGame"));
    int game = GameIndexOfCaption(gameBox.text());
    if (game < 0) {
        // A typed text that names no game: the first game, and the box says so.
        game = 0;
        gameBox.setText(GameCaptions().first());
    }
    if (optionButton(QStringLiteral("optPlayer")).value()) {
        ShowPlayerReport(*this, data_, comboBox(QStringLiteral("cmbPlayer")).text());
        return;
    }
    const GameReportPage shown = ShowGameReport(
        *this, data_, game, statsPage_, checkBox(QStringLiteral("chkDisComp")).value() != 0);
    // Next and Previous are limited by what was drawn, not by what was asked for: if page 3 is
    // asked for and page 2 of 2 comes back, Next does nothing and Previous goes to 1.
    statsPage_ = shown.page;
    statsPageCount_ = shown.pageCount;
}

// Without a player's name the report on screen stays as it is. The page number is not reset, so a
// game report is asked for at the current page.
void frmStatistics::cmdGo_Click() {
    if (optionButton(QStringLiteral("optPlayer")).value() &&
        comboBox(QStringLiteral("cmbPlayer")).text().isEmpty())
        return;
    redraw();
}

void frmStatistics::cmdNext_Click() {
    if (statsPage_ >= statsPageCount_) return;
    ++statsPage_;
    redraw();
}

void frmStatistics::cmdPrevious_Click() {
    if (statsPage_ <= 1) return;
    --statsPage_;
    redraw();
}

// The other slots are kept up to date by their click handlers, but ticking a season writes
// nothing, so slot 6 has to be filled before the save. After unload() no member is touched, and a
// hub that is not found is skipped.
void frmStatistics::cmdCancel_Click() {
    G.StatSettings[6] = Value(GetSeasonSelection());
    SaveStatSettings();
    unload();
    if (kit::Form* hub = kit::Forms::find(QStringLiteral("frmOptions"))) hub->show();
}

void frmStatistics::optPlayer_Click() {
    comboBox(QStringLiteral("cmbPlayer")).setVisible(true);
    comboBox(QStringLiteral("cmbGame")).setVisible(false);
    label(QStringLiteral("labCombo")).setCaption(QStringLiteral("PLAYER:"));
    checkBox(QStringLiteral("chkDisComp")).setVisible(false);
    G.StatSettings[2] = Value(true);
}

void frmStatistics::optGame_Click() {
    comboBox(QStringLiteral("cmbGame")).setVisible(true);
    comboBox(QStringLiteral("cmbPlayer")).setVisible(false);
    label(QStringLiteral("labCombo")).setCaption(QStringLiteral("GAME:"));
    checkBox(QStringLiteral("chkDisComp")).setVisible(true);
    G.StatSettings[2] = Value(false);
}

void frmStatistics::cmbPlayer_Click() {
    G.StatSettings[4] = Value(comboBox(QStringLiteral("cmbPlayer")).text());
}

void frmStatistics::cmbGame_Click() {
    G.StatSettings[5] = Value(comboBox(QStringLiteral("cmbGame")).text());
}

void frmStatistics::chkDisComp_Click() {
    G.StatSettings[3] = Value(checkBox(QStringLiteral("chkDisComp")).value());
}

void frmStatistics::labAll_Click() {
    for (int i = 0; i <= data_.LastSeasonIndex(); ++i)
        checkBox(QStringLiteral("chkSeason"), i).setValue(1);
}

void frmStatistics::labClear_Click() {
    for (int i = 0; i <= data_.LastSeasonIndex(); ++i)
        checkBox(QStringLiteral("chkSeason"), i).setValue(0);
}

void frmStatistics::labMonth_Click() {
    const kit::Label& month = label(QStringLiteral("labMonth"));
    kit::ListBox& months = listBox(QStringLiteral("lstMonth"));
    const kit::Frame& season = frame(QStringLiteral("fraSeason"));
    // The list lies on the form, so the label's place in its frame is turned into the form's.
    PlaceAt(months, season.left() + month.left() + 120, season.top() + month.top() + 30);
    // The list comes up on the month in force: a list without a current row takes its first
    // row when it gets the focus, which would read as a pick of "Jan". (Hidden, the list
    // ignores the click that setting its row raises.)
    months.setVisible(false);
    months.setListIndex(currentMonthRow());
    months.setVisible(true);
    months.zOrder(0);
    // A hidden control cannot take the focus, so this comes after the list is shown. Holding the
    // focus is also what lets lstMonth_LostFocus close the list when the user goes elsewhere.
    months.setFocus();
}

// Goes by the name on the plate first, then by the number in slot 0, then falls back to the first
// row. If the name matches no row, 9 gives row 8, while 0 or 13 gives row 0.
int frmStatistics::currentMonthRow() const {
    const kit::ListBox& months = listBox(QStringLiteral("lstMonth"));
    const QString shown = label(QStringLiteral("labMonth")).caption();
    for (int i = 0; i < months.listCount(); ++i)
        if (months.list(i) == shown) return i;
    const double month = G.StatSettings[0].toNumber();
    return month >= 1 && month <= 12 ? int(month) - 1 : 0;
}

void frmStatistics::lstMonth_Click() {
    kit::ListBox& months = listBox(QStringLiteral("lstMonth"));
    const int picked = months.listIndex();
    if (!months.visible() || picked < 0) return;
    const QString name = months.text();
    // The screen may be unloaded or destroyed while the question is open. The QPointer turns null
    // on destruction and is tested before a member is used again; the picked row and name were
    // copied beforehand.
    QPointer<frmStatistics> self(this);
    const bool yes = Confirm(QStringLiteral("Change Season Start Month?"),
                             QStringLiteral("(Future Seasons Only)"));
    if (!self || !self->isLoaded()) return;
    // Number and name change together, so the two slots agree: row 8 gives month 9. A refusal
    // leaves both as they were, and the list closes either way.
    if (yes) {
        label(QStringLiteral("labMonth")).setCaption(name);
        G.StatSettings[0] = Value(picked + 1);
        G.StatSettings[1] = Value(name);
    }
    months.setVisible(false);
}

void frmStatistics::lstMonth_LostFocus() {
    listBox(QStringLiteral("lstMonth")).setVisible(false);
}

// Unfolds the frame for ten or more seasons and brings it in front of the controls it now covers.
// Dividing by 3.0 keeps the fraction, so the height grows with each season: 2055 at a last index
// of 9, 2165 at 10, 2385 at 12.
void frmStatistics::fraSeason_MouseMove() {
    if (manySeasons()) {
        kit::Frame& season = frame(QStringLiteral("fraSeason"));
        season.setHeight((data_.LastSeasonIndex() - 9) / 3.0 * 330 + 2055);
        season.zOrder(0);
        frame(QStringLiteral("fraArrow")).setVisible(false);
    }
    listBox(QStringLiteral("lstMonth")).setVisible(false);
}

// Runs when the pointer is over the form itself, which is how the frame folds again after the
// pointer has left it. The arrow comes back only where there is something to unfold.
void frmStatistics::Form_MouseMove(int, int, double, double) {
    frame(QStringLiteral("fraSeason")).setHeight(kFoldedHeight);
    listBox(QStringLiteral("lstMonth")).setVisible(false);
    if (manySeasons()) frame(QStringLiteral("fraArrow")).setVisible(true);
}
