/*
 * Runs outside programs and interpreter command lines and reports how they ended. runProgram on
 * every platform, and runCommandLine on Windows, end in startAndWait, which starts the process in
 * a group of its own, waits up to the time-out and ends the group when it expires. Elsewhere
 * runCommandLine parses the command line and hands it to a BatchInterpreter whose deadline comes
 * from the same time-out.
 */
#include "commandrunner.h"

#include "batchinterpreter.h"
#include "childenvironment.h"
#include "nativepath.h"
#include "processgroup.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>

namespace platform {

namespace {

QDeadlineTimer deadlineFor(std::chrono::milliseconds timeout) {
    // A negative time-out (noTimeout) never expires; any other deadline starts counting now.
    return timeout.count() < 0 ? QDeadlineTimer(QDeadlineTimer::Forever)
                               : QDeadlineTimer(timeout.count());
}

// Starts the process in a group of its own and waits for it; a time-out ends the group.
RunOutcome startAndWait(QProcess& process, std::chrono::milliseconds timeout, const QString& what) {
    ProcessGroup group(process);
    if (!group.start()) {
        throw std::runtime_error(
            QStringLiteral("Cannot run program \"%1\": Velmora is ending").arg(what).toStdString());
    }
    // waitForStarted(-1) waits without limit for the start to succeed or fail.
    if (!process.waitForStarted(-1)) {
        throw std::runtime_error(QStringLiteral("Cannot run program \"%1\": %2")
                                     .arg(what, process.errorString())
                                     .toStdString());
    }
    RunOutcome outcome;
    // The time-out counts only from a successful start, so start-up time is not charged against
    // it.
    const int waitMs = timeout.count() < 0 ? -1 : int(timeout.count());
    // A false return with the process already gone is an ordinary exit, not a time-out.
    if (!process.waitForFinished(waitMs) && process.state() != QProcess::NotRunning) {
        group.end();
        outcome.timedOut = true;
        return outcome;
    }
    outcome.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return outcome;
}

} // namespace

QString CommandRunner::interpreterCommandLine(const QString& command, const QString& outputFile) {
    // The parts go in unquoted: command "drc x.drc" with file "out.txt" gives cmd.exe /c "drc
    // x.drc 1>out.txt 2>&1".
    return QStringLiteral("cmd.exe /c \"") + command + QStringLiteral(" 1>") + outputFile +
           QStringLiteral(" 2>&1\"");
}

RunOutcome CommandRunner::runCommandLine(const QString& commandLine,
                                         std::chrono::milliseconds timeout) {
#ifdef Q_OS_WIN
    // cmd.exe reads its own command line; handing it over unsplit keeps every quote.
    const qsizetype blank = commandLine.indexOf(QLatin1Char(' '));
    // Everything after the first blank goes unchanged as native arguments, which Qt offers only on
    // Windows.
    QProcess process;
    process.setProgram(commandLine.left(blank));
    process.setNativeArguments(commandLine.mid(blank + 1));
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    return startAndWait(process, timeout, commandLine);
#else
    // Throws when the text does not start with the "cmd.exe /c " prefix.
    const InterpreterCommand parsed = parseInterpreterCommandLine(commandLine);
    // The interpreter starts in this process's working directory, where a relative redirection
    // file is created.
    BatchInterpreter interpreter(QDir::currentPath(), parsed.outputFile, deadlineFor(timeout));
    return interpreter.run(parsed.command);
#endif
}

RunOutcome CommandRunner::runProgram(const QString& programPathText, const QStringList& arguments,
                                     std::chrono::milliseconds timeout) {
    QProcess process;
    process.setProgram(nativePath(programPathText));
    process.setArguments(arguments);
    process.setProcessEnvironment(childEnvironment());
    process.setStandardInputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    return startAndWait(process, timeout, programPathText);
}

} // namespace platform
