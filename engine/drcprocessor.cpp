#include "drcprocessor.h"

#include "drcrunsteps.h"
#include "options.h"
#include "targets.h"

DrcProcessor::DrcProcessor(Options& options, StandardFilterRunPanel* parentWindow,
                           QString samplingRate)
    : options(options), parentWindow(parentWindow), samplingRate(std::move(samplingRate)) {}

void DrcProcessor::run() {
    parentWindow->enableDisableGenerateFiltersButton(false);
    drcrun::pause();
    QStringList failed;
    {
        drcrun::GenerationLock lock(parentWindow);
        Targets(options).writeTargetPointsFile(samplingRate.toInt());
        for (const FilterType type : allFilterTypes) {
            // Asked just before its turn: a tick changed during the run still counts.
            if (parentWindow->checkSelectedFilterType(type) && !runDrc(type)) {
                failed.append(filterTypeName(type));
            }
        }
    }
    parentWindow->setStatus(drcrun::finishedStatus(failed));
    drcrun::pause();
    parentWindow->enableDisableGenerateFiltersButton(true);
}

bool DrcProcessor::runDrc(FilterType type) {
    const QString t = filterTypeName(type);
    const QString& r = samplingRate;
    const auto status = [this](const QString& text) {
        parentWindow->setStatus(text);
        drcrun::pause();
    };
    // The log that tells what went wrong, should this type fail.
    QString logToSee = drcrun::logName(drcrun::Channel::Left, t, r);
    try {
        const QString root = drcrun::rootPath(options);
        const QString calibration = drcrun::calibrationOptions(options);
        const QString configuration = t + r + QStringLiteral(".drc");
        drcrun::ChannelJob job{drcrun::Channel::Left, t, r, filterTypeTag(type), std::nullopt,
                               configuration};

        status(QStringLiteral("Generating left channel ") + t + QLatin1Char(' ') + r +
               QStringLiteral(" filter"));
        drcrun::runChannel(root, calibration, job);

        status(QStringLiteral("Parsing results to find center"));
        impulseCenter =
            parseResultsFileForImpulseCenter(drcrun::logName(drcrun::Channel::Left, t, r));

        status(QStringLiteral("Generating right channel ") + t +
               QStringLiteral(" configuration file"));
        status(QStringLiteral("Generating right channel ") + t + QLatin1Char(' ') + r +
               QStringLiteral(" filter"));
        job.channel = drcrun::Channel::Right;
        job.centre = impulseCenter;
        logToSee = drcrun::logName(drcrun::Channel::Right, t, r);
        drcrun::runChannel(root, calibration, job);

        return generateWavFile(r, type);
    } catch (const std::exception& failure) {
        drcrun::reportFailedFilter(failure, "DrcProcessor.runDrc", t, r, logToSee);
        return false;
    }
}

QString DrcProcessor::parseResultsFileForImpulseCenter(const QString& logName) {
    return drcrun::parseResultsFileForImpulseCenter(logName);
}

bool DrcProcessor::generateWavFile(const QString& rate, FilterType type) {
    return drcrun::generateWavFile(options, parentWindow, filterTypeName(type), rate,
                                   filterTypeTag(type), impulseCenter);
}
