// The edited curve on its way out of the tab: into the next filter run, with a stand-in
// DRC that keeps the target points file it was given, and through the options file saved
// at exit into the next start of the whole program.
#include "curvepoints.h"
#include "drcprocessor.h"
#include "fakedrc.h"
#include "fakepanel.h"
#include "guitest.h"
#include "options.h"
#include "targetdesigner.h"
#include "targetdesignerpanel.h"
#include "testfolder.h"
#include "velmora.h"

#include <QFile>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

using curvepoints::Curve;
using curvepoints::pointsOf;

// Flat with the point that a click on the 400 Hz mark at the row of -6 dB adds, whatever
// room the window gives the graph.
const Curve editedFlat = {{0, -30},   {10, -10},  {20, 0},     {400, -6},
                          {18000, 0}, {20000, 0}, {21000, -3}, {22050, -30}};

void clickTheGraph(TargetDesigner* graph) {
    ASSERT_NE(graph, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(graph->window()));
    graph->repaint();
    const TargetGraphGeometry& g = graph->getGeometry();
    const QPoint at(g.khzPoint_400, g.translateAmplitudeToYAxisPoint(-6));
    QTest::mouseClick(graph, Qt::LeftButton, {}, at);
}

TEST(EditedTarget, IsWhatTheNextFilterRunHandsToDrc) {
    WorkingFolder folder;
    const QString root = folder.filePath("app dir");
    assembleAppDir(root);
    const QString sample = root + "/drc-3.2.3/sample/";
    installFakeDrc(root);

    Options options;
    options.setRoomCorrectionRoot(QDir(root));
    TargetDesignerPanel page(options);
    page.resize(800, 600);
    page.show();
    clickTheGraph(page.getTargetDesigner());
    ASSERT_EQ(pointsOf(*options.getPoints()), editedFlat);

    FakePanel panel({FilterType::erb});
    DrcProcessor(options, &panel, "48000").run();
    EXPECT_EQ(panel.lastStatus(), "Finished generating filters");
    EXPECT_EQ(readAll(sample + "points-seen-by-drc.txt"),
              "0 -30.0\r\n10 -10.0\r\n20 0.0\r\n400 -6.0\r\n18000 0.0\r\n20000 0.0\r\n"
              "22000 -3.0\r\n24000 -30.0\r\n");
    EXPECT_TRUE(QFile::exists(root + "/ConvolverFilters/Stereo48000ERB.wav"));
}

TEST(EditedTarget, IsSavedAtExitAndShownAtTheNextStart) {
    WorkingFolder folder;
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        Velmora window;
        window.findChild<QTabWidget*>()->setCurrentIndex(1);
        window.show();
        auto* graph = findControl<TargetDesigner>(window, "targetDesigner");
        ASSERT_NE(graph, nullptr);
        if (start == 1) {
            // A first start shows Flat, selected, and the click edits it.
            EXPECT_TRUE(findControl<QRadioButton>(window, "rdoFlat")->isChecked());
            clickTheGraph(graph);
        } else {
            // The next start shows the stored curve as it is, with no target selected.
            auto* row = findControl<QWidget>(window, "targetLoader");
            ASSERT_NE(row, nullptr);
            for (QRadioButton* button : row->findChildren<QRadioButton*>()) {
                EXPECT_FALSE(button->isChecked()) << button->objectName().toStdString();
            }
        }
        EXPECT_EQ(pointsOf(*graph->getFap()), editedFlat);
        window.close();

        Options saved;
        saved.initOptions();
        ASSERT_TRUE(saved.getPoints());
        EXPECT_EQ(pointsOf(*saved.getPoints()), editedFlat);
    }
}

} // namespace
