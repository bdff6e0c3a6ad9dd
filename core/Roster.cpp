#include "core/Roster.h"

#include <QFileInfo>

#include "core/GameState.h"
#include "core/SettingsFormat.h"
#include "platform/Files.h"

namespace {
QString rosterFile() {
    return kit::ProgramFolder::file(QStringLiteral("\\game\\names.txt"));
}
}  // namespace

void LoadPlayerList() {
    kit::SequentialReader in = kit::SequentialReader::open(rosterFile());
    if (!in.ok()) return;
    for (int i = 0; i <= 100; ++i) {
        // A name is text even where it begins with digits ("2Pac", "007"): read as a
        // number it would come back as another name after a restart.
        QString name;
        if (!in.readText(&name) || name.isEmpty()) return;
        // Only a quoted field can hold a comma or a line break; such a name would come
        // back split from the next rewrite of the file, so it is a value the roster
        // cannot take, and the list ends before it.
        if (!IsStorableName(name)) return;
        G.PlayerList[i] = name;
    }
}

bool IsStorableName(const QString& name) {
    // Blanks around a value are dropped when it is read, so a name of blanks would read
    // as the blank line that ends the roster; a leading double quote would open a quoted
    // value that runs on over the following names.
    const QString trimmed = name.trimmed();
    return !trimmed.isEmpty() && !trimmed.startsWith(QLatin1Char('"')) &&
           !name.contains(QLatin1Char(',')) && !name.contains(QLatin1Char('\r')) &&
           !name.contains(QLatin1Char('\n'));
}

bool AddKnownPlayer(const QString& name) {
    if (!IsStorableName(name)) return false;
    int free = -1;
    for (int i = 0; i <= 100 && free < 0; ++i)
        if (G.PlayerList[i].isEmpty()) free = i;
    // A 102nd line would never be read back, so a full roster takes nothing.
    if (free < 0) return false;

    const QString path = rosterFile();
    QByteArray bytes;  // a missing file is started anew
    if (QFileInfo::exists(path) && !kit::readFile(path, &bytes))
        kit::fatalFileError(path, QStringLiteral("The player list cannot be read."));
    if (!bytes.isEmpty() && !bytes.endsWith('\n')) bytes += "\r\n";
    bytes = kit::appendFileText(bytes, name + QStringLiteral("\r\n"));
    if (!kit::writeFileAtomic(path, bytes))
        kit::fatalFileError(path, QStringLiteral("The player list could not be written."));

    G.PlayerList[free] = name;
    for (int i = 0; i <= 100; ++i) {
        if (G.PlayerRemote(i, 0).isEmpty()) {
            G.PlayerRemote(i, 0) = name;
            G.PlayerRemote(i, 1) = G.BoardModel;
            break;
        }
    }
    return true;
}
