// The target graph's layout and mappings, without a window: the worked examples for a
// graph of 800 x 600, and two other sizes worked out by hand from the same rules.
#include "targetgraphgeometry.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace {

using Lines = QList<TargetGraphGeometry::FrequencyLine>;

// Keeps only the columns, so the minor lines can be compared with the lists below.
std::vector<int> xsOf(const Lines& lines) {
    std::vector<int> xs;
    for (const auto& line : lines) {
        xs.push_back(line.x);
    }
    return xs;
}

// Expected layout for one widget size and font height.
struct Size {
    int width;
    int height;
    int fontHeight;
    std::array<int, 8> marks;
    std::vector<int> minorLines;
    int step;
    int graphYStart;
    int graphYEnd;
    int halfStepOffset;
    int firstAmplitudeBaseline;
};

// In each row the box starts 30 + font height rows down: 40, 44 and 46. The rows between
// graphYStart and graphYEnd split into 15 equal steps: 525 = 15 x 35, 345 = 15 x 23 and 2775 = 15
// x 185. halfStepOffset is half a step rounded down: 17, 11 and 92. The marks run from 50 to width
// - 50.
const Size sizes[] = {
    {800,
     600,
     10,
     {50, 192, 334, 476, 582, 689, 724, 750},
     {78, 106, 134, 162, 239, 286, 381, 428, 497, 518, 539, 560, 597, 612, 627, 642, 657, 672},
     35,
     40,
     565,
     17,
     42},
    {1000,
     400,
     14,
     {50, 232, 414, 596, 732, 869, 914, 950},
     {86, 122, 158, 194, 293, 354, 475, 536, 623, 650, 677, 704, 752, 772, 792, 812, 832, 852},
     23,
     44,
     389,
     11,
     47},
    {4000,
     3000,
     16,
     {50, 832, 1614, 2396, 2982, 3569, 3764, 3950},
     {206, 362, 518, 674, 1093, 1354, 1875, 2136, 2513, 2630, 2747, 2864, 3066, 3150, 3234, 3318,
      3402, 3486},
     185,
     46,
     2821,
     92,
     50},
};

// Checks 16 amplitude lines one step apart, from the top edge to the bottom, and 15 half-step
// lines, one in each gap.
TEST(TargetGraphGeometry, LaysOutTheBoxTheMarksAndTheGridLines) {
    for (const Size& s : sizes) {
        SCOPED_TRACE(testing::Message()
                     << s.width << " x " << s.height << ", font " << s.fontHeight);
        const TargetGraphGeometry g(s.width, s.height, s.fontHeight);
        EXPECT_EQ(g.marks(), s.marks);
        EXPECT_EQ(g.graphXEnd, s.width - 50);
        EXPECT_EQ(g.graphXAvailableSpace, s.width - 90);
        EXPECT_EQ(xsOf(g.minorFrequencyLines()), s.minorLines);
        EXPECT_EQ(g.amplitudeStep, s.step);
        EXPECT_EQ(g.graphYStart, s.graphYStart);
        EXPECT_EQ(g.graphYEnd, s.graphYEnd);
        for (int i = 0; i < 16; ++i) {
            EXPECT_EQ(g.amplitudeLineY(i), s.graphYStart + i * s.step);
            EXPECT_EQ(g.amplitudeLabelBaseline(i), s.firstAmplitudeBaseline + i * s.step);
        }
        for (int i = 0; i < 15; ++i) {
            EXPECT_EQ(g.halfStepLineY(i), s.graphYStart + s.halfStepOffset + i * s.step);
        }
        // Whatever the font, the frequency labels stand on y = 30.
        EXPECT_EQ(g.frequencyLabelBaseline(), 30);
    }
}

// Only six of the eight marks carry a label; the 724 and 750 columns have none, and the ten minor
// lines above 1 kHz have empty labels.
TEST(TargetGraphGeometry, LabelsTheMarksAndTheMinorLinesBelow1kHz) {
    const TargetGraphGeometry g(800, 600, 10);
    const Lines major = {{50, "0Hz"},   {192, "100Hz"}, {334, "400Hz"},
                         {476, "1kHz"}, {582, "6kHz"},  {689, "20kHz"}};
    EXPECT_EQ(g.majorFrequencyLabels(), major);
    QStringList labels;
    for (const auto& line : g.minorFrequencyLines()) {
        labels.append(line.label);
    }
    EXPECT_EQ(labels, QStringList({"20Hz", "40Hz", "60Hz", "80Hz", "200Hz", "300Hz", "600Hz",
                                   "800Hz", "", "", "", "", "", "", "", "", "", ""}));
}

