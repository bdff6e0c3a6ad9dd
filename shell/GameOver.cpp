/*
 * Builds the box that ends a game and a smaller box with one player's figures, and leads from the
 * finished game to what comes next. The constructors lay out the controls under fixed names and
 * indexes, which serve as the keys for finding them again. Loading a box places it by the position
 * kept in G. The three buttons of the game-over box share ContinueSteps, which closes the finished
 * game's forms, this box among them, and shows the set-up form again. Main menu and play again
 * then act on that set-up form, so their own step has to come second.
 */
#include "shell/GameOver.h"

#include <QCoreApplication>
#include <QTimer>

#include "core/GameState.h"
#include "platform/Kit.h"
#include "shell/GameForms.h"

namespace {

constexpr double kWidth = 7995;
constexpr double kRowHeight = 480;  // the '01 table's rows; the game end relies on it

// Returns the label it was given, so calls can be chained on; a later fore() replaces the white,
// as the grey headings do. Back style 0 lets the background show through.
kit::Label& whiteText(kit::Label& l, double size, bool bold = true) {
    return l.fore(0xFFFFFF).fontSpec(QStringLiteral("Arial"), size, bold).setBackStyle(0);
}

// The table starts exactly at the form's default height, so it lies below the bottom edge until
// the form is made taller. It has ten rows: headings in row 0, players in rows 1 to 8, totals in
// row 9. The last row ends at 9 * 480 + 60 + 405 = 4785, inside the frame's 4875.
void buildStatsTable(kit::Form& f) {
    kit::Frame& table = f.addFrame(QStringLiteral("fraStats"))
                            .at(0, frmGameOver::kDefaultHeight, kWidth, 4875)
                            .back(0x000000);
    table.setBorderStyle(0);
    struct Column {
        const char* name;
        const char* heading;
        double left, width;
        int align;
    };
    // Each left is the previous left plus its width (150 + 2310 = 2460), so a changed width moves
    // every column after it. The last one ends at 7830, within the form's 7995.
    static const Column columns[] = {
        {"statPlayer", "", 150, 2310, kit::AlignLeft},
        {"statPPD", "PPD", 2460, 780, kit::AlignCenter},
        {"statPPR", "PPR", 3240, 840, kit::AlignCenter},
        {"statTon", "Ton", 4080, 720, kit::AlignCenter},
        {"stathTon", "Hat", 4800, 720, kit::AlignCenter},
        {"statHat", "HaHa", 5520, 780, kit::AlignCenter},
        {"statBust", "Bust", 6300, 750, kit::AlignCenter},
        {"statBull", "Bull", 7050, 780, kit::AlignCenter},
    };
    for (int row = 0; row <= 9; ++row) {
        for (const Column& c : columns) {
            kit::Label& l = f.addLabel(QString::fromLatin1(c.name), row, &table)
                                .at(c.left, row * kRowHeight + 60, c.width, 405)
                                .align(c.align);
            whiteText(l, 12);
            if (row == 0) l.text(QString::fromLatin1(c.heading)).fore(0xC0C0C0);
            // The first column is recognised by its address, which works because the loop takes
            // references into the array; with a copy in c the test would never match.
            if (&c == &columns[0]) l.setShrinkToFit(true);  // the players' names
        }
    }
    // Under the headings, and above the totals (the game end moves it under its last
    // player).
    f.addLine(QStringLiteral("lineSep"), 0, &table)
        .setPoints(120, kRowHeight + 15, kWidth - 120, kRowHeight + 15)
        .setBorderColor(0x808080);
    // A separator's index is the row it sits under. Number 8 lies at 8 * 480 + 495 = 4335, between
    // the end of row 8 at 4305 and the start of row 9 at 4380.
    f.addLine(QStringLiteral("lineSep"), 8, &table)
        .setPoints(120, 8 * kRowHeight + 495, kWidth - 120, 8 * kRowHeight + 495)
        .setBorderColor(0x808080);
}

// A cell is found by its column's name and its team's index: labBoxQ3 with index 2 is the third
// column of AWAY. The headings are one control array instead, indexed by column from 0.
void buildScoreBox(kit::Form& f) {
    kit::Frame& box = f.addFrame(QStringLiteral("fraScoreBox"))
                          .at(300, 4200, kWidth - 600, 1080)
                          .back(0x000000)
                          .show(false);
    box.setBorderStyle(0);
    static const char* const headings[] = {"1st", "2nd", "3rd", "4th", "OT", "Final"};
    static const char* const cells[] = {"labBoxQ1", "labBoxQ2", "labBoxQ3",
                                        "labBoxQ4", "labBoxOT", "labBoxF"};
    // Columns are 780 apart and 720 wide, which leaves a gap of 60. The cells below use the same
    // two numbers and must change along with these.
    for (int k = 0; k < 6; ++k) {
        whiteText(f.addLabel(QStringLiteral("labBoxHead"), k, &box), 10)
            .at(2400 + k * 780, 30, 720, 300)
            .text(QString::fromLatin1(headings[k]))
            .align(kit::AlignCenter)
            .fore(0xC0C0C0);
    }
    for (int t = 1; t <= 2; ++t) {
        const double top = 360 + (t - 1) * 345;
        whiteText(f.addLabel(QStringLiteral("labBoxTeam"), t, &box), 12)
            .at(120, top, 2220, 330)
            .text(t == 1 ? QStringLiteral("HOME") : QStringLiteral("AWAY"));
        for (int k = 0; k < 6; ++k)
            whiteText(f.addLabel(QString::fromLatin1(cells[k]), t, &box), 12)
                .at(2400 + k * 780, top, 720, 330)
                .text(QStringLiteral("0"))
                .align(kit::AlignCenter);
    }
}

// Starts hidden, 60 below the score box, which ends at 4200 + 1080 = 5280. The player rows are
// hidden one by one as well, so showing the frame alone brings up only the title, the headings and
// the team names.
void buildMvpTable(kit::Form& f) {
    kit::Frame& mvp = f.addFrame(QStringLiteral("fraMVP"))
                          .at(300, 5340, kWidth - 600, 3840)
                          .back(0x000000)
                          .show(false);
    mvp.setBorderStyle(0);
    f.addImage(QStringLiteral("imgMVP"), -1, &mvp)
        .at(120, 0, 420, 360)
        .setStretch(true)
        .setPicture(QStringLiteral("shell/gameover_mvp"));
    // Colours hold blue in the high byte and red in the low one, as the form's light gold 0x9FE7FF
    // shows; 0x00FFFF is therefore yellow.
    whiteText(f.addLabel(QStringLiteral("labMVPTitle"), -1, &mvp), 14)
        .at(600, 0, 900, 360)
        .text(QStringLiteral("MVP:"))
        .fore(0x00FFFF);
    whiteText(f.addLabel(QStringLiteral("labMVPName"), -1, &mvp), 14)
        .at(1500, 0, 5700, 360)
        .setShrinkToFit(true);

    struct Column {
        const char* name;
        const char* heading;
        double left, width;
    };
    static const Column columns[] = {
        {"labMVPOff", "Offense", 2640, 1080},
        {"labMVPDef", "Defense", 3720, 1080},
        {"labMVPpts", "Total", 4800, 1080},
        {"labMVPBull", "Bulls", 5880, 1080},
    };
    for (int k = 0; k < 4; ++k)
        whiteText(f.addLabel(QStringLiteral("labMVPHead"), k, &mvp), 10)
            .at(columns[k].left, 420, columns[k].width, 285)
            .text(QString::fromLatin1(columns[k].heading))
            .align(kit::AlignCenter)
            .fore(0xC0C0C0);
    // Team 1 (odd players) above team 2 (even players), each under its team's name.
    for (int t = 1; t <= 2; ++t)
        whiteText(f.addLabel(QStringLiteral("labMVPTeam"), t, &mvp), 11)
            .at(120, 720 + (t - 1) * 5 * 300, 2500, 285)
            .text(t == 1 ? QStringLiteral("HOME") : QStringLiteral("AWAY"))
            .fore(0x00FFFF);
    for (int p = 1; p <= 8; ++p) {
        const int team = (p % 2 == 1) ? 1 : 2;
        // Each team takes five rows, its name and then up to four players. Player 7 is the fourth
        // odd one: 0 + 1 + 3 = row 4. Player 2 is the first even one: 5 + 1 + 0 = row 6, at 720 +
        // 6 * 300 = 2520.
        const int row = (team - 1) * 5 + 1 + (p - 1) / 2;
        const double top = 720 + row * 300;
        whiteText(f.addLabel(QStringLiteral("labMVPPlay"), p, &mvp), 10, false)
            .at(360, top, 2280, 285)
            .show(false)
            .setShrinkToFit(true);
        for (const Column& c : columns)
            whiteText(f.addLabel(QString::fromLatin1(c.name), p, &mvp), 10, false)
                .at(c.left, top, c.width, 285)
                .text(QStringLiteral("0"))
                .align(kit::AlignCenter)
                .show(false);
    }
}

}  // namespace

