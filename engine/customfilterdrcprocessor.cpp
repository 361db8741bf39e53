#include "customfilterdrcprocessor.h"

#include "drcrunsteps.h"
#include "nativepath.h"

#include <QFileInfo>

#include <cstddef>

namespace {

const QString typeName = QStringLiteral("custom");

} // namespace

CustomFilterDrcProcessor::CustomFilterDrcProcessor(
    Options& options, FilterRunPanel* parentWindow, QString samplingRate,
    std::shared_ptr<ConfigurationEntries> configEntries)
    : options(options), parentWindow(parentWindow), samplingRate(std::move(samplingRate)),
      configEntries(std::move(configEntries)) {}

void CustomFilterDrcProcessor::run() {
    drcrun::runGeneration(options, parentWindow, samplingRate,
                          [this] { return runDrc() ? QStringList() : QStringList{typeName}; });
}

bool CustomFilterDrcProcessor::runDrc() {
    const QString& r = samplingRate;
    const auto describe = [&](const DrcAppDir& dir) {
        calculateCustomFileNumber(dir);
        return drcrun::FilterSteps{
            fileTag(),
            QStringLiteral("Generating left channel custom ") + r + QStringLiteral(" filter"),
            {QStringLiteral("Generating right channel custom ") + r + QStringLiteral(" filter")},
            // The parameters are read again for each channel, at the moment its line is
            // written.
            [this] {
                return getCommandLineParameters() + QLatin1Char(' ') +
                       DrcAppDir::configurationName(QStringLiteral("soft"), samplingRate);
            }};
    };
    return drcrun::runFilter(options, parentWindow, r, typeName, describe, impulseCenter,
                             "CustomFilterDrcProcessor.runDrc");
}

int CustomFilterDrcProcessor::calculateCustomFileNumber(const DrcAppDir& dir) {
    // Existence tests alone, no listing: a folder that cannot be read just gives the
    // number at which the search stands, and the later steps report the failure.
    while (QFileInfo::exists(
        platform::nativePath(dir.outputFile(DrcAppDir::stereoWavName(samplingRate, fileTag()))))) {
        ++customFileNumber;
    }
    return customFileNumber;
}

QString CustomFilterDrcProcessor::getCommandLineParameters() const {
    // One hold of the set's lock for all 18: a slider moved meanwhile changes either none
    // or all of what this line carries.
    const ConfigurationEntries::Values values = configEntries->getValues();
    QStringList pieces;
    for (const ConfigurationEntries::EntryNames name : ConfigurationEntries::commandLineOrder()) {
        pieces.append(QStringLiteral("--") + ConfigurationEntries::entryName(name) +
                      QLatin1Char('=') +
                      values[static_cast<std::size_t>(name)].value_or(QStringLiteral("null")));
    }
    return pieces.join(QLatin1Char(' '));
}

QString CustomFilterDrcProcessor::fileTag() const {
    return QStringLiteral("CUSTOM_") + QString::number(customFileNumber);
}
