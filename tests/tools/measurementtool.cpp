/*
 * Starts the measurement tool as a child process, switching the simulated room on or off through
 * the environment, and helps read what it prints: it picks the simulated room out of a parsed
 * listing and cuts the level text out of a report line.
 */
#include "measurementtool.h"

#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace measurementtool {

ToolRun runTool(const QStringList& arguments, std::optional<double> simulatedLevel,
                const QStringList& extraEnvironment) {
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& entry : extraEnvironment) {
        // The entry splits at its first '=', so "A=b=c" sets A to "b=c".
        const qsizetype equals = entry.indexOf('=');
        environment.insert(entry.left(equals), entry.mid(equals + 1));
    }
    environment.insert("VELMORA_SIMULATED_DEVICE", simulatedLevel ? "1" : "0");
    if (simulatedLevel) {
        environment.insert("VELMORA_SIMULATED_LEVEL", QString::number(*simulatedLevel));
    }
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral(VELMORA_REC_IMP), arguments);
    // Waits two minutes at most; a timeout fails the test, but the output that did arrive is still
    // read and returned.
    EXPECT_TRUE(tool.waitForFinished(120000));
    // A crashed tool reports -1 in place of an exit code that would mean nothing.
    return {tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1,
            QString::fromLocal8Bit(tool.readAllStandardOutput()),
            QString::fromLocal8Bit(tool.readAllStandardError())};
}

std::shared_ptr<SoundInterface> simulatedRoom(const SoundInterfaceParser::Devices& devices) {
    for (const auto& device : devices) {
        if (device->getName().value_or(QString()).startsWith("Simulated room")) {
            return device;
        }
    }
    ADD_FAILURE() << "the simulated room is not listed";
    // An empty interface stands in so callers can still dereference the result after the failure
    // is recorded.
    return std::make_shared<SoundInterface>();
}

QString peakLevelText(const QString& line) {
    const qsizetype a = line.indexOf('(');
    const qsizetype b = line.indexOf(')');
    // Worked: with "(" at 15 and ")" at 25, mid takes the 6 characters from 17 to 22, and left
    // keeps the first 5 of them.
    return line.mid(a + 2, b - 2 - (a + 2)).left(5);
}

QStringList linesStartingWith(const QString& report, const QString& start) {
    QStringList found;
    for (const QString& line : report.split(QRegularExpression("\r?\n"))) {
        if (line.startsWith(start)) {
            found.append(line);
        }
    }
    return found;
}

} // namespace measurementtool
