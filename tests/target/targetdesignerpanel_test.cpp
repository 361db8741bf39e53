// The "Target Designer" page: what it starts with, and the row that loads the standard
// targets, driven by clicks on its buttons and on the graph.
#include "curvepoints.h"
#include "guitest.h"
#include "options.h"
#include "targetdesigner.h"
#include "targetdesignerpanel.h"
#include "targetloader.h"
#include "targets.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using TargetNames = Targets::TargetNames;
using curvepoints::Curve;
using curvepoints::curveOf;
using curvepoints::pointsOf;

// A fresh Options for each call, so the standard curve does not depend on settings a test has
// changed.
Curve standard(TargetNames name) {
    Options options;
    return pointsOf(*Targets(options).getTarget(name));
}

// The texts as the buttons show them ("&&" shows one ampersand).
QString shown(const QAbstractButton* button) {
    // text() returns a copy, so the replace leaves the button's own text alone.
    return button->text().replace("&&", "&");
}

// Listed in the order of the grid's columns 1 to 6, which the layout test relies on.
const struct {
    const char* objectName;
    QString text;
    TargetNames target;
} buttons[] = {
    {"rdoFlat", "Flat", TargetNames::Flat},
    {"rdoBK", "B&K", TargetNames::BK},
    {"rdoBK2", "B&K2", TargetNames::BK2},
    {"rdoBK3", "B&K3", TargetNames::BK3},
    {"rdoDeepTilt", "Deep Tilt", TargetNames::DeepTilt},
    {"rdoDeepTilt2", "Deep Tilt 2", TargetNames::DeepTilt2},
};

class TargetPage : public ::testing::Test {
protected:
    // Builds the page on the settings as they are now, shown at the tab's usual size.
    void build() {
        // Assigning a new page replaces the one from an earlier build, so a test can change the
        // settings and build again.
        panel = std::make_unique<TargetDesignerPanel>(options);
        panel->resize(800, 600);
        panel->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
        // Painting now gives the graph its geometry, which editTheCurve and every click on the
        // graph need.
        graph()->repaint();
    }

    TargetDesigner* graph() const { return findControl<TargetDesigner>(*panel, "targetDesigner"); }
    QRadioButton* button(const char* name) const { return findControl<QRadioButton>(*panel, name); }

    // Names come back in table order, so a single selection compares against a one-element list.
    QStringList selected() const {
        QStringList names;
        for (const auto& b : buttons) {
            if (button(b.objectName)->isChecked()) {
                names.append(b.objectName);
            }
        }
        return names;
    }

    // A click on an empty place of the graph adds a point there.
    void editTheCurve() {
        const TargetGraphGeometry& g = graph()->getGeometry();
        // 300 pixels across and 100 rows down is a place where the tests expect no point of any of
        // the loaded targets, so the click adds one.
        QTest::mouseClick(graph(), Qt::LeftButton, {}, QPoint(300, g.graphYStart + 100));
    }

    Options options;
    std::unique_ptr<TargetDesignerPanel> panel;
};

// With nothing stored, the page selects Flat, stores its curve, and hands the graph that same
// object to edit.
TEST_F(TargetPage, FirstStartShowsFlatSelectedAndStoresIt) {
    build();
    EXPECT_EQ(selected(), QStringList({"rdoFlat"}));
    ASSERT_TRUE(options.getPoints());
    EXPECT_EQ(graph()->getFap(), options.getPoints());
    EXPECT_EQ(pointsOf(*options.getPoints()), standard(TargetNames::Flat));
}

// Each pass stores one curve and rebuilds the page; the BK3 curve, a three-point curve and an
// empty one must all appear as the same object, with their points unchanged.
TEST_F(TargetPage, AStoredCurveIsShownUnchangedWithNoButtonSelected) {
    const Curve short_ = {{20, 0}, {21000, -3}, {22050, -30}};
    for (const Curve& points : {standard(TargetNames::BK3), short_, Curve{}}) {
        const auto stored = curveOf(points);
        options.setPoints(stored);
        build();
        EXPECT_TRUE(selected().isEmpty());
        EXPECT_EQ(graph()->getFap(), stored);
        EXPECT_EQ(options.getPoints(), stored);
        EXPECT_EQ(pointsOf(*stored), points);
    }
}

