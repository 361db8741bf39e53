/*
 * Runs the standard filter generation. The shared run skeleton walks every filter type in order,
 * and each type ticked on the panel gets one filter, built from that type's configuration file for
 * the rate. The names of types whose filter was not written are collected and end up in the run's
 * final status line.
 */
#include "drcprocessor.h"

#include "drcrunsteps.h"

DrcProcessor::DrcProcessor(Options& options, StandardFilterRunPanel* parentWindow,
                           QString samplingRate)
    : options(options), parentWindow(parentWindow), samplingRate(std::move(samplingRate)) {}

void DrcProcessor::run() {
    drcrun::runGeneration(options, parentWindow, samplingRate, [this] {
        QStringList failed;
        for (const FilterType type : allFilterTypes) {
            // Asked just before its turn: a tick changed during the run still counts.
            if (parentWindow->checkSelectedFilterType(type) && !runDrc(type)) {
                failed.append(filterTypeName(type));
            }
        }
        return failed;
    });
}

bool DrcProcessor::runDrc(FilterType type) {
    const QString t = filterTypeName(type);
    const QString& r = samplingRate;
    // The directory is not needed, because the configuration name depends only on type and rate;
    // the right channel shows two status lines in turn.
    const auto describe = [&](const DrcAppDir&) {
        const QString configuration = DrcAppDir::configurationName(t, r);
        return drcrun::FilterSteps{filterTypeTag(type),
                                   QStringLiteral("Generating left channel ") + t +
                                       QLatin1Char(' ') + r + QStringLiteral(" filter"),
                                   {QStringLiteral("Generating right channel ") + t +
                                        QStringLiteral(" configuration file"),
                                    QStringLiteral("Generating right channel ") + t +
                                        QLatin1Char(' ') + r + QStringLiteral(" filter")},
                                   [configuration] { return configuration; }};
    };
    return drcrun::runFilter(options, parentWindow, r, t, describe, impulseCenter,
                             "DrcProcessor.runDrc");
}
