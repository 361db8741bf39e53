/*
 * Computes the pixel layout of the target graph from its width, height and font height, then
 * answers drawing and click questions from the fields that computation fills. The constructor
 * derives the box, the amplitude step and eight column marks that split the frequency axis into
 * bands of unequal width. Every other method reads only those fields, so a default-built object
 * answers from zeros until one is built with a size. Frequencies and amplitudes map to pixels band
 * by band, and columns map back through the same marks, so a whole-hertz point drawn at a column
 * reads back near its frequency.
 */
#include "targetgraphgeometry.h"

#include "numbertext.h"

#include <algorithm>
#include <cmath>

using numbertext::dropFraction;
using numbertext::nearestWhole;

namespace {

// Far outside any screen, yet safe to round and to hold in an int: an amplitude from a
// hand-edited options file can be any number.
constexpr double pixelLimit = 1e6;

// Clamping to ±pixelLimit before rounding keeps an out-of-range value off screen instead of
// overflowing int; NaN, which clamp cannot order, becomes 0.
int toPixel(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    return static_cast<int>(nearestWhole(std::clamp(value, -pixelLimit, pixelLimit)));
}

// Where a zone of the axis has no width (a graph squeezed to a few pixels) its one column
// counts as its left end.
double offsetIn(int x, int left, int right) {
    // Gives 0 at left and 1 at right: with left 232 and right 414, x 323 gives 91 / 182 = 0.5.
    return right == left ? 0.0 : (static_cast<double>(x) - left) / (right - left);
}

} // namespace

TargetGraphGeometry::TargetGraphGeometry(int width, int height, int fontHeight)
    : fontHeight(fontHeight) {
    graphXEnd = width - rightPadding;
    // Integer division: height 500 gives (500 - 30) / 16 = 29.
    amplitudeStep = (height - topPadding - spaceForFrequencyLabels) / numberOfAmplitudeLabels;
    // The box starts below the top padding, one font line and the frequency label space, so
    // fontHeight 15 gives 45.
    graphYStart = topPadding + fontHeight + spaceForFrequencyLabels;
    // Sixteen lines with fifteen gaps: 45 + 15 · 29 = 480.
    graphYEnd = graphYStart + (numberOfAmplitudeLabels - 1) * amplitudeStep;

    graphXAvailableSpace = width - spaceForAmplitudeLabels - rightPadding;
    const int a = graphXAvailableSpace;
    khzPoint_0 = graphXStart;
    // Each mark is a fraction of the available width shifted right by 50, fraction dropped: width
    // 1000 gives a = 910 and marks 232, 414, 596, 732 (from 682.5 + 50), 869 and 914 (semifinal).
    khzPoint_100 = static_cast<int>(dropFraction(a * 0.2 + 50));
    khzPoint_400 = static_cast<int>(dropFraction(a * 0.4 + 50));
    khzPoint_1000 = static_cast<int>(dropFraction(a * 0.6 + 50));
    khzPoint_6000 = static_cast<int>(dropFraction(a * 0.75 + 50));
    khzPoint_20000 = static_cast<int>(dropFraction(a * 0.9 + 50));
    khzPoint_semifinal = static_cast<int>(dropFraction(a * 0.95 + 50));
    // The final mark is the box's right edge, not a fraction of a.
    khzPoint_final = width - rightPadding;
}

bool TargetGraphGeometry::contains(int x, int y) const {
    return x >= graphXStart && x <= graphXEnd && y >= graphYStart && y <= graphYEnd;
}

int TargetGraphGeometry::amplitudeLineY(int i) const {
    return graphYStart + i * amplitudeStep;
}

int TargetGraphGeometry::halfStepLineY(int i) const {
    return graphYStart + static_cast<int>(dropFraction(amplitudeStep * 0.5)) + i * amplitudeStep;
}

int TargetGraphGeometry::amplitudeLabelBaseline(int i) const {
    return topPadding + spaceForFrequencyLabels +
           static_cast<int>(dropFraction(1.25 * fontHeight)) + i * amplitudeStep;
}

int TargetGraphGeometry::frequencyLabelBaseline() const {
    return graphYStart - fontHeight;
}

std::array<int, 8> TargetGraphGeometry::marks() const {
    return {khzPoint_0,    khzPoint_100,   khzPoint_400,       khzPoint_1000,
            khzPoint_6000, khzPoint_20000, khzPoint_semifinal, khzPoint_final};
}

QList<TargetGraphGeometry::FrequencyLine> TargetGraphGeometry::minorFrequencyLines() const {
    struct Band {
        int left;
        int spacing;
        QStringList labels; // one per line; empty texts for unlabelled lines
    };
    // The lowest band's spacing is an integer division, the others are rounded.
    const Band bands[] = {
        {khzPoint_0, (khzPoint_100 - khzPoint_0) / 5, {"20Hz", "40Hz", "60Hz", "80Hz"}},
        {khzPoint_100, toPixel((khzPoint_400 - khzPoint_100) / 3.0), {"200Hz", "300Hz"}},
        {khzPoint_400, toPixel((khzPoint_1000 - khzPoint_400) / 3.0), {"600Hz", "800Hz"}},
        {khzPoint_1000, toPixel((khzPoint_6000 - khzPoint_1000) / 5.0), {"", "", "", ""}},
        {khzPoint_6000, toPixel((khzPoint_20000 - khzPoint_6000) / 7.0), {"", "", "", "", "", ""}},
    };
    QList<FrequencyLine> lines;
    for (const Band& band : bands) {
        // Each band gets as many lines as labels, spaced right of its left mark: with a = 910 the
        // lowest band's 182 / 5 = 36 gives 86, 122, 158 and 194, and the next band's 182 / 3
        // rounded to 61 gives 293 and 354; eighteen lines in all.
        for (int i = 1; i <= band.labels.size(); ++i) {
            lines.append({band.left + i * band.spacing, band.labels.at(i - 1)});
        }
    }
    return lines;
}

