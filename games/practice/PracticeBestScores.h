#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

// The 1 Dart Out best scores, "\game\1DartOut.txt": for each player who has scored, a line
// with his name and a line with his best score (as a settings number, " 30 "), CR LF
// endings. The file is the record: it is read back before every update, a player without
// an entry gets one, and it is rewritten whole, atomically, only when a score beats a best.

struct OneDartOutEntry {
    QString name;
    int score = 0;
    bool operator==(const OneDartOutEntry&) const = default;
};
using OneDartOutList = QList<OneDartOutEntry>;

// The list holds at most this many players; a newcomer to a full list is not recorded.
constexpr int kOneDartOutEntries = 101;

QString OneDartOutFile();
// The entries of the file's text, up to the first empty name line; a score line that holds
// no number counts 0.
OneDartOutList ReadOneDartOutList(const QByteArray& bytes);
QByteArray OneDartOutBytes(const OneDartOutList& list);
// Raises the player's best to `score` when it beats his entry (or he has none and the
// score is above 0); true when the list changed.
bool RaiseOneDartOutBest(OneDartOutList& list, const QString& name, int score);

// The end of a 1 Dart Out game: each player's score of players 1..NumPlayers that beats
// his best goes into the file. A file that cannot be written is left as it was.
void KeepOneDartOutBestScores();
