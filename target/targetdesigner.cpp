#include "targetdesigner.h"

#include "frequencyamplitudepoint.h"
#include "numbertext.h"

#include <QEvent>
#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QRectF>

#include <algorithm>

const QColor TargetDesigner::gridColour(80, 80, 80);
const QColor TargetDesigner::minorGridColour(160, 160, 160);
const QColor TargetDesigner::pointColour(Qt::blue);
const QColor TargetDesigner::curveColour(Qt::red);

// Turns clicks on the graph into edits of its curve. A click is a press and a release at
// one place, whatever the button; a double click arrives as two of them. Presses,
// releases elsewhere, drags and the wheel change nothing.
class TargetDesigner::ClickListener : public QObject {
public:
    explicit ClickListener(TargetDesigner& designer) : QObject(&designer), designer(designer) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &designer) {
            return false;
        }
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: // the second press of a double click
            pressedAt = positionOf(event);
            break;
        case QEvent::MouseMove:
            if (pressedAt && positionOf(event) != *pressedAt) {
                pressedAt.reset();
            }
            break;
        case QEvent::MouseButtonRelease:
            if (pressedAt && positionOf(event) == *pressedAt) {
                mouseClicked(pressedAt->x(), pressedAt->y());
            }
            pressedAt.reset();
            break;
        default:
            break;
        }
        return false;
    }

private:
    static QPoint positionOf(QEvent* event) {
        return static_cast<QMouseEvent*>(event)->position().toPoint();
    }

    void mouseClicked(int x, int y) {
        // Before the first paint the box is empty, so nothing gets through here.
        const TargetGraphGeometry& box = designer.graphGeometry;
        if (!box.contains(x, y) || !designer.fap) {
            return;
        }
        FrequencyAmplitudePoints& curve = *designer.fap;
        const double amplitude = box.translateYAxisPointToAmplitude(y);
        const double frequency = box.translateXAxisPointToFrequency(x);
        {
            // A filter run may take its copy of the curve at any moment: it must not see a
            // moved point half-way, removed but not yet added again.
            const auto wholeEdit = curve.holdForEdit();
            const int found = curve.findSimilarPoint(frequency, amplitude);
            if (frequency != 21000 && frequency != 22050) {
                if (found != -1) {
                    curve.removePoint(found);
                } else {
                    curve.addFrequencyAmplitudePoint(FrequencyAmplitudePoint(frequency, amplitude));
                }
            } else {
                // The two columns right of 20 kHz each hold one point: a click moves it.
                if (found != -1) {
                    curve.removePoint(found);
                }
                curve.addFrequencyAmplitudePoint(FrequencyAmplitudePoint(frequency, amplitude));
            }
        }
        designer.currentInstance->update();
        designer.options.setPoints(designer.fap);
    }

    TargetDesigner& designer;
    std::optional<QPoint> pressedAt;
};

TargetDesigner::TargetDesigner(Options& options) : options(options) {
    initialize();
    initializeAmplitudeLabels();
    currentInstance = this;
}

void TargetDesigner::initialize() {
    resize(800, 600);
    installEventFilter(new ClickListener(*this));
}

void TargetDesigner::initializeAmplitudeLabels() {
    for (int i = 0; i < TargetGraphGeometry::numberOfAmplitudeLabels; ++i) {
        amplitudeLabels.at(i) = QString::number(-2 * i) + QStringLiteral(" dB");
    }
}

void TargetDesigner::drawTarget(std::shared_ptr<FrequencyAmplitudePoints> points) {
    fap = std::move(points);
    options.setPoints(fap);
    update();
}

QFont TargetDesigner::graphFont(int dotsPerInch) {
    QFont font(QStringLiteral("Arial"));
    // Where no Arial is installed, a sans-serif stand-in (Liberation Sans has its metrics).
    font.setStyleHint(QFont::SansSerif);
    font.setStyle(QFont::StyleNormal);
    font.setWeight(QFont::Normal);
    const auto pixels = numbertext::nearestWhole(7.0 * dotsPerInch / 72);
    font.setPixelSize(static_cast<int>(std::max(1LL, pixels)));
    return font;
}

void TargetDesigner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().brush(backgroundRole()));
    painter.setFont(graphFont(logicalDpiY()));
    painter.setRenderHint(QPainter::Antialiasing);
    metrics.emplace(painter.fontMetrics());
    graphGeometry = TargetGraphGeometry(width(), height(), metrics->lineSpacing());

    painter.setPen(QPen(gridColour, 1));
    drawFrameBorder(painter);
    drawAmplitudeLabels(painter);
    drawAmplitudeLines(painter);
    drawFrequencyLines(painter);
    drawMajorFrequencyLabels(painter);
    if (fap) {
        drawFrequencyAmplitudePoints(painter);
    }
}

