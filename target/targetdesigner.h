#pragma once

#include "frequencyamplitudepoints.h"
#include "options.h"
#include "targetgraphgeometry.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class QPainter;

/// The target graph: a frame, an amplitude axis from 0 dB at the top to -30 dB at the
/// bottom, a frequency axis from 0 Hz to 20 kHz with two columns right of it, and the
/// target curve as circles joined by segments. Clicks edit the curve in place.
///
/// The curve shown is the very object the settings hold: the graph draws it, a click
/// changes it, and the next filter run writes it for DRC.
class TargetDesigner : public QWidget {
    Q_OBJECT

public:
    explicit TargetDesigner(Options& options);

    /// Shows this curve from now on and stores it in the settings: both hold the object
    /// itself, not a copy.
    void drawTarget(std::shared_ptr<FrequencyAmplitudePoints> points);

    /// The curve shown, or none before the first drawTarget.
    std::shared_ptr<FrequencyAmplitudePoints> getFap() const { return fap; }
    /// The layout of the latest paint; before the first paint its box is empty.
    const TargetGraphGeometry& getGeometry() const { return graphGeometry; }

    /// The graph font on a screen of that many logical dots per inch: "Arial" (its
    /// metric-compatible stand-in where Arial is missing), plain, 7 points at that
    /// resolution as a pixel size: 9 pixels at 96 dpi.
    static QFont graphFont(int dotsPerInch);

    static const QColor gridColour;
    static const QColor minorGridColour;
    static const QColor pointColour;
    static const QColor curveColour;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    class ClickListener;

    void initialize();
    void initializeAmplitudeLabels();

    void drawFrameBorder(QPainter& painter) const;
    void drawAmplitudeLabels(QPainter& painter) const;
    void drawAmplitudeLines(QPainter& painter) const;
    void drawFrequencyLines(QPainter& painter) const;
    void drawMajorFrequencyLabels(QPainter& painter) const;
    void drawFrequencyAmplitudePoints(QPainter& painter) const;
    void drawPoint(QPainter& painter, int x, int y) const;
    void drawCentredText(QPainter& painter, int x, int baseline, const QString& text) const;

    std::shared_ptr<FrequencyAmplitudePoints> fap;
    std::array<QString, TargetGraphGeometry::numberOfAmplitudeLabels> amplitudeLabels;
    std::optional<QFontMetrics> metrics;
    /// graphXEnd, graphYStart, graphYEnd, graphXAvailableSpace and the eight khzPoint_
    /// marks as the latest paint left them.
    TargetGraphGeometry graphGeometry;
    TargetDesigner* currentInstance = nullptr;
    Options& options;
};