// frmGameOver -----------------------------------------------------------------------------

frmGameOver::frmGameOver() : Form(QString::fromLatin1(kName)) {
    setBorderStyle(kit::BorderStyle::None);
    setShowInTaskbar(false);
    // Light gold: the winner's panel of the default picture is clear, so this colour is
    // its background (the '01 game end changes it after a frozen-rule violation).
    setBackColor(0x9FE7FF);
    move(0, 0, kWidth, kDefaultHeight);

    // The pictures the box takes its background (and the next-game button) from.
    addImage(QStringLiteral("imgDefalut"))
        .setPicture(QStringLiteral("shell/gameover_default"))
        .show(false);
    addImage(QStringLiteral("imgWin"), 1)
        .setPicture(QStringLiteral("shell/gameover_win1"))
        .show(false);
    addImage(QStringLiteral("imgWin"), 2)
        .setPicture(QStringLiteral("shell/gameover_win2"))
        .show(false);
    addImage(QStringLiteral("imgNextGame"))
        .setPicture(QStringLiteral("shell/gameover_next_game"))
        .show(false);
    // Reads the picture back from the hidden image, so that image must have been added first. The
    // name is the lookup key exactly as spelled; RestoreDefaultLook uses it too.
    setPicture(image(QStringLiteral("imgDefalut")).picture());

    addLabel(QStringLiteral("labPlayer"))
        .at(0, 92, kWidth, 900)
        .text(QStringLiteral("PLAYER"))
        .fore(0x000000)
        .fontSpec(QStringLiteral("Arial"), 36, true)
        .align(kit::AlignCenter)
        .setBackStyle(0)
        .setShrinkToFit(true);
    addLabel(QStringLiteral("Label1"))
        .at(0, 1000, kWidth, 750)
        .text(QStringLiteral("WINNER!"))
        .fore(0x0000C0)
        .fontSpec(QStringLiteral("Arial"), 30, true)
        .align(kit::AlignCenter)
        .setBackStyle(0);
    addLabel(QStringLiteral("labTeam"))
        .at(0, 1760, kWidth, 510)
        .text(QStringLiteral("TEAM 1"))
        .fore(0x000000)
        .fontSpec(QStringLiteral("Arial"), 20.25, true)
        .align(kit::AlignCenter)
        .setBackStyle(0);
    addLabel(QStringLiteral("labFrozen"))
        .at(0, 2300, kWidth, 480)
        .text(QStringLiteral("FROZEN RULE VIOLATED!"))
        .fore(0x0000FF)
        .fontSpec(QStringLiteral("Arial"), 18, true)
        .align(kit::AlignCenter)
        .setBackStyle(0)
        .show(false);

    // The row is symmetrical: the margin is 195 on the left, and the last button ends at 5370 +
    // 2430 = 7800, again 195 short of the form's width.
    addButton(QStringLiteral("cmdContinue"))
        .at(195, 3060, 2430, 780)
        .back(0x000000)
        .setPicture(QStringLiteral("shell/gameover_continue"))
        .onClick = [this] { cmdContinue_Click(); };
    addButton(QStringLiteral("cmdMainMenu"))
        .at(2782, 3060, 2430, 780)
        .back(0x000000)
        .setPicture(QStringLiteral("shell/gameover_main_menu"))
        .onClick = [this] { cmdMainMenu_Click(); };
    addButton(QStringLiteral("cmdPlayAgain"))
        .at(5370, 3060, 2430, 780)
        .back(0x000000)
        .setPicture(QStringLiteral("shell/gameover_play_again"))
        .onClick = [this] { cmdPlayAgain_Click(); };

    buildStatsTable(*this);
    buildScoreBox(*this);
    buildMvpTable(*this);
}

