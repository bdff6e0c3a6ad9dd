// Text files in the program folder: paths, value-by-value reading, atomic writing.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <csignal>

#include "platform/Files.h"
#include "support/TestEnv.h"

namespace {

using kit::SequentialReader;

// The fixture supplies a program folder with helpers to name, write and read files in it. The
// tests that parse bytes held in memory need none of that and use plain TEST instead.
class Files : public testenv::ProgramTest {};

TEST_F(Files, PathsWrittenWithBackslashesAreFoundUnderTheProgramFolder) {
    EXPECT_EQ(kit::ProgramFolder::path(), folder());
    // A leading backslash does not make the path absolute: it is still joined under the program
    // folder, with a single slash between them.
    EXPECT_EQ(kit::ProgramFolder::file(QStringLiteral("\\game\\names.txt")),
              folder() + QStringLiteral("/game/names.txt"));
    EXPECT_EQ(kit::ProgramFolder::file(QStringLiteral("Defaults\\DartBoard map.dat")),
              folder() + QStringLiteral("/Defaults/DartBoard map.dat"));
}

// Line ends separate fields just as commas do, so a caller that reads field by field never learns
// where a line stopped.
TEST(SequentialReading, TextFieldsSplitAtCommasAndLineEnds) {
    SequentialReader in(
        QByteArray("Ann , Bob\r\n"
                   "\r\n"
                   "\"  Zo\xeb, the 2nd \" , last\n"
                   "  \t\r\n"
                   "x,\r\n"));
    std::vector<QString> fields;
    QString field;
    while (in.readText(&field)) fields.push_back(field);
    // Blanks round a bare field are dropped, while quotes keep both the blanks and the comma
    // inside them. A blank line counts as one empty field, and so does the end of "x," after its
    // comma, but the line end that closes the file adds nothing more. The byte 0xEB is not valid
    // UTF-8 here, so it is read as ë from the Windows code page.
    EXPECT_EQ(fields, (std::vector<QString>{"Ann", "Bob", "", QString::fromUtf8("  Zoë, the 2nd "),
                                            "last", "", "x", ""}));
    EXPECT_TRUE(in.atEnd());
}

TEST(SequentialReading, NumbersSkipBlankLinesAndEndAtABlankCommaOrLineEnd) {
    SequentialReader in(
        QByteArray("  \r\n\r\n 42 ,7\r\n"
                   "12 34,-2.5\r\n"
                   "10:00\r\n"
                   "1DartOut, Bull,5\r\n"
                   "\r\n"));
    std::vector<double> numbers;
    double n = 0;
    for (int i = 0; i < 7; ++i) {
        ASSERT_TRUE(in.readNumber(&n)) << "number " << i;
        numbers.push_back(n);
    }
    // The blank in "12 34" ends a number, so it gives two. "10:00" gives 10 and "1DartOut" gives
    // 1; the rest of each is thrown away, or the next read would start at ":00" or "DartOut" and
    // fail.
    EXPECT_EQ(numbers, (std::vector<double>{42, 7, 12, 34, -2.5, 10, 1}));
    // A failed read still moves past its field, so the next call gets the 5 and does not stop at
    // "Bull" again.
    EXPECT_FALSE(in.readNumber(&n));  // "Bull" is no number, and it is used up
    ASSERT_TRUE(in.readNumber(&n));
    EXPECT_EQ(n, 5);
    EXPECT_FALSE(in.readNumber(&n));  // only blank lines are left
    EXPECT_TRUE(in.atEnd());
}

TEST_F(Files, AFileThatCannotBeReadIsNotOk) {
    // Opening hands back a reader even when there is nothing to read. The failure shows in ok()
    // and in reads that return false, so no exception has to be caught here.
    SequentialReader missing = SequentialReader::open(file("game/nothing.txt"));
    QString text;
    double n;
    EXPECT_FALSE(missing.ok());
    EXPECT_FALSE(missing.readText(&text));
    EXPECT_FALSE(missing.readNumber(&n));
    EXPECT_FALSE(SequentialReader::open(folder()).ok());  // a folder is no file

    writeBytes("game/two.txt", "\"Ann\",3\r\n");
    SequentialReader two = SequentialReader::open(file("game/two.txt"));
    ASSERT_TRUE(two.ok());
    // One reader can mix both kinds of read: the text read also takes the comma after the closing
    // quote, which leaves the number read to start at the 3.
    ASSERT_TRUE(two.readText(&text));
    ASSERT_TRUE(two.readNumber(&n));
    EXPECT_EQ(text, QStringLiteral("Ann"));
    EXPECT_EQ(n, 3);
}

TEST_F(Files, LinesAreWrittenWithCrLfAsciiByteForByteAndAnyOtherTextAsUtf8) {
    struct Case {
        const char* line;  // UTF-8 in the source
        QByteArray bytes;
    };
    const Case cases[] = {
        {"\"Ann\",501", "\"Ann\",501\r\n\r\n"},
        {"Zo\xc3\xab", "Zo\xc3\xab\r\n\r\n"},
        {"\xd0\x98\xd0\xb2\xd0\xb0\xd0\xbd", "\xd0\x98\xd0\xb2\xd0\xb0\xd0\xbd\r\n\r\n"},
        {"\xe2\x82\xac 5", "\xe2\x82\xac 5\r\n\r\n"},
    };
    // Every case writes to the same path, so from the second one on the commit also has to replace
    // an existing file.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        kit::TextFileWriter out;
        out.printLine(QString::fromUtf8(c.line));
        // An empty string still makes a line, a bare CR LF, which is why each expected value ends
        // in two of them.
        out.printLine(QString());
        out.commit(file("game/out.txt"));
        EXPECT_EQ(readBytes("game/out.txt"), c.bytes);

        QString text;
        SequentialReader in = SequentialReader::open(file("game/out.txt"));
        ASSERT_TRUE(in.readText(&text));
        // The quoted case does not come back as written: the reader strips the quotes and stops at
        // the comma, giving Ann. The other lines hold no comma or outer blanks, so one field is
        // the whole line.
        if (c.line[0] != '"') {
            EXPECT_EQ(text, QString::fromUtf8(c.line));
        }
    }
}

