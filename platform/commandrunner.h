#pragma once

#include "runoutcome.h"

#include <QString>
#include <QStringList>

#include <chrono>

namespace platform {

/// Starts outside programs and waits for them.
///
/// Command lines are the Windows command interpreter's ("cmd.exe /c ..."). On Windows
/// they go to cmd.exe unchanged; elsewhere BatchInterpreter carries them out without any
/// shell, so no text inside them is ever treated as a command of its own.
class CommandRunner {
public:
    static constexpr std::chrono::milliseconds noTimeout{-1};

    /// The interpreter command line that runs a command with both its output streams in a
    /// file of the working directory: "cmd.exe /c "COMMAND 1>FILE 2>&1"".
    static QString interpreterCommandLine(const QString& command, const QString& outputFile);

    /// Runs one interpreter command line and waits for it. Throws std::runtime_error
    /// when it cannot be started at all (unreadable text, redirection file that cannot
    /// be created). A time-out ends the program and returns normally.
    static RunOutcome runCommandLine(const QString& commandLine,
                                     std::chrono::milliseconds timeout = noTimeout);

    /// Starts a program directly with an argument list (never re-split from one text)
    /// and waits for it; its output goes to this process's console. Throws
    /// std::runtime_error when the program cannot be started.
    static RunOutcome runProgram(const QString& programPathText, const QStringList& arguments,
                                 std::chrono::milliseconds timeout = noTimeout);
};

} // namespace platform
