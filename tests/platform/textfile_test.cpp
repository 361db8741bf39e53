/*
 * Tests the platform text-file helpers: writing lines, splitting text at line ends, reading lines
 * whole or up to a byte limit, and reading a tool's report. Each test that touches files runs
 * inside a WorkingFolder, so bare names such as "a.txt" resolve in a fresh temporary directory.
 * Files are laid down with writeAll and checked with readAll, so the assertions compare raw bytes.
 * The error tests tell failures apart by type: FileNotFoundError, FileOpenError, or a plain
 * std::runtime_error whose message names the file.
 */
#include "testfolder.h"
#include "textfile.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <gtest/gtest.h>

TEST(TextFile, LinesEndWithCrLfAndAFileIsEmptiedFirst) {
    WorkingFolder folder;
    platform::writeTextLines("a.txt", {"first line", "second"});
    // The first write leaves 20 bytes and this one writes 11, so without emptying the file first
    // the tail of the old content would follow "two\r\n".
    platform::writeTextLines("a.txt", {"one", "", "two"});
    EXPECT_EQ(readAll(folder.filePath("a.txt")), QByteArray("one\r\n\r\ntwo\r\n"));
}

TEST(TextFile, SplitsAtEveryKindOfLineEnd) {
    const struct {
        const char* text;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
    };
    // A trailing line end adds no empty last line, and an empty text gives no lines. Only the pair
    // CR LF counts as one line end, so "\n\r" is two line ends with an empty line between them.
    for (const auto& c : cases) {
        EXPECT_EQ(platform::splitLines(QString::fromLatin1(c.text)), c.lines) << c.text;
    }
}

TEST(TextFile, AMissingFileIsToldApart) {
    WorkingFolder folder;
    EXPECT_THROW(platform::readTextLines("missing.txt"), platform::FileNotFoundError);
    // The file is written on disk as sub/x.txt, while the reader is given the backslash form, so
    // the read must accept a backslash as a folder separator.
    writeAll(folder.filePath("sub\\x.txt").replace('\\', '/'), "x\r\ny");
    EXPECT_EQ(platform::readTextLines("sub\\x.txt"), QStringList({"x", "y"}));
}

TEST(TextFile, AReportThatCannotBeOpenedIsToldApartFromOneThatCannotBeRead) {
    WorkingFolder folder;
    QDir().mkdir("folder.txt");
    EXPECT_THROW(platform::readToolReport("missing.txt"), platform::FileNotFoundError);
    // A directory exists under this name, so the name is found but cannot be opened as a file,
    // which must give FileOpenError rather than FileNotFoundError.
    EXPECT_THROW(platform::readToolReport("folder.txt"), platform::FileOpenError);
    // Opens, but reading its first page fails: what was read must not pass for the report.
    ASSERT_TRUE(QFile::link("/proc/self/mem", "unreadable.txt"));
    try {
        platform::readToolReport("unreadable.txt");
        // Reaching this line means the unreadable file was returned as a report.
        ADD_FAILURE() << "read";
    } catch (const platform::FileOpenError&) {
        ADD_FAILURE() << "taken for a file that cannot be opened";
    } catch (const std::runtime_error& failure) {
        // The failure must be a general runtime_error whose text names the file followed by
        // "cannot be read".
        EXPECT_NE(std::string(failure.what()).find("unreadable.txt cannot be read"),
                  std::string::npos)
            << failure.what();
    }
}

TEST(TextFile, EveryLineEndMakesALineWhateverTheBytes) {
    // U+FFFD, the Unicode replacement character, which stands in the expected lines for each byte
    // sequence that is not valid UTF-8.
    const QString bad(QChar(0xFFFD));
    const struct {
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"x\n\xC3", {"x", bad}},
        {"\xE2\x82", {bad + bad}},
        {"\xC3\n", {bad}},
        {"a\xE2\x82\nb", {"a" + bad + bad, "b"}},
        {"\xFF\r\n\xFE", {bad, bad}},
        {"caf\xC3\xA9\r\n", {QString::fromUtf8("caf\xC3\xA9")}},
    };
    for (const auto& c : cases) {
        // A fresh folder per case so that a.txt starts empty each time.
        WorkingFolder folder;
        writeAll(folder.filePath("a.txt"), c.bytes);
        // The bytes are printed as hex because they may not be printable.
        EXPECT_EQ(platform::readTextLines("a.txt"), c.lines) << c.bytes.toHex().toStdString();
    }
}

// Traced: with a limit of 12, "one\r\ntwo\r\nthree" has 10 bytes of whole lines, and the 2 further
// bytes start an unfinished line, so reading stops after "two" and cut is true. With a limit of 8,
// all 8 bytes of "one\r\ntwo" fit, so the last line counts without a line end and cut is false.
// With a limit of 4 only "one\r" fits, yet "one" is kept.
TEST(TextFile, ALimitedReadKeepsTheWholeLinesWithinTheLimit) {
    const struct {
        QByteArray bytes;
        qint64 limit;
        QStringList lines;
        bool cut;
    } cases[] = {
        {"one\r\ntwo\r\n", 10, {"one", "two"}, false},
        {"one\r\ntwo\r\nthree", 12, {"one", "two"}, true},
        {"one\r\ntwo", 6, {"one"}, true},
        {"one\r\ntwo", 8, {"one", "two"}, false},
        {"one\r\ntwo\r\n", 4, {"one"}, true},
        {"a very long line", 4, {}, true},
    };
    for (const auto& c : cases) {
        WorkingFolder folder;
        writeAll(folder.filePath("a.txt"), c.bytes);
        const platform::TextLines read = platform::readTextLines("a.txt", c.limit);
        EXPECT_EQ(read.lines, c.lines) << c.bytes.toStdString() << " " << c.limit;
        EXPECT_EQ(read.cut, c.cut) << c.bytes.toStdString() << " " << c.limit;
    }
}

TEST(TextFile, AWriteThatRunsOutOfSpaceGivesTheSystemsReason) {
    WorkingFolder folder;
    std::string failure;
    try {
        // 1000 lines of "0 -3.5" plus CR LF make 8000 bytes, past the 4096-byte limit, so the
        // write fails part way with EFBIG instead of a signal.
        const FileSizeLimit fullDisk(4096);
        platform::writeTextLines("big.txt", QStringList(1000, QStringLiteral("0 -3.5")));
    } catch (const std::runtime_error& error) {
        failure = error.what();
    }
    // The message is the file name followed by the system's reason in parentheses.
    EXPECT_EQ(failure, "big.txt (" + std::string(std::strerror(EFBIG)) + ")");
}
