// The measurement tool's transforms against the direct sum and against its first, plainest
// form (referencemeasurement), whose impulse responses the faster ones must keep.
#include "referencemeasurement.h"

#include "fftconvolution.h"
#include "logsweep.h"
#include "simulatedroom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

std::vector<float> noise(std::size_t length, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> uniform(-1.0f, 1.0f);
    std::vector<float> signal(length);
    for (float& sample : signal) {
        sample = uniform(random);
    }
    return signal;
}

std::vector<double> directWindow(const std::vector<float>& a, const std::vector<float>& b,
                                 long long from, std::size_t count) {
    std::vector<double> window(count, 0.0);
    for (std::size_t i = 0; i < count; ++i) {
        const long long at = from + static_cast<long long>(i);
        // a[j] b[at - j] for every j that has both.
        const long long first = std::max(0LL, at - static_cast<long long>(b.size()) + 1);
        const long long last = std::min(at, static_cast<long long>(a.size()) - 1);
        for (long long j = first; j <= last; ++j) {
            window[i] += double(a[static_cast<std::size_t>(j)]) *
                         double(b[static_cast<std::size_t>(at - j)]);
        }
    }
    return window;
}

// The largest difference between two windows, relative to the first one's peak.
template <typename A, typename B> double largestDifference(const A& expected, const B& actual) {
    double peak = 0;
    double difference = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        peak = std::max(peak, std::abs(double(expected[i])));
        difference = std::max(difference, std::abs(double(expected[i]) - double(actual[i])));
    }
    return peak > 0 ? difference / peak : difference;
}

struct Shape {
    std::size_t a;
    std::size_t b;
    long long from;
    std::size_t count;
};

} // namespace

TEST(FftConvolution, MatchesTheDirectSum) {
    const Shape shapes[] = {
        // A short response applied block by block, the window at both ends and beyond.
        {50000, 300, 0, 50299},
        {50000, 300, -20, 100},
        {50000, 300, 49990, 400},
        {300, 50000, 20000, 5000},
        // A window short against two long signals.
        {20000, 15000, 9000, 3000},
        {20000, 15000, -1000, 3000},
        {20000, 15000, 33000, 3000},
        // Signals of alike length, the window long.
        {3000, 2000, 100, 4500},
        {1, 1, 0, 3},
        // Windows without any of the convolution.
        {3000, 2000, 5000, 10},
        {3000, 2000, -20, 10},
    };
    for (const Shape& s : shapes) {
        SCOPED_TRACE(testing::Message()
                     << s.a << " * " << s.b << ", " << s.count << " from " << s.from);
        const std::vector<float> a = noise(s.a, 1);
        const std::vector<float> b = noise(s.b, 2);
        const std::vector<double> expected = directWindow(a, b, s.from, s.count);
        const std::vector<float> actual = fftconvolution::convolve(a, b, s.from, s.count);
        ASSERT_EQ(actual.size(), s.count);
        // Within a float's rounding of the exact sum.
        EXPECT_LT(largestDifference(expected, actual), 1e-7);
        if (s.from >= static_cast<long long>(s.a + s.b) || s.from + long(s.count) <= 0) {
            EXPECT_EQ(*std::max_element(actual.begin(), actual.end()), 0.0f);
        }
    }
    EXPECT_EQ(fftconvolution::convolve({}, noise(10, 3), 0, 4), std::vector<float>(4, 0.0f));
}

TEST(FftConvolution, MatchesOneTransformOfTheWholeConvolution) {
    // The measurement's shapes: a recording and a room's response, a recording and an
    // inverse sweep with the impulse response's window around the time origin.
    const Shape shapes[] = {
        {2116800, 26460, 0, 2116800},        {4608000, 57600, 0, 4608000},
        {2116800, 1984500, 1961472, 262144}, {4608000, 4320000, 4236927, 524288},
        {900000, 850000, 0, 100000},         {900000, 850000, 1690000, 100000},
    };
    for (const Shape& s : shapes) {
        SCOPED_TRACE(testing::Message()
                     << s.a << " * " << s.b << ", " << s.count << " from " << s.from);
        const std::vector<float> a = noise(s.a, 4);
        const std::vector<float> b = noise(s.b, 5);
        EXPECT_LT(largestDifference(referencemeasurement::convolve(a, b, s.from, s.count),
                                    fftconvolution::convolve(a, b, s.from, s.count)),
                  1e-7);
    }
}

TEST(MeasurementTransforms, KeepTheImpulseResponsesTheyAlwaysGave) {
    const struct {
        int rate;
        double startHz;
        double endHz;
        double seconds;
        int outputChannel;
        double levelDb;
    } cases[] = {
        {44100, 20, 21000, 45, 0, -12}, {48000, 20, 21000, 45, 1, -12},
        {88200, 20, 21000, 45, 1, -3},  {96000, 20, 21000, 45, 0, -12},
        {48000, 20, 21000, 45, 1, 4},   {44100, 30, 20000, 10, 0, -40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << " Hz, " << c.startHz << " to " << c.endHz
                                        << " Hz in " << c.seconds << " s, channel "
                                        << c.outputChannel << ", " << c.levelDb << " dB");
        const LogSweep sweep(c.rate, c.startHz, c.endHz, c.seconds);
        const std::vector<float> recording =
            SimulatedRoom(c.levelDb).record(sweep.track(), c.rate, c.outputChannel);
        const std::vector<float> response = sweep.impulseResponse(recording);
        const std::vector<float> reference = referencemeasurement::simulatedImpulseResponse(
            c.rate, c.startHz, c.endHz, c.seconds, c.outputChannel, c.levelDb);
        ASSERT_EQ(response.size(), reference.size());
        EXPECT_LE(largestDifference(reference, response), 1e-9);
    }
}
