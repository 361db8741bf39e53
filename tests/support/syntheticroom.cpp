/*
 * Synthesises a speaker's room impulse response in double precision and writes pairs of them as
 * raw float files for runs of the real DRC. impulseResponse sums a unit direct impulse at the
 * delay, fixed early reflections, decaying sine room modes and seeded Gaussian noise, then narrows
 * the result to floats. writeImpulseResponsePair calls it twice with a different delay, mode shift
 * and seed, so left and right differ while each run stays reproducible.
 */
#include "syntheticroom.h"

#include <QFile>

#include <cmath>
#include <cstring>
#include <numbers>
#include <random>
#include <stdexcept>

namespace syntheticroom {

std::vector<float> impulseResponse(int rate, int length, const Speaker& speaker) {
    std::vector<double> ir(length, 0.0);
    const int d = speaker.delaySamples;
    const double twoPi = 2 * std::numbers::pi;
    // The delay must be an index below length.
    ir[d] = 1.0;
    // Early reflections off the floor, the side walls and the wall behind the speaker.
    const struct {
        double ms;
        double gain;
    } reflections[] = {{3.1, 0.45}, {5.6, -0.3}, {8.9, 0.25}, {14.2, 0.18}, {21.0, -0.12}};
    for (const auto& r : reflections) {
        // For example, at 48000 Hz the 3.1 ms reflection lands 148 samples after the direct sound
        // (148.8, truncated); reflections past the end are dropped.
        const int at = d + int(r.ms * rate / 1000.0);
        if (at < length) {
            ir[at] += r.gain;
        }
    }
    // Low-frequency room modes ring longer than everything else: what DRC corrects most.
    const struct {
        double hz;
        double level;
        double decay;
    } modes[] = {{38, 0.020, 0.30},
                 {57, 0.015, 0.25},
                 {86, 0.012, 0.20},
                 {131, 0.008, 0.15},
                 {210, 0.004, 0.10}};
    std::mt19937 random(speaker.seed);
    std::normal_distribution<double> noise(0.0, 1.0);
    for (int n = d; n < length; ++n) {
        // t counts seconds from the direct sound, so modes and noise start with it. modeShift
        // scales every mode frequency; for example, 1.04 moves 38 Hz to 39.52 Hz.
        const double t = double(n - d) / rate;
        for (const auto& m : modes) {
            ir[n] +=
                m.level * std::sin(twoPi * m.hz * speaker.modeShift * t) * std::exp(-t / m.decay);
        }
        // The diffuse tail fades with a 0.12 s time constant and uses the speaker's seed, so the
        // same speaker always gets the same noise.
        ir[n] += 0.004 * noise(random) * std::exp(-t / 0.12);
    }
    std::vector<float> samples(length);
    for (int n = 0; n < length; ++n) {
        // Every sample is scaled by 0.5 as it is narrowed to float.
        samples[n] = float(0.5 * ir[n]);
    }
    return samples;
}

void writeRawFloat(const QString& path, const std::vector<float>& samples) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        // The error names the path that could not be opened.
        throw std::runtime_error(("cannot write " + path).toStdString());
    }
    QByteArray bytes;
    bytes.reserve(qsizetype(samples.size() * 4));
    for (const float sample : samples) {
        char raw[4];
        std::memcpy(raw, &sample, 4); // the test machines are little-endian, as DRC's files
        bytes.append(raw, 4);
    }
    file.write(bytes);
}

void writeImpulseResponsePair(const QString& sampleFolder, int rate) {
    // Long enough for DRC's initial window at every rate.
    const int length = rate > 48000 ? 524288 : 262144;
    // A tenth of a second: 4410 samples at 44100 Hz. The right speaker arrives rate/1000 samples
    // (1 ms) later.
    const int delay = rate / 10;
    const QString r = QString::number(rate);
    writeRawFloat(sampleFolder + "/LeftSpeakerImpulseResponse" + r + ".pcm",
                  impulseResponse(rate, length, {delay, 1.0, 1}));
    writeRawFloat(sampleFolder + "/RightSpeakerImpulseResponse" + r + ".pcm",
                  impulseResponse(rate, length, {delay + rate / 1000, 1.04, 2}));
}

} // namespace syntheticroom
