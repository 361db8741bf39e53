/*
 * Builds every path and file name the filter runs use by joining the root path text with fixed
 * tails and Windows backslashes, without touching the file system. The static of takes the root
 * from the options and checks it before any path is built. The path getters then build on each
 * other: outputFile extends outputFolder, and targetPointsFile and impulseResponseFile extend
 * sampleFolder. Static name builders join the speaker word, rate and tag in a fixed order, and the
 * same pieces make up the batch and log names that runs write to the working directory.
 */
#include "drcappdir.h"

#include "nativepath.h"
#include "options.h"

#include <stdexcept>

const QString DrcAppDir::listingReportName = QStringLiteral("recImpOutput.txt");
const QString DrcAppDir::recordBatchName = QStringLiteral("PellwickRecordSweep.bat");
const QString DrcAppDir::recordReportName = QStringLiteral("recordSweepOutput.txt");

DrcAppDir::DrcAppDir(QString rootPath) : rootPath(std::move(rootPath)) {}

// An unset root throws before the command-line check, so the check only ever sees a present path.
DrcAppDir DrcAppDir::of(const Options& options) {
    const std::optional<QString> root = options.getRoomCorrectionRootPath();
    if (!root) {
        throw std::runtime_error("No DRC application directory is set");
    }
    // Every path made from here goes into a command line or a batch file.
    platform::requireFitsOnCommandLine(*root);
    return DrcAppDir(*root);
}

QString DrcAppDir::sampleFolder() const {
    // The root is used exactly as given: for root "C:\DRC" this gives "C:\DRC\drc-3.2.3\sample".
    return rootPath + QStringLiteral("\\drc-3.2.3\\sample");
}

QString DrcAppDir::outputFolder() const {
    return rootPath + QStringLiteral("\\ConvolverFilters");
}

QString DrcAppDir::outputFile(const QString& name) const {
    return outputFolder() + QLatin1Char('\\') + name;
}

QString DrcAppDir::soxProgram() const {
    return rootPath + QStringLiteral("\\sox-14.3.2\\sox.exe");
}

QString DrcAppDir::measurementFolder() const {
    return rootPath + QStringLiteral("\\Rec_imp.win32");
}

QString DrcAppDir::measurementTool(std::optional<InterfaceDriverType> driverType) const {
    return measurementFolder() + QLatin1Char('\\') + measurementToolName(driverType);
}

QString DrcAppDir::targetPointsFile() const {
    return sampleFolder() + QStringLiteral("\\VelmoraCustomizedPoints.txt");
}

QString DrcAppDir::impulseResponseFile(Speaker speaker, const QString& rate) const {
    return sampleFolder() + QLatin1Char('\\') + impulseResponseName(speaker, rate);
}

QString DrcAppDir::speakerWord(Speaker speaker) {
    return speaker == Speaker::Left ? QStringLiteral("Left") : QStringLiteral("Right");
}

QString DrcAppDir::measurementToolName(std::optional<InterfaceDriverType> driverType) {
    // Only ASIO selects the ASIO tool; an empty optional compares unequal to ASIO, so it gets
    // rec_impDS.exe.
    return driverType == InterfaceDriverType::ASIO ? QStringLiteral("rec_impAsio.exe")
                                                   : QStringLiteral("rec_impDS.exe");
}

QString DrcAppDir::impulseResponseName(Speaker speaker, const QString& rate) {
    return speakerWord(speaker) + QStringLiteral("SpeakerImpulseResponse") + rate +
           QStringLiteral(".pcm");
}

QString DrcAppDir::channelFilterName(Speaker speaker, const QString& rate, const QString& tag) {
    // The tag follows the rate directly, so Right, "48000", "CUSTOM_2" gives
    // "RightSpeaker48000CUSTOM_2.pcm". DRC is told to write this name, and SoX later reads it from
    // the output folder.
    return speakerWord(speaker) + QStringLiteral("Speaker") + rate + tag + QStringLiteral(".pcm");
}

QString DrcAppDir::stereoWavName(const QString& rate, const QString& tag) {
    return QStringLiteral("Stereo") + rate + tag + QStringLiteral(".wav");
}

QString DrcAppDir::configurationName(const QString& typeName, const QString& rate) {
    return typeName + rate + QStringLiteral(".drc");
}

QString DrcAppDir::drcBatchName(Speaker speaker, const QString& typeName, const QString& rate) {
    // The type name comes before the rate here but after it in drcLogName, so Left, "soft",
    // "44100" gives "PellwickRunDRCLeftsoft_44100.bat" but "drcOutputLeft44100soft.txt".
    return QStringLiteral("PellwickRunDRC") + speakerWord(speaker) + typeName + QLatin1Char('_') +
           rate + QStringLiteral(".bat");
}

QString DrcAppDir::drcLogName(Speaker speaker, const QString& typeName, const QString& rate) {
    return QStringLiteral("drcOutput") + speakerWord(speaker) + rate + typeName +
           QStringLiteral(".txt");
}
