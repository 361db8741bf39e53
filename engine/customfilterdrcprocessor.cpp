#include "customfilterdrcprocessor.h"

#include "drcrunsteps.h"
#include "nativepath.h"
#include "options.h"
#include "targets.h"

#include <QFileInfo>

#include <cstddef>

namespace {

const QString typeName = QStringLiteral("custom");

using EntryNames = ConfigurationEntries::EntryNames;

// DRC's options in ascending order of their names.
constexpr EntryNames commandLineOrder[] = {
    EntryNames::BCInitWindow,    EntryNames::EPLowerWindow,    EntryNames::EPPFFinalWindow,
    EntryNames::EPUpperWindow,   EntryNames::EPWindowExponent, EntryNames::ISPELowerWindow,
    EntryNames::ISPEUpperWindow, EntryNames::MPLowerWindow,    EntryNames::MPPFFinalWindow,
    EntryNames::MPUpperWindow,   EntryNames::MPWindowExponent, EntryNames::MSFilterDelay,
    EntryNames::PLMaxGain,       EntryNames::RTLowerWindow,    EntryNames::RTOutWindow,
    EntryNames::RTUpperWindow,   EntryNames::RTWindowExponent, EntryNames::RTWindowGap};

} // namespace

CustomFilterDrcProcessor::CustomFilterDrcProcessor(
    Options& options, FilterRunPanel* parentWindow, QString samplingRate,
    std::shared_ptr<ConfigurationEntries> configEntries)
    : options(options), parentWindow(parentWindow), samplingRate(std::move(samplingRate)),
      configEntries(std::move(configEntries)) {}

void CustomFilterDrcProcessor::run() {
    parentWindow->enableDisableGenerateFiltersButton(false);
    drcrun::pause();
    bool written = false;
    {
        drcrun::GenerationLock lock(parentWindow);
        Targets(options).writeTargetPointsFile(samplingRate.toInt());
        written = runDrc();
    }
    parentWindow->setStatus(
        drcrun::finishedStatus(written ? QStringList() : QStringList{typeName}));
    drcrun::pause();
    parentWindow->enableDisableGenerateFiltersButton(true);
}

bool CustomFilterDrcProcessor::runDrc() {
    const QString& r = samplingRate;
    const auto status = [this](const QString& text) {
        parentWindow->setStatus(text);
        drcrun::pause();
    };
    // The parameters are read again for each channel, at the moment its line is written.
    const auto drcLineTail = [this, &r] {
        return getCommandLineParameters() + QStringLiteral(" soft") + r + QStringLiteral(".drc");
    };
    // The log that tells what went wrong, should the filter fail.
    QString logToSee = drcrun::logName(drcrun::Channel::Left, typeName, r);
    try {
        calculateCustomFileNumber();
        const QString root = drcrun::rootPath(options);
        const QString calibration = drcrun::calibrationOptions(options);
        drcrun::ChannelJob job{drcrun::Channel::Left, typeName, r, fileTag(), std::nullopt, {}};

        status(QStringLiteral("Generating left channel custom ") + r + QStringLiteral(" filter"));
        job.tail = drcLineTail();
        drcrun::runChannel(root, calibration, job);

        status(QStringLiteral("Parsing results to find center"));
        impulseCenter = drcrun::parseResultsFileForImpulseCenter(
            drcrun::logName(drcrun::Channel::Left, typeName, r));

        status(QStringLiteral("Generating right channel custom ") + r + QStringLiteral(" filter"));
        job.channel = drcrun::Channel::Right;
        job.centre = impulseCenter;
        job.tail = drcLineTail();
        logToSee = drcrun::logName(drcrun::Channel::Right, typeName, r);
        drcrun::runChannel(root, calibration, job);

        return generateWavFile(r);
    } catch (const std::exception& failure) {
        drcrun::reportFailedFilter(failure, "CustomFilterDrcProcessor.runDrc", typeName, r,
                                   logToSee);
        return false;
    }
}

int CustomFilterDrcProcessor::calculateCustomFileNumber() {
    // Existence tests alone, no listing: a folder that cannot be read just gives the
    // number at which the search stands, and the later steps report the failure.
    const QString folder = drcrun::outputFolder(drcrun::rootPath(options)) + QLatin1Char('\\');
    while (QFileInfo::exists(platform::nativePath(folder + QStringLiteral("Stereo") + samplingRate +
                                                  fileTag() + QStringLiteral(".wav")))) {
        ++customFileNumber;
    }
    return customFileNumber;
}

QString CustomFilterDrcProcessor::getCommandLineParameters() const {
    // One hold of the set's lock for all 18: a slider moved meanwhile changes either none
    // or all of what this line carries.
    const ConfigurationEntries::Values values = configEntries->getValues();
    QStringList pieces;
    for (const EntryNames name : commandLineOrder) {
        pieces.append(QStringLiteral("--") + ConfigurationEntries::entryName(name) +
                      QLatin1Char('=') +
                      values[static_cast<std::size_t>(name)].value_or(QStringLiteral("null")));
    }
    return pieces.join(QLatin1Char(' '));
}

bool CustomFilterDrcProcessor::generateWavFile(const QString& rate) {
    return drcrun::generateWavFile(options, parentWindow, typeName, rate, fileTag(), impulseCenter);
}

QString CustomFilterDrcProcessor::fileTag() const {
    return QStringLiteral("CUSTOM_") + QString::number(customFileNumber);
}
