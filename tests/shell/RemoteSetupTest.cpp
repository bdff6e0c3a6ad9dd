// The per-player board dialog: one player's model for the rest of the run.
#include <gtest/gtest.h>

#include "core/GameState.h"
#include "platform/Kit.h"
#include "shell/RemoteSetupForm.h"
#include "support/CoreTest.h"

namespace {

class RemoteSetupTest : public testenv::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        const char* rows[][2] = {{"ANN", "QMX4702"}, {"BOB", "RZT6C194"}, {"CAT", "QMX4702"}};
        for (int r = 0; r < 3; ++r) {
            G.PlayerRemote(r, 0) = QString::fromLatin1(rows[r][0]);
            G.PlayerRemote(r, 1) = QString::fromLatin1(rows[r][1]);
        }
    }
    static QStringList models() {
        QStringList out;
        for (int r = 0; r <= 100 && !G.PlayerRemote(r, 0).isEmpty(); ++r)
            out << G.PlayerRemote(r, 0) + "=" + G.PlayerRemote(r, 1);
        return out;
    }
    static frmRemoteSetup& open() { return kit::Forms::get<frmRemoteSetup>(); }
    static kit::ComboBox& names() { return open().comboBox(QStringLiteral("cmbName")); }
    static kit::ComboBox& model() { return open().comboBox(QStringLiteral("cmbModel")); }
    static void ok() { open().button(QStringLiteral("cmdOK")).click(); }
};

TEST_F(RemoteSetupTest, OpensOnTheFirstRowAndListsEveryName) {
    frmRemoteSetup& f = open();
    EXPECT_EQ(names().text(), QStringLiteral("ANN"));
    EXPECT_EQ(model().text(), QStringLiteral("QMX4702"));
    QStringList listed;
    for (int i = 0; i < names().listCount(); ++i) listed << names().list(i);
    EXPECT_EQ(listed, QStringList({"ANN", "BOB", "CAT"}));
    EXPECT_EQ(model().listCount(), 2);
    EXPECT_EQ(f.width(), 6885);
    EXPECT_EQ(f.height(), 3960);
}

TEST_F(RemoteSetupTest, EmptyTableOpensWithBothTextsEmpty) {
    G.PlayerRemote.fill(QString());
    open();
    EXPECT_EQ(names().text(), QString());
    EXPECT_EQ(model().text(), QString());
    EXPECT_EQ(names().listCount(), 0);
    ok();  // a name in no row: nothing changes
    EXPECT_EQ(kit::Forms::find<frmRemoteSetup>(), nullptr);
    EXPECT_TRUE(G.PlayerRemote(0, 1).isEmpty() && G.PlayerRemote(100, 1).isEmpty());
}

// A chosen name shows its model at once; OK changes exactly that player's model.
TEST_F(RemoteSetupTest, OkChangesExactlyOnePlayersModel) {
    open();
    names().setListIndex(1);
    EXPECT_EQ(model().text(), QStringLiteral("RZT6C194"));
    names().setListIndex(2);
    EXPECT_EQ(model().text(), QStringLiteral("QMX4702"));
    model().setText(QStringLiteral("RZT6C194"));
    ok();
    EXPECT_EQ(kit::Forms::find<frmRemoteSetup>(), nullptr);
    EXPECT_EQ(models(), QStringList({"ANN=QMX4702", "BOB=RZT6C194", "CAT=RZT6C194"}));
}

// Only a model with a key file can be stored: any other text keeps the dialog open; a
// name in no row, or CANCEL, changes nothing.
TEST_F(RemoteSetupTest, OnlyAKnownModelIsStored) {
    const QStringList before = models();
    open();
    names().setText(QStringLiteral("BOB"));
    for (const char* typed : {"", "rzt6c194", "RZT6C194 ", "XYZ"}) {
        model().setText(QString::fromLatin1(typed));
        ok();
        ASSERT_NE(kit::Forms::find<frmRemoteSetup>(), nullptr) << typed;
    }
    EXPECT_EQ(models(), before);
    // The models without a place in the list are still models.
    model().setText(QStringLiteral("QMX4702B"));
    ok();
    EXPECT_EQ(models(), QStringList({"ANN=QMX4702", "BOB=QMX4702B", "CAT=QMX4702"}));

    open();
    names().setText(QStringLiteral("NOBODY"));
    model().setText(QStringLiteral("XYZ"));
    ok();
    EXPECT_EQ(kit::Forms::find<frmRemoteSetup>(), nullptr);
    open();
    names().setListIndex(0);
    model().setText(QStringLiteral("RZT6C194"));
    open().button(QStringLiteral("cmdCancel")).click();
    EXPECT_EQ(models(), QStringList({"ANN=QMX4702", "BOB=QMX4702B", "CAT=QMX4702"}));
}

}  // namespace