// The list is static and does not belong to the form. ContinueSteps relies on that, because
// frmGameOver stands in the middle of it and the names after it are still to be closed.
const QStringList& frmGameOver::FormsClosedByContinue() {
    static const QStringList names = {
        QStringLiteral("frmMenuBar"),      QStringLiteral("frmRemove"),
        QStringLiteral("frmKeyCheck"),     QStringLiteral("frmKeyTrap"),
        QStringLiteral("frmGameOver"),     QStringLiteral("frmStats"),
        QStringLiteral("frmPicturesHunt"), QStringLiteral("frmCompHit"),
        QStringLiteral("frmGameCnt")};
    return names;
}

void frmGameOver::Form_Load() {
    placeBeside(G.DisplayForm.find());
    setPosition(G.GameOverLeft, G.GameOverTop);
    kit::Forms::unload(kit::Forms::find(QStringLiteral("frmRemove")));
    // Holds from loading until ContinueSteps clears it.
    G.GameOverShowing = true;
}

// Puts back what a game end may have changed. The colour, the top of 92 and the hidden labFrozen
// repeat the constructor's values, so change both places together. Resetting the height puts the
// statistics table below the bottom edge again.
void frmGameOver::RestoreDefaultLook() {
    frame(QStringLiteral("fraStats")).setVisible(true);
    kit::Label& player = label(QStringLiteral("labPlayer"));
    player.setVisible(true);
    player.setForeColor(0x000000);
    player.setTop(92);
    label(QStringLiteral("labFrozen")).setVisible(false);
    label(QStringLiteral("Label1")).setVisible(true);
    setHeight(kDefaultHeight);
    setPicture(image(QStringLiteral("imgDefalut")).picture());
}

