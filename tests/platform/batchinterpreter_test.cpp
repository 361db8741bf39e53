/*
 * Checks how this system runs Windows-style command lines. It tests parsing of "cmd.exe /c" lines
 * and Windows argument splitting, then batch files that change folder, move files, look up
 * programs, redirect output and call each other. It also tests programs started directly, with and
 * without a time limit. Each test writes small shell scripts named like .exe files, runs them
 * through CommandRunner, and checks the redirected log or the files left behind. Relative names
 * such as log.txt and the batch files resolve in the current folder.
 */
#include "batchinterpreter.h"
#include "commandrunner.h"
#include "hangingtool.h"
#include "scopedvariable.h"
#include "testfolder.h"
#include "textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

using platform::CommandRunner;

namespace {

// A stand-in outside program: prints its folder and arguments on standard output and a
// line on standard error, so a log shows both streams and what the program was given.
void writeShowProgram(const QString& path, const QString& word = QStringLiteral("show")) {
    // Each argument is printed in brackets so blanks and empty arguments stay visible: show.exe "a
    // b" c gives arg=[a b] then arg=[c]. The word lets two copies of the script tell apart which
    // one ran.
    writeProgram(path, ("#!/bin/sh\necho \"" + word +
                        " in $(pwd)\"\nfor a in \"$@\"; do echo \"arg=[$a]\"; done\n"
                        "echo \"" +
                        word + " on stderr\" >&2\n")
                           .toUtf8());
}

// Both streams of the batch file are redirected into log.txt, and that log is returned as text for
// the checks.
QString runBatch(const QString& batchName, const QStringList& lines) {
    platform::writeTextLines(batchName, lines);
    CommandRunner::runCommandLine("cmd.exe /c \"" + batchName + " 1>log.txt 2>&1\"");
    return QString::fromUtf8(readAll("log.txt"));
}

} // namespace

TEST(InterpreterCommandLine, TakesTheCommandAndItsRedirection) {
    // Only the outer quotes and the 1>…2>&1 tail are removed; the command keeps its own quotes and
    // arguments. The '>' inside quotes in the third line must not count as redirection. Without a
    // redirection the output is nullopt.
    const struct {
        QString line;
        QString command;
        std::optional<QString> output;
    } cases[] = {
        {"cmd.exe /c \"run.bat 1>log.txt 2>&1\"", "run.bat", "log.txt"},
        {"cmd.exe /c \"\"C:\\a b\\Rec_imp.win32\\rec_impDS.exe\" -l 1>recImpOutput.txt 2>&1\"",
         "\"C:\\a b\\Rec_imp.win32\\rec_impDS.exe\" -l", "recImpOutput.txt"},
        {"cmd.exe /c \"\"a>b\\tool.exe\" -l 1>out.txt 2>&1\"", "\"a>b\\tool.exe\" -l", "out.txt"},
        {"cmd.exe /c run.bat", "run.bat", std::nullopt},
    };
    for (const auto& c : cases) {
        const platform::InterpreterCommand parsed = platform::parseInterpreterCommandLine(c.line);
        EXPECT_EQ(parsed.command, c.command) << c.line.toStdString();
        EXPECT_EQ(parsed.outputFile, c.output) << c.line.toStdString();
    }
    // A line that does not start with the interpreter is refused with runtime_error.
    EXPECT_THROW(platform::parseInterpreterCommandLine("sh -c ls"), std::runtime_error);
}

