/*
 * Shows the state of a practice drill, held in G and PR, on the scoreboard form.
 * SetUpPracticeScoreboard loads the form and lays it out once; after that ShowPracticeTurn,
 * ShowPracticeTarget, UpdatePracticeDisplay and ShowPracticeState repaint it from the state,
 * changing no score or mark themselves. These repainting functions look the board up through
 * PracticeBoard and do nothing when it is not loaded. Controls are reached by name and index,
 * where index 0 is the centre panel and 1 to 8 are the players.
 */
#include "games/practice/ScoreboardPractice.h"

#include <cmath>

#include "core/CompHitForm.h"
#include "core/GameHelpers.h"
#include "core/PlayerKinds.h"
#include "core/PromptForms.h"
#include "games/practice/DisplayPractice.h"
#include "games/practice/PracticeDrills.h"
#include "games/practice/PracticeState.h"
#include "games/practice/RulesPracticeScoring.h"
#include "games/practice/RulesPracticeTargets.h"
#include "games/underover/ScoreboardUnderOver.h"
#include "platform/DigitPattern.h"
#include "platform/Kit.h"
#include "shell/MenuBar.h"
#include "shell/ScoreboardFamily.h"

using namespace kit::palette;

namespace {
constexpr kit::BgrColor kListGrey = 0x404040;

QString name(const char* n) {
    return QString::fromLatin1(n);
}

// Scores are floats but are shown whole; lround takes halves away from zero, so 2.5 reads 3.
QString whole(float score) {
    return QString::number(std::lround(score));
}

bool hasList() {
    return IsDrill(drill::Singles) || IsDrill(drill::OneDartOut);
}

// The drills without a list give 0, so the loops over the labTList labels do nothing for them.
int listLength() {
    if (IsDrill(drill::OneDartOut)) return kOneDartOutTargets;
    if (IsDrill(drill::Singles)) return kSinglesTargets;
    return 0;
}

void paintListMark(kit::Label& label, ListMark mark) {
    // These are the colours of a plain entry; a case below changes just what differs. Hit, Missed
    // and Penalty keep the grey background, so the black one singles out the current target.
    kit::BgrColor fore = kWhite, back = kListGrey;
    switch (mark) {
        case ListMark::Plain:
            break;
        case ListMark::Current:
            fore = kYellow;
            back = kBlack;
            break;
        case ListMark::Hit:
            fore = kLightGreen;
            break;
        case ListMark::Missed:
            fore = kGrey;
            break;
        case ListMark::Penalty:
            fore = kLightRed;
            break;
    }
    label.setForeColor(fore);
    label.setBackColor(back);
}

void paintStrikes(frmDisplayPR& f, int16 player) {
    // The count starts at 1 in Plimsy's Game, which shows no strike picture; 2 shows the first and
    // 3 shows both. Passing 1 for the other drills hides both.
    const int strikes = IsDrill(drill::Plimsy) ? PR.Strikes[player] : 1;
    f.image(name("imgStrike"), 1).setVisible(strikes >= 2);
    f.image(name("imgStrike"), 2).setVisible(strikes >= 3);
}

void paintLevel(frmDisplayPR& f) {
    if (!IsDrill(drill::Plimsy)) return;
    const bool lit = PR.LevelLit;
    f.shape(name("bdrCum")).setBorderColor(lit ? kGreen : kWhite);
    f.label(name("labCum")).setForeColor(lit ? kYellow : kGrey);
    f.label(name("labC")).setForeColor(lit ? kYellow : kLightGrey);
}

void paintOutNumber(frmDisplayPR& f) {
    // Indexed by the integer value of PR.OutFrame, so the colours must stay in the order of that
    // enum, and a new value there needs a colour here.
    const kit::BgrColor frame[] = {kWhite, kGreen, kRed};
    f.shape(name("bdrPlayer"), 0).setBorderColor(frame[int(PR.OutFrame)]);
    // The round is the column of the out-number table, so it must lie in 1 to 9 before the table
    // is read. Outside that range the caption stays as it was.
    if (IsDrill(drill::RandomOut) && G.RoundNumber >= 1 && G.RoundNumber <= kRandomOutRounds)
        f.label(name("labScore"), 0)
            .setCaption(QString::number(PR.PracticeTargets(G.CurrentPlayer, G.RoundNumber)));
}
}  // namespace

