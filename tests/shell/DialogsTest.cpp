/*
 * Plays the part of the person at the program's boxes and checks what each box returns, which
 * notices it raises and what it leaves in G and in the game's files. A test sets up a FormAnswerer
 * for the form it expects and then makes the call that opens it; the answerer runs from the event
 * loop while that call is still waiting. Results are therefore captured by reference and checked
 * after the call returns. Notices does the same for frmSplash but only reads the caption, so the
 * notice has to close by itself.
 */
#include <gtest/gtest.h>

#include <QWidget>
#include <optional>

#include "FakeGame.h"
#include "core/Dialogs.h"
#include "core/GameState.h"
#include "core/Statistics.h"
#include "platform/CaptionFit.h"
#include "platform/Kit.h"
#include "shell/DialogForms.h"
#include "support/LongNames.h"

using fakegame::FormAnswerer;
using fakegame::ShellTest;

namespace {

// A bare form that is used here only to take the focus away from the confirm box.
class frmElsewhere : public kit::Form {
public:
    static constexpr const char* kName = "frmElsewhere";
    frmElsewhere() : Form(QString::fromLatin1(kName)) {}
};

// Every notice shown, with its text and how much program time it stayed up.
struct Notices {
    QStringList texts;
    // Declared after texts, so it is destroyed first and its callback cannot append to a list that
    // is gone. The callback holds this, so a Notices must not be copied or moved.
    FormAnswerer answerer{QStringLiteral("frmSplash"), [this](kit::Form& f) {
                              texts << f.label(QStringLiteral("labSplash")).caption();
                          }};
};

class DialogTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        InstallDialogHooks();
        // Set after the base set-up, so nothing done there can undo them. These are the names the
        // duplicate checks run into.
        G.PlayerList[0] = QStringLiteral("BOB");
        G.PlayerList[1] = QStringLiteral("CAROL");
    }
};

}  // namespace

TEST_F(DialogTest, ConfirmIsYesOnlyForOk) {
    enum Answer { Ok, Cancel, Escape, FocusElsewhere };
    struct Case {
        Answer answer;
        bool result;
    };
    for (const Case& c :
         {Case{Ok, true}, Case{Cancel, false}, Case{Escape, false}, Case{FocusElsewhere, false}}) {
        // The trace shows the enum as a number: 2 is Escape.
        SCOPED_TRACE(int(c.answer));
        QString question, detail;
        FormAnswerer answerer(QStringLiteral("frmConfirm"), [&](kit::Form& box) {
            question = box.label(QStringLiteral("labQuestion"), 0).caption();
            detail = box.label(QStringLiteral("labQuestion"), 1).caption();
            switch (c.answer) {
                case Ok:
                    box.button(QStringLiteral("cmdOk")).click();
                    break;
                case Cancel:
                    box.button(QStringLiteral("cmdCancel")).click();
                    break;
                case Escape:
                    box.keyDown(kit::vk::Escape, 0, false);
                    break;
                // Nothing in the box is clicked or closed here. Losing the focus to another form
                // must by itself end Confirm with false.
                case FocusElsewhere: {
                    frmElsewhere& other = kit::Forms::get<frmElsewhere>();
                    other.show();
                    other.setFocus();
                    break;
                }
            }
        });
        EXPECT_EQ(Confirm(QStringLiteral("Quit Dartboard Games?"), QString()), c.result);
        EXPECT_EQ(answerer.answered(), 1);
        EXPECT_EQ(question, "Quit Dartboard Games?");
        EXPECT_EQ(detail, "");
        EXPECT_EQ(kit::Forms::find<frmConfirm>(), nullptr);
        // Only the FocusElsewhere case loads this form; unloading it after each case keeps it from
        // staying behind for later tests.
        kit::Forms::unload<frmElsewhere>();
    }
}

