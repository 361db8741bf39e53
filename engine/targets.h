#pragma once

#include "frequencyamplitudepoints.h"

#include <memory>

class Options;

/// The six built-in target curves, and the writing of the user's curve as DRC's target
/// points file.
class Targets {
public:
    enum class TargetNames { Flat, BK, BK2, BK3, DeepTilt, DeepTilt2 };

    explicit Targets(Options& options);

    /// The curve of that name held by this object (not a copy).
    std::shared_ptr<FrequencyAmplitudePoints> getTarget(TargetNames name) const;

    /// Writes the user's curve as "VelmoraCustomizedPoints.txt" in the DRC sample folder,
    /// with the last two frequencies set for the sample rate. A failure is printed on
    /// standard output and the run goes on.
    void writeTargetPointsFile(int samplingRate) const;

    /// The text lines of the target points file for these points and this rate.
    static QStringList targetPointsLines(const QList<FrequencyAmplitudePoint>& points,
                                         int samplingRate);
    static int getSemiFinalRate(int samplingRate);
    static int getFinalRate(int samplingRate);

private:
    void createTargets();

    std::shared_ptr<FrequencyAmplitudePoints> flat;
    std::shared_ptr<FrequencyAmplitudePoints> bk;
    std::shared_ptr<FrequencyAmplitudePoints> bk2;
    std::shared_ptr<FrequencyAmplitudePoints> bk3;
    std::shared_ptr<FrequencyAmplitudePoints> deepTilt;
    std::shared_ptr<FrequencyAmplitudePoints> deepTilt2;
    Options& options;
};