frmDisplayPR* PracticeBoard() {
    return kit::Forms::find<frmDisplayPR>();
}

QString OneDartOutWorthText(int segmentIndex) {
    // Indexes 41 to 60 are trebles and 21 to 40 doubles; the rest, the outer bull at 61 included,
    // fall through to the last line. So 47 (T7) gives "6 Points" and 31 (D11) gives "4 Points".
    if (segmentIndex >= 41 && segmentIndex <= 60) return QStringLiteral("6 Points");
    if (segmentIndex >= 21 && segmentIndex <= 40) return QStringLiteral("4 Points");
    return QStringLiteral("2 Point");
}

// Must run after BuildPracticeTargets, because the list captions below are read from
// PR.TargetList. It uses get, which loads the form, where the later functions use find through
// PracticeBoard.
void SetUpPracticeScoreboard() {
    frmDisplayPR& f = kit::Forms::get<frmDisplayPR>();
    f.show();
    OpenScoreboardCompanions();

    const int n = G.NumPlayers;
    f.showPlayerPanels(n);
    const QList<double> tops = PlayerRowTops(n, {210, 2850, 5490, 8130});
    for (int p = 1; p <= n; ++p) {
        const QString shown =
            IsDrill(drill::Plimsy) ? QStringLiteral("Best Score P%1").arg(p) : G.PlayerName[p];
        f.label(name("labName"), p).setCaption(shown);
        f.label(name("labScore"), p).setCaption(QStringLiteral("0"));
        // Two players share a row: players 1 and 2 take tops[0], 3 and 4 take tops[1], and 7 and 8
        // take tops[3].
        f.frame(name("fraPlayer"), p).setTop(tops[(p - 1) / 2]);
    }
    PositionPlayerBorders();

    for (int k = 1; k <= listLength(); ++k) {
        const QString code = TargetCode(PR.TargetList[k]);
        kit::Label& item = f.label(name("labTList"), k);
        item.setCaption(code == QLatin1String("S25") ? QStringLiteral("Bull") : code);
        item.setVisible(true);
    }

    const bool bullsEye = IsDrill(drill::BullsEye), randomOut = IsDrill(drill::RandomOut),
               plimsy = IsDrill(drill::Plimsy);
    f.pictureBox(name("picBullsEye")).setVisible(bullsEye);
    for (int t = 0; t <= 1; ++t) {
        f.frame(name("fraTarget"), t).setVisible(hasList());
        f.shape(name("bdrTarget"), t).setVisible(hasList());
    }
    f.label(name("labBPR")).setVisible(bullsEye);
    f.label(name("labBPD")).setVisible(bullsEye);
    f.label(name("labSingles")).setVisible(IsDrill(drill::Singles) || plimsy);
    f.label(name("labName"), 0).setVisible(randomOut);
    f.label(name("labScore"), 0).setVisible(randomOut);
    f.shape(name("bdrPlayer"), 0).setVisible(randomOut);
    paintLevel(f);
}

void ShowPracticeTurn(int16 player) {
    frmDisplayPR* f = PracticeBoard();
    if (!f) return;
    // All names and scores are dimmed before the thrower's are lit, so the previous thrower loses
    // his highlight without anyone having to remember who he was.
    for (int p = 1; p <= G.NumPlayers; ++p) {
        f->label(name("labScore"), p).setForeColor(kIdleScore);
        f->label(name("labName"), p).setForeColor(kIdleName);
    }
    f->label(name("labScore"), player).setForeColor(kThrowerScore);
    f->label(name("labName"), player).setForeColor(kThrowerName);
    for (int p = 1; p <= 8; ++p) f->label(name("labScore"), p).setCaption(whole(G.PlayerScore[p]));
    f->label(name("labCum")).setCaption(QString::number(G.TurnTotal));
    // A visible picture is a dart still to come; UpdatePracticeDisplay hides them one by one as
    // the darts are scored.
    for (int d = 1; d <= 3; ++d) f->pictureBox(name("picDart"), d).setVisible(true);
    paintStrikes(*f, player);
    f->shape(name("bdrPlayer"), 0).setBorderColor(kWhite);
    if (G.CompShowHitMap && IsComputerPlayer(player)) kit::Forms::get<frmCompHit>();
}

