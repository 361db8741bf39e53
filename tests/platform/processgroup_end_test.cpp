/*
 * Runs two hanging tools at once, one through the command interpreter and one started directly,
 * each on a thread of its own. It then calls ProcessGroup::endAll and checks that both tools end
 * and both runs return with a non-zero exit code, not a timeout. Afterwards a command line only
 * prints "Velmora is ending" and runProgram throws instead of starting anything.
 */
#include "commandrunner.h"
#include "hangingtool.h"
#include "processgroup.h"
#include "testfolder.h"

#include <QFileInfo>

#include <csignal>
#include <thread>

#include <gtest/gtest.h>

using platform::CommandRunner;

// Its own test program: once the program's end has ended every group, nothing starts
// any more in this process.
TEST(ProcessGroup, TheProgramsEndEndsEveryRunningToolAndStartsNoMore) {
    WorkingFolder folder;
    const QString viaInterpreter = folder.filePath("batch/hang.exe");
    const QString direct = folder.filePath("direct/hang.exe");
    writeHangingTool(viaInterpreter);
    writeHangingTool(direct);
    platform::RunOutcome batchOutcome;
    platform::RunOutcome directOutcome;
    // Each run blocks until its tool ends, so it needs a thread of its own while the test waits
    // for the tools and ends them.
    std::thread batchRun([&] {
        batchOutcome =
            CommandRunner::runCommandLine("cmd.exe /c \"batch\\hang.exe 1>batch.txt 2>&1\"");
    });
    std::thread directRun([&] { directOutcome = CommandRunner::runProgram(direct, {}); });
    // waitForChild gives the tool's process id once it runs; a non-positive id means it never
    // started.
    const pid_t batchChild = waitForChild(viaInterpreter);
    const pid_t directChild = waitForChild(direct);
    ASSERT_GT(batchChild, 0);
    ASSERT_GT(directChild, 0);

    platform::ProcessGroup::endAll();
    // The joins return only once endAll has ended both tools.
    batchRun.join();
    directRun.join();
    EXPECT_TRUE(endsWithin(batchChild, 5000));
    EXPECT_TRUE(endsWithin(directChild, 5000));
    // The interpreter run returns because its tool was ended, not because a time limit ran out.
    EXPECT_FALSE(batchOutcome.timedOut);
    EXPECT_NE(batchOutcome.exitCode, 0);
    EXPECT_NE(directOutcome.exitCode, 0);

    // A filter run woken by the end of its tool must not start its next step.
    writeAll(folder.filePath("next.bat"), "touch started.txt\r\n");
    // If the batch file ran, it would create started.txt; after endAll only the ending message
    // reaches next.txt.
    CommandRunner::runCommandLine("cmd.exe /c \"next.bat 1>next.txt 2>&1\"");
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("started.txt")));
    EXPECT_TRUE(readAll(folder.filePath("next.txt")).contains("Velmora is ending"));
    // A direct start is refused with an exception and leaves no file behind.
    EXPECT_THROW(CommandRunner::runProgram("/bin/touch", {folder.filePath("started.txt")}),
                 std::runtime_error);
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("started.txt")));
    ::kill(batchChild, SIGKILL);
    ::kill(directChild, SIGKILL);
}
