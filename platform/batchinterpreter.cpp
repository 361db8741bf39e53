/*
 * Carries out Windows interpreter command lines without any shell. parseInterpreterCommandLine
 * strips the "cmd.exe /c" prefix and the output redirections, then BatchInterpreter::run empties
 * the output file and hands the command to runLine. runLine parses the line with parseBatchLine
 * and dispatches it to changeFolder, moveFile or runProgram. runProgram either recurses into
 * runBatchFile for .bat and .cmd files or starts a process in a group of its own. All these steps
 * share the current folder, output file, deadline, outcome, nesting depth and aborted flag, and
 * every message goes through say.
 */
#include "batchinterpreter.h"

#include "childenvironment.h"
#include "nativepath.h"
#include "processgroup.h"
#include "textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringEncoder>

#include <iostream>

namespace platform {

namespace {

// Matched case-insensitively at the start of the text and cut off before the rest is read; its
// trailing blank is part of what must match.
const QString cmdPrefix = QStringLiteral("cmd.exe /c ");

// Only space and tab count as blanks; any other whitespace stays part of a word.
bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Reads one redirection target starting at pos (blanks first skipped); quotes group.
QString takeTarget(const QString& text, qsizetype& pos) {
    // pos is advanced in place so the caller resumes right after the target; on return it sits on
    // the blank that ended the target or at the end of the text.
    while (pos < text.size() && isBlank(text.at(pos))) {
        ++pos;
    }
    QString target;
    bool quoted = false;
    for (; pos < text.size(); ++pos) {
        const QChar c = text.at(pos);
        // Quotes are dropped rather than kept: for >"a b" the target is a b, and a quote that is
        // never closed runs the target to the end of the text.
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
        } else if (!quoted && isBlank(c)) {
            break;
        } else {
            target.append(c);
        }
    }
    return target;
}

// A case-insensitive suffix test, so RUN.BAT and x.Cmd are both interpreted here instead of being
// started as programs.
bool isBatchFile(const QString& path) {
    return path.endsWith(QStringLiteral(".bat"), Qt::CaseInsensitive) ||
           path.endsWith(QStringLiteral(".cmd"), Qt::CaseInsensitive);
}

// The first word of a line and where the rest begins, as cmd.exe finds its built-ins:
// a built-in name ends at a blank, a slash or a quote ("cd/d" is "cd" with "/d").
QString firstWord(const QString& line, qsizetype& restStart) {
    // Stops at the first blank, slash or quote and leaves restStart there. For "cd/d x" the word
    // is cd and the rest is "/d x"; a line that starts with a quote gives an empty word.
    qsizetype i = 0;
    while (i < line.size() && !isBlank(line.at(i)) && line.at(i) != QLatin1Char('/') &&
           line.at(i) != QLatin1Char('"')) {
        ++i;
    }
    restStart = i;
    return line.left(i);
}

} // namespace

QStringList splitWindowsArguments(const QString& line) {
    QStringList args;
    QString current;
    // Kept apart from current being empty, so that "" still yields an argument: a "" b gives three
    // arguments, the middle one empty.
    bool inArgument = false;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == QLatin1Char('"')) {
            // Inside quotes a doubled quote stands for one literal quote.
            if (quoted && i + 1 < line.size() && line.at(i + 1) == QLatin1Char('"')) {
                current.append(c);
                ++i;
            } else {
                quoted = !quoted;
            }
            // A quote marks an argument as started even when it adds no character, which is what
            // lets "" count.
            inArgument = true;
        } else if (!quoted && isBlank(c)) {
            if (inArgument) {
                args.append(current);
                current.clear();
                inArgument = false;
            }
        } else {
            current.append(c);
            inArgument = true;
        }
    }
    // The last argument has no blank after it and is flushed here; trailing blanks add nothing.
    if (inArgument) {
        args.append(current);
    }
    return args;
}

