#include "logsweep.h"

#include "fftconvolution.h"

#include <algorithm>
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

// How often the rotating phasor is set anew from an exact angle: each complex
// multiplication adds a rounding, and a few hundred of them stay below 1e-15.
constexpr std::size_t phasorAnchorEvery = 256;

// The spectrum of a signal at one frequency, summed over e^-i(step n) for every sample n.
//
// The angle step * n, rounded to a double, is off from the exact one by up to a few 1e-11
// rad late in a long signal. That rounding is part of how this sum has always come out,
// and the sweep's inverse, stored as floats, is scaled by it: a sum off by as little as
// 1e-14 changes some of the inverse's float roundings and so the impulse response. So the
// phasor, which turns by the exact step, is turned back by each sample's rounding (fma
// gives it exactly): e^-i(rounded) = e^-i(exact) e^+i(lost) ~ phasor * (1 + i lost).
std::complex<double> spectrumAt(const std::vector<float>& signal, double hz, int rate) {
    const double step = 2 * std::numbers::pi * hz / rate;
    const double turnRe = std::cos(step);
    const double turnIm = -std::sin(step);
    double sumRe = 0;
    double sumIm = 0;
    for (std::size_t anchor = 0; anchor < signal.size(); anchor += phasorAnchorEvery) {
        // The anchor's exact angle is the rounded one plus what rounding lost.
        const double rounded = step * static_cast<double>(anchor);
        const double lost = std::fma(step, static_cast<double>(anchor), -rounded);
        const double c = std::cos(rounded);
        const double s = std::sin(rounded);
        double re = c - s * lost;
        double im = -(s + c * lost);
        const std::size_t end = std::min(signal.size(), anchor + phasorAnchorEvery);
        for (std::size_t n = anchor; n < end; ++n) {
            const double x = static_cast<double>(n);
            const double lostHere = std::fma(step, x, -(step * x));
            const double termRe = re - im * lostHere;
            const double termIm = im + re * lostHere;
            const double sample = signal[n];
            sumRe += sample * termRe;
            sumIm += sample * termIm;
            const double nextRe = re * turnRe - im * turnIm;
            im = re * turnIm + im * turnRe;
            re = nextRe;
        }
    }
    return {sumRe, sumIm};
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
