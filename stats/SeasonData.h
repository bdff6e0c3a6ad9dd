#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

#include "core/Statistics.h"

// The recorded seasons, read back for the statistics screen. LoadSeasonStats lists the
// seasons under "\stats\" and reads every roster name's file of each into memory, once per
// opening of the screen; SumSelectedSeasons combines the ticked seasons without touching a
// file: slots 0..15 add up, slots 16..20 keep the largest value.
//
// Seasons are the entries of "\stats\" (folders, and stray files, which hold no player's
// file) in name order, at most kMaxSeasonFolders of them, followed by "Archive": the files
// lying directly in "\stats\". A file that cannot be read as a statistics file counts as
// zeros and is listed in skipped(), so a damaged file never lends its figures to anyone.
class SeasonData {
public:
    static constexpr int kMaxSeasonFolders = 100;
    static constexpr int kMaxRoster = 101;

    struct SkippedFile {
        QString player;
        QString season;  // the season's entry ("Archive" for the loose files)
        QString path;
        QString problem;
    };

    // `roster`: the roster's names in order (at most kMaxRoster are taken).
    void LoadSeasonStats(const QStringList& roster);
    // `ticked[j]`: season j is combined; missing entries count as clear.
    void SumSelectedSeasons(const std::vector<bool>& ticked);

    // Season entries in order, "Archive" last; LastSeasonIndex() is the archive's index.
    const QStringList& SeasonNames() const { return seasonNames_; }
    int LastSeasonIndex() const { return int(seasonNames_.size()) - 1; }

    const QStringList& PlayerList() const { return roster_; }
    int RosterCount() const { return int(roster_.size()); }
    const QStringList& HumanPlayerList() const { return humans_; }
    int HumanCount() const { return int(humans_.size()); }

    // As read: season j, roster index k.
    const StatsTable& SeasonStats(int season, int rosterIndex) const;
    // The ticked seasons combined, by roster index and by human index.
    const StatsTable& SeasonTotals(int rosterIndex) const;
    const StatsTable& HumanSeasonTotals(int humanIndex) const;

    const QList<SkippedFile>& skipped() const { return skipped_; }

private:
    QStringList seasonNames_;
    QStringList seasonFolders_;  // the folder under "\stats\"; empty for the archive
    QStringList roster_;
    QStringList humans_;
    std::vector<int> humanRosterIndex_;
    std::vector<std::vector<StatsTable>> seasonStats_;  // [season][roster index]
    std::vector<StatsTable> totals_;
    std::vector<StatsTable> humanTotals_;
    QList<SkippedFile> skipped_;
};

// The roster names before the first empty entry of PlayerList.
QStringList ListedRoster();

// A computer, for the statistics: "COMP" in capitals, and a last digit 1..9 ("comp3"
// counts as a human player here).
bool IsStatsComputerName(const QString& name);