BatchLine parseBatchLine(const QString& rawLine) {
    QString line = rawLine;
    // Backslashes become slashes before anything else, inside quotes too, so that paths work with
    // QDir and findProgram's slash test.
    line.replace(QLatin1Char('\\'), QLatin1Char('/'));
    line = line.trimmed();
    // A leading @ is dropped; runBatchFile already leaves such lines out of its echo.
    if (line.startsWith(QLatin1Char('@'))) {
        line = line.mid(1).trimmed();
    }
    if (line.isEmpty()) {
        return {};
    }
    qsizetype restStart = 0;
    // Lower-cased so that CD, Cd and cd all match; only the comparison uses the lower-case form.
    const QString word = firstWord(line, restStart).toLower();
    const QString rest = line.mid(restStart).trimmed();
    // Remarks and echo lines both yield Nothing, so an echo prints nothing at all.
    if (word == QStringLiteral("rem") || word == QStringLiteral("echo")) {
        return {};
    }
    // For cd and move only the rest is split, so the command word is not among their arguments.
    if (word == QStringLiteral("cd") || word == QStringLiteral("chdir")) {
        return {BatchLine::Kind::ChangeFolder, splitWindowsArguments(rest)};
    }
    if (word == QStringLiteral("move")) {
        return {BatchLine::Kind::MoveFile, splitWindowsArguments(rest)};
    }
    // Any other line is split whole, so the program name comes first among the arguments.
    const QStringList arguments = splitWindowsArguments(line);
    if (arguments.isEmpty()) {
        return {};
    }
    return {BatchLine::Kind::RunProgram, arguments};
}

InterpreterCommand parseInterpreterCommandLine(const QString& commandLine) {
    if (!commandLine.startsWith(cmdPrefix, Qt::CaseInsensitive)) {
        throw std::runtime_error(
            QStringLiteral("Not an interpreter command line: %1").arg(commandLine).toStdString());
    }
    // Trimmed so that extra blanks between /c and the command do not count.
    QString rest = commandLine.mid(cmdPrefix.size()).trimmed();
    // cmd.exe /c removes the first and the last quote of its command when it starts with one.
    if (rest.size() >= 2 && rest.startsWith(QLatin1Char('"')) && rest.endsWith(QLatin1Char('"'))) {
        rest = rest.mid(1, rest.size() - 2);
    }

    InterpreterCommand parsed;
    QString command;
    bool quoted = false;
    // Quotes stay in the command because parseBatchLine splits it again later; redirections are
    // recognised only outside quotes.
    for (qsizetype pos = 0; pos < rest.size();) {
        const QChar c = rest.at(pos);
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
            command.append(c);
            ++pos;
            continue;
        }
        // 2>&1 is skipped: with an output file both streams are merged into it, and without one
        // both are forwarded.
        if (!quoted && rest.mid(pos, 4) == QStringLiteral("2>&1")) {
            pos += 4;
            continue;
        }
        // Both 1> and a bare > take the target that follows; a later redirection overwrites an
        // earlier one. Since 2>&1 is tested first, its > is never read as a redirection. For "prog
        // 1>out.txt 2>&1" the command is prog and the output file out.txt.
        if (!quoted && (rest.mid(pos, 2) == QStringLiteral("1>") || c == QLatin1Char('>'))) {
            pos += (c == QLatin1Char('>')) ? 1 : 2;
            parsed.outputFile = takeTarget(rest, pos);
            continue;
        }
        command.append(c);
        ++pos;
    }
    parsed.command = command.trimmed();
    return parsed;
}

BatchInterpreter::BatchInterpreter(QString startFolder, std::optional<QString> outputFile,
                                   QDeadlineTimer deadline)
    : currentFolder(std::move(startFolder)), deadline(deadline) {
    if (outputFile) {
        // Resolved once against the start folder, so a later cd does not change where output goes.
        this->outputFile = QDir(currentFolder).absoluteFilePath(nativePath(*outputFile));
    }
}

RunOutcome BatchInterpreter::run(const QString& command) {
    if (outputFile) {
        QFile file(*outputFile);
        // Truncating here empties the file once per run; say and the child processes only ever
        // append to it afterwards.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            throw std::runtime_error(QStringLiteral("Cannot create %1 (%2)")
                                         .arg(*outputFile, file.errorString())
                                         .toStdString());
        }
    }
    // The outcome holds the last program's exit code and any time-out flag set along the way.
    runLine(command);
    return outcome;
}

void BatchInterpreter::say(const QString& text) {
    if (!outputFile) {
        // Without a redirection, messages go to standard output, flushed at each line by endl.
        std::cout << text.toStdString() << std::endl;
        return;
    }
    // The file is reopened in append mode for each message, so messages and appending child
    // processes stay in order; a file that cannot be opened gets nothing.
    QFile file(*outputFile);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        // Text is encoded in the system's encoding and each message ends with CR LF.
        QStringEncoder encode(QStringConverter::System);
        file.write(encode(text + QStringLiteral("\r\n")));
    }
}

