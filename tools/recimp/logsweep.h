#pragma once

#include <cstddef>
#include <vector>

/// A logarithmic sine sweep, the track that plays it, and the inverse filter that turns a
/// recording of that track into the impulse response of what played and recorded it.
///
/// The log sweep puts equal energy into every octave and moves the loudspeaker's harmonic
/// distortion to negative times, well before the impulse response that is kept.
class LogSweep {
public:
    LogSweep(int rate, double startHz, double endHz, double seconds);

    /// What the loudspeaker plays: a short silence, the sweep, and a silence long enough
    /// for the room's decay and the sound device's latency.
    const std::vector<float>& track() const { return playback; }

    /// The impulse response in a recording of the track: responseLength samples, with the
    /// sweep's time origin (no delay at all) at sample timeOrigin. Every recording of the
    /// sweep is cut at that same place, not at its own peak, so the left and the right
    /// loudspeaker's responses keep the real difference of their delays.
    std::vector<float> impulseResponse(const std::vector<float>& recording) const;

    /// 262144 samples up to 48 kHz and 524288 above: DRC reads no more than that around
    /// the impulse, and files as long as the whole recording only cost it time.
    static std::size_t responseLength(int rate);
    /// A quarter of the response before the time origin, which leaves room for the
    /// window DRC centres on the impulse.
    static std::size_t timeOrigin(int rate);

    /// The sweep's amplitude on the output, relative to full scale.
    static constexpr double amplitude = 0.5;

private:
    void makeSweep(double startHz, double endHz, double seconds);
    void makeInverse(double startHz, double endHz, double seconds);

    int rate;
    std::size_t leadIn;
    std::vector<float> sweep;
    std::vector<float> inverse;
    std::vector<float> playback;
};
