#pragma once

#include "soundinterfaceparser.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

/// Runs the measurement tool built by this project, and finds its simulated room in a
/// listing, for the tests of the tool and of the road from recording to filters.
namespace measurementtool {

struct ToolRun {
    int exitCode = -1;
    QString out;
    QString err;
};

/// Runs the tool in the working directory. With a level, the simulated room is switched on
/// at that level through the environment; without, it is switched off. The environment
/// entries ("NAME=value") are added to the tool's.
ToolRun runTool(const QStringList& arguments, std::optional<double> simulatedLevel,
                const QStringList& environment = {});

/// The simulated room among listed devices; fails the test when it is missing.
std::shared_ptr<SoundInterface> simulatedRoom(const SoundInterfaceParser::Devices& devices);

/// The level text Velmora shows for a "Peak Mic level" line: from the second character
/// after the first "(" up to two characters before the first ")", at most 5 characters.
QString peakLevelText(const QString& line);

/// The report's lines that start with the text.
QStringList linesStartingWith(const QString& report, const QString& start);

} // namespace measurementtool