void BatchInterpreter::runLine(const QString& rawLine) {
    // Once aborted, every further line is ignored, those of outer batch files included.
    if (aborted) {
        return;
    }
    // The deadline is checked before each line; an expired one marks the outcome timed out and
    // runs nothing.
    if (deadline.hasExpired()) {
        outcome.timedOut = true;
        return;
    }
    const BatchLine line = parseBatchLine(rawLine);
    switch (line.kind) {
    case BatchLine::Kind::Nothing:
        break;
    case BatchLine::Kind::ChangeFolder:
        changeFolder(line.arguments);
        break;
    case BatchLine::Kind::MoveFile:
        moveFile(line.arguments);
        break;
    case BatchLine::Kind::RunProgram:
        runProgram(line.arguments);
        break;
    }
}

void BatchInterpreter::runBatchFile(const QString& path) {
    QStringList lines;
    try {
        // A read failure is reported and leaves the outcome as it was.
        lines = readTextLines(path);
    } catch (const std::exception&) {
        say(QStringLiteral("The batch file cannot be found."));
        return;
    }
    // The depth is checked before it is raised, so at most 8 batch files are open at once; a ninth
    // nested call ends all processing with exit code 1.
    if (batchDepth == maxBatchDepth) {
        // cmd.exe hands control to a batch file that a batch file runs; we come back to
        // the caller, so a batch file that runs itself would nest without end.
        say(QStringLiteral("'%1' cannot be run: batch files are nested too deeply (more than %2 "
                           "levels). Batch processing is ended.")
                .arg(QDir::toNativeSeparators(path))
                .arg(maxBatchDepth));
        outcome.exitCode = 1;
        aborted = true;
        return;
    }
    ++batchDepth;
    for (const QString& line : lines) {
        // Checked between lines, so that an abort or time-out inside a nested call also stops this
        // file.
        if (aborted) {
            break;
        }
        if (deadline.hasExpired()) {
            outcome.timedOut = true;
            break;
        }
        const QString shown = line.trimmed();
        // The prompt uses the folder from before the line runs, so a cd line shows the old folder.
        if (!shown.isEmpty() && !shown.startsWith(QLatin1Char('@'))) {
            // Like cmd.exe with echo on: the log shows each command before its output.
            say(QString());
            say(QDir::toNativeSeparators(currentFolder) + QLatin1Char('>') + shown);
        }
        runLine(line);
    }
    --batchDepth;
}

void BatchInterpreter::changeFolder(const QStringList& args) {
    QStringList parts;
    for (const QString& arg : args) {
        // /d is dropped wherever it stands, in any case.
        if (arg.compare(QStringLiteral("/d"), Qt::CaseInsensitive) != 0) {
            parts.append(arg);
        }
    }
    // cd takes the rest of its line as one folder, blanks included.
    const QString target = parts.join(QLatin1Char(' ')).trimmed();
    // A bare cd prints the current folder, as cmd.exe does.
    if (target.isEmpty()) {
        say(QDir::toNativeSeparators(currentFolder));
        return;
    }
    // Relative targets resolve against the interpreter's own folder; the process's working
    // directory never changes.
    const QFileInfo info(QDir(currentFolder), target);
    if (!info.isDir()) {
        say(QStringLiteral("The system cannot find the path specified."));
        return;
    }
    // cleanPath removes ".." parts and doubled slashes, so the prompt shows a tidy folder.
    currentFolder = QDir::cleanPath(info.absoluteFilePath());
}

void BatchInterpreter::moveFile(const QStringList& args) {
    QStringList names;
    // /y and /-y only govern prompting, which never happens here, so they are dropped.
    for (const QString& arg : args) {
        if (arg.compare(QStringLiteral("/y"), Qt::CaseInsensitive) != 0 &&
            arg.compare(QStringLiteral("/-y"), Qt::CaseInsensitive) != 0) {
            names.append(arg);
        }
    }
    // Anything other than exactly a source and a destination is a syntax error.
    if (names.size() != 2) {
        say(QStringLiteral("The syntax of the command is incorrect."));
        return;
    }
    const QDir here(currentFolder);
    const QString source = here.absoluteFilePath(names.at(0));
    QString destination = here.absoluteFilePath(names.at(1));
    if (!QFileInfo(source).isFile()) {
        say(QStringLiteral("The system cannot find the file specified."));
        return;
    }
    if (QFileInfo(destination).isDir()) {
        // Moving into a folder keeps the source's file name.
        destination = QDir(destination).absoluteFilePath(QFileInfo(source).fileName());
    }
    // A move onto itself reports success without touching the file; removing the destination below
    // would otherwise delete the source.
    if (QFileInfo(destination).absoluteFilePath() == QFileInfo(source).absoluteFilePath()) {
        say(QStringLiteral("        1 file(s) moved."));
        return;
    }
    // An existing destination is removed first, because QFile::rename and QFile::copy do not
    // overwrite.
    if (QFileInfo::exists(destination) && !QFile::remove(destination)) {
        say(QStringLiteral("Access is denied."));
        return;
    }
    // rename fails across file systems; copy and remove does not.
    const bool moved = QFile::rename(source, destination) ||
                       (QFile::copy(source, destination) && QFile::remove(source));
    // A failure of both rename and copy-and-remove is reported as a path not found.
    say(moved ? QStringLiteral("        1 file(s) moved.")
              : QStringLiteral("The system cannot find the path specified."));
}

