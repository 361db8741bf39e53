/*
 * Runs one sweep measurement and reports on it. It decides whether the arguments ask for the
 * simulated room, plays the log sweep through that room or the sound system while recording, and
 * reports the recording's peak. It then turns the recording into an impulse response, writes it,
 * and reports where the response peaks. run fixes the order, and the private helpers share only
 * the stored arguments, simulation settings, sound system and report stream. Every check that can
 * refuse the arguments runs before the output file is opened.
 */
#include "sweepmeasurement.h"

#include "logsweep.h"
#include "pendingfile.h"
#include "portaudiosystem.h"
#include "simulatedroom.h"
#include "toolerror.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// A 24-bit converter's largest sample lies within 0.01 dB of full scale; anything that
// reaches this far was most probably cut off.
constexpr float clipLevel = 0.999f;
// Reported for a silent recording, which has no level in dB: weaker than any converter.
constexpr double silenceDb = -150.0;
// Below this the microphone most probably heard nothing of the sweep at all.
constexpr double nearSilenceDb = -90.0;

// snprintf writes at most 63 characters and a terminating null into the buffer, so a longer result
// would be cut short.
std::string formatted(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace

SweepMeasurement::SweepMeasurement(const SweepArguments& arguments,
                                   const SimulationSettings& simulation,
                                   const PortAudioSystem& sound, std::ostream& report)
    : arguments(arguments), simulation(simulation), sound(sound), report(report) {}

bool SweepMeasurement::usesSimulatedRoom() const {
    // The simulated room takes the device number that deviceNumbers() returns: if that is 4, "0:4"
    // names the simulated room.
    const int simulated = sound.deviceNumbers();
    const bool output = simulation.enabled && arguments.output.device == simulated;
    const bool input = simulation.enabled && arguments.input.device == simulated;
    // One side on the simulated room and the other on a real device is refused, since the room
    // records only what it plays itself.
    if (output != input) {
        throw ToolError("The simulated room plays and records only with itself: use device " +
                            std::to_string(simulated) + " for both output and input",
                        ToolError::badArguments);
    }
    // Only the upper bound needs checking here, because parse has already refused negative
    // channels.
    if (output && arguments.output.channel >= SimulatedRoom::outputChannels) {
        throw ToolError("The simulated room has 2 output channels, 0 and 1; there is no channel " +
                            std::to_string(arguments.output.channel),
                        ToolError::badArguments);
    }
    if (input && arguments.input.channel >= SimulatedRoom::inputChannels) {
        throw ToolError("The simulated room has 1 input channel, 0; there is no channel " +
                            std::to_string(arguments.input.channel),
                        ToolError::badArguments);
    }
    return output;
}

void SweepMeasurement::run() {
    const bool simulated = usesSimulatedRoom();
    // The file is opened after the argument checks and committed only once the response exists, so
    // an exception before then leaves no output file.
    PendingFile file(arguments.outputFile);
    report << "Velmora measurement tool: log sweep from " << arguments.startHz << " Hz to "
           << arguments.endHz << " Hz in " << arguments.seconds << " s at " << arguments.rate
           << " Hz\n"
           << "Playing channel " << arguments.output.channel << " of device "
           << arguments.output.device << ", recording channel " << arguments.input.channel
           << " of device " << arguments.input.device << (simulated ? " (the simulated room)" : "")
           << std::endl;

    const LogSweep sweep(arguments.rate, arguments.startHz, arguments.endHz, arguments.seconds);
    const std::vector<float> recording = record(sweep.track(), simulated);
    // The peak line goes out before the deconvolution, so it is in the report even if
    // impulseResponse throws.
    reportPeak(peakOf(recording));
    const std::vector<float> response = sweep.impulseResponse(recording);
    file.commit(response);
    reportResponse(response);
    report << "Wrote " << arguments.outputFile << std::endl;
}

std::vector<float> SweepMeasurement::record(const std::vector<float>& track, bool simulated) const {
    if (simulated) {
        return SimulatedRoom(simulation.levelDb)
            .record(track, arguments.rate, arguments.output.channel);
    }
    return sound.playAndRecord(track, arguments.rate, arguments.output, arguments.input);
}

SweepMeasurement::Peak SweepMeasurement::peakOf(const std::vector<float>& recording) {
    float loudest = 0;
    for (const float sample : recording) {
        loudest = std::max(loudest, std::abs(sample));
    }
    // The level is 20·log10 of the largest magnitude. A peak of 0.25 gives about -12.0 dB; a peak
    // of 1e-9 would give -180, which is held at silenceDb. An empty or all-zero recording skips
    // the logarithm, which would be minus infinity.
    const double db =
        loudest > 0 ? std::max(silenceDb, 20 * std::log10(double(loudest))) : silenceDb;
    // 0.999 is about -0.009 dB, so only samples at the very top of the range count as clipped.
    return {db, loudest >= clipLevel};
}

void SweepMeasurement::reportPeak(const Peak& peak) {
    // A clipped recording gets the warning in place of the level line: Velmora gives each
    // such line of the report to the next channel's label, so one line per recording keeps
    // the left and the right label each on its own loudspeaker.
    if (peak.clipped) {
        report << "Warning: Probable clipping occurred on microphone input\n"
               << "The microphone input reached full scale: lower the input level and record again"
               << std::endl;
        return;
    }
    // With the space after "(", a 0.25 peak prints as "( -12.0dB)", the shape the level is cut
    // from.
    report << formatted("Peak Mic level ( %.1fdB) relative to full scale", peak.levelDb)
           << std::endl;
    // A near-silent recording still gets its level line; this hint follows it.
    if (peak.levelDb <= nearSilenceDb) {
        report << "The recording is almost silent: check the microphone, the input channel and "
                  "the input level"
               << std::endl;
    }
}

void SweepMeasurement::reportResponse(const std::vector<float>& response) {
    std::size_t strongest = 0;
    // Ties keep the first of equal magnitudes, and an empty response leaves index 0, which is then
    // reported.
    for (std::size_t i = 0; i < response.size(); ++i) {
        if (std::abs(response[i]) > std::abs(response[strongest])) {
            strongest = i;
        }
    }
    const std::size_t origin = LogSweep::timeOrigin(arguments.rate);
    // Both indices become doubles before subtracting, so a peak before the origin gives a negative
    // time rather than a wrapped unsigned value. At 44100 Hz, a peak at 4851 with the origin at
    // 4410 is 441 samples, or 10.00 ms.
    const double afterOriginMs = (double(strongest) - double(origin)) * 1000.0 / arguments.rate;
    report << "Impulse response: " << response.size() << " samples at " << arguments.rate
           << " Hz, time origin at sample " << origin << ", strongest peak at sample " << strongest
           << formatted(" (%.2f ms after the origin)", afterOriginMs) << std::endl;
}
