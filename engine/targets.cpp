/*
 * Builds six fixed target curves once, at construction, and turns the stored user curve into the
 * text lines of DRC's target points file for a chosen sample rate. Lines are written by position:
 * the first point is pinned at 0 Hz and the last two are moved to band edges that depend only on
 * the rate.
 */
#include "targets.h"

#include "drcappdir.h"
#include "failurereport.h"
#include "numbertext.h"
#include "options.h"
#include "textfile.h"

#include <initializer_list>
#include <iostream>
#include <utility>

namespace {

std::shared_ptr<FrequencyAmplitudePoints>
curveOf(std::initializer_list<std::pair<double, double>> tail) {
    // These three points go ahead of each tail, in order from low to high. For example, the flat
    // curve ends up with seven points at 0, 10, 20, 18000, 20000, 21000 and 22050 Hz.
    auto curve = std::make_shared<FrequencyAmplitudePoints>();
    // Every standard curve rises from -30 dB at 0 Hz to 0 dB at 20 Hz.
    for (const auto& [f, a] : {std::pair{0.0, -30.0}, {10.0, -10.0}, {20.0, 0.0}}) {
        curve->addFrequencyAmplitudePoint(FrequencyAmplitudePoint(f, a));
    }
    for (const auto& [f, a] : tail) {
        curve->addFrequencyAmplitudePoint(FrequencyAmplitudePoint(f, a));
    }
    return curve;
}

} // namespace

Targets::Targets(Options& options) : options(options) {
    createTargets();
}

void Targets::createTargets() {
    flat = curveOf({{18000, 0}, {20000, 0}, {21000, -3}, {22050, -30}});
    bk = curveOf({{400, 0}, {12800, -5}, {20000, -6}, {21000, -10}, {22050, -30}});
    bk2 = curveOf({{200, 0}, {12800, -3}, {20000, -3.5}, {21000, -10}, {22050, -30}});
    bk3 = curveOf({{100, 0}, {12800, -3.5}, {20000, -4}, {21000, -10}, {22050, -30}});
    deepTilt = curveOf({{40, 0}, {200, -1}, {500, -1}, {20000, -2}, {21000, -10}, {22050, -30}});
    deepTilt2 = curveOf({{40, 0}, {200, -2}, {500, -2}, {20000, -4}, {21000, -10}, {22050, -30}});
}

std::shared_ptr<FrequencyAmplitudePoints> Targets::getTarget(TargetNames name) const {
    switch (name) {
    case TargetNames::Flat:
        return flat;
    case TargetNames::BK:
        return bk;
    case TargetNames::BK2:
        return bk2;
    case TargetNames::BK3:
        return bk3;
    case TargetNames::DeepTilt:
        return deepTilt;
    case TargetNames::DeepTilt2:
        return deepTilt2;
    }
    // This line is reached only by a value outside the six names, which then gets the flat curve.
    return flat;
}

int Targets::getSemiFinalRate(int samplingRate) {
    switch (samplingRate) {
    case 48000:
        return 22000;
    case 88200:
        return 32050;
    case 96000:
        return 34000;
    default:
        return 21000;
    }
}

// The final edge is half of each listed rate, and 22050 for 44100 or any unlisted rate. The
// semi-final edge is the point placed just below it.
int Targets::getFinalRate(int samplingRate) {
    switch (samplingRate) {
    case 48000:
        return 24000;
    case 88200:
        return 44100;
    case 96000:
        return 48000;
    default:
        return 22050;
    }
}

QStringList Targets::targetPointsLines(const QList<FrequencyAmplitudePoint>& points,
                                       int samplingRate) {
    QStringList lines;
    const qsizetype count = points.size();
    for (qsizetype i = 0; i < count; ++i) {
        const FrequencyAmplitudePoint& point = points.at(i);
        long long frequency = 0;
        // The first point is always 0 Hz; the last two are moved to the rate's band edge.
        if (i == 0) {
            frequency = 0;
        } else if (i == count - 2) {
            frequency = getSemiFinalRate(samplingRate);
        } else if (i == count - 1) {
            frequency = getFinalRate(samplingRate);
        } else {
            frequency = numbertext::dropFraction(point.getFrequency());
        }
        lines.append(QString::number(frequency) + QLatin1Char(' ') +
                     numbertext::fromDouble(point.getAmplitude()));
    }
    return lines;
}

void Targets::writeTargetPointsFile(int samplingRate) const {
    try {
        const DrcAppDir dir = DrcAppDir::of(options);
        const std::shared_ptr<FrequencyAmplitudePoints> curve = options.getPoints();
        if (!curve) {
            throw std::runtime_error("No target curve is stored");
        }
        // A copy taken under the curve's lock: a click on the graph meanwhile cannot
        // change the file half-way through.
        platform::writeTextLines(dir.targetPointsFile(),
                                 targetPointsLines(curve->getPoints(), samplingRate));
    } catch (const std::exception& failure) {
        // The failure goes to standard output, and nothing is written when no curve is stored.
        printFailure(std::cout, failure, "Targets.writeTargetPointsFile");
    }
}
