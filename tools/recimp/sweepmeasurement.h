#pragma once

#include "simulationsettings.h"
#include "sweeparguments.h"

#include <ostream>
#include <vector>

class PortAudioSystem;

/// The sweep mode: plays a log sweep on one channel while recording another, checks the
/// recording's peak, and writes the impulse response as raw 32-bit float mono.
///
/// The report names the recording's peak in a line "Peak Mic level ( -12.3dB) ...", whose
/// level Velmora cuts from the second character after "(" up to two characters before
/// ")", or warns "Warning: Probable clipping occurred on microphone input".
class SweepMeasurement {
public:
    SweepMeasurement(const SweepArguments& arguments, const SimulationSettings& simulation,
                     const PortAudioSystem& sound, std::ostream& report);

    /// Throws ToolError; no file is written then.
    void run();

    /// The recording's peak, in dB relative to full scale, and whether it clipped.
    struct Peak {
        double levelDb;
        bool clipped;
    };
    static Peak peakOf(const std::vector<float>& recording);

private:
    bool usesSimulatedRoom() const;
    std::vector<float> record(const std::vector<float>& track, bool simulated) const;
    void reportPeak(const Peak& peak);
    void reportResponse(const std::vector<float>& response);

    SweepArguments arguments;
    SimulationSettings simulation;
    const PortAudioSystem& sound;
    std::ostream& report;
};
