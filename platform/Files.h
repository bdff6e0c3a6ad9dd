#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace kit {

// The folder that holds the executable and every file the program reads and writes.
// Tests point it at a fresh copy of the assets.
class ProgramFolder {
public:
    static QString path();
    static void set(const QString& folder);
    // A path written with backslashes ("\game\names.txt") under the program folder.
    static QString file(const QString& relative);
};

// Ends the program with a clear message naming the file and what is wrong with it.
// Tests replace the handler (it must not return: throw instead).
[[noreturn]] void fatalFileError(const QString& path, const QString& problem);
using FatalHandler = std::function<void(const QString& path, const QString& problem)>;
void setFatalHandler(FatalHandler handler);

// Text in files: lines end with CR LF. A text within ASCII is written byte for byte; any
// other is written as UTF-8, so a name in any alphabet comes back as typed. Bytes that
// are not valid UTF-8 are read as the 8-bit Windows code page (1252), which is how files
// from before UTF-8 was written still read.
QByteArray toFileText(const QString& text);
QString fromFileText(const QByteArray& bytes);
// The bytes of a file with `text` added at its end. A file read as 8-bit text is rewritten
// as UTF-8 when the new text needs it, so the whole file reads back one way.
QByteArray appendFileText(const QByteArray& file, const QString& text);

// Replaces the file with `bytes` atomically: a temporary file in the same folder is
// written and renamed over the old one, so the old file stays whole if anything fails.
bool writeFileAtomic(const QString& path, const QByteArray& bytes);

bool fileExists(const QString& path);   // a readable regular file
bool folderExists(const QString& path);
bool makeFolder(const QString& path);    // with every missing parent
// Names of the files and folders in `folder` ("." and ".." left out), sorted by name.
QStringList listFolder(const QString& folder);
// The file's bytes, or its first `mostBytes` of them (-1: all); false when it is no
// regular file or cannot be opened.
bool readFile(const QString& path, QByteArray* out, qint64 mostBytes = -1);

// Reads a text file value by value, as sequential input does: values are
// separated by commas and line ends; blanks around a value are dropped; a value in
// double quotes is taken as it stands.
class SequentialReader {
public:
    explicit SequentialReader(QByteArray bytes);
    // Opens `path`; `ok()` is false when it cannot be read.
    static SequentialReader open(const QString& path);

    bool ok() const { return ok_; }
    bool atEnd() const;
    // The next field as text. Returns false at the end of the file.
    bool readText(QString* out);
    // The next field as a number: blanks and line ends before it are skipped, and the
    // number ends at the first blank, comma or line end. Returns false at the end of the
    // file or when the field does not begin with a number (the field is used up then).
    bool readNumber(double* out);

private:
    void skipDelimiterAfterValue();
    QString decode(const QByteArray& field) const;
    QByteArray data_;
    int pos_ = 0;
    bool ok_ = true;
    bool utf8_ = true;  // the whole file is valid UTF-8; else it is 8-bit text
};

// Collects lines and writes them as one file (CR LF endings), atomically.
class TextFileWriter {
public:
    void printLine(const QString& line) { text_ += line; text_ += QStringLiteral("\r\n"); }
    const QString& text() const { return text_; }
    // Writes the file; a failure ends the program with a message naming the file.
    void commit(const QString& path) const;

private:
    QString text_;
};

}  // namespace kit