std::optional<QString> BatchInterpreter::findProgram(const QString& name) const {
    const QDir here(currentFolder);
    // A name with a slash (backslashes are slashes by now) is a path: it is resolved against the
    // current folder and never searched on PATH.
    if (name.contains(QLatin1Char('/'))) {
        const QString path = here.absoluteFilePath(name);
        return QFileInfo(path).isFile() ? std::optional<QString>(path) : std::nullopt;
    }
    // A bare name is tried in the current folder first; there it only has to be a file, not
    // executable.
    const QString local = here.absoluteFilePath(name);
    if (QFileInfo(local).isFile()) {
        return local;
    }
    // PATH is split with the platform's separator and empty entries are skipped; a candidate on
    // PATH must also be executable. No extension is ever added to the name.
    const QStringList searchPath =
        QString::fromLocal8Bit(qgetenv("PATH")).split(QDir::listSeparator(), Qt::SkipEmptyParts);
    for (const QString& folder : searchPath) {
        const QString candidate = QDir(folder).absoluteFilePath(name);
        if (QFileInfo(candidate).isFile() && QFileInfo(candidate).isExecutable()) {
            return candidate;
        }
    }
    return std::nullopt;
}

void BatchInterpreter::runProgram(const QStringList& args) {
    const QString& name = args.first();
    const std::optional<QString> program = findProgram(name);
    if (!program) {
        say(QStringLiteral("'%1' is not recognized as an internal or external command,").arg(name));
        say(QStringLiteral("operable program or batch file."));
        return;
    }
    // Batch files run inside this interpreter and share its state, so a cd inside one stays in
    // effect for the caller's later lines.
    if (isBatchFile(*program)) {
        runBatchFile(*program);
        return;
    }

    QProcess process;
    process.setProgram(*program);
    process.setArguments(args.mid(1));
    // The child starts in the interpreter's current folder and reads from the null device, so it
    // cannot wait for input.
    process.setWorkingDirectory(currentFolder);
    process.setProcessEnvironment(childEnvironment());
    process.setStandardInputFile(QProcess::nullDevice());
    if (outputFile) {
        // With a redirection, stdout and stderr are merged and appended to the same file that say
        // writes to.
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.setStandardOutputFile(*outputFile, QIODevice::Append);
    } else {
        process.setProcessChannelMode(QProcess::ForwardedChannels);
    }
    // The child runs in a group of its own, which group.end ends on a time-out.
    ProcessGroup group(process);
    // A refused start aborts the rest of the batch processing with exit code -1.
    if (!group.start()) {
        say(QStringLiteral("'%1' cannot be run: Velmora is ending.").arg(name));
        outcome.exitCode = -1;
        aborted = true;
        return;
    }
    // A program that fails to start only gets a message; the outcome keeps its previous exit code
    // and later lines still run.
    if (!process.waitForStarted(-1)) {
        say(QStringLiteral("'%1' cannot be run: %2").arg(name, process.errorString()));
        return;
    }
    // The wait is bounded by what is left of the shared deadline. remainingTime is negative for a
    // deadline that never expires, which waits without limit, and large values are clamped to
    // INT_MAX milliseconds.
    const qint64 remaining = deadline.remainingTime();
    if (!process.waitForFinished(remaining < 0 ? -1 : int(std::min<qint64>(remaining, INT_MAX)))) {
        // waitForFinished also returns false for a process that has already ended, so only a
        // process still running counts as a time-out.
        if (process.state() != QProcess::NotRunning) {
            group.end();
            outcome.timedOut = true;
            say(QStringLiteral("'%1' was ended: it ran past its time limit.").arg(name));
            return;
        }
    }
    // A crash gives -1; a normal exit gives the program's own exit code.
    outcome.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

} // namespace platform
