/*
 * Builds the impulse response the tool should measure on the simulated room, computed here apart
 * from the tool. An exponential sweep with raised-cosine fades is played through the simulated
 * room's impulse response, scaled to a peak level with seeded noise and clipping, and then
 * convolved with an inverse sweep scaled for unit gain at the middle frequency. Convolution runs
 * through FFTW in one real-to-complex plan that serves both inputs, and the result is cut to the
 * same window and time origin that LogSweep sets for the tool's output.
 */
#include "referencemeasurement.h"

#include "fftconvolution.h"
#include "logsweep.h"
#include "simulatedroom.h"

#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <random>

namespace referencemeasurement {

namespace {

std::complex<double> spectrumAt(const std::vector<float>& signal, double hz, int rate) {
    // A single DFT bin at hz over the whole signal, used only to measure gain at one frequency.
    const double step = 2 * std::numbers::pi * hz / rate;
    std::complex<double> sum = 0;
    for (std::size_t n = 0; n < signal.size(); ++n) {
        sum += static_cast<double>(signal[n]) * std::polar(1.0, -step * static_cast<double>(n));
    }
    return sum;
}

std::vector<float> sweepOf(int rate, double startHz, double endHz, double seconds) {
    const std::size_t length = static_cast<std::size_t>(std::llround(seconds * rate));
    const double octaves = std::log(endHz / startHz);
    const double phaseScale = 2 * std::numbers::pi * startHz * seconds / octaves;
    // Raised-cosine fades over the first 5% and last 0.5%: a 45 s sweep at 44100 Hz has 1984500
    // samples, a 99225-sample fade in and a 9922-sample fade out.
    const std::size_t fadeIn = static_cast<std::size_t>(0.05 * static_cast<double>(length));
    const std::size_t fadeOut = static_cast<std::size_t>(0.005 * static_cast<double>(length));
    std::vector<float> sweep(length);
    for (std::size_t n = 0; n < length; ++n) {
        const double t = static_cast<double>(n) / rate;
        double gain = LogSweep::amplitude;
        if (n < fadeIn) {
            gain *= 0.5 * (1 - std::cos(std::numbers::pi * static_cast<double>(n) / fadeIn));
        } else if (length - n <= fadeOut) {
            gain *=
                0.5 * (1 - std::cos(std::numbers::pi * static_cast<double>(length - n) / fadeOut));
        }
        sweep[n] =
            static_cast<float>(gain * std::sin(phaseScale * (std::exp(t * octaves / seconds) - 1)));
    }
    return sweep;
}

std::vector<float> inverseOf(const std::vector<float>& sweep, int rate, double startHz,
                             double endHz, double seconds) {
    const std::size_t length = sweep.size();
    const double octaves = std::log(endHz / startHz);
    std::vector<float> inverse(length);
    for (std::size_t n = 0; n < length; ++n) {
        const double sweepTime = static_cast<double>(length - 1 - n) / rate;
        // The sweep reversed in time, with an envelope that is 1 at the reversed sweep's high end
        // and falls to startHz / endHz at its low end, evening out the extra energy the slow low
        // frequencies carry.
        inverse[n] = static_cast<float>(sweep[length - 1 - n] *
                                        std::exp((sweepTime - seconds) / seconds * octaves));
    }
    const double middle = std::sqrt(startHz * endHz);
    // Measured at the geometric middle, about 648 Hz for 20 to 21000 Hz, so that sweep convolved
    // with inverse has unit gain there.
    const double gain =
        std::abs(spectrumAt(sweep, middle, rate) * spectrumAt(inverse, middle, rate));
    for (float& sample : inverse) {
        sample = static_cast<float>(sample / gain);
    }
    return inverse;
}

std::vector<float> recordingOf(const std::vector<float>& track, int rate, int outputChannel,
                               double levelDb) {
    std::vector<float> recording =
        convolve(track, SimulatedRoom::impulseResponse(rate, outputChannel), 0, track.size());
    float loudest = 0;
    for (const float sample : recording) {
        loudest = std::max(loudest, std::abs(sample));
    }
    // Scales the loudest sample to levelDb dBFS: -12 dB puts the peak near 0.251; a silent
    // recording stays silent.
    const double gain = loudest > 0 ? std::pow(10.0, levelDb / 20) / loudest : 0.0;
    // A fixed seed for each channel makes the noise, and so the reference, the same on every run.
    std::mt19937 random(outputChannel == 0 ? 5u : 7u);
    // Noise 70 dB below the set level: at -12 dB its standard deviation is about 7.9e-5.
    std::normal_distribution<double> noise(0.0, std::pow(10.0, (levelDb - 70) / 20));
    for (float& sample : recording) {
        // Clamping to full scale makes levels above 0 dB clip, as a real input would.
        sample = static_cast<float>(std::clamp(gain * sample + noise(random), -1.0, 1.0));
    }
    return recording;
}

} // namespace

std::vector<float> convolve(std::span<const float> a, std::span<const float> b, long long from,
                            std::size_t count) {
    std::vector<float> window(count, 0.0f);
    if (a.empty() || b.empty()) {
        return window;
    }
    const std::size_t full = a.size() + b.size() - 1;
    const std::size_t n = fftconvolution::fftLength(full);
    // Room for n / 2 + 1 complex values, so each transform can run in place.
    double* x = fftw_alloc_real(2 * (n / 2 + 1));
    double* y = fftw_alloc_real(2 * (n / 2 + 1));
    // Zero padding after each input keeps the circular convolution from wrapping into the linear
    // result.
    std::fill(std::copy(a.begin(), a.end(), x), x + 2 * (n / 2 + 1), 0.0);
    std::fill(std::copy(b.begin(), b.end(), y), y + 2 * (n / 2 + 1), 0.0);
    auto* xs = reinterpret_cast<fftw_complex*>(x);
    auto* ys = reinterpret_cast<fftw_complex*>(y);
    fftw_plan forward = fftw_plan_dft_r2c_1d(static_cast<int>(n), x, xs, FFTW_ESTIMATE);
    fftw_execute_dft_r2c(forward, x, xs);
    // The plan made for x is reused on y through the new-array call; both buffers come from
    // fftw_alloc_real, so they share its alignment.
    fftw_execute_dft_r2c(forward, y, ys);
    fftw_destroy_plan(forward);
    auto* spectrum = reinterpret_cast<std::complex<double>*>(xs);
    const auto* other = reinterpret_cast<const std::complex<double>*>(ys);
    // FFTW's inverse transform is unnormalised, so the 1/n scale is folded into the product.
    const double scale = 1.0 / static_cast<double>(n);
    for (std::size_t k = 0; k < n / 2 + 1; ++k) {
        spectrum[k] *= other[k] * scale;
    }
    fftw_plan backward = fftw_plan_dft_c2r_1d(static_cast<int>(n), xs, x, FFTW_ESTIMATE);
    fftw_execute(backward);
    fftw_destroy_plan(backward);
    // Copies the window [from, from + count) of the full convolution; positions before 0 or past
    // its end stay zero. Worked: lengths 3 and 2 give full = 4, and from = -1 with count 3 gives 0
    // followed by the first two results.
    for (std::size_t i = 0; i < count; ++i) {
        const long long at = from + static_cast<long long>(i);
        if (at >= 0 && at < static_cast<long long>(full)) {
            window[i] = static_cast<float>(x[static_cast<std::size_t>(at)]);
        }
    }
    fftw_free(x);
    fftw_free(y);
    return window;
}

std::vector<float> simulatedImpulseResponse(int rate, double startHz, double endHz, double seconds,
                                            int outputChannel, double levelDb) {
    const std::vector<float> sweep = sweepOf(rate, startHz, endHz, seconds);
    const std::vector<float> inverse = inverseOf(sweep, rate, startHz, endHz, seconds);
    const auto leadIn = static_cast<std::size_t>(0.5 * rate);
    // Half a second of silence before the sweep and 2.5 s after it leave room for the room's delay
    // and decay.
    std::vector<float> track(leadIn, 0.0f);
    track.insert(track.end(), sweep.begin(), sweep.end());
    track.resize(track.size() + static_cast<std::size_t>(2.5 * rate), 0.0f);
    const std::vector<float> recording = recordingOf(track, rate, outputChannel, levelDb);
    // The direct sound shows up at leadIn + inverse.size() - 1 in the full convolution: 22050 +
    // 1984500 - 1 = 2006549 for a 45 s sweep at 44100 Hz.
    const long long origin = static_cast<long long>(leadIn + inverse.size() - 1);
    // Starting the window timeOrigin samples before that point puts the direct sound at
    // LogSweep::timeOrigin, where the tool's own response places it.
    return convolve(recording, inverse, origin - static_cast<long long>(LogSweep::timeOrigin(rate)),
                    LogSweep::responseLength(rate));
}

} // namespace referencemeasurement
