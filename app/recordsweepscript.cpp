#include "recordsweepscript.h"

#include "commandrunner.h"
#include "drcappdir.h"
#include "soundinterface.h"

namespace recordsweepscript {

namespace {

// "rec_impDS.exe LeftSpeakerImpulseResponse44100.pcm 44100 20 21000 45 0:3 0:3": the
// sweep's range and length are fixed, the channels and devices joined by a colon.
QString sweepLine(const QString& tool, Speaker speaker, int outputChannel,
                  const SweepSelection& selection) {
    return tool + QLatin1Char(' ') + DrcAppDir::impulseResponseName(speaker, selection.rate) +
           QLatin1Char(' ') + selection.rate + QStringLiteral(" 20 21000 45 ") +
           QString::number(outputChannel) + QLatin1Char(':') +
           QString::number(selection.playbackDevice) + QLatin1Char(' ') +
           QString::number(selection.inputChannel) + QLatin1Char(':') +
           QString::number(selection.recordingDevice);
}

QString moveLine(const DrcAppDir& appDir, Speaker speaker, const QString& rate) {
    return QStringLiteral("move /y ") + DrcAppDir::impulseResponseName(speaker, rate) +
           QStringLiteral(" \"") + appDir.sampleFolder() + QLatin1Char('"');
}

} // namespace

QStringList batchLines(const DrcAppDir& appDir, std::optional<InterfaceDriverType> driverType,
                       const SweepSelection& selection) {
    const QString tool = DrcAppDir::measurementToolName(driverType);
    // "/d" changes the drive too, and the quotes keep a folder name holding "&" or blanks
    // one argument instead of letting the interpreter run what follows the "&".
    return {QStringLiteral("cd /d \"") + appDir.measurementFolder() + QLatin1Char('"'),
            sweepLine(tool, Speaker::Left, selection.leftChannel, selection),
            moveLine(appDir, Speaker::Left, selection.rate),
            sweepLine(tool, Speaker::Right, selection.rightChannel, selection),
            moveLine(appDir, Speaker::Right, selection.rate)};
}

QString commandLine() {
    return platform::CommandRunner::interpreterCommandLine(DrcAppDir::recordBatchName,
                                                           DrcAppDir::recordReportName);
}

QStringList commonSampleRates(const SoundInterface& playback, const SoundInterface& recording) {
    QStringList common;
    for (const QString& rate : playback.getSupportedSampleRates().value_or(QStringList())) {
        if (recording.handlesSampleRate(rate)) {
            common.append(rate);
        }
    }
    return common;
}

} // namespace recordsweepscript
