// ADD PLAYER on every set-up form, through the prompt each one really opens (the new-player
// box or the text prompt), takes a name only when its statistics file name can be made, and
// says why it refuses one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "app/ProgramForms.h"
#include "core/Roster.h"
#include "platform/Kit.h"
#include "shell/DialogForms.h"
#include "shell/GameRegistry.h"
#include "shell/GameSelect.h"
#include "support/GameProgramTest.h"
#include "support/LongNames.h"

namespace {

// Types the name into whichever prompt comes up and presses OK, and keeps the text of
// every notice shown.
class Typist : public QObject {
public:
    explicit Typist(QString name) : name_(std::move(name)) { qApp->installEventFilter(this); }
    ~Typist() override { qApp->removeEventFilter(this); }
    int prompts = 0;
    QStringList notices;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType() ||
            !static_cast<QWidget*>(watched)->isWindow())
            return false;
        if (auto* dialog = qobject_cast<QInputDialog*>(watched)) {
            QTimer::singleShot(0, dialog,
                               [this, dialog] { type(dialog->findChild<QLineEdit*>()); });
        } else if (watched->objectName() == QLatin1String("frmAddPlayer")) {
            QTimer::singleShot(0, this, [this] {
                kit::Form* box = kit::Forms::find(QStringLiteral("frmAddPlayer"));
                type(static_cast<QLineEdit*>(box->textBox(QStringLiteral("txtNameBox")).widget()));
            });
        } else if (watched->objectName() == QLatin1String("frmSplash")) {
            notices << kit::Forms::find(QStringLiteral("frmSplash"))
                           ->label(QStringLiteral("labSplash"))
                           .caption();
        }
        return false;
    }

private:
    void type(QLineEdit* box) {
        ++prompts;
        box->setFocus();
        box->clear();
        // The test's key clicks spell ASCII only; other letters arrive as typed text.
        bool ascii = true;
        for (QChar c : name_) ascii &= c.unicode() < 128;
        if (ascii)
            QTest::keyClicks(box, name_);
        else
            box->insert(name_);
        QTest::keyClick(box, Qt::Key_Return);
    }
    QString name_;
};

class NewNames : public testenv::GameProgramTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        startProgram("ANN\r\nBOB\r\n");
        RegisterProgramForms();
        InstallDialogHooks();
        kit::Forms::get<frmGameSelect>();
    }
};

TEST_F(NewNames, EverySetUpFormRefusesANameTooLongForItsStatisticsFile) {
    // The seven games by index, then the clock game.
    for (int game = 0; game <= 7; ++game) {
        for (const testenv::LongName& n : testenv::LongNames()) {
            SCOPED_TRACE(QStringLiteral("game %1, %2").arg(game).arg(n.what).toStdString());
            G.PlayerList.fill(QString());
            LoadPlayerList();
            if (game < 7)
                ChooseGame(game);
            else
                ChooseClockGame();
            kit::Form* setup = G.SetupForm.find();
            ASSERT_NE(setup, nullptr);
            const QByteArray roster = readBytes(QStringLiteral("game/names.txt"));
            Typist typist(n.name);
            setup->button(QStringLiteral("cmdAdd")).click();
            kit::Wait::pumpPending();

            EXPECT_EQ(typist.prompts, 1);
            const kit::ComboBox& box = setup->comboBox(QStringLiteral("cmbName"), 1);
            bool listed = false;
            for (int i = 0; i < box.listCount(); ++i) listed |= box.list(i) == n.name;
            EXPECT_EQ(listed, n.fits);
            EXPECT_EQ(IsListedPlayer(n.name), n.fits);
            if (n.fits) {
                EXPECT_TRUE(typist.notices.isEmpty()) << typist.notices.join('|').toStdString();
                writeBytes(QStringLiteral("game/names.txt"), roster);
            } else {
                EXPECT_EQ(typist.notices, QStringList{QStringLiteral("Name Too Long")});
                EXPECT_EQ(readBytes(QStringLiteral("game/names.txt")), roster);
            }
            kit::Forms::unload(setup);
            kit::Wait::pumpPending();
        }
    }
}

}  // namespace
