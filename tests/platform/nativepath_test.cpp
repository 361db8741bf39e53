/*
 * Checks nativePath and fitsOnCommandLine. nativePath turns backslashes into slashes off Windows
 * and leaves paths unchanged on Windows. fitsOnCommandLine and requireFitsOnCommandLine, which
 * throws UnfitPathError, decide whether a path may be put on a command line.
 */
#include "nativepath.h"

#include <gtest/gtest.h>

TEST(NativePath, BackslashesBecomeSlashesOffWindows) {
#ifndef Q_OS_WIN
    EXPECT_EQ(platform::nativePath("/tmp/x\\drc-3.2.3\\sample"), "/tmp/x/drc-3.2.3/sample");
    EXPECT_EQ(platform::nativePath("plain.txt"), "plain.txt");
#else
    EXPECT_EQ(platform::nativePath("C:\\x\\drc-3.2.3"), "C:\\x\\drc-3.2.3");
#endif
}

// Spaces, &, ;, $, backticks, %, ^, ! and single quotes are accepted. A double quote, a carriage
// return or a line feed always rejects the path, and a backslash rejects it only off Windows.
TEST(NativePath, OnlyQuotesLineBreaksAndBackslashesInNamesKeepAPathOffTheCommandLine) {
#ifdef Q_OS_WIN
    constexpr bool separator = true;
#else
    constexpr bool separator = false; // a backslash there is part of a name
#endif
    const struct {
        const char* path;
        bool fits;
    } cases[] = {
        {"C:\\Room Correction & Co\\drc", separator},
        {"/tmp/in\\..\\..\\esc", separator},
        {"/tmp/Room Correction & Co/drc", true},
        {"/tmp/a;b$(c)`d`%e%^f!g'h", true},
        {"/tmp/x\" 1>\\tmp\\victim z", false},
        {"/tmp/x\ncalc.exe", false},
        {"/tmp/x\rcalc.exe", false},
    };
    for (const auto& c : cases) {
        // The throwing variant must agree with the yes-or-no answer for every row.
        EXPECT_EQ(platform::fitsOnCommandLine(c.path), c.fits) << c.path;
        if (c.fits) {
            EXPECT_NO_THROW(platform::requireFitsOnCommandLine(c.path));
        } else {
            EXPECT_THROW(platform::requireFitsOnCommandLine(c.path), platform::UnfitPathError);
        }
    }
}
