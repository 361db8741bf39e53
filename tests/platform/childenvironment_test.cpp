/*
 * Checks how the platform sets GLIBC_TUNABLES for the programs it starts. withHugePageTunable
 * appends glibc.malloc.hugetlb=1 unless the user's value already gives that exact tunable a value.
 * A second test starts a script through the command interpreter and directly, and checks that both
 * runs see the merged value with other variables unchanged.
 */
#include "childenvironment.h"
#include "commandrunner.h"
#include "scopedvariable.h"
#include "testfolder.h"
#include "textfile.h"

#include <QFile>

#include <gtest/gtest.h>

#include <optional>

// A trailing colon is not doubled: "glibc.malloc.arena_max=2:" gains only
// "glibc.malloc.hugetlb=1". A longer name such as hugetlbx, or the bare name without "=", does not
// count as the user's choice, so the pair is still appended.
TEST(ChildEnvironment, MergesTheHugePageTunableWithTheUsersOwn) {
    const struct {
        QString given;
        QString merged;
    } cases[] = {
        {"", "glibc.malloc.hugetlb=1"},
        {"glibc.malloc.tcache_count=0", "glibc.malloc.tcache_count=0:glibc.malloc.hugetlb=1"},
        {"glibc.malloc.arena_max=2:", "glibc.malloc.arena_max=2:glibc.malloc.hugetlb=1"},
        // The user's own choice stays, off included.
        {"glibc.malloc.hugetlb=0", "glibc.malloc.hugetlb=0"},
        {"glibc.malloc.arena_max=2:glibc.malloc.hugetlb=2",
         "glibc.malloc.arena_max=2:glibc.malloc.hugetlb=2"},
        // Names that only look alike, and a name without a value, which glibc ignores.
        {"glibc.malloc.hugetlbx=0", "glibc.malloc.hugetlbx=0:glibc.malloc.hugetlb=1"},
        {"glibc.malloc.hugetlb", "glibc.malloc.hugetlb:glibc.malloc.hugetlb=1"},
    };
    for (const auto& c : cases) {
        // The given string goes into the failure message, so a failing row can be told apart from
        // the others.
        EXPECT_EQ(platform::withHugePageTunable(c.given), c.merged) << c.given.toStdString();
    }
}

TEST(ChildEnvironment, ReachesProgramsStartedEitherWay) {
    WorkingFolder folder;
    // The user's own tunable is set, so the expected line shows it kept in front of the added one.
    const ScopedVariable tunables("GLIBC_TUNABLES", "glibc.malloc.tcache_count=0");
    const ScopedVariable other("VELMORA_CHILD_MARK", "kept");
    writeProgram(folder.filePath("show.exe"),
                 "#!/bin/sh\necho \"tunables=[$GLIBC_TUNABLES] mark=[$VELMORA_CHILD_MARK]\"\n");
#ifdef __GLIBC__
    const QString expected = "tunables=[glibc.malloc.tcache_count=0:glibc.malloc.hugetlb=1] "
                             "mark=[kept]";
#else
    const QString expected = "tunables=[glibc.malloc.tcache_count=0] mark=[kept]";
#endif

    // Through the command interpreter, as DRC and the measurement tool are started.
    platform::writeTextLines("show.bat", {"show.exe"});
    // The script's output is redirected to log.txt. The check looks for the line inside the file
    // with contains rather than comparing the whole file.
    platform::CommandRunner::runCommandLine("cmd.exe /c \"show.bat 1>log.txt 2>&1\"");
    EXPECT_TRUE(QString::fromUtf8(readAll("log.txt")).contains(expected))
        << readAll("log.txt").toStdString();

    // Directly with an argument list, as SoX is started.
    platform::CommandRunner::runProgram("/bin/sh",
                                        {"-c", "\"$0\" > direct.txt", folder.filePath("show.exe")});
    // trimmed drops the newline that echo adds.
    EXPECT_EQ(QString::fromUtf8(readAll("direct.txt")).trimmed(), expected);
}
