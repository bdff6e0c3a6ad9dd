#include "core/KeyMaps.h"

#include <QStringList>

#include "core/GameState.h"
#include "core/PlayerKinds.h"
#include "platform/Files.h"
#include "platform/Forms.h"
#include "platform/NumberText.h"

namespace {
std::function<void()>& modelDialog() {
    static std::function<void()> dialog;
    return dialog;
}

Arr<int16, 100>* keyMapOf(const QString& model) {
    if (model == QLatin1String("QMX4702")) return &G.KeyMapQMX4702;
    if (model == QLatin1String("RZT6C194")) return &G.KeyMapRZT6C194;
    if (model == QLatin1String("QMX4702A")) return &G.KeyMapQMX4702A;
    if (model == QLatin1String("QMX4702B")) return &G.KeyMapQMX4702B;
    return nullptr;
}

void readKeyFile(const QString& model, Arr<int16, 100>& map) {
    const QString path = kit::ProgramFolder::file(KeyFileOf(model));
    kit::SequentialReader in = kit::SequentialReader::open(path);
    if (!in.ok())
        kit::fatalFileError(path, QStringLiteral("The key file of the board model %1 is missing "
                                                 "or cannot be read.")
                                      .arg(model));
    for (int k = 1; k <= 100; ++k) {
        QString value;
        // A file that ends before "END" ends the same way: the rest keep what they held.
        if (!in.readText(&value) || value == QLatin1String("END")) break;
        map[k] = kit::toInt16(kit::leadingNumber(value));
    }
}

// The start-up form hides while the model is asked for; reached by name, since the
// shell owns it and may not be loaded at all.
kit::Form* startForm() {
    return kit::Forms::find(QStringLiteral("frmGameSelect"));
}
}  // namespace

const QStringList& BoardModelNames() {
    static const QStringList names = {QStringLiteral("QMX4702"), QStringLiteral("RZT6C194"),
                                      QStringLiteral("QMX4702A"), QStringLiteral("QMX4702B")};
    return names;
}

bool IsBoardModel(const QString& model) {
    return keyMapOf(model) != nullptr;
}

QString KeyFileOf(const QString& model) {
    return QStringLiteral("\\keyfiles\\") + model + QStringLiteral(".txt");
}

void setBoardModelDialog(std::function<void()> dialog) {
    modelDialog() = std::move(dialog);
}

void LoadKeyFiles() {
    for (const QString& model : BoardModelNames()) readKeyFile(model, *keyMapOf(model));
    for (const QString& model : BoardModelNames()) (*keyMapOf(model))[0] = kKeyOffBoard;
}

void LoadBoardModel() {
    const QString path = kit::ProgramFolder::file(QString::fromLatin1(kBoardModelFile));
    for (;;) {
        G.ModelDialogDone = false;
        kit::SequentialReader in = kit::SequentialReader::open(path);
        if (!in.ok())
            kit::fatalFileError(
                path, QStringLiteral("The board model file is missing or cannot be read."));
        QString model;
        if (!in.readText(&model)) model.clear();
        G.BoardModel = model;
        if (IsBoardModel(G.BoardModel)) break;
        if (!modelDialog())
            kit::fatalFileError(path,
                                QStringLiteral("\"%1\" is not a board model. Expected one "
                                               "of: %2.")
                                    .arg(model, BoardModelNames().join(QStringLiteral(", "))));
        if (kit::Form* f = startForm()) f->hide();
        // The dialog's OK rewrites the file; its Cancel leaves it, and the file is read
        // again, so an invalid model brings the dialog back.
        modelDialog()();
    }
    if (kit::Form* f = startForm()) {
        f->show();
        f->setFocus();
    }
}

void BuildPlayerRemoteTable() {
    int row = 0;
    for (int j = 0; j <= G.PlayerList.upper(); ++j) {
        const QString& name = G.PlayerList[j];
        // Computers and "GHOST" never throw at a board of their own.
        if (IsComputerName(name) || name == QLatin1String("GHOST")) continue;
        if (name.isEmpty()) break;
        G.PlayerRemote(row, 0) = name;
        G.PlayerRemote(row, 1) = G.BoardModel;
        ++row;
    }
}

void SelectPlayerKeyMap() {
    const QString& name =
        (G.CurrentPlayer >= 0 && G.CurrentPlayer <= 8) ? G.PlayerName[G.CurrentPlayer] : QString();
    QString model = G.BoardModel;
    for (int row = 0; row <= 100; ++row) {
        const QString& rowName = G.PlayerRemote(row, 0);
        if (rowName.isEmpty()) break;  // the first empty name ends the table
        if (rowName == name) {
            model = G.PlayerRemote(row, 1);
            break;
        }
    }
    if (Arr<int16, 100>* map = keyMapOf(model)) G.CurrentKeyMap = *map;
}
