#include "logsweep.h"

#include "fftconvolution.h"

#include <cmath>
#include <complex>
#include <numbers>

namespace {

constexpr double leadInSeconds = 0.5;
constexpr double tailSeconds = 2.5;
// Fades keep the sweep's ends from clicking; they take the same share of the sweep as
// Debian's glsweep example does.
constexpr double fadeInShare = 0.05;
constexpr double fadeOutShare = 0.005;

// The spectrum of a signal at one frequency.
std::complex<double> spectrumAt(const std::vector<float>& signal, double hz, int rate) {
    const double step = 2 * std::numbers::pi * hz / rate;
    std::complex<double> sum = 0;
    for (std::size_t n = 0; n < signal.size(); ++n) {
        sum += static_cast<double>(signal[n]) * std::polar(1.0, -step * static_cast<double>(n));
    }
    return sum;
}

} // namespace

LogSweep::LogSweep(int rate, double startHz, double endHz, double seconds)
    : rate(rate), leadIn(static_cast<std::size_t>(leadInSeconds * rate)) {
    makeSweep(startHz, endHz, seconds);
    makeInverse(startHz, endHz, seconds);
    playback.assign(leadIn, 0.0f);
    playback.insert(playback.end(), sweep.begin(), sweep.end());
    playback.resize(playback.size() + static_cast<std::size_t>(tailSeconds * rate), 0.0f);
}

void LogSweep::makeSweep(double startHz, double endHz, double seconds) {
    const std::size_t length = static_cast<std::size_t>(std::llround(seconds * rate));
    const double octaves = std::log(endHz / startHz);
    const double phaseScale = 2 * std::numbers::pi * startHz * seconds / octaves;
    const std::size_t fadeIn = static_cast<std::size_t>(fadeInShare * static_cast<double>(length));
    const std::size_t fadeOut =
        static_cast<std::size_t>(fadeOutShare * static_cast<double>(length));
    sweep.resize(length);
    for (std::size_t n = 0; n < length; ++n) {
        const double t = static_cast<double>(n) / rate;
        double gain = amplitude;
        if (n < fadeIn) {
            gain *= 0.5 * (1 - std::cos(std::numbers::pi * static_cast<double>(n) / fadeIn));
        } else if (length - n <= fadeOut) {
            gain *=
                0.5 * (1 - std::cos(std::numbers::pi * static_cast<double>(length - n) / fadeOut));
        }
        sweep[n] =
            static_cast<float>(gain * std::sin(phaseScale * (std::exp(t * octaves / seconds) - 1)));
    }
}

void LogSweep::makeInverse(double startHz, double endHz, double seconds) {
    // The sweep reversed in time, with its level falling 6 dB per octave towards the low
    // end: the sweep dwells longer on low frequencies, and this evens that out.
    const std::size_t length = sweep.size();
    const double octaves = std::log(endHz / startHz);
    inverse.resize(length);
    for (std::size_t n = 0; n < length; ++n) {
        const double sweepTime = static_cast<double>(length - 1 - n) / rate;
        inverse[n] = static_cast<float>(sweep[length - 1 - n] *
                                        std::exp((sweepTime - seconds) / seconds * octaves));
    }
    // Scaled so that sweep and inverse together pass the band's middle at exactly 0 dB:
    // a recording's impulse response then shows the real gain of the measured chain.
    const double middle = std::sqrt(startHz * endHz);
    const double gain =
        std::abs(spectrumAt(sweep, middle, rate) * spectrumAt(inverse, middle, rate));
    for (float& sample : inverse) {
        sample = static_cast<float>(sample / gain);
    }
}

std::size_t LogSweep::responseLength(int rate) {
    return rate > 48000 ? 524288 : 262144;
}

std::size_t LogSweep::timeOrigin(int rate) {
    return responseLength(rate) / 4;
}

std::vector<float> LogSweep::impulseResponse(const std::vector<float>& recording) const {
    // Sweep and inverse line up after the inverse's length less one sample.
    const long long origin = static_cast<long long>(leadIn + inverse.size() - 1);
    return fftconvolution::convolve(recording, inverse,
                                    origin - static_cast<long long>(timeOrigin(rate)),
                                    responseLength(rate));
}