TEST(SequentialReading, AFileThatIsNoValidUtf8IsReadAsTheWindowsCodePage) {
    struct Case {
        const char* what;
        QByteArray bytes;
        QStringList fields;  // written in UTF-8 here
    };
    // The encoding is settled for the whole input before it is split into fields. In the last case
    // D0 98 alone would be one Cyrillic letter, but the stray EB on the second line turns it into
    // the two characters that D0 and 98 stand for in the code page.
    const Case cases[] = {
        {"ASCII", "Ann\r\nBob", {"Ann", "Bob"}},
        {"UTF-8",
         "Jos\xc3\xa9\r\n\xd0\x98\xd0\xb2\xd0\xb0\xd0\xbd",
         {"Jos\xc3\xa9", "\xd0\x98\xd0\xb2\xd0\xb0\xd0\xbd"}},
        {"UTF-8 after an editor's byte-order mark",
         "\xef\xbb\xbf"
         "Ann,1",
         {"Ann", "1"}},
        {"a quoted value right after the mark", "\xef\xbb\xbf\"Ann\",1", {"Ann", "1"}},
        {"a blank-led value right after the mark", "\xef\xbb\xbf 301 \r\n 4 ", {"301", "4"}},
        {"8-bit Latin letters", "Jos\xe9\r\nZo\xeb", {"Jos\xc3\xa9", "Zo\xc3\xab"}},
        {"8-bit 0x80..0x9F",
         "\x80 \x93Hi\x94\r\n\x81",
         {"\xe2\x82\xac \xe2\x80\x9cHi\xe2\x80\x9d", "\xc2\x81"}},
        {"8-bit, every byte 0x80..0x9F, the unassigned ones kept as they are",
         "\x80\x81\x82\x83\x84\x85\x86\x87\x88\x89\x8a\x8b\x8c\x8d\x8e\x8f"
         "\x90\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9a\x9b\x9c\x9d\x9e\x9f",
         {"\u20ac\u0081\u201a\u0192\u201e\u2026\u2020\u2021\u02c6\u2030\u0160\u2039\u0152"
          "\u008d\u017d\u008f\u0090\u2018\u2019\u201c\u201d\u2022\u2013\u2014\u02dc\u2122"
          "\u0161\u203a\u0153\u009d\u017e\u0178"}},
        // One byte that is no UTF-8 makes the whole file 8-bit, its first line too.
        {"UTF-8 and one stray byte", "\xd0\x98\r\nZo\xeb", {"\xc3\x90\xcb\x9c", "Zo\xc3\xab"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SequentialReader in(c.bytes);
        QStringList read;
        QString field;
        while (in.readText(&field)) read << field;
        EXPECT_EQ(read, c.fields);
    }
}

TEST_F(Files, AFailedWriteReachesTheFatalHandlerNamingTheFile) {
    // A folder standing at the target path makes the commit fail whatever the permissions are.
    QDir().mkpath(file("game/locked"));
    kit::TextFileWriter out;
    out.printLine(QStringLiteral("x"));
    try {
        out.commit(file("game/locked"));
        // Without this line a commit that returned normally would skip the catch block and the
        // test would pass.
        FAIL() << "a write over a folder succeeded";
    } catch (const testenv::FatalFileError& e) {
        EXPECT_EQ(e.path, file("game/locked"));
    }
    EXPECT_TRUE(QFileInfo(file("game/locked")).isDir());
}

// A write that runs out of room half-way (as on a full disk) must leave the old file as
// it was, with no stray temporary file beside it. The file size limit gives that failure
// even to root, whom permissions do not stop.
TEST_F(Files, AWriteThatFailsHalfWayLeavesTheOldFileWhole) {
    const QByteArray old("\"Ann\",501\r\n\"Bob\",301\r\n");
    writeBytes("game/roster.txt", old);
    // The listing taken beforehand is compared again after each write, so a leftover temporary
    // file shows up whatever its name.
    const QStringList before = kit::listFolder(file("game"));

    struct rlimit saved;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going over the file size limit raises SIGXFSZ, which by default ends the process. With the
    // signal ignored the write call fails with an error instead, and the code under test gets to
    // handle it.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit is lowered, so it can be raised again without special rights. The 64 KiB
    // written below is sixteen times this limit, so the write cannot complete.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = kit::writeFileAtomic(file("game/roster.txt"), QByteArray(64 * 1024, 'x'));
    // The limit holds for the whole process, so it is lifted before any check runs or another file
    // is written.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(written);
    EXPECT_EQ(readBytes("game/roster.txt"), old);
    EXPECT_EQ(kit::listFolder(file("game")), before);

    // The failure leaves nothing behind that blocks a later write, and the shorter text replaces
    // the old one entirely.
    EXPECT_TRUE(kit::writeFileAtomic(file("game/roster.txt"), "\"Cy\",701\r\n"));
    EXPECT_EQ(readBytes("game/roster.txt"), QByteArray("\"Cy\",701\r\n"));
    EXPECT_EQ(kit::listFolder(file("game")), before);
}

TEST_F(Files, FoldersAreListedByNameAndMadeWithTheirParents) {
    ASSERT_TRUE(kit::makeFolder(file("stats/b/c")));
    writeBytes("stats/b.txt", "1");
    writeBytes("stats/a.txt", "1");
    // Folders and files are sorted together by name, whatever order they were made in. Only direct
    // children appear: b is listed, the c inside it is not.
    EXPECT_EQ(kit::listFolder(file("stats")), (QStringList{"a.txt", "b", "b.txt"}));
    EXPECT_TRUE(kit::folderExists(file("stats/b/c")));
    EXPECT_TRUE(kit::fileExists(file("stats/a.txt")));
    EXPECT_FALSE(kit::fileExists(file("stats/b")));
    // A missing folder gives an empty list, the same answer as a folder with nothing in it;
    // folderExists() tells the two apart.
    EXPECT_TRUE(kit::listFolder(file("no such folder")).isEmpty());
}

}  // namespace
