#include "testfolder.h"
#include "textfile.h"

#include <gtest/gtest.h>

TEST(TextFile, LinesEndWithCrLfAndAFileIsEmptiedFirst) {
    WorkingFolder folder;
    platform::writeTextLines("a.txt", {"first line", "second"});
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
    for (const auto& c : cases) {
        EXPECT_EQ(platform::splitLines(QString::fromLatin1(c.text)), c.lines) << c.text;
    }
}

TEST(TextFile, AMissingFileIsToldApart) {
    WorkingFolder folder;
    EXPECT_THROW(platform::readTextLines("missing.txt"), platform::FileNotFoundError);
    writeAll(folder.filePath("sub\\x.txt").replace('\\', '/'), "x\r\ny");
    EXPECT_EQ(platform::readTextLines("sub\\x.txt"), QStringList({"x", "y"}));
}
