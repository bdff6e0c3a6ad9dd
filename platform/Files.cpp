#include "platform/Files.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <QStringDecoder>
#include <cstdlib>

#include "platform/NumberText.h"
#include "platform/Sound.h"

namespace kit {

namespace {
QString g_folder;
FatalHandler g_fatal;
}  // namespace

QString ProgramFolder::path() {
    if (g_folder.isEmpty()) g_folder = QCoreApplication::applicationDirPath();
    return g_folder;
}

void ProgramFolder::set(const QString& folder) { g_folder = folder; }

QString ProgramFolder::file(const QString& relative) {
    QString rel = relative;
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (rel.startsWith(QLatin1Char('/'))) rel.remove(0, 1);
    return path() + QLatin1Char('/') + rel;
}

void setFatalHandler(FatalHandler handler) { g_fatal = std::move(handler); }

void fatalFileError(const QString& path, const QString& problem) {
    if (g_fatal) g_fatal(path, problem);
    const QString message = QStringLiteral("%1\n\n%2").arg(path, problem);
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QMessageBox::critical(nullptr, QStringLiteral("Dartboard Games"), message);
    else
        qCritical("%s", qPrintable(message));
    // The audio thread ends first: the exit's clean-up would otherwise stop its outputs
    // after the audio system's own clean-up.
    setSoundPlayer(nullptr);
    std::exit(1);
}

namespace {

bool isAscii(const QString& text) {
    for (QChar c : text)
        if (c.unicode() >= 0x80) return false;
    return true;
}

bool isValidUtf8(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8(bytes);  // decoding happens on this conversion
    Q_UNUSED(decoded);
    return !utf8.hasError();
}

// Windows code page 1252: Latin-1 but for 0x80..0x9F, which hold printable characters
// there (the five unassigned bytes keep their Latin-1 meaning).
QString fromCodePage1252(const QByteArray& bytes) {
    static constexpr char16_t k80to9F[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    QString out;
    out.reserve(bytes.size());
    for (char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        out += QChar(u >= 0x80 && u <= 0x9F ? k80to9F[u - 0x80] : char16_t(u));
    }
    return out;
}

QString decodeFileText(const QByteArray& bytes, bool utf8) {
    return utf8 ? QString::fromUtf8(bytes) : fromCodePage1252(bytes);
}

}  // namespace

QByteArray toFileText(const QString& text) {
    return isAscii(text) ? text.toLatin1() : text.toUtf8();
}

QString fromFileText(const QByteArray& bytes) {
    return decodeFileText(bytes, isValidUtf8(bytes));
}

QByteArray appendFileText(const QByteArray& file, const QString& text) {
    if (isAscii(text) || isValidUtf8(file)) return file + toFileText(text);
    return (fromFileText(file) + text).toUtf8();
}

bool writeFileAtomic(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool fileExists(const QString& path) {
    QFileInfo info(path);
    return info.exists() && info.isFile() && info.isReadable();
}

bool folderExists(const QString& path) { return QFileInfo(path).isDir(); }

bool makeFolder(const QString& path) { return QDir().mkpath(path); }

QStringList listFolder(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                  QDir::Name);
}

bool readFile(const QString& path, QByteArray* out, qint64 mostBytes) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return false;
    *out = mostBytes < 0 ? file.readAll() : file.read(mostBytes);
    return true;
}

SequentialReader::SequentialReader(QByteArray bytes)
    : data_(std::move(bytes)), utf8_(isValidUtf8(data_)) {
    // An editor's byte-order mark is no part of the first value. The decoder would drop it
    // from the text, but the field splitting must see the first value's own first byte: a
    // quote, or the blank before a number.
    if (utf8_ && data_.startsWith("\xEF\xBB\xBF")) pos_ = 3;
}

QString SequentialReader::decode(const QByteArray& field) const {
    // Decided for the whole file: the bytes that split fields are ASCII, which UTF-8
    // never uses inside a character, so a field is whole characters either way.
    return decodeFileText(field, utf8_);
}

SequentialReader SequentialReader::open(const QString& path) {
    QByteArray bytes;
    SequentialReader reader(QByteArray{});
    if (!readFile(path, &bytes)) {
        reader.ok_ = false;
        return reader;
    }
    return SequentialReader(std::move(bytes));
}

bool SequentialReader::atEnd() const {
    // A final line end (or a trailing run of blanks) holds no further value.
    int p = pos_;
    while (p < data_.size() && (data_[p] == ' ' || data_[p] == '\t')) ++p;
    if (p < data_.size() && data_[p] == '\r') ++p;
    if (p < data_.size() && data_[p] == '\n') ++p;
    return p >= data_.size();
}

void SequentialReader::skipDelimiterAfterValue() {
    while (pos_ < data_.size() && (data_[pos_] == ' ' || data_[pos_] == '\t')) ++pos_;
    if (pos_ >= data_.size()) return;
    if (data_[pos_] == ',') {
        ++pos_;
        return;
    }
    if (data_[pos_] == '\r') ++pos_;
    if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
}

bool SequentialReader::readText(QString* out) {
    if (!ok_ || pos_ >= data_.size()) return false;
    while (pos_ < data_.size() && (data_[pos_] == ' ' || data_[pos_] == '\t')) ++pos_;
    QByteArray field;
    if (pos_ < data_.size() && data_[pos_] == '"') {
        ++pos_;
        while (pos_ < data_.size() && data_[pos_] != '"') field += data_[pos_++];
        if (pos_ < data_.size()) ++pos_;
        // Anything after the closing quote up to the delimiter is dropped.
        while (pos_ < data_.size() && data_[pos_] != ',' && data_[pos_] != '\r' &&
               data_[pos_] != '\n')
            ++pos_;
    } else {
        while (pos_ < data_.size() && data_[pos_] != ',' && data_[pos_] != '\r' &&
               data_[pos_] != '\n')
            field += data_[pos_++];
        while (field.endsWith(' ') || field.endsWith('\t')) field.chop(1);
    }
    skipDelimiterAfterValue();
    *out = decode(field);
    return true;
}

bool SequentialReader::readNumber(double* out) {
    if (!ok_) return false;
    while (pos_ < data_.size() &&
           (data_[pos_] == ' ' || data_[pos_] == '\t' || data_[pos_] == '\r' || data_[pos_] == '\n'))
        ++pos_;
    if (pos_ >= data_.size()) return false;
    QByteArray field;
    while (pos_ < data_.size() && data_[pos_] != ' ' && data_[pos_] != ',' &&
           data_[pos_] != '\r' && data_[pos_] != '\n')
        field += data_[pos_++];
    skipDelimiterAfterValue();
    bool isNumber = false;
    const double value = leadingNumber(decode(field), &isNumber);
    if (!isNumber) return false;
    *out = value;
    return true;
}

void TextFileWriter::commit(const QString& path) const {
    if (!writeFileAtomic(path, toFileText(text_)))
        fatalFileError(path, QStringLiteral("The file could not be written."));
}

}  // namespace kit
