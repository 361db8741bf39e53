#pragma once

#include <QString>

#include <vector>

/// Impulse responses of a small simulated listening room, for tests that run the real
/// DRC: a loudspeaker's direct sound after the travel delay, a few early reflections,
/// decaying room modes and a diffuse tail.
namespace syntheticroom {

struct Speaker {
    int delaySamples; ///< where the direct sound arrives
    double modeShift; ///< moves the room modes a little, so left and right differ
    unsigned seed;    ///< of the diffuse tail's noise
};

std::vector<float> impulseResponse(int rate, int length, const Speaker& speaker);

/// Writes raw little-endian 32-bit float samples, as the measurement tool does.
void writeRawFloat(const QString& path, const std::vector<float>& samples);

/// Writes the left and right impulse responses of a rate into a DRC sample folder under
/// the names the filter runs look for.
void writeImpulseResponsePair(const QString& sampleFolder, int rate);

} // namespace syntheticroom