// Row 0 of the grid holds the label in column 0 and the six buttons in columns 1 to 6, all in one
// exclusive group.
TEST_F(TargetPage, TheRowOffersTheSixTargetsInOneExclusiveGroup) {
    build();
    auto* row = findControl<TargetLoader>(*panel, "targetLoader");
    ASSERT_NE(row, nullptr);
    auto* grid = qobject_cast<QGridLayout*>(row->layout());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->itemAtPosition(0, 0)->widget(), findControl<QLabel>(*row, "lblLoadTarget"));
    EXPECT_EQ(findControl<QLabel>(*row, "lblLoadTarget")->text(), "Load Target: ");
    auto* group = findControl<QButtonGroup>(*row, "btnGrpTarget");
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->exclusive());
    for (int column = 1; column <= 6; ++column) {
        const auto& b = buttons[column - 1];
        EXPECT_EQ(grid->itemAtPosition(0, column)->widget(), button(b.objectName));
        EXPECT_EQ(shown(button(b.objectName)), b.text);
        EXPECT_EQ(button(b.objectName)->group(), group);
    }
    // The graph takes all the room the row leaves; the row sits centred under it.
    EXPECT_EQ(graph()->geometry(), QRect(0, 0, 800, 600 - row->height()));
    EXPECT_EQ(row->y(), 600 - row->height());
    EXPECT_LE(std::abs(row->geometry().center().x() - 400), 1);
}

// DeepTilt2 comes again at the end: clicking a button that is already checked must still load a
// new object, so the stored pointer changes.
TEST_F(TargetPage, EachButtonLoadsAFreshCopyOfItsTarget) {
    build();
    // Every button, then the selected one again: each click builds the curve anew.
    std::vector<const char*> order;
    for (const auto& b : buttons) {
        order.push_back(b.objectName);
    }
    order.push_back("rdoDeepTilt2");
    for (const char* name : order) {
        const auto before = options.getPoints();
        QTest::mouseClick(button(name), Qt::LeftButton);
        EXPECT_EQ(selected(), QStringList({name}));
        EXPECT_NE(options.getPoints(), before) << name;
        EXPECT_EQ(graph()->getFap(), options.getPoints()) << name;
        for (const auto& b : buttons) {
            if (QLatin1String(b.objectName) == QLatin1String(name)) {
                EXPECT_EQ(pointsOf(*options.getPoints()), standard(b.target)) << name;
            }
        }
    }
}

// After a load and an edit, loading the same target again, or another and then the first, must
// give back the unedited standard curve.
TEST_F(TargetPage, ALoadDropsTheEditsOfAnEarlierLoad) {
    const std::vector<const char*> sequences[] = {
        {"rdoBK", "rdoBK"},
        {"rdoDeepTilt", "rdoFlat", "rdoDeepTilt"},
    };
    for (const auto& sequence : sequences) {
        // The page is rebuilt for each sequence but options are kept, so the second sequence
        // starts from the curve the first one left stored.
        build();
        for (const char* name : sequence) {
            QTest::mouseClick(button(name), Qt::LeftButton);
            const Curve loaded = pointsOf(*options.getPoints());
            editTheCurve();
            EXPECT_EQ(pointsOf(*options.getPoints()).size(), loaded.size() + 1) << name;
        }
        const char* last = sequence.back();
        QTest::mouseClick(button(last), Qt::LeftButton);
        for (const auto& b : buttons) {
            if (QLatin1String(b.objectName) == QLatin1String(last)) {
                EXPECT_EQ(pointsOf(*graph()->getFap()), standard(b.target)) << last;
            }
        }
        EXPECT_EQ(graph()->getFap(), options.getPoints());
        EXPECT_EQ(selected(), QStringList({last}));
    }
}

// Selecting a target in code checks its button and loads and stores the curve, as a click does.
TEST_F(TargetPage, SelectingATargetFromCodeActsAsAClick) {
    build();
    panel->getTargetLoader()->setSelectedTarget(TargetNames::DeepTilt2);
    EXPECT_EQ(selected(), QStringList({"rdoDeepTilt2"}));
    EXPECT_EQ(pointsOf(*options.getPoints()), standard(TargetNames::DeepTilt2));
    EXPECT_EQ(graph()->getFap(), options.getPoints());
}

} // namespace
