// The target graph as the user sees and clicks it: painted into an image, and edited by
// mouse events that go the way the window system delivers them.
#include "curvepoints.h"
#include "guitest.h"
#include "options.h"
#include "targetdesigner.h"
#include "targets.h"

#include <QFontInfo>
#include <QImage>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using curvepoints::Curve;
using curvepoints::curveOf;
using curvepoints::pointsOf;

const Curve flat = {{0, -30},   {10, -10},   {20, 0},     {18000, 0},
                    {20000, 0}, {21000, -3}, {22050, -30}};

// Line spacing of the graph font at the widget's own vertical DPI, so that a TargetGraphGeometry
// built here lays out the box exactly as the one the designer builds when it paints.
int graphFontHeight(const QWidget& widget) {
    return QFontMetrics(TargetDesigner::graphFont(widget.logicalDpiY())).lineSpacing();
}

// Renders the widget off screen into an image of its size; painting is also what gives the
// designer its geometry, which is why each test paints before it reads getGeometry or clicks.
QImage paint(TargetDesigner& designer) {
    QImage image(designer.size(), QImage::Format_RGB32);
    designer.render(&image);
    return image;
}

// Antialiasing blends the edges of a stroke; its middle carries the pure colour.
bool colourNear(const QImage& image, int x, int y, const QColor& colour) {
    // Searches the 3 x 3 block around the point, skipping pixels that fall off the image, so a
    // sample one pixel beside the middle of a thin stroke still finds the pure colour.
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint at(x + dx, y + dy);
            if (image.rect().contains(at) && image.pixelColor(at) == colour) {
                return true;
            }
        }
    }
    return false;
}

// A circle of diameter 10 around (x, y): somewhere on its outline, left, right, above or
// below, no segment covers it.
bool circleAt(const QImage& image, int x, int y) {
    // Samples 5 pixels to the left and above but 4 to the right and below the centre; one pure
    // point-colour pixel among the four is enough, since segments that leave the circle may cover
    // the others.
    const QPoint outline[] = {{x - 5, y}, {x + 4, y}, {x, y - 5}, {x, y + 4}};
    for (const QPoint& at : outline) {
        if (image.rect().contains(at) && image.pixelColor(at) == TargetDesigner::pointColour) {
            return true;
        }
    }
    return false;
}

// Counts exact matches over every pixel; the empty curve uses it to show that nothing at all was
// painted in the point or curve colour.
int countOf(const QImage& image, const QColor& colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixelColor(x, y) == colour;
        }
    }
    return count;
}

TEST(TargetGraphFont, IsArialOrItsStandInAtSevenPointsOfTheScreen) {
    const QFont font = TargetDesigner::graphFont(96);
    EXPECT_EQ(font.family(), "Arial");
    EXPECT_EQ(font.pixelSize(), 9);
    EXPECT_FALSE(font.bold() || font.italic());
    EXPECT_TRUE(QStringList({"Arial", "Liberation Sans"}).contains(QFontInfo(font).family()))
        << QFontInfo(font).family().toStdString();
    EXPECT_EQ(TargetDesigner::graphFont(120).pixelSize(), 12);
    EXPECT_EQ(TargetDesigner::graphFont(144).pixelSize(), 14);
}

