#include "core/Statistics.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/GameState.h"
#include "core/SettingsFormat.h"
#include "platform/Files.h"
#include "platform/NumberText.h"
#include "platform/Prompts.h"

namespace {

StatsNotice g_notice;

void tellNotSaved(const QString& path, const QString& problem) {
    if (g_notice)
        g_notice(path, problem);
    else
        qWarning("Statistics not saved: %s: %s", qPrintable(path), qPrintable(problem));
}

bool unsafeInFileName(QChar c, bool first) {
    const char16_t u = c.unicode();
    if (u < 0x20 || u == 0x7F) return true;
    if (first && u == u'.') return true;
    return QStringView(u"\\/:*?\"<>|%").contains(c);
}

int hexValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= u'A' && u <= u'F') return u - u'A' + 10;
    if (u >= u'a' && u <= u'f') return u - u'a' + 10;
    return -1;
}

// The number a field of a statistics file begins with. A plain number, as the program
// writes them, is read straight from the bytes: the statistics screen reads a thousand
// files when it opens. Anything else takes the general rule.
double fieldNumber(QByteArrayView field, bool* isNumber) {
    const char* first = field.data();
    const char* last = first + field.size();
    const char c = field.isEmpty() ? '\0' : *first;
    if ((c >= '0' && c <= '9') || c == '-' || c == '.') {
        double v = 0;
        const auto res = std::from_chars(first, last, v);
        if (res.ec == std::errc() && res.ptr == last && std::isfinite(v)) {
            *isNumber = true;
            return v;
        }
    }
    return kit::leadingNumber(kit::fromFileText(field.toByteArray()), isNumber);
}

// A statistics file of the largest figures is under 6 KB. One far larger is damaged, and
// reading it whole would hold the statistics screen for seconds.
constexpr qint64 kLargestStatsFile = 64 * 1024;

QString seasonFolderPath() {
    return kit::ProgramFolder::path() + QStringLiteral("/stats/") + G.StatsSeason;
}

}  // namespace

void AddStat(std::int16_t player, std::int16_t stat, std::int16_t value, bool add) {
    double& slot = G.GameStats(player, G.GameIndex, stat);
    if (add)
        slot += value;
    else if (slot <= value)
        slot = value;
}

bool IsListedPlayer(const QString& name) {
    // The roster's empty entries hold no player: an empty name is nobody's.
    if (name.isEmpty()) return false;
    for (const QString& listed : G.PlayerList)
        if (listed == name) return true;
    return false;
}

