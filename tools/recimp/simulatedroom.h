#pragma once

#include <vector>

/// A loudspeaker pair in a small room, picked up by a measurement microphone: what the
/// measurement tool records from when there is no sound hardware (tests, a first try).
///
/// Each loudspeaker's sound reaches the microphone after a fixed delay, followed by a few
/// wall reflections, ringing room modes and a diffuse decay; the microphone adds a little
/// noise. The level sets the recording's peak, so weak and clipping recordings can be
/// produced on purpose.
class SimulatedRoom {
public:
    static constexpr int outputChannels = 2;
    static constexpr int inputChannels = 1;

    explicit SimulatedRoom(double levelDb) : levelDb(levelDb) {}

    /// When the direct sound of a loudspeaker arrives: 10 ms for the left one (3.43 m
    /// away) and 13 1/3 ms for the right one (4.57 m). Both are whole samples at every
    /// rate the tool measures at.
    static double directDelaySeconds(int outputChannel);

    /// The loudspeaker-to-microphone impulse response, before the level is applied.
    static std::vector<float> impulseResponse(int rate, int outputChannel);

    /// What the microphone records while the loudspeaker of the output channel plays the
    /// track: as long as the track, peaking at the level, cut off at full scale.
    std::vector<float> record(const std::vector<float>& track, int rate, int outputChannel) const;

private:
    double levelDb;
};