// The designer's geometry must equal one built from the same size and font height, so the expected
// centres can be given as a depth below graphYStart and converted through it.
TEST(TargetGraphPainting, DrawsFlatWithItsCirclesSegmentsAndLabels) {
    Options options;
    TargetDesigner designer(options);
    designer.resize(800, 600);
    designer.drawTarget(Targets(options).getTarget(Targets::TargetNames::Flat));
    const QImage image = paint(designer);

    const TargetGraphGeometry g(800, 600, graphFontHeight(designer));
    EXPECT_EQ(designer.getGeometry().marks(), g.marks());
    EXPECT_EQ(designer.getGeometry().graphYStart, g.graphYStart);
    EXPECT_EQ(designer.getGeometry().graphYEnd, g.graphYEnd);
    // 525 rows for 30 dB is 17.5 rows per dB: 0 dB lies on the top edge, -10 dB lies 175 rows
    // down, and -3 dB, at 52.5, is drawn on row 53.
    ASSERT_EQ(g.graphYEnd - g.graphYStart, 525);

    // Columns and rows of Flat's seven points: the last two in their own columns.
    const std::pair<int, int> centres[] = {{50, 525}, {64, 175}, {78, 0},   {674, 0},
                                           {689, 0},  {724, 53}, {750, 525}};
    // Each point's circle must show somewhere on its outline at its column and depth.
    for (const auto& [x, depth] : centres) {
        EXPECT_TRUE(circleAt(image, x, g.graphYStart + depth)) << x << ", " << depth;
    }
    // The midpoint between two neighbouring centres lies on the straight segment that joins them,
    // so each of the six segments is checked at its middle.
    for (size_t k = 0; k + 1 < std::size(centres); ++k) {
        const auto [x1, d1] = centres[k];
        const auto [x2, d2] = centres[k + 1];
        EXPECT_TRUE(colourNear(image, (x1 + x2) / 2, g.graphYStart + (d1 + d2) / 2,
                               TargetDesigner::curveColour))
            << "segment " << k + 1;
    }
    // The wider stroke: the flat stretch covers the 0 dB line and the row above it.
    EXPECT_EQ(image.pixelColor(400, g.graphYStart), TargetDesigner::curveColour);
    // The row above graphYStart also holds curve colour, so at 0 dB the stroke is at least two
    // pixels thick.
    EXPECT_EQ(image.pixelColor(400, g.graphYStart - 1), TargetDesigner::curveColour);

    // The frame and the grid lines lie on whole pixels.
    EXPECT_EQ(image.pixelColor(0, 300), TargetDesigner::gridColour);
    // x = 0 and x = 799 are the outermost columns of the 800-wide widget, where the frame lies.
    EXPECT_EQ(image.pixelColor(799, 300), TargetDesigner::gridColour);
    // 476 is the 1 kHz mark, which takes a major grid line.
    EXPECT_EQ(image.pixelColor(476, 300), TargetDesigner::gridColour);
    EXPECT_EQ(image.pixelColor(300, g.amplitudeLineY(8)), TargetDesigner::gridColour);
    EXPECT_EQ(image.pixelColor(300, g.halfStepLineY(8)), TargetDesigner::minorGridColour);
    // 381 is the 600 Hz minor line in the 800-wide layout.
    EXPECT_EQ(image.pixelColor(381, 300), TargetDesigner::minorGridColour);

    // "1kHz" stands on y = 30: ink in the row above, nothing below it down to the curve's
    // wide stroke along the top of the box.
    const QFontMetrics metrics(TargetDesigner::graphFont(designer.logicalDpiY()));
    // The label is centred on the 1 kHz mark, so its left edge is half its advance width before x
    // = 476.
    const int left = 476 - metrics.horizontalAdvance("1kHz") / 2;
    // The corner at (5, 5) lies inside the frame and far from any label, so it serves as the
    // background colour.
    const QColor background = image.pixelColor(5, 5);
    bool inkOnRow29 = false;
    for (int x = left; x < left + metrics.horizontalAdvance("1kHz"); ++x) {
        // A pixel counts as ink only when its lightness is more than 60 below the background, so
        // faint antialiasing does not count.
        inkOnRow29 |= image.pixelColor(x, 29).lightness() < background.lightness() - 60;
        // Stops at graphYStart - 1 because from there down the curve's thick stroke along the top
        // edge begins.
        for (int y = 30; y < g.graphYStart - 1; ++y) {
            EXPECT_EQ(image.pixelColor(x, y), background) << x << ", " << y;
        }
    }
    EXPECT_TRUE(inkOnRow29);
}

// Curves shorter than four points, and curves from a hand-edited options file, are drawn
// with the circles and segments they have, at every size, and clicks on them work.
TEST(TargetGraphPainting, CopesWithShortAndOddCurvesAtEverySize) {
    // Each case gives the circle centres expected at 800 x 600; an empty list means none are
    // checked, as for curves that only need to paint and take clicks.
    const struct {
        const char* what;
        Curve points;
        std::vector<std::pair<int, int>> circles; // centres at 800 x 600: x, depth
    } cases[] = {
        {"no point", {}, {}},
        {"one point", {{1000, -6}}, {{750, 105}}},
        {"two points", {{0, -30}, {22050, -30}}, {{724, 525}, {750, 525}}},
        {"three points", {{20, 0}, {21000, -3}, {22050, -30}}, {{78, 0}, {724, 53}, {750, 525}}},
        {"four points",
         {{20, 0}, {400, -2}, {21000, -3}, {22050, -30}},
         {{78, 0}, {334, 35}, {724, 53}, {750, 525}}},
        {"no 21 and 22.05 kHz points", {{0, -30}, {20, 0}, {1000, -2}, {6000, -4}}, {}},
        {"out of range", {{-50, 5}, {30000, -40}, {20, 1e300}, {21000, -3}, {22050, -1e300}}, {}},
    };
    // A fresh Options and designer per case keep one case's clicks from editing the next case's
    // curve.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Options options;
        TargetDesigner designer(options);
        designer.resize(800, 600);
        designer.drawTarget(curveOf(c.points));
        const QImage image = paint(designer);
        const int top = designer.getGeometry().graphYStart;
        for (const auto& [x, depth] : c.circles) {
            EXPECT_TRUE(circleAt(image, x, top + depth)) << x << ", " << depth;
        }
        // With no points there must be neither a circle nor a segment.
        if (c.points.empty()) {
            EXPECT_EQ(countOf(image, TargetDesigner::pointColour), 0);
            EXPECT_EQ(countOf(image, TargetDesigner::curveColour), 0);
        }
        // From 1 x 1 up to 4000 x 3000, each paint recomputes the geometry; the clicks on the
        // box's corners and its last two columns only need to finish, for nothing is checked after
        // them.
        for (const QSize size : {QSize(100, 60), QSize(95, 20), QSize(1, 1), QSize(4000, 3000)}) {
            designer.resize(size);
            paint(designer);
            const TargetGraphGeometry& g = designer.getGeometry();
            for (const QPoint at :
                 {QPoint(g.graphXStart, g.graphYStart), QPoint(g.graphXEnd, g.graphYEnd),
                  QPoint(g.khzPoint_semifinal, g.graphYStart),
                  QPoint(g.khzPoint_final, g.graphYEnd)}) {
                QTest::mouseClick(&designer, Qt::LeftButton, {}, at);
            }
        }
    }
}

