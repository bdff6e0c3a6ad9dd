#include "platform/Files.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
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

QByteArray toFileText(const QString& text) { return text.toLatin1(); }
QString fromFileText(const QByteArray& bytes) { return QString::fromLatin1(bytes); }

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

bool readFile(const QString& path, QByteArray* out) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return false;
    *out = file.readAll();
    return true;
}

SequentialReader::SequentialReader(QByteArray bytes) : data_(std::move(bytes)) {}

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
    *out = fromFileText(field);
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
    const double value = leadingNumber(fromFileText(field), &isNumber);
    if (!isNumber) return false;
    *out = value;
    return true;
}

void TextFileWriter::commit(const QString& path) const {
    if (!writeFileAtomic(path, toFileText(text_)))
        fatalFileError(path, QStringLiteral("The file could not be written."));
}

}  // namespace kit
