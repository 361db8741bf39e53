#include "frequencyamplitudepoints.h"

#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace {

QList<double> frequencies(const FrequencyAmplitudePoints& curve) {
    QList<double> list;
    for (const FrequencyAmplitudePoint& p : curve.getPoints()) {
        list.append(p.getFrequency());
    }
    return list;
}

} // namespace

TEST(FrequencyAmplitudePoints, SortsStablyByWholeHertz) {
    FrequencyAmplitudePoints curve;
    curve.addFrequencyAmplitudePoint({400, 0});
    curve.addFrequencyAmplitudePoint({150, -1});
    curve.addFrequencyAmplitudePoint({150.7, -2});
    curve.addFrequencyAmplitudePoint({150, -3});
    curve.addFrequencyAmplitudePoint({99.9, -4});
    EXPECT_EQ(frequencies(curve), QList<double>({99.9, 150, 150.7, 150, 400}));
    EXPECT_EQ(curve.getFrequencyAmplitudePoint(4).getAmplitude(), -3);
    EXPECT_EQ(curve.getNumberOfFrequencyDataPoints(), 5);
}

TEST(FrequencyAmplitudePoints, ExtremesOnlyWidenAndSurviveRemoval) {
    FrequencyAmplitudePoints curve;
    EXPECT_FALSE(curve.isInitialized());
    curve.addFrequencyAmplitudePoint({1000, -5});
    EXPECT_TRUE(curve.isInitialized());
    EXPECT_EQ(curve.getLowestAmplitude(), -5);
    EXPECT_EQ(curve.getHighestAmplitude(), -5);
    curve.addFrequencyAmplitudePoint({20, -30});
    curve.addFrequencyAmplitudePoint({22050, 3});
    EXPECT_EQ(curve.getLowestFrequency(), 20);
    EXPECT_EQ(curve.getHighestFrequency(), 22050);
    EXPECT_EQ(curve.getLowestAmplitude(), -30);
    EXPECT_EQ(curve.getHighestAmplitude(), 3);
    curve.removePoint(0); // the point that set the lowest amplitude and frequency
    EXPECT_EQ(curve.getNumberOfFrequencyDataPoints(), 2);
    EXPECT_EQ(curve.getLowestAmplitude(), -30);
    EXPECT_EQ(curve.getLowestFrequency(), 20);
    EXPECT_EQ(frequencies(curve), QList<double>({1000, 22050}));
}

TEST(FrequencyAmplitudePoints, FindsSimilarPointsWithinTheSearchedFrequencysTolerance) {
    // Each case holds one point and searches near it; the tolerance comes from the
    // searched frequency, and a distance equal to the tolerance does not match.
    const struct {
        double pointHz;
        double pointDb;
        double searchHz;
        double searchDb;
        int found;
    } cases[] = {
        {96, 0, 100, 0, -1},       // t = 4 at 100 itself, distance 4
        {97, 0, 100, 0, 0},        // distance 3 < 4
        {104, 0, 100, 0, -1},      // distance 4 = t
        {98, 0, 101, 0, 0},        // t = 16 above 100
        {98, 0, 94, 0, -1},        // t = 4 below 100, distance 4
        {100.4, 0, 100.5, 0, 0},   // t = 16
        {116.4, 0, 100.5, 0, 0},   // distance 15.9 < 16
        {116.5, 0, 100.5, 0, -1},  // distance 16
        {400, 0, 419, 0, 0},       // t = 20
        {1000, 0, 1199, 0, 0},     // t = 200 above 1000
        {6000, 0, 6599, 0, 0},     // t = 600 above 6000
        {20599, 0, 20000, 0, 0},   // t = 600 at 20000
        {20000, 0, 20000.5, 0, 0}, // t = 1 above 20000
        {20001.5, 0, 20000.5, 0, -1},
        {-0.5, 0, -1, 0, 0},           // negative: t = 1
        {1000, -3, 1000, -3.0001, -1}, // amplitudes must match exactly
        {21000, -3, 21000, 7, 0},      // at 21000 Hz any amplitude
        {22050, -30, 22050, 0, 0},     // and at 22050 Hz
        {21000, -3, 20999.5, 7, -1},   // but not just below
    };
    for (const auto& c : cases) {
        FrequencyAmplitudePoints curve;
        curve.addFrequencyAmplitudePoint({c.pointHz, c.pointDb});
        EXPECT_EQ(curve.findSimilarPoint(c.searchHz, c.searchDb), c.found)
            << c.pointHz << " Hz searched from " << c.searchHz;
    }
}

TEST(FrequencyAmplitudePoints, FindsTheFirstMatchCountingFromZero) {
    FrequencyAmplitudePoints curve;
    for (const double f : {20.0, 1000.0, 1100.0, 21000.0, 22050.0}) {
        curve.addFrequencyAmplitudePoint({f, 0});
    }
    EXPECT_EQ(curve.findSimilarPoint(1050, 0), 1);
    EXPECT_EQ(curve.findSimilarPoint(21000, -10), 3);
}

TEST(FrequencyAmplitudePoints, AReaderWaitsForAnEditOfSeveralCalls) {
    FrequencyAmplitudePoints curve;
    for (const double f : {0.0, 20.0, 21000.0, 22050.0}) {
        curve.addFrequencyAmplitudePoint({f, 0});
    }
    int countSeen = -1;
    std::unique_ptr<QThread> reader;
    {
        const auto edit = curve.holdForEdit();
        curve.removePoint(2);
        // A filter run taking its copy now must not get the curve without its 21000 Hz point.
        reader.reset(QThread::create([&] { countSeen = curve.getNumberOfFrequencyDataPoints(); }));
        reader->start();
        EXPECT_FALSE(reader->wait(50));
        curve.addFrequencyAmplitudePoint({21000, -6});
    }
    ASSERT_TRUE(reader->wait(10000));
    EXPECT_EQ(countSeen, 4);
}
