#include "simulatedroom.h"

#include "fftconvolution.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace {

constexpr double responseSeconds = 0.6;
// The microphone's own noise, relative to the recording's peak.
constexpr double noiseBelowPeakDb = 70;

// The loudspeaker's bass roll-off: a second-order Butterworth high-pass.
void highPass(std::vector<double>& signal, double cornerHz, int rate) {
    const double w = std::tan(std::numbers::pi * cornerHz / rate);
    const double q = std::numbers::sqrt2;
    const double norm = 1 / (1 + q * w + w * w);
    const double b0 = norm;
    const double b1 = -2 * norm;
    const double a1 = 2 * (w * w - 1) * norm;
    const double a2 = (1 - q * w + w * w) * norm;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (double& sample : signal) {
        const double y = b0 * sample + b1 * x1 + b0 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = sample;
        y2 = y1;
        y1 = y;
        sample = y;
    }
}

} // namespace

double SimulatedRoom::directDelaySeconds(int outputChannel) {
    return outputChannel == 0 ? 0.010 : 0.040 / 3;
}

std::vector<float> SimulatedRoom::impulseResponse(int rate, int outputChannel) {
    const auto length = static_cast<std::size_t>(responseSeconds * rate);
    const auto direct =
        static_cast<std::size_t>(std::llround(directDelaySeconds(outputChannel) * rate));
    // The right loudspeaker stands elsewhere in the room: its reflections come a little
    // later and it excites the modes a little differently.
    const double spread = outputChannel == 0 ? 1.0 : 1.07;
    std::vector<double> ir(length, 0.0);
    ir[direct] = 1.0;
    const struct {
        double ms;
        double gain;
    } reflections[] = {{2.9, 0.5},   {4.6, -0.35},  {7.3, 0.3},
                       {11.8, 0.22}, {17.5, -0.15}, {26.0, 0.1}};
    for (const auto& r : reflections) {
        ir[direct + static_cast<std::size_t>(std::llround(r.ms * spread * rate / 1000))] += r.gain;
    }
    highPass(ir, 45, rate);

    // Room modes ring as decaying sines; each peaks a few dB above the rest of the
    // response at its frequency, which is what a room correction mostly has to fix.
    const struct {
        double hz;
        double peak;
        double decay;
    } modes[] = {
        {41, 3.0, 0.30}, {63, 2.2, 0.25}, {87, 2.6, 0.22}, {118, 1.8, 0.18}, {176, 1.4, 0.12}};
    std::mt19937 random(outputChannel == 0 ? 11u : 23u);
    std::normal_distribution<double> noise(0.0, 1.0);
    const double tailLevel = 0.02 * std::sqrt(44100.0 / rate);
    const auto tailStart = direct + static_cast<std::size_t>(rate / 500);
    for (std::size_t n = direct; n < length; ++n) {
        const double t = static_cast<double>(n - direct) / rate;
        for (const auto& m : modes) {
            ir[n] += 2 * m.peak / (m.decay * rate) *
                     std::sin(2 * std::numbers::pi * m.hz / spread * t) * std::exp(-t / m.decay);
        }
        if (n >= tailStart) {
            ir[n] += tailLevel * noise(random) * std::exp(-t / 0.075);
        }
    }
    return {ir.begin(), ir.end()};
}

std::vector<float> SimulatedRoom::record(const std::vector<float>& track, int rate,
                                         int outputChannel) const {
    std::vector<float> recording =
        fftconvolution::convolve(track, impulseResponse(rate, outputChannel), 0, track.size());
    float loudest = 0;
    for (const float sample : recording) {
        loudest = std::max(loudest, std::abs(sample));
    }
    const double gain = loudest > 0 ? std::pow(10.0, levelDb / 20) / loudest : 0.0;
    std::mt19937 random(outputChannel == 0 ? 5u : 7u);
    std::normal_distribution<double> noise(0.0, std::pow(10.0, (levelDb - noiseBelowPeakDb) / 20));
    for (float& sample : recording) {
        sample = static_cast<float>(std::clamp(gain * sample + noise(random), -1.0, 1.0));
    }
    return recording;
}
