/*
 * Keeps the best scores of 1 Dart Out in a text file, one line for the name and one for the score.
 * At the end of a game the file is read into a list, each player's score is offered to that list,
 * and the file is written again only if an entry changed.
 */
#include "games/practice/PracticeBestScores.h"

#include <QStringList>
#include <cmath>

#include "core/GameState.h"
#include "core/SettingsFormat.h"
#include "platform/Files.h"
#include "platform/NumberText.h"

QString OneDartOutFile() {
    return kit::ProgramFolder::file(QStringLiteral("\\game\\1DartOut.txt"));
}

OneDartOutList ReadOneDartOutList(const QByteArray& bytes) {
    QString text = kit::fromFileText(bytes);
    // Without this each name would keep a carriage return at its end and match no player.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList lines = text.split(QLatin1Char('\n'));
    OneDartOutList list;
    // Names are whole lines: a name may hold a comma, which a value-by-value read would
    // split.
    for (int i = 0; i < lines.size() && list.size() < kOneDartOutEntries; i += 2) {
        // The text ends with a line break, so the split leaves an empty last piece, which stops
        // the loop here. An empty file gives an empty list the same way.
        if (lines[i].isEmpty()) break;
        const QString score = i + 1 < lines.size() ? lines[i + 1] : QString();
        list.append({lines[i], int(std::lround(kit::leadingNumber(score)))});
    }
    return list;
}

QByteArray OneDartOutBytes(const OneDartOutList& list) {
    QString text;
    for (const OneDartOutEntry& e : list)
        text += e.name + QStringLiteral("\r\n") + SettingsNumber(e.score) + QStringLiteral("\r\n");
    return kit::toFileText(text);
}

bool RaiseOneDartOutBest(OneDartOutList& list, const QString& name, int score) {
    for (OneDartOutEntry& e : list) {
        if (e.name != name) continue;
        // An equal score is no change: with a best of 30, another 30 leaves the file alone and 32
        // raises it.
        if (score <= e.score) return false;
        e.score = score;
        return true;
    }
    // An empty name must not get in: it would be written as an empty line, and the next read would
    // stop there and lose every entry after it.
    if (score <= 0 || name.isEmpty() || list.size() >= kOneDartOutEntries) return false;
    list.append({name, score});
    return true;
}

void KeepOneDartOutBestScores() {
    const QString path = OneDartOutFile();
    QByteArray bytes;
    kit::readFile(path, &bytes);  // no file yet: no best scores yet
    OneDartOutList list = ReadOneDartOutList(bytes);
    // Collected with |= so that each player is still offered to the list after an earlier one has
    // changed it; a short-circuiting || would skip them.
    bool changed = false;
    for (int p = 1; p <= G.NumPlayers; ++p)
        changed |= RaiseOneDartOutBest(list, G.PlayerName[p], int(std::lround(G.PlayerScore[p])));
    // Nothing reads the file during play, so a failed write only loses this game's record.
    if (changed && !kit::writeFileAtomic(path, OneDartOutBytes(list)))
        qWarning("the 1 Dart Out best scores could not be written to %s", qPrintable(path));
}
