// A curve as plain (frequency, amplitude) pairs, so tests can state and compare whole
// curves in one line.
#pragma once

#include "frequencyamplitudepoint.h"
#include "frequencyamplitudepoints.h"

#include <memory>
#include <utility>
#include <vector>

namespace curvepoints {

using Curve = std::vector<std::pair<double, double>>;

inline Curve pointsOf(const FrequencyAmplitudePoints& curve) {
    Curve points;
    for (const FrequencyAmplitudePoint& point : curve.getPoints()) {
        points.emplace_back(point.getFrequency(), point.getAmplitude());
    }
    return points;
}

inline std::shared_ptr<FrequencyAmplitudePoints> curveOf(const Curve& points) {
    auto curve = std::make_shared<FrequencyAmplitudePoints>();
    for (const auto& [f, a] : points) {
        curve->addFrequencyAmplitudePoint(FrequencyAmplitudePoint(f, a));
    }
    return curve;
}

} // namespace curvepoints
