/*
 * Reads the players' statistics files into a [season][roster index] array and combines chosen
 * seasons from it. LoadSeasonStats must come first, because it fixes the season order, the roster
 * and the human list that the other methods index by. SumSelectedSeasons then fills both sets of
 * totals, and the getters hand out references into them, or into one shared table of zeros for an
 * index out of range. Those references hold until the next load or sum.
 */
#include "stats/SeasonData.h"

#include <QFileInfo>
#include <algorithm>

#include "core/GameState.h"
#include "platform/Files.h"

namespace {

const QString kArchive = QStringLiteral("Archive");

bool isSeasonEntry(const QString& entry) {
    // Dot entries and names ending in "sta" get no check box of their own.
    return !entry.startsWith(QLatin1Char('.')) && !entry.endsWith(QLatin1String("sta"));
}

const StatsTable& zeros() {
    static const StatsTable table{};
    return table;
}

}  // namespace

QStringList ListedRoster() {
    QStringList names;
    for (const QString& name : G.PlayerList) {
        // Stops at the first gap, so names after an empty entry are left out.
        if (name.isEmpty()) break;
        names << name;
    }
    return names;
}

bool IsStatsComputerName(const QString& name) {
    if (!name.startsWith(QLatin1String("COMP"))) return false;
    // back() needs a non-empty string, which the "COMP" test has ensured. "COMP" alone ends in P
    // and so counts as human.
    const QChar last = name.back();
    return last >= QLatin1Char('1') && last <= QLatin1Char('9');
}

void SeasonData::LoadSeasonStats(const QStringList& roster) {
    seasonNames_.clear();
    seasonFolders_.clear();
    skipped_.clear();
    const QString statsFolder = kit::ProgramFolder::path() + QStringLiteral("/stats");
    for (const QString& entry : kit::listFolder(statsFolder)) {
        if (!isSeasonEntry(entry)) continue;
        // Checked after the filter, so passed-over entries do not use up the limit; the archive is
        // added on top of it.
        if (seasonNames_.size() == kMaxSeasonFolders) break;
        seasonNames_ << entry;
        seasonFolders_ << entry;
    }
    // The loose files are told apart from a folder that happens to be called "Archive" by
    // their empty folder, never by the name.
    seasonNames_ << kArchive;
    // Both lists grow together: index j must mean the same season in each, and in `ticked`.
    seasonFolders_ << QString();

    roster_ = roster.mid(0, kMaxRoster);
    humans_.clear();
    humanRosterIndex_.clear();
    for (int k = 0; k < roster_.size(); ++k) {
        if (IsStatsComputerName(roster_[k])) continue;
        humans_ << roster_[k];
        // Keeps each human's roster place: for a roster of A, COMP1, B the list is 0, 2.
        humanRosterIndex_.push_back(k);
    }

    // Sized before reading so that each season has a table per player; one without a file keeps
    // its zeros.
    seasonStats_.assign(std::size_t(seasonNames_.size()),
                        std::vector<StatsTable>(std::size_t(roster_.size())));
    for (int j = 0; j < seasonNames_.size(); ++j) {
        for (int k = 0; k < roster_.size(); ++k) {
            const QString path = StatsFile(roster_[k], seasonFolders_[j]);
            // A player need not have played in each season, so a missing file is not reported as
            // skipped.
            if (!QFileInfo::exists(path)) continue;
            QString problem;
            if (!ReadStatsFile(path, &seasonStats_[std::size_t(j)][std::size_t(k)], &problem))
                skipped_ << SkippedFile{roster_[k], seasonNames_[j], path, problem};
        }
    }
    // The totals are zeros until SumSelectedSeasons is called.
    totals_.assign(std::size_t(roster_.size()), StatsTable{});
    humanTotals_.assign(std::size_t(humans_.size()), StatsTable{});
}

void SeasonData::SumSelectedSeasons(const std::vector<bool>& ticked) {
    // Starts from zeros on each call, so changing the ticks never adds a season twice.
    totals_.assign(std::size_t(roster_.size()), StatsTable{});
    for (std::size_t j = 0; j < seasonStats_.size(); ++j) {
        if (j >= ticked.size() || !ticked[j]) continue;
        for (std::size_t k = 0; k < totals_.size(); ++k) {
            const StatsTable& season = seasonStats_[j][k];
            StatsTable& total = totals_[k];
            for (int row = 0; row < kStatRows; ++row) {
                for (int slot = 0; slot < kStatSlots; ++slot) {
                    double& sum = total[std::size_t(row)][std::size_t(slot)];
                    const double v = season[std::size_t(row)][std::size_t(slot)];
                    // With 3 and 5 in two ticked seasons, slot 0 gives 8 and slot 16 gives 5.
                    // Adding up best scores would make a score nobody threw.
                    sum = slot < kFirstMaxSlot ? sum + v : std::max(sum, v);
                }
            }
        }
    }
    humanTotals_.clear();
    // Copied from the finished totals, in the order of the human list, so both reports agree on a
    // player's figures.
    for (int k : humanRosterIndex_) humanTotals_.push_back(totals_[std::size_t(k)]);
}

const StatsTable& SeasonData::SeasonStats(int season, int rosterIndex) const {
    // Negative values are tested before the cast to size_t, which would turn them into huge
    // numbers.
    if (season < 0 || std::size_t(season) >= seasonStats_.size() || rosterIndex < 0 ||
        rosterIndex >= roster_.size())
        return zeros();
    return seasonStats_[std::size_t(season)][std::size_t(rosterIndex)];
}

const StatsTable& SeasonData::SeasonTotals(int rosterIndex) const {
    if (rosterIndex < 0 || std::size_t(rosterIndex) >= totals_.size()) return zeros();
    return totals_[std::size_t(rosterIndex)];
}

// Takes a place in HumanPlayerList(), not a roster index.
const StatsTable& SeasonData::HumanSeasonTotals(int humanIndex) const {
    if (humanIndex < 0 || std::size_t(humanIndex) >= humanTotals_.size()) return zeros();
    return humanTotals_[std::size_t(humanIndex)];
}