// Drag is a press, a move of 3 pixels and a release there, so the press and release fall on
// different pixels.
enum class Gesture { Click, DoubleClick, Drag };

struct Action {
    int x;
    int depth; // below the top of the box
    Qt::MouseButton button = Qt::LeftButton;
    Gesture gesture = Gesture::Click;
};

// Every case starts from Flat on a shown 800 x 600 graph, so the depths in the cases convert at
// 17.5 rows per dB.
class TargetGraphClicks : public ::testing::Test {
protected:
    void SetUp() override {
        designer.resize(800, 600);
        designer.drawTarget(curveOf(flat));
        designer.show();
        // Waits until the window is exposed and then paints at once, because clicks before the
        // first paint are ignored.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&designer));
        designer.repaint();
        ASSERT_EQ(designer.getGeometry().graphYEnd - designer.getGeometry().graphYStart, 525);
        // Any click inside the box stores the curve again; one outside leaves this.
        options.setPoints(untouched);
    }

    // Mouse events go through the window, as the window system sends them.
    void act(const Action& action) {
        // Events sent to the QWindow reach the widget through Qt's own dispatch, as real input
        // does; this is what turns two clicks into a double click and a press and release apart
        // into a drag.
        QWindow* window = designer.windowHandle();
        const QPoint at(action.x, designer.getGeometry().graphYStart + action.depth);
        switch (action.gesture) {
        case Gesture::Click:
            QTest::mouseClick(window, action.button, {}, at);
            break;
        case Gesture::DoubleClick:
            QTest::mouseDClick(window, action.button, {}, at);
            break;
        case Gesture::Drag:
            QTest::mousePress(window, action.button, {}, at);
            QTest::mouseMove(window, at + QPoint(3, 0));
            QTest::mouseRelease(window, action.button, {}, at + QPoint(3, 0));
            break;
        }
    }

    // Declared before the designer because members are constructed in declaration order and the
    // designer is built from these options.
    Options options;
    TargetDesigner designer{options};
    // An empty curve whose pointer is compared, not its points: if options still holds this very
    // object, no click stored the curve.
    std::shared_ptr<FrequencyAmplitudePoints> untouched =
        std::make_shared<FrequencyAmplitudePoints>();
};