namespace {

// A one-pixel line through the centres of the pixels between two pixel points, so that
// with antialiasing it covers exactly those pixels instead of blurring over two rows.
void drawGridLine(QPainter& painter, int x1, int y1, int x2, int y2) {
    painter.drawLine(QLineF(x1 + 0.5, y1 + 0.5, x2 + 0.5, y2 + 0.5));
}

// The curve's wider stroke, for circles and segments alike.
QPen curveStroke(const QColor& colour) {
    QPen pen(colour, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    return pen;
}

} // namespace

void TargetDesigner::drawFrameBorder(QPainter& painter) const {
    const int right = width() - 1;
    const int bottom = height() - 1;
    painter.setPen(QPen(gridColour, 1));
    drawGridLine(painter, 0, 0, right, 0);
    drawGridLine(painter, right, 0, right, bottom);
    drawGridLine(painter, right, bottom, 0, bottom);
    drawGridLine(painter, 0, bottom, 0, 0);
}

void TargetDesigner::drawAmplitudeLabels(QPainter& painter) const {
    painter.setPen(QPen(gridColour, 1));
    for (int i = 0; i < TargetGraphGeometry::numberOfAmplitudeLabels; ++i) {
        const QString& label = amplitudeLabels.at(i);
        const int x =
            TargetGraphGeometry::spaceForAmplitudeLabels - metrics->horizontalAdvance(label);
        painter.drawText(QPoint(x, graphGeometry.amplitudeLabelBaseline(i)), label);
    }
}

void TargetDesigner::drawAmplitudeLines(QPainter& painter) const {
    const int left = TargetGraphGeometry::graphXStart;
    const int right = graphGeometry.graphXEnd;
    painter.setPen(QPen(gridColour, 1));
    for (int i = 0; i < TargetGraphGeometry::numberOfAmplitudeLabels; ++i) {
        drawGridLine(painter, left, graphGeometry.amplitudeLineY(i), right,
                     graphGeometry.amplitudeLineY(i));
    }
    painter.setPen(QPen(minorGridColour, 1));
    for (int i = 0; i < TargetGraphGeometry::numberOfAmplitudeLabels - 1; ++i) {
        drawGridLine(painter, left, graphGeometry.halfStepLineY(i), right,
                     graphGeometry.halfStepLineY(i));
    }
}

void TargetDesigner::drawFrequencyLines(QPainter& painter) const {
    painter.setPen(QPen(gridColour, 1));
    for (const int x : graphGeometry.marks()) {
        drawGridLine(painter, x, graphGeometry.graphYStart, x, graphGeometry.graphYEnd);
    }
    painter.setPen(QPen(minorGridColour, 1));
    for (const TargetGraphGeometry::FrequencyLine& line : graphGeometry.minorFrequencyLines()) {
        drawGridLine(painter, line.x, graphGeometry.graphYStart, line.x, graphGeometry.graphYEnd);
        if (!line.label.isEmpty()) {
            drawCentredText(painter, line.x, graphGeometry.frequencyLabelBaseline(), line.label);
        }
    }
}

void TargetDesigner::drawMajorFrequencyLabels(QPainter& painter) const {
    painter.setPen(QPen(gridColour, 1));
    for (const TargetGraphGeometry::FrequencyLine& label : graphGeometry.majorFrequencyLabels()) {
        drawCentredText(painter, label.x, graphGeometry.frequencyLabelBaseline(), label.label);
    }
}

void TargetDesigner::drawCentredText(QPainter& painter, int x, int baseline,
                                     const QString& text) const {
    painter.drawText(QPoint(x - metrics->horizontalAdvance(text) / 2, baseline), text);
}

void TargetDesigner::drawFrequencyAmplitudePoints(QPainter& painter) const {
    // One copy taken under the curve's lock, so the count and the points agree even if
    // the curve changes meanwhile.
    const QList<FrequencyAmplitudePoint> points = fap->getPoints();
    const int n = static_cast<int>(points.size());
    // Positions count from 1. The last two points stand in their own columns right of
    // 20 kHz, whatever their frequencies; a curve shorter than four points is drawn the
    // same way with the circles and segments it has.
    auto x = [&](int k) {
        if (k == n) {
            return graphGeometry.khzPoint_final;
        }
        if (k == n - 1) {
            return graphGeometry.khzPoint_semifinal;
        }
        return graphGeometry.translateFrequencyToXAxisPoint(points.at(k - 1).getFrequency());
    };
    auto y = [&](int k) {
        return graphGeometry.translateAmplitudeToYAxisPoint(points.at(k - 1).getAmplitude());
    };
    auto circle = [&](int k) {
        if (k >= 1) {
            painter.setPen(curveStroke(pointColour));
            drawPoint(painter, x(k), y(k));
        }
    };
    auto segment = [&](int k) {
        if (k >= 1 && k + 1 <= n) {
            painter.setPen(curveStroke(curveColour));
            painter.drawLine(x(k), y(k), x(k + 1), y(k + 1));
        }
    };

    for (int k = 1; k <= n - 3; ++k) {
        circle(k);
        segment(k);
    }
    circle(n - 2);
    circle(n - 1);
    segment(n - 2);
    segment(n - 1);
    circle(n);
}

void TargetDesigner::drawPoint(QPainter& painter, int x, int y) const {
    painter.drawEllipse(QRectF(x - 5, y - 5, 10, 10));
}