TEST(InterpreterCommandLine, SplitsArgumentsAsWindowsDoes) {
    // The double blank in the first line yields no empty argument. Quotes group text and are
    // dropped even in mid-word. "" gives an empty argument, and a doubled quote inside quotes
    // gives one literal quote.
    const struct {
        QString line;
        QStringList args;
    } cases[] = {
        {"drc.exe --a=1  b", {"drc.exe", "--a=1", "b"}},
        {"move /y x.pcm \"C:/a b/ConvolverFilters\"",
         {"move", "/y", "x.pcm", "C:/a b/ConvolverFilters"}},
        {"drc.exe --PSPointsFile=\"/x y/p.txt\" z", {"drc.exe", "--PSPointsFile=/x y/p.txt", "z"}},
        {"a \"\" b", {"a", "", "b"}},
        {"a \"say \"\"hi\"\"\"", {"a", "say \"hi\""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::splitWindowsArguments(c.line), c.args) << c.line.toStdString();
    }
}

TEST(BatchInterpreter, ChangesFolderWithAndWithoutDriveSwitch) {
    WorkingFolder folder;
    QDir().mkpath("one/two");
    writeShowProgram(folder.filePath("one/two/show.exe"));
    writeShowProgram(folder.filePath("one/show.exe"));
    // Traced: show runs in one/two, then after cd .. in one. A bare cd prints the folder, and cd
    // "two" returns, so show runs twice in two and once in one.
    const QString log = runBatch("cd.bat", {"cd /d \"" + folder.path() + "\\one\\two\"", "show.exe",
                                            "cd ..", "show.exe", "cd", "cd \"two\"", "show.exe"});
    // Canonical paths are compared because the script prints the folder as pwd gives it.
    const QString two = QDir(folder.filePath("one/two")).canonicalPath();
    const QString one = QDir(folder.filePath("one")).canonicalPath();
    EXPECT_EQ(log.count("show in " + two + "\n"), 2) << log.toStdString();
    EXPECT_TRUE(log.contains("show in " + one + "\n")) << log.toStdString();
    // A plain "cd" names the current folder.
    EXPECT_TRUE(log.contains(QDir::toNativeSeparators(one) + "\r\n")) << log.toStdString();
}

TEST(BatchInterpreter, MovesAFileIntoAQuotedFolderReplacingTheOldOne) {
    WorkingFolder folder;
    writeAll(folder.filePath("src/Left.pcm"), "new");
    writeAll(folder.filePath("Convolver Filters/Left.pcm"), "old");
    const QString log =
        runBatch("move.bat", {"cd /d \"" + folder.path() + "\\src\"",
                              "move /y Left.pcm \"" + folder.path() + "\\Convolver Filters\""});
    // move /y replaces the old file in the folder with a blank and removes the source, and the log
    // holds the Windows confirmation line.
    EXPECT_EQ(readAll(folder.filePath("Convolver Filters/Left.pcm")), "new");
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("src/Left.pcm")));
    EXPECT_TRUE(log.contains("1 file(s) moved.")) << log.toStdString();

    // A missing source gives the Windows error text in the log rather than an exception.
    const QString missing = runBatch("move.bat", {"move /y Nothing.pcm \"" + folder.path() + "\""});
    EXPECT_TRUE(missing.contains("The system cannot find the file specified."))
        << missing.toStdString();
}

TEST(BatchInterpreter, FindsProgramsInTheCurrentFolderBeforePath) {
    WorkingFolder folder;
    writeShowProgram(folder.filePath("bin/tool.exe"), "from-path");
    writeShowProgram(folder.filePath("here/tool.exe"), "from-here");
    // elsewhere gets only a .keep file so the folder exists without a tool.exe, forcing the second
    // call to the copy on PATH.
    writeShowProgram(folder.filePath("elsewhere/.keep"), "none");
    QString log;
    {
        // bin is put ahead of the inherited PATH, joined with ':' as this system expects.
        const ScopedVariable searched("PATH",
                                      folder.filePath("bin").toUtf8() + ":" + qgetenv("PATH"));
        log = runBatch("find.bat", {"cd /d \"" + folder.path() + "\\here\"", "tool.exe",
                                    "cd /d \"" + folder.path() + "\\elsewhere\"", "tool.exe"});
    }
    // from-here appearing first shows the current folder is searched before PATH. from-path
    // appearing later shows the second lookup reached PATH.
    const int here = int(log.indexOf("from-here in"));
    const int path = int(log.indexOf("from-path in"));
    EXPECT_GE(here, 0) << log.toStdString();
    EXPECT_GT(path, here) << log.toStdString();
}