void ShowPracticeState() {
    frmDisplayPR* f = PracticeBoard();
    if (!f) return;
    const int16 p = G.CurrentPlayer;
    f->label(name("labScore"), p).setCaption(whole(G.PlayerScore[p]));
    f->label(name("labCum")).setCaption(QString::number(G.TurnTotal));
    // The whole list is repainted, not just the current slot, so a change to any mark reaches the
    // screen.
    for (int k = 1; k <= listLength(); ++k)
        paintListMark(f->label(name("labTList"), k), PR.ListMarks[k]);
    paintStrikes(*f, p);
    paintLevel(*f);
    paintOutNumber(*f);
}

void UpdatePracticeDisplay() {
    frmDisplayPR* f = PracticeBoard();
    if (!f) return;
    f->label(name("labRound")).setCaption(QString::number(G.RoundNumber));
    ShowPracticeState();
    const int d = G.DartNumber;
    // Outside 1 to 3 there is no dart to show, and d would not name one of the dart controls; the
    // round and the state are already refreshed by then.
    if (d < 1 || d > 3) return;
    f->pictureBox(name("picDart"), d).setVisible(false);
    f->label(name("labDart"), d)
        .setCaption(UnderOverDartCaption(G.DartInput.SegmentCode, G.DartInput.Number));
    if (G.CompShowHitMap && IsComputerPlayer(G.CurrentPlayer))
        if (kit::Form* hit = kit::Forms::find(name("frmCompHit")))
            hit->shape(name("shpDart"), d).setVisible(true);
    if (IsDrill(drill::BullsEye)) {
        // ShowBullsEyeBlockResult copies this caption, so it has to be current when a block ends.
        f->label(name("labBPR"))
            .setCaption(QStringLiteral("Bull Per Round = ") +
                        kit::formatDigits(BullsEyeRoundRate(), u"0.0"));
        f->label(name("labBPD"))
            .setCaption(QStringLiteral("Bull Per Dart = ") +
                        kit::formatDigits(BullsEyeDartRate(), u"0.0"));
    }
}

void ShowPracticeTarget() {
    frmDisplayPR* f = PracticeBoard();
    if (!f) return;
    if (IsDrill(drill::Plimsy)) {
        // The slot is the target itself here, so no table is read: 21 reads "Bull" and 20 reads
        // "20".
        const int t = PR.CurrentTarget;
        f->label(name("labSingles"))
            .setCaption(t == kPlimsyBull ? QStringLiteral("Bull") : QString::number(t));
        return;
    }
    // Bulls-Eye and Random Out have no list to mark, and a slot outside the list would index past
    // the target table.
    if (!hasList() || PR.CurrentTarget < 1 || PR.CurrentTarget > listLength()) return;
    for (int k = 1; k <= listLength(); ++k)
        paintListMark(f->label(name("labTList"), k), PR.ListMarks[k]);
    const int index = CurrentTargetIndex();
    f->label(name("labTarget"), 1).setCaption(TargetCode(index));
    f->label(name("labTarget"), 0)
        .setCaption(IsDrill(drill::OneDartOut) ? OneDartOutWorthText(index)
                                               : QStringLiteral("3 Point"));
}

void ShowBullsEyeBlockResult() {
    frmDisplayPR* f = PracticeBoard();
    if (!f) return;
    constexpr int first = frmDisplayPR::kFirstBlockLabel, last = frmDisplayPR::kLastBlockLabel;
    int slot = G.RoundNumber;
    // With labels 10 to 80, round 90 moves the caption of 20 to 10, 30 to 20 and so on up to 80 to
    // 70, then writes its own into 80. Going upwards matters: each caption is read before it is
    // overwritten. Once the slot is capped, the multiple-of-ten test below no longer sees the
    // round, so past the last label the caller must call at block ends only.
    if (slot > last) {
        for (int r = first; r < last; r += 10)
            f->label(name("labBPR2"), r).setCaption(f->label(name("labBPR2"), r + 10).caption());
        slot = last;
    }
    if (slot < first || slot % 10 != 0) return;
    kit::Label& result = f->label(name("labBPR2"), slot);
    // The number is the real round, not the capped slot, so label 80 can read "90) Bull Per Round
    // = 1.5".
    result.setCaption(QString::number(G.RoundNumber) + QStringLiteral(") ") +
                      f->label(name("labBPR")).caption());
    result.setVisible(true);
}