TEST_F(DialogTest, NewPlayerBoxAcceptsOnlyANewStorableName) {
    struct Case {
        const char* what;
        const char* prefill;
        std::optional<QString> typed;  // none: left as pre-filled
        bool ok;                       // OK, else Cancel
        bool accepted;
        const char* notice;  // nullptr: none
    };
    // BOB is on the roster, so refusing BOB while accepting bob fixes the comparison as
    // case-sensitive. Blanks are refused only when there is nothing else: the blanks around DAVE
    // are kept, three blanks alone count as no name.
    const Case cases[] = {
        {"a new name", "", QStringLiteral("DAVE"), true, true, nullptr},
        {"blanks are part of the name", "", QStringLiteral(" DAVE "), true, true, nullptr},
        {"letter case counts", "", QStringLiteral("bob"), true, true, nullptr},
        {"cancelled", "BOB", std::nullopt, false, false, nullptr},
        {"a roster name confirmed unchanged", "BOB", std::nullopt, true, false,
         "Player Already Exists"},
        {"an empty name", "", std::nullopt, true, false, "Player Name Is Blank"},
        {"nothing but blanks", "", QStringLiteral("   "), true, false, "Player Name Is Blank"},
        {"a comma", "", QStringLiteral("SMITH, JOHN"), true, false, "No Commas In Names"},
        {"a leading quote", "", QStringLiteral("\"ACE"), true, false, "Name Not Allowed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Notices notices;
        QString shownPrefill;
        FormAnswerer answerer(QStringLiteral("frmAddPlayer"), [&](kit::Form& box) {
            kit::TextBox& name = box.textBox(QStringLiteral("txtNameBox"));
            shownPrefill = name.text();
            // Without a typed name the pre-filled text stays, so OK then confirms BOB, which is
            // already taken.
            if (c.typed) name.setText(*c.typed);
            box.button(c.ok ? QStringLiteral("cmdOk") : QStringLiteral("cmdCancel")).click();
        });
        const double start = kit::Clock::now();
        const bool accepted = AddPlayer(QString::fromLatin1(c.prefill));
        // Covers the whole call, notice included, because AddPlayer is expected to return only
        // once the notice has gone.
        const double took = kit::Clock::now() - start;

        EXPECT_EQ(shownPrefill, QString::fromLatin1(c.prefill));
        EXPECT_EQ(accepted, c.accepted);
        // A cancelled or refused name must leave EnteredName empty. An accepted case needs a typed
        // name in the table, since typed is dereferenced for it.
        EXPECT_EQ(G.EnteredName, c.accepted ? *c.typed : QString());
        EXPECT_EQ(kit::Forms::find<frmAddPlayer>(), nullptr);
        if (c.notice) {
            EXPECT_EQ(notices.texts, QStringList{QString::fromLatin1(c.notice)});
            // The notice holds the answer back for two seconds of program time (the
            // bound above leaves room for a slow machine: 20 s are 0.2 s of real time).
            EXPECT_GE(took, 2.0);
            EXPECT_LT(took, 20.0);
        } else {
            EXPECT_TRUE(notices.texts.isEmpty());
        }
        EXPECT_EQ(kit::Forms::find<frmSplash>(), nullptr);
    }
}

// A name whose statistics file name would be too long is refused by the name box, in the
// box's own words; one at the limit is taken.
TEST_F(DialogTest, NewPlayerBoxRefusesANameTooLongForItsStatisticsFile) {
    for (const testenv::LongName& n : testenv::LongNames()) {
        SCOPED_TRACE(n.what);
        Notices notices;
        FormAnswerer answerer(QStringLiteral("frmAddPlayer"), [&](kit::Form& box) {
            box.textBox(QStringLiteral("txtNameBox")).setText(n.name);
            box.button(QStringLiteral("cmdOk")).click();
        });
        // The fits flag decides all three checks: a name that fits returns true, is stored whole
        // and raises no notice; one that does not returns false, stores nothing and raises exactly
        // one.
        EXPECT_EQ(AddPlayer(QString()), n.fits);
        EXPECT_EQ(G.EnteredName, n.fits ? n.name : QString());
        EXPECT_EQ(notices.texts,
                  n.fits ? QStringList() : QStringList{QStringLiteral("Name Too Long")});
    }
}

TEST_F(DialogTest, TheDuplicateNoticeIsNoGameWait) {
    // After a game was abandoned, a game wait would throw; the notice must still run.
    kit::Wait::setAbandoned(true);
    Notices notices;
    EXPECT_TRUE(PlayerNameExists(QStringLiteral("CAROL")));
    EXPECT_EQ(notices.texts, QStringList{QStringLiteral("Player Already Exists")});
    // The flag belongs to kit::Wait and outlives this test, so it is put back for later ones. The
    // checks above are EXPECTs, so a failed one still gets here.
    kit::Wait::setAbandoned(false);
}

TEST_F(DialogTest, TheRosterSaysWhyItTakesNoName) {
    const QByteArray roster = readBytes("game/names.txt");
    Notices notices;
    EXPECT_FALSE(AddNewPlayerToRoster(QStringLiteral("SMITH, JOHN")));
    EXPECT_FALSE(AddNewPlayerToRoster(QStringLiteral("  ")));
    // With BOB and CAROL in slots 0 and 1, filling 2 to 100 takes all 101 places. NEWCOMER is a
    // valid name, so only the full list can refuse it.
    for (int i = 2; i <= 100; ++i) G.PlayerList[i] = QStringLiteral("P%1").arg(i);
    EXPECT_FALSE(AddNewPlayerToRoster(QStringLiteral("NEWCOMER")));
    EXPECT_EQ(notices.texts,
              QStringList({"No Commas In Names", "Player Name Is Blank", "Player List Is Full"}));
    EXPECT_EQ(readBytes("game/names.txt"), roster);

    // One free slot at the very end is enough: the same name now goes into slot 100. The notice
    // count staying at 3 shows that success is silent.
    G.PlayerList[100].clear();
    EXPECT_TRUE(AddNewPlayerToRoster(QStringLiteral("NEWCOMER")));
    EXPECT_EQ(G.PlayerList[100], "NEWCOMER");
    EXPECT_EQ(notices.texts.size(), 3);
}

TEST_F(DialogTest, ModelDialogOkWritesTheFileAndCancelLeavesIt) {
    const QByteArray original = readBytes("game/model.txt");
    G.BoardModel = QStringLiteral("QMX4702");
    // The answerer must exist before the form is loaded, and it lives for one run only. The wait
    // ends on G.ModelDialogDone, so each new dialog has to start with that flag false, or the wait
    // could end on the previous run's answer.
    auto runDialog = [](const std::function<void(kit::Form&)>& answer) {
        FormAnswerer answerer(QStringLiteral("frmModelSelect"), answer);
        kit::Forms::get<frmModelSelect>();
        kit::Wait::pumpUntil([] { return G.ModelDialogDone; });
    };

    runDialog([](kit::Form& d) {
        EXPECT_EQ(d.comboBox("cmbModel").text(), "QMX4702");
        // The text is changed before Cancel to show that an altered choice is dropped.
        d.comboBox("cmbModel").setText("RZT6C194");
        d.button("cmdCancel").click();
    });
    EXPECT_EQ(G.BoardModel, "QMX4702");
    EXPECT_EQ(readBytes("game/model.txt"), original);

    // The close box is Cancel, refused like Cancel while the model box is empty.
    runDialog([](kit::Form& d) {
        d.comboBox("cmbModel").setText(QString());
        d.window()->close();
        EXPECT_TRUE(d.isLoaded());
        EXPECT_FALSE(G.ModelDialogDone);
        // With some text in the box the second close goes through, but as Cancel: QMX4702B must
        // reach neither G.BoardModel nor the file.
        d.comboBox("cmbModel").setText("QMX4702B");
        d.window()->close();
    });
    EXPECT_EQ(kit::Forms::find<frmModelSelect>(), nullptr);
    EXPECT_EQ(G.BoardModel, "QMX4702");
    EXPECT_EQ(readBytes("game/model.txt"), original);

    runDialog([](kit::Form& d) {
        d.comboBox("cmbModel").setText("RZT6C194");
        // The button is spelled cmdOK in this dialog, but cmdOk in the confirm and name boxes.
        d.button("cmdOK").click();
    });
    EXPECT_EQ(G.BoardModel, "RZT6C194");
    EXPECT_EQ(readBytes("game/model.txt"), "RZT6C194\r\n");
}

TEST_F(DialogTest, StatisticsThatCannotBeSavedAreNoticed) {
    // A file where the season folder belongs: nothing of the season can be saved.
    G.StatsSeason = QStringLiteral("2026_2027");
    writeBytes("stats/2026_2027", "in the way");
    // PlayerName is filled at index 1, the number given to SavePlayerStats, while PlayerList
    // starts at 0.
    G.PlayerName[1] = QStringLiteral("BOB");
    G.GameIndex = 0;
    Notices notices;
    SavePlayerStats(1);
    EXPECT_EQ(notices.texts, QStringList{QStringLiteral("Statistics Not Saved")});
}

// A roster name too long for a file name, from before names were checked, stays on the
// roster; the notice at the game's end says why its figures were not kept.
TEST_F(DialogTest, TheNoticeSaysWhenANameIsTooLongForItsStatisticsFile) {
    G.StatsSeason = QStringLiteral("2026_2027");
    // Well past the limit: the roster editor's tests expect 245 letters to be refused already.
    // Writing to PlayerList directly gets round the check in the name box.
    G.PlayerList[2] = QString(300, QLatin1Char('M'));
    G.PlayerName[1] = G.PlayerList[2];
    G.GameIndex = 0;
    Notices notices;
    SavePlayerStats(1);
    const QString text = QStringLiteral("Statistics Not Saved\nName Too Long");
    EXPECT_EQ(notices.texts, QStringList{text});
    EXPECT_EQ(G.PlayerList[2], QString(300, QLatin1Char('M')));

    // Both lines fit the notice, as does the refusal of such a name.
    for (const QString& notice : {text, QString::fromLatin1(kNoticeNameTooLong)}) {
        // Must be set before the box is built, as the caption is measured straight after
        // construction, without showing the form.
        frmSplash::NextText = notice;
        frmSplash box;
        const QString overflow = kit::captionOverflow(box.label(QStringLiteral("labSplash")));
        EXPECT_TRUE(overflow.isEmpty()) << overflow.toStdString();
    }
    // NextText is static, so the last long-name text would otherwise carry over into later tests.
    frmSplash::NextText = QString::fromLatin1(kNoticeNameExists);
}