// Depth converts to the nearest half decibel: 260 rows is 14.86 dB, stored as -15, and 100 rows is
// 5.71 dB, stored as -5.5. x = 300 reads as 328 Hz. A click on an existing point removes it, so
// clicking 18 kHz twice removes it and then adds 18037 Hz, what x = 674 maps back to; a double
// click adds and removes, leaving the curve unchanged but stored. In the 21 kHz and 22.05 kHz
// columns a click sets that point's amplitude instead of adding one; at the 20 kHz mark, 35 rows
// below a 0 dB point, it adds a second 20000 Hz point.
TEST_F(TargetGraphClicks, AddRemoveOrMoveThePointUnderTheMouse) {
    const Curve unchanged = flat;
    const struct {
        const char* what;
        std::vector<Action> actions;
        Curve expected;
        bool stored; // the settings were given the curve again
    } cases[] = {
        {"left of the box", {{49, 260}}, unchanged, false},
        {"on its left edge",
         {{50, 260}},
         {{0, -30},
          {0, -15},
          {10, -10},
          {20, 0},
          {18000, 0},
          {20000, 0},
          {21000, -3},
          {22050, -30}},
         true},
        {"right of the box", {{751, 260}}, unchanged, false},
        {"on its right edge",
         {{750, 260}},
         {{0, -30}, {10, -10}, {20, 0}, {18000, 0}, {20000, 0}, {21000, -3}, {22050, -15}},
         true},
        {"above the box", {{300, -1}}, unchanged, false},
        {"on its top edge",
         {{300, 0}},
         {{0, -30},
          {10, -10},
          {20, 0},
          {328, 0},
          {18000, 0},
          {20000, 0},
          {21000, -3},
          {22050, -30}},
         true},
        {"on its bottom edge",
         {{300, 525}},
         {{0, -30},
          {10, -10},
          {20, 0},
          {328, -30},
          {18000, 0},
          {20000, 0},
          {21000, -3},
          {22050, -30}},
         true},
        {"below the box", {{300, 526}}, unchanged, false},
        {"half-decibel steps",
         {{300, 4}, {310, 13}, {320, 100}},
         {{0, -30},
          {10, -10},
          {20, 0},
          {328, 0},
          {349, -0.5},
          {370, -5.5},
          {18000, 0},
          {20000, 0},
          {21000, -3},
          {22050, -30}},
         true},
        {"on Flat's 18 kHz point",
         {{674, 0}},
         {{0, -30}, {10, -10}, {20, 0}, {20000, 0}, {21000, -3}, {22050, -30}},
         true},
        {"twice on Flat's 18 kHz point",
         {{674, 0}, {674, 0}},
         {{0, -30}, {10, -10}, {20, 0}, {18037, 0}, {20000, 0}, {21000, -3}, {22050, -30}},
         true},
        {"beside a point, half a decibel lower",
         {{674, 5}},
         {{0, -30},
          {10, -10},
          {20, 0},
          {18000, 0},
          {18037, -0.5},
          {20000, 0},
          {21000, -3},
          {22050, -30}},
         true},
        {"a double click at an empty place",
         {{300, 100, Qt::LeftButton, Gesture::DoubleClick}},
         unchanged,
         true},
        {"a press and a release apart",
         {{300, 100, Qt::LeftButton, Gesture::Drag}},
         unchanged,
         false},
        {"with the right and the middle button",
         {{300, 0, Qt::RightButton}, {320, 100, Qt::MiddleButton}},
         {{0, -30},
          {10, -10},
          {20, 0},
          {328, 0},
          {370, -5.5},
          {18000, 0},
          {20000, 0},
          {21000, -3},
          {22050, -30}},
         true},
        {"in the 21 kHz column",
         {{690, 105}},
         {{0, -30}, {10, -10}, {20, 0}, {18000, 0}, {20000, 0}, {21000, -6}, {22050, -30}},
         true},
        {"again and again in the 21 kHz column",
         {{724, 105}, {700, 210}, {700, 210}},
         {{0, -30}, {10, -10}, {20, 0}, {18000, 0}, {20000, 0}, {21000, -12}, {22050, -30}},
         true},
        {"in the 22.05 kHz column",
         {{725, 0}},
         {{0, -30}, {10, -10}, {20, 0}, {18000, 0}, {20000, 0}, {21000, -3}, {22050, 0}},
         true},
        {"on the 22.05 kHz point", {{750, 525}}, unchanged, true},
        {"on the 20 kHz mark",
         {{689, 35}},
         {{0, -30},
          {10, -10},
          {20, 0},
          {18000, 0},
          {20000, 0},
          {20000, -2},
          {21000, -3},
          {22050, -30}},
         true},
    };
    // SetUp is called again for each case because all the cases share one fixture; it restores
    // Flat and the untouched sentinel.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        for (const Action& action : c.actions) {
            act(action);
        }
        EXPECT_EQ(pointsOf(*designer.getFap()), c.expected);
        // In the stored cases, options holds the very object the graph edits.
        EXPECT_EQ(options.getPoints(), c.stored ? designer.getFap() : untouched);
    }
}

// A designer that was never shown or painted has an empty geometry that contains no point, so even
// clicks where the box would lie change nothing and store nothing.
TEST(TargetGraphBeforeItsFirstPaint, IgnoresEveryClick) {
    Options options;
    TargetDesigner designer(options);
    designer.drawTarget(curveOf(flat));
    const auto untouched = std::make_shared<FrequencyAmplitudePoints>();
    options.setPoints(untouched);
    for (const QPoint at : {QPoint(0, 0), QPoint(50, 40), QPoint(300, 300), QPoint(750, 565)}) {
        QTest::mouseClick(&designer, Qt::LeftButton, {}, at);
    }
    EXPECT_EQ(pointsOf(*designer.getFap()), flat);
    EXPECT_EQ(options.getPoints(), untouched);
}

} // namespace
