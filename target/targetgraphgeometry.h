#pragma once

#include <QList>
#include <QString>

#include <array>

/// The layout of the target graph for one size and one font height: the graph box, the
/// amplitude grid, the eight frequency marks, the minor frequency lines, and the mappings
/// between frequency or amplitude and pixels.
///
/// The graph computes one afresh at every paint and answers clicks with the latest one, so
/// all of its arithmetic can be checked without a window. Pixel positions follow the
/// graph's fixed rules: integer divisions, fractions dropped toward zero, and halves
/// rounded up.
class TargetGraphGeometry {
public:
    static constexpr int topPadding = 10;
    static constexpr int rightPadding = 50;
    static constexpr int spaceForAmplitudeLabels = 40;
    static constexpr int spaceForFrequencyLabels = 20;
    static constexpr int graphXStart = 50;
    /// One label and one major line every 2 dB from 0 to -30 dB.
    static constexpr int numberOfAmplitudeLabels = 16;

    /// A vertical grid line with the label drawn above the box (empty for none).
    struct FrequencyLine {
        int x;
        QString label;
        bool operator==(const FrequencyLine&) const = default;
    };

    /// The layout before the first paint: every field 0 but graphXStart, so the box is
    /// empty and no click falls inside it.
    TargetGraphGeometry() = default;
    /// width and height of the graph, fontHeight the graph font's line spacing.
    TargetGraphGeometry(int width, int height, int fontHeight);

    /// Whether a click at (x, y) lies in the graph box, edges included.
    bool contains(int x, int y) const;

    /// y of the major amplitude line i (0 to 15), which stands for -2·i dB.
    int amplitudeLineY(int i) const;
    /// y of the half-step line i (0 to 14), which stands for -(2·i + 1) dB.
    int halfStepLineY(int i) const;
    /// Baseline of the amplitude label i (0 to 15).
    int amplitudeLabelBaseline(int i) const;
    /// Baseline of every frequency label, 30 whatever the font.
    int frequencyLabelBaseline() const;

    /// The eight marks from 0 Hz to the column of the last point, left to right.
    std::array<int, 8> marks() const;
    /// The minor vertical lines of the five bands up to 20 kHz, left to right.
    QList<FrequencyLine> minorFrequencyLines() const;
    /// The labelled marks "0Hz" to "20kHz".
    QList<FrequencyLine> majorFrequencyLabels() const;

    /// x of a frequency in Hz, or -1 where the axis has no position for it (22050 Hz among
    /// them: the graph draws the last point in its own column).
    int translateFrequencyToXAxisPoint(double frequency) const;
    /// y of an amplitude in dB; the distance below the 0 dB line grows with its magnitude.
    int translateAmplitudeToYAxisPoint(double amplitude) const;
    /// The whole-hertz frequency of a column: up to 20000 Hz along the axis, 21000 or
    /// 22050 Hz in the two columns right of it, -1 outside the box's width.
    double translateXAxisPointToFrequency(int x) const;
    /// The amplitude of a row, snapped to a multiple of 0.5 dB (halves toward 0 dB).
    double translateYAxisPointToAmplitude(int y) const;

    int fontHeight = 0;
    int graphXEnd = 0;
    int graphYStart = 0;
    int graphYEnd = 0;
    int graphXAvailableSpace = 0;
    /// Distance between two major amplitude lines.
    int amplitudeStep = 0;
    int khzPoint_0 = 0;
    int khzPoint_100 = 0;
    int khzPoint_400 = 0;
    int khzPoint_1000 = 0;
    int khzPoint_6000 = 0;
    int khzPoint_20000 = 0;
    int khzPoint_semifinal = 0;
    int khzPoint_final = 0;
};