QList<TargetGraphGeometry::FrequencyLine> TargetGraphGeometry::majorFrequencyLabels() const {
    // Labels stop at 20 kHz; the semifinal and final marks get none.
    return {{khzPoint_0, QStringLiteral("0Hz")},     {khzPoint_100, QStringLiteral("100Hz")},
            {khzPoint_400, QStringLiteral("400Hz")}, {khzPoint_1000, QStringLiteral("1kHz")},
            {khzPoint_6000, QStringLiteral("6kHz")}, {khzPoint_20000, QStringLiteral("20kHz")}};
}

int TargetGraphGeometry::translateFrequencyToXAxisPoint(double f) const {
    int left = 0;
    int right = 0;
    double percent = 0;
    // The bands leave gaps between whole hertz (100 to 101 Hz and so on); a curve of
    // whole-hertz points never falls into them.
    if (f >= 0 && f <= 100) {
        left = khzPoint_0;
        right = khzPoint_100;
        // The lowest band spans exactly 100 Hz, so the frequency already is its percent.
        percent = f;
    } else if (f >= 101 && f <= 400) {
        left = khzPoint_100;
        right = khzPoint_400;
        percent = (f - 100) / 300 * 100;
    } else if (f > 400 && f <= 1000) {
        left = khzPoint_400;
        right = khzPoint_1000;
        percent = (f - 400) / 600 * 100;
    } else if (f >= 1001 && f <= 6000) {
        left = khzPoint_1000;
        right = khzPoint_6000;
        percent = (f - 1000) / 5000 * 100;
    } else if (f >= 6001 && f <= 20000) {
        left = khzPoint_6000;
        right = khzPoint_20000;
        percent = (f - 6000) / 14000 * 100;
    } else if (f >= 20001 && f <= 21000) {
        left = khzPoint_20000;
        right = khzPoint_semifinal;
        percent = (f - 20000) / 1000 * 100;
    } else {
        // Frequencies in the gaps, above 21000 Hz, negative ones and NaN, which fails every
        // comparison, all end here.
        return -1;
    }
    // First to a whole percent of the band, then to a whole pixel.
    return left + toPixel(static_cast<double>(nearestWhole(percent)) * 0.01 * (right - left));
}

int TargetGraphGeometry::translateAmplitudeToYAxisPoint(double a) const {
    // The sign is dropped, so +6 and -6 dB share a row; with a 435-pixel box, -6 dB gives 20
    // percent of 435 = 87, row 45 + 87 = 132, and amplitudes past -30 dB fall below graphYEnd.
    return graphYStart + toPixel(std::abs(a / 30 * 100) * 0.01 * (graphYEnd - graphYStart));
}

double TargetGraphGeometry::translateXAxisPointToFrequency(int x) const {
    struct Zone {
        int left;
        int right;
        double span;
        double base;
    };
    const Zone zones[] = {
        {khzPoint_100, khzPoint_400, 300, 100},
        {khzPoint_400, khzPoint_1000, 600, 400},
        {khzPoint_1000, khzPoint_6000, 5000, 1000},
        {khzPoint_6000, khzPoint_20000, 14000, 6000},
    };
    // The lowest zone includes its left mark; every zone includes its right mark.
    if (x >= khzPoint_0 && x <= khzPoint_100) {
        // Column 141, halfway from 50 to 232, reads back as 50 Hz.
        return static_cast<double>(nearestWhole(offsetIn(x, khzPoint_0, khzPoint_100) * 100));
    }
    for (const Zone& zone : zones) {
        // The left end is excluded, so a mark column belongs to the band on its left: with a =
        // 910, column 323 gives 0.5 · 300 + 100 = 250 Hz, matching the forward mapping.
        if (x > zone.left && x <= zone.right) {
            return static_cast<double>(
                nearestWhole(offsetIn(x, zone.left, zone.right) * zone.span + zone.base));
        }
    }
    if (x > khzPoint_20000 && x <= khzPoint_semifinal) {
        // Every column right of the 20 kHz mark up to the semifinal mark reads as the one value
        // 21000 Hz.
        return 21000;
    }
    if (x > khzPoint_semifinal && x <= khzPoint_final) {
        return 22050;
    }
    return -1;
}

double TargetGraphGeometry::translateYAxisPointToAmplitude(int y) const {
    const double r = offsetIn(y, graphYStart, graphYEnd);
    // Counts half-decibel steps: row 132 in a box from 45 to 480 gives r = 0.2, -60 · 0.2 = -12
    // steps, so -6 dB; rows above the box give positive values.
    return static_cast<double>(nearestWhole(r * 30 * (-1) / 0.5)) * 0.5;
}