// -1 means no column or no frequency. 22050 Hz, a negative value, 100.5 Hz and 21001 Hz have no
// column, and columns past 750 have no frequency. Every column from 690 to 724 reads as 21000 and
// every column from 725 to 750 as 22050. A pixel is coarse, so a frequency read back from its
// column can differ: 18000 Hz goes to x = 674, which reads as 18037.
TEST(TargetGraphGeometry, MapsFrequenciesToColumnsAndBack) {
    const struct {
        int width;
        std::vector<std::pair<double, int>> frequencyToX;
        std::vector<std::pair<int, double>> xToFrequency;
    } cases[] = {
        {800,
         {{0, 50},
          {10, 64},
          {20, 78},
          {100, 192},
          {101, 192},
          {102, 193},
          {400, 334},
          {1000, 476},
          {6000, 582},
          {18000, 674},
          {20000, 689},
          {21000, 724},
          {22050, -1},
          {-1, -1},
          {100.5, -1},
          {21001, -1}},
         {{49, -1},
          {50, 0},
          {51, 1},
          {192, 100},
          {193, 102},
          {476, 1000},
          {477, 1047},
          {674, 18037},
          {689, 20000},
          {690, 21000},
          {724, 21000},
          {725, 22050},
          {750, 22050},
          {751, -1}}},
        {1000,
         {{50, 141}, {250, 323}, {12800, 799}, {21000, 914}},
         {{323, 250},
          {799, 12847},
          {869, 20000},
          {870, 21000},
          {914, 21000},
          {915, 22050},
          {950, 22050},
          {951, -1}}},
    };
    for (const auto& c : cases) {
        const TargetGraphGeometry g(c.width, 600, 10);
        for (const auto& [f, x] : c.frequencyToX) {
            EXPECT_EQ(g.translateFrequencyToXAxisPoint(f), x) << c.width << ": " << f << " Hz";
        }
        for (const auto& [x, f] : c.xToFrequency) {
            EXPECT_EQ(g.translateXAxisPointToFrequency(x), f) << c.width << ": x = " << x;
        }
    }
}

// Height 400 with font 14 gives 345 rows for 30 dB, 11.5 per dB, so -6 dB sits at 69 and -3.5 dB
// at 40.25, row 40. A row above the top reads as 0 dB.
TEST(TargetGraphGeometry, MapsAmplitudesToRowsAndBackInHalfDecibels) {
    const struct {
        int height;
        int fontHeight;
        std::vector<std::pair<double, int>> amplitudeToDepth; // depth below graphYStart
        std::vector<std::pair<int, double>> depthToAmplitude;
    } cases[] = {
        {600,
         10,
         {{0, 0}, {-3, 53}, {-5.5, 96}, {-15, 263}, {-30, 525}},
         {{-1, 0}, {0, 0}, {4, 0}, {5, -0.5}, {13, -0.5}, {14, -1}, {100, -5.5}, {525, -30}}},
        {400, 14, {{-6, 69}, {-3.5, 40}, {-30, 345}}, {{2, 0}, {3, -0.5}, {69, -6}, {345, -30}}},
    };
    for (const auto& c : cases) {
        const TargetGraphGeometry g(800, c.height, c.fontHeight);
        for (const auto& [a, depth] : c.amplitudeToDepth) {
            EXPECT_EQ(g.translateAmplitudeToYAxisPoint(a) - g.graphYStart, depth)
                << c.height << ": " << a << " dB";
        }
        for (const auto& [depth, a] : c.depthToAmplitude) {
            const double amplitude = g.translateYAxisPointToAmplitude(g.graphYStart + depth);
            // Rounding a small negative value to the nearest half can give -0.0, which must come
            // out as +0.
            EXPECT_EQ(amplitude, a) << c.height << ": " << depth << " below the top";
            // 0 dB is written as 0.0, never as -0.0.
            EXPECT_FALSE(std::signbit(amplitude) && amplitude == 0) << depth;
        }
    }
}

// The box includes its edges, from 50 to 750 across and from 40 to 565 down. A default-built
// geometry has all marks at zero and contains no point, not even (0, 0).
TEST(TargetGraphGeometry, TheBoxIncludesItsEdgesAndIsEmptyBeforeTheFirstPaint) {
    const TargetGraphGeometry g(800, 600, 10);
    EXPECT_TRUE(g.contains(50, 40));
    EXPECT_TRUE(g.contains(750, 565));
    EXPECT_FALSE(g.contains(49, 300));
    EXPECT_FALSE(g.contains(751, 300));
    EXPECT_FALSE(g.contains(400, 39));
    EXPECT_FALSE(g.contains(400, 566));

    const TargetGraphGeometry unpainted;
    EXPECT_EQ(unpainted.marks(), (std::array<int, 8>{}));
    for (const auto& [x, y] : {std::pair{0, 0}, {50, 0}, {400, 300}, {-1, -1}}) {
        EXPECT_FALSE(unpainted.contains(x, y)) << x << ", " << y;
    }
}

// However small or large the graph, every pixel maps to a frequency the curve can hold
// and to a finite amplitude, and no curve value maps to a runaway pixel.
TEST(TargetGraphGeometry, EverySizeGivesSaneMappings) {
    // Includes zero size, widths below the 90 pixels of margin and heights barely above the space
    // taken above the box. Each pixel must map to -1, to a value from 0 to 20000, or to 21000 or
    // 22050. Even amplitudes of ±1e300 must give a row within two million.
    const std::pair<int, int> extremes[] = {{0, 0},    {60, 20},  {90, 45},     {95, 46},
                                            {100, 60}, {101, 61}, {4000, 3000}, {7, 3001}};
    for (const auto& [width, height] : extremes) {
        const TargetGraphGeometry g(width, height, 10);
        for (int x = -1; x <= width + 1; ++x) {
            const double f = g.translateXAxisPointToFrequency(x);
            EXPECT_TRUE(f == -1 || (f >= 0 && f <= 20000) || f == 21000 || f == 22050)
                << width << " x " << height << ": x = " << x << " gives " << f;
        }
        for (int y = -1; y <= height + 1; ++y) {
            EXPECT_TRUE(std::isfinite(g.translateYAxisPointToAmplitude(y))) << y;
        }
        for (const double a : {0.0, -30.0, 12.0, -1e300, 1e300}) {
            EXPECT_LE(std::abs(g.translateAmplitudeToYAxisPoint(a)), 2'000'000) << a;
        }
    }
}

} // namespace