QString EncodeStatsName(const QString& playerName) {
    QString out;
    out.reserve(playerName.size());
    for (int i = 0; i < playerName.size(); ++i) {
        const QChar c = playerName[i];
        if (unsafeInFileName(c, i == 0))
            out += QStringLiteral("%%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
        else
            out += c;
    }
    return out;
}

QString DecodeStatsName(const QString& encoded) {
    QString out;
    out.reserve(encoded.size());
    for (int i = 0; i < encoded.size(); ++i) {
        if (encoded[i] == QLatin1Char('%') && i + 2 < encoded.size() &&
            hexValue(encoded[i + 1]) >= 0 && hexValue(encoded[i + 2]) >= 0) {
            out += QChar(char16_t(hexValue(encoded[i + 1]) * 16 + hexValue(encoded[i + 2])));
            i += 2;
        } else {
            out += encoded[i];
        }
    }
    return out;
}

const char* const kStatsNameTooLong = "The player's name is too long for a file name.";

bool StatsNameFits(const QString& playerName) {
    constexpr int kLongestFileName = 255;  // bytes, on every file system the program runs on
    // QSaveFile rewrites a file through "<file>.XXXXXX": a file name of 249 bytes can be
    // made, but never rewritten, so every game after the first would be lost.
    constexpr int kSuffixes = int(sizeof(".sta") - 1 + sizeof(".XXXXXX") - 1);
    return QFile::encodeName(EncodeStatsName(playerName)).size() + kSuffixes <= kLongestFileName;
}

QString StatsFile(const QString& playerName, const QString& season) {
    // An empty season is the archive: the files lying directly in "\stats\".
    const QString folder = season.isEmpty() ? QString() : season + QLatin1Char('/');
    return kit::ProgramFolder::path() + QStringLiteral("/stats/") + folder +
           EncodeStatsName(playerName) + QStringLiteral(".sta");
}

QByteArray StatsFileBytes(const StatsTable& table) {
    QString text;
    for (const auto& row : table) {
        for (double v : row) text += SettingsNumber(v);
        text += QStringLiteral("\r\r\n");
    }
    return kit::toFileText(text);
}

bool ReadStatsFile(const QString& path, StatsTable* table, QString* problem) {
    auto fail = [problem](const QString& why) {
        if (problem) *problem = why;
        return false;
    };
    // One byte past the largest tells a file that is too large.
    QByteArray bytes;
    if (!kit::readFile(path, &bytes, kLargestStatsFile + 1))
        return fail(QStringLiteral("The file cannot be read."));
    if (bytes.size() > kLargestStatsFile)
        return fail(QStringLiteral("The file is larger than %1 KB, far more than a statistics "
                                   "file holds.")
                        .arg(kLargestStatsFile / 1024));
    // Rows are lines; numbers are separated by blanks, tabs, commas or the row's extra CR.
    // The bytes are scanned in place: the statistics screen reads a thousand files at once.
    const auto isSeparator = [](char ch) {
        return ch == ' ' || ch == '\r' || ch == '\t' || ch == ',';
    };
    const char* pos = bytes.constData();
    const char* const end = pos + bytes.size();
    StatsTable t{};
    bool noMoreLines = false;
    for (int row = 0; row < kStatRows; ++row) {
        if (noMoreLines)
            return fail(
                QStringLiteral("The file ends before row %1 of %2.").arg(row + 1).arg(kStatRows));
        const char* lineEnd = std::find(pos, end, '\n');
        int slot = 0;
        while (pos < lineEnd && slot < kStatSlots) {
            while (pos < lineEnd && isSeparator(*pos)) ++pos;
            if (pos == lineEnd) break;
            const char* fieldEnd = std::find_if(pos, lineEnd, isSeparator);
            bool isNumber = false;
            const double v = fieldNumber(QByteArrayView(pos, fieldEnd - pos), &isNumber);
            if (!isNumber)
                return fail(
                    QStringLiteral("Row %1 holds text where a number belongs.").arg(row + 1));
            t[row][slot++] = v;
            pos = fieldEnd;
        }
        if (slot < kStatSlots)
            return fail(
                QStringLiteral("Row %1 holds fewer than %2 numbers.").arg(row + 1).arg(kStatSlots));
        // The rest of the row is skipped.
        noMoreLines = lineEnd == end;
        pos = noMoreLines ? end : lineEnd + 1;
    }
    *table = t;
    return true;
}

bool CreateStatsFile(const QString& path) {
    return kit::writeFileAtomic(path, StatsFileBytes(StatsTable{}));
}

void setStatsNotice(StatsNotice notice) {
    g_notice = std::move(notice);
}

void SavePlayerStats(std::int16_t player) {
    if (player < 1 || player > 8 || G.GameIndex < 0 || G.GameIndex >= kStatRows) return;
    const QString folder = seasonFolderPath();
    if (!kit::folderExists(folder) && !kit::makeFolder(folder)) {
        tellNotSaved(folder, QStringLiteral("The season folder cannot be created."));
        return;
    }
    const QString name = G.PlayerName[player];
    if (!IsListedPlayer(name)) return;

    const QString path = StatsFile(name, G.StatsSeason);
    if (!StatsNameFits(name)) {
        tellNotSaved(path, QString::fromLatin1(kStatsNameTooLong));
        return;
    }
    StatsTable t{};
    if (QFileInfo::exists(path)) {
        QString problem;
        if (!ReadStatsFile(path, &t, &problem)) {
            tellNotSaved(path, problem + QStringLiteral(" It has been left as it is."));
            return;
        }
    } else if (!CreateStatsFile(path)) {
        tellNotSaved(path, QStringLiteral("The statistics file cannot be created."));
        return;
    }

    auto& row = t[std::size_t(G.GameIndex)];
    for (int slot = 0; slot < kStatSlots; ++slot) {
        const double figure = G.GameStats(player, G.GameIndex, slot);
        if (slot < kFirstMaxSlot)
            row[std::size_t(slot)] += figure;
        else if (figure > row[std::size_t(slot)])
            row[std::size_t(slot)] = figure;
    }
    if (!kit::writeFileAtomic(path, StatsFileBytes(t)))
        tellNotSaved(path, QStringLiteral("The statistics file cannot be written."));
}

QString SeasonFolder(int startMonth, int year, int month) {
    if (startMonth == 1) return QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
    if (month >= startMonth) return QStringLiteral("%1_%2").arg(year).arg(year + 1);
    return QStringLiteral("%1_%2").arg(year - 1).arg(year);
}

QString WorkOutStatsSeason() {
    const QString today = kit::todayShortDate();
    const int year = int(kit::leadingNumber(today.right(4)));
    const int month = int(kit::leadingNumber(today.left(2)));
    const double start = G.StatSettings[0].toNumber();
    // A start month that is not a whole month number (a damaged settings file) still
    // names a season: it is rounded up into -1..13 and compared with the month, so a
    // damaged file cannot stop the program; only exactly 1 means seasons of one year.
    const int startMonth = start == 1.0 ? 1 : int(std::ceil(std::clamp(start, -1.0, 13.0)));
    return SeasonFolder(startMonth, year, month);
}

QString SeasonMonthName(int month) {
    static const char* const names[] = {"Jan",  "Feb", "Mar", "Apr", "May", "June",
                                        "July", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (month < 1 || month > 12) return {};
    return QString::fromLatin1(names[month - 1]);
}