TEST(BatchInterpreter, RedirectionFileIsEmptiedAndHoldsBothStreams) {
    WorkingFolder folder;
    writeShowProgram(folder.filePath("show.exe"));
    // The log is seeded with old text, so the check below proves redirection empties the file
    // instead of appending.
    writeAll(folder.filePath("log.txt"), "stale text from an earlier run\n");
    // c\d is written with a backslash to check it arrives as c/d.
    const QString log = runBatch("both.bat", {"show.exe \"a b\" c\\d"});
    EXPECT_FALSE(log.contains("stale text")) << log.toStdString();
    EXPECT_TRUE(log.contains("show in ")) << log.toStdString();
    EXPECT_TRUE(log.contains("show on stderr")) << log.toStdString();
    EXPECT_TRUE(log.contains("arg=[a b]")) << log.toStdString();
    // Backslashes are path separators in batch lines.
    EXPECT_TRUE(log.contains("arg=[c/d]")) << log.toStdString();
}

TEST(BatchInterpreter, ReportsAMissingProgramInTheRedirectionFile) {
    WorkingFolder folder;
    const QString log = runBatch("missing.bat", {"nosuchprogram.exe --x"});
    // The two lines of the message are joined by CRLF, as the Windows interpreter prints them.
    EXPECT_TRUE(log.contains("'nosuchprogram.exe' is not recognized as an internal or external "
                             "command,\r\noperable program or batch file."))
        << log.toStdString();
}

TEST(BatchInterpreter, RunsAProgramGivenByQuotedPathDirectly) {
    WorkingFolder folder;
    writeShowProgram(folder.filePath("a b/tool.exe"));
    // The quoted path holds a blank, and the program it names is started itself with -l as its
    // argument.
    CommandRunner::runCommandLine("cmd.exe /c \"\"" + folder.path() +
                                  "\\a b\\tool.exe\" -l 1>out.txt 2>&1\"");
    const QString out = QString::fromUtf8(readAll("out.txt"));
    EXPECT_TRUE(out.contains("arg=[-l]")) << out.toStdString();
    EXPECT_TRUE(out.contains("show on stderr")) << out.toStdString();
}

TEST(BatchInterpreter, FolderNamesNeverRunAsCommands) {
    // Each name holds characters a shell treats as command separators, substitutions or quotes. If
    // any of them were run, a file named pwned would appear.
    const QString names[] = {"with blanks",    "a&touch pwned", "a;touch pwned",
                             "$(touch pwned)", "`touch pwned`", "quote\"touch pwned",
                             "it's & more"};
    for (const QString& name : names) {
        WorkingFolder folder;
        const QString dir = folder.filePath(name);
        ASSERT_TRUE(QDir().mkpath(dir));
        writeShowProgram(dir + "/show.exe");
        const QString log =
            runBatch("safe.bat", {"cd /d \"" + dir + "\"", "show.exe \"" + dir + "\""});
        EXPECT_FALSE(QFileInfo::exists(folder.filePath("pwned"))) << name.toStdString();
        EXPECT_FALSE(QFileInfo::exists(dir + "/pwned")) << name.toStdString();
        // Only names without a double quote are also checked for a successful run. For the name
        // with a quote, only the absence of pwned is required.
        if (!name.contains('"')) {
            EXPECT_TRUE(log.contains("show in " + QDir(dir).canonicalPath())) << log.toStdString();
            EXPECT_TRUE(log.contains("arg=[" + dir + "]")) << log.toStdString();
        }
    }
}

TEST(BatchInterpreter, ATimeOutEndsTheProgramAndReturns) {
    WorkingFolder folder;
    // The script writes one line and then sleeps far past the 1000 ms limit.
    writeProgram(folder.filePath("slow.exe"), "#!/bin/sh\necho measured so far\nsleep 30\n");
    const platform::RunOutcome outcome = CommandRunner::runCommandLine(
        "cmd.exe /c \"slow.exe 1>out.txt 2>&1\"", std::chrono::milliseconds(1000));
    // timedOut tells that the limit, not the program, ended the run.
    EXPECT_TRUE(outcome.timedOut);
    // The report keeps what the program wrote and says why it stopped, for the reader that
    // goes on as if the program had ended.
    EXPECT_EQ(QString::fromUtf8(readAll("out.txt")),
              "measured so far\n'slow.exe' was ended: it ran past its time limit.\r\n");
}

