#pragma once

#include "runoutcome.h"

#include <QDeadlineTimer>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

/// Splits a command line as Windows programs split theirs: blanks separate arguments,
/// double quotes group blanks into one argument and are removed.
QStringList splitWindowsArguments(const QString& line);

/// The parts of an interpreter command line "cmd.exe /c "COMMAND 1>FILE 2>&1"".
struct InterpreterCommand {
    QString command;                   ///< what the interpreter is asked to run
    std::optional<QString> outputFile; ///< where both output streams go, if redirected
};

/// Reads "cmd.exe /c ..." into its command and redirection. Throws std::runtime_error
/// when the text is not such a command line.
InterpreterCommand parseInterpreterCommandLine(const QString& commandLine);

/// One line of a batch file as the interpreter reads it: backslashes already slashes,
/// arguments split as Windows splits them.
struct BatchLine {
    enum class Kind {
        Nothing,      ///< empty, a remark or an echo
        ChangeFolder, ///< "cd" or "chdir"; arguments are its words
        MoveFile,     ///< "move"; arguments are its words
        RunProgram,   ///< anything else; the program comes first
    };
    Kind kind = Kind::Nothing;
    QStringList arguments;
};

/// Reads one batch line without carrying it out.
BatchLine parseBatchLine(const QString& line);

/// Our own small stand-in for cmd.exe on platforms that have none. It knows exactly what
/// this program's batch files use: "cd" (with "/d" and quotes), "move /y" and running a
/// program found in the current folder or on PATH. Backslashes in batch lines become
/// slashes before a line runs.
class BatchInterpreter {
public:
    BatchInterpreter(QString startFolder, std::optional<QString> outputFile,
                     QDeadlineTimer deadline);

    /// Runs one command (a batch file or a program with arguments) and returns how it
    /// ended. Throws std::runtime_error when the redirection file cannot be created.
    RunOutcome run(const QString& command);

private:
    void runLine(const QString& line);
    void runBatchFile(const QString& path);
    void changeFolder(const QStringList& args);
    void moveFile(const QStringList& args);
    void runProgram(const QStringList& args);
    std::optional<QString> findProgram(const QString& name) const;
    void say(const QString& text);

    QString currentFolder;
    std::optional<QString> outputFile;
    QDeadlineTimer deadline;
    /// Batch files that run batch files come back to their caller, unlike in cmd.exe,
    /// so their nesting needs a limit of its own.
    static constexpr int maxBatchDepth = 8;

    RunOutcome outcome;
    int batchDepth = 0;
    bool aborted = false; ///< the rest of the batch processing is skipped
};

} // namespace platform