// The order matters: the look is restored while the controls still exist, and both flags are set
// before the set-up form is shown.
void frmGameOver::ContinueSteps() {
    RestoreDefaultLook();
    G.RestoreLastPlayers = true;
    G.GameOverShowing = false;
    // The set-up form is looked up before this form goes: nothing of it is touched after.
    const kit::FormType setup = G.SetupForm;
    kit::Forms::unload(G.DisplayForm.find());
    for (const QString& name : FormsClosedByContinue()) kit::Forms::unload(kit::Forms::find(name));
    // Searched for only now, through the local copy; if the form is not loaded, nothing is shown.
    if (kit::Form* f = setup.find()) f->show();
}

void frmGameOver::cmdContinue_Click() {
    ContinueSteps();
}

// Once ContinueSteps returns, this box has been unloaded, so the rest uses only a free function
// and no member.
void frmGameOver::cmdMainMenu_Click() {
    ContinueSteps();
    if (GameSetupForm* setup = CurrentSetupForm()) setup->cmdReturn_Click();
}

// The timer's context is the application rather than this form, since a timer tied to a destroyed
// object would not fire.
void frmGameOver::cmdPlayAgain_Click() {
    ContinueSteps();
    // The next game runs once this click has returned, from the event loop: replays never
    // deepen the stack, and no handler of this (unloaded) box is on it while the game runs.
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        // Looked up when the timer fires, not captured at the click, because the set-up form could
        // have gone in between; then no game starts.
        if (GameSetupForm* setup = CurrentSetupForm()) setup->CmdPlay_Click();
    });
}

// frmStats -------------------------------------------------------------------------------

frmStats::frmStats() : Form(QString::fromLatin1(kName)) {
    setBorderStyle(kit::BorderStyle::None);
    setShowInTaskbar(false);
    setBackColor(0x0000FF);
    move(0, 0, 7860, 4815);
    // The border keeps 60 clear on every side: 60 + 7740 = 7800 of 7860 across, 60 + 4695 = 4755
    // of 4815 down.
    addShape(QStringLiteral("bdrStats"))
        .at(60, 60, 7740, 4695)
        .setBorderColor(0xFFFFFF)
        .setBorderWidth(4);
    addShape(QStringLiteral("Shape1"))
        .at(240, 1200, 7380, 30)
        .setBorderColor(0xFFFFFF)
        .setBorderWidth(2);
    addLabel(QStringLiteral("labStatsPlayer"))
        .at(240, 120, 7380, 1080)
        .text(QStringLiteral("PLAYER 1"))
        .fore(0xFFFFFF)
        .fontSpec(QStringLiteral("Arial Narrow"), 48, true)
        .align(kit::AlignCenter)
        .setBackStyle(0)
        .setShrinkToFit(true);
    // Gives the text lines one common look and returns the label, so that a single line can be
    // adjusted further, as labNext is to fit long names.
    auto line = [this](const char* name, const char* text, double top) -> kit::Label& {
        return addLabel(QString::fromLatin1(name))
            .at(240, top, 7380, 600)
            .text(QString::fromLatin1(text))
            .fore(0xFFFFFF)
            .fontSpec(QStringLiteral("Arial"), 24, true)
            .align(kit::AlignCenter)
            .setBackStyle(0);
    };
    // The first four tops are 600 apart, the height of a line, so these lines touch without
    // overlapping; labNext stands 180 below the fourth.
    line("labPPD", "PPD:  20.34", 1380);
    line("labPPR", "PPR:  40.25", 1980);
    line("labAPU", "Points Under: 180", 2580);
    line("labLost", "LIFE LOST", 3180);
    line("labNext", "PLAYER 8  UP NEXT...", 3960).setShrinkToFit(true);
}

// Placed in the same two steps as the game-over box, but from its own pair of coordinates, so the
// two positions are independent.
void frmStats::Form_Load() {
    placeBeside(G.DisplayForm.find());
    setPosition(G.StatsBoxLeft, G.StatsBoxTop);
}