TEST(CommandRunner, ProgramsStartedDirectlyKeepTheirArgumentsWhole) {
    WorkingFolder folder;
    writeProgram(
        folder.filePath("dir with blanks/echo.exe"),
        "#!/bin/sh\nfor a in \"$@\"; do echo \"[$a]\"; done > \"$(dirname \"$0\")/args.txt\"\n");
    // The program sits in a folder with blanks and is named with backslashes. Each argument, "a
    // b;c" included, must arrive whole.
    const platform::RunOutcome outcome = CommandRunner::runProgram(
        folder.path() + "\\dir with blanks\\echo.exe", {"-r", "44100", "a b;c"});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(readAll(folder.filePath("dir with blanks/args.txt")), "[-r]\n[44100]\n[a b;c]\n");
    // A program that does not exist throws runtime_error instead of returning an outcome.
    EXPECT_THROW(CommandRunner::runProgram(folder.path() + "/missing.exe", {}), std::runtime_error);
}

TEST(BatchInterpreter, BatchFilesThatRunEachOtherEndWithAMessage) {
    const struct {
        const char* what;
        std::vector<std::pair<QString, QStringList>> files; // the first one is run
    } cases[] = {
        {"a batch file that runs itself", {{"self.bat", {"self.bat"}}}},
        {"two that run each other", {{"ping.bat", {"pong.bat"}}, {"pong.bat", {"ping.bat"}}}},
    };
    // Each case writes its batch files and runs only the first. Endless calling must stop at a
    // nesting limit with exactly one "nested too deeply" line, a nonzero exit code and no timeout.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WorkingFolder folder;
        for (const auto& [name, lines] : c.files) {
            platform::writeTextLines(name, lines);
        }
        const platform::RunOutcome outcome = CommandRunner::runCommandLine(
            "cmd.exe /c \"" + c.files.front().first + " 1>log.txt 2>&1\"");
        const QString log = QString::fromUtf8(readAll("log.txt"));
        EXPECT_FALSE(outcome.timedOut);
        EXPECT_NE(outcome.exitCode, 0);
        EXPECT_EQ(log.count("nested too deeply"), 1) << log.toStdString();
    }
}

TEST(BatchInterpreter, NestedBatchFilesWithinTheLimitRunToTheirEnd) {
    WorkingFolder folder;
    writeShowProgram(folder.filePath("show.exe"));
    // inner's output must come before after-inner. This shows control returns to outer once the
    // nested file ends, and that one level of nesting is allowed.
    platform::writeTextLines("outer.bat", {"inner.bat", "show.exe after-inner"});
    platform::writeTextLines("inner.bat", {"show.exe inner"});
    const platform::RunOutcome outcome =
        CommandRunner::runCommandLine("cmd.exe /c \"outer.bat 1>log.txt 2>&1\"");
    const QString log = QString::fromUtf8(readAll("log.txt"));
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_LT(log.indexOf("arg=[inner]"), log.indexOf("arg=[after-inner]")) << log.toStdString();
}

TEST(CommandRunner, ATimeOutEndsTheProgramsChildrenToo) {
    const struct {
        const char* what;
        std::function<platform::RunOutcome(const QString& tool)> run;
    } cases[] = {
        {"through the interpreter",
         [](const QString&) {
             return CommandRunner::runCommandLine("cmd.exe /c \"hang.exe 1>out.txt 2>&1\"",
                                                  std::chrono::milliseconds(1500));
         }},
        {"started directly",
         [](const QString& tool) {
             return CommandRunner::runProgram(tool, {}, std::chrono::milliseconds(1500));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WorkingFolder folder;
        const QString tool = folder.filePath("hang.exe");
        writeHangingTool(tool);
        const platform::RunOutcome outcome = c.run(tool);
        EXPECT_TRUE(outcome.timedOut);
        // The process started by the hanging tool must end within 5000 ms after the timeout.
        // SIGKILL afterwards ends it in case it outlived the check.
        const pid_t child = waitForChild(tool);
        ASSERT_GT(child, 0);
        EXPECT_TRUE(endsWithin(child, 5000));
        ::kill(child, SIGKILL);
    }
}
