#include "core/KeyMaps.h"

#include <QStringList>

#include "core/GameState.h"
#include "core/PlayerKinds.h"
#include "core/SegmentCodes.h"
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

// The codes a keyboard key can send. Anything else in a key file is damage: a segment
// holding 0 could never be hit (every computer dart at it a miss, no game could end),
// and one holding 2000 would turn a computer's miss into that segment.
constexpr int kFirstKeyCode = 1, kLastKeyCode = 254;
// Every segment, the bulls included, needs a key; the board buttons may be left out.
constexpr int kSegmentsNeedingKeys = 62;

[[noreturn]] void damagedKeyFile(const QString& path, const QString& model,
                                 const QString& detail = {}) {
    QString problem = QStringLiteral(
                          "The key file of the board model %1 is missing, damaged "
                          "or cannot be read.")
                          .arg(model);
    if (!detail.isEmpty()) problem += QLatin1Char('\n') + detail;
    kit::fatalFileError(path, problem);
}

QString segmentName(int k) {
    const QString code = SegmentCodeAt(k);
    return code.isEmpty() ? QStringLiteral("value %1").arg(k) : code;
}

bool toKeyCode(const QString& value, int16* key) {
    bool isNumber = false;
    const double n = kit::leadingNumber(value, &isNumber);
    if (!isNumber) return false;
    *key = kit::toInt16(n);  // rounded, and kept within 16 bits
    return *key >= kFirstKeyCode && *key <= kLastKeyCode;
}

void readKeyFile(const QString& model, Arr<int16, 100>& map) {
    const QString path = kit::ProgramFolder::file(KeyFileOf(model));
    kit::SequentialReader in = kit::SequentialReader::open(path);
    if (!in.ok()) damagedKeyFile(path, model);
    // Read into a copy: a damaged file changes no map.
    Arr<int16, 100> read = map;
    int keys = 0;
    for (int k = 1; k <= 100; ++k) {
        QString value;
        // "END" or the end of the file ends the list: the rest keep what they held.
        if (!in.readText(&value) || value == QLatin1String("END")) break;
        if (!toKeyCode(value, &read[k]))
            damagedKeyFile(path, model,
                           QStringLiteral("The key of %1 reads \"%2\", which is no key code.")
                               .arg(segmentName(k), value.left(40)));
        keys = k;
    }
    if (keys < kSegmentsNeedingKeys)
        damagedKeyFile(path, model,
                       QStringLiteral("It gives keys to %1 of the %2 segments: %3 has none.")
                           .arg(keys)
                           .arg(kSegmentsNeedingKeys)
                           .arg(segmentName(keys + 1)));
    map = read;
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
