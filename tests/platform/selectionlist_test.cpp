/*
 * Checks the listSelectionChanged reports of SelectionList. Every completed change of selection,
 * whether by click, modifier click, drag, key or code, must end in exactly one final report, with
 * only adjusting reports before it. The flag each report carries must also match valueIsAdjusting.
 * The fixture shows six devices in a focused list and records each report with the
 * selectedPosition at that moment. The table test resets the list to six unselected devices before
 * each row.
 */
#include "guitest.h"
#include "selectionlist.h"

#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using platform::SelectionList;

namespace {

// Six devices in a list tall enough to show them all; the handler writes each report as
// "adjusting" or "final" with the selected position the list gives while the handler runs.
// The case tables below drive it through its helpers, so they are public.
class ListSelection : public ::testing::Test {
public:
    void SetUp() override {
        for (int device = 0; device < 6; ++device) {
            list.addItem(QString("Device %1").arg(device));
        }
        list.resize(240, 300);
        list.show();
        list.activateWindow();
        list.setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
        // Checking valueIsAdjusting inside the handler shows that the flag and the list's state
        // agree at the moment of the report.
        QObject::connect(&list, &SelectionList::listSelectionChanged, [this](bool adjusting) {
            EXPECT_EQ(adjusting, list.valueIsAdjusting());
            reports.push_back((adjusting ? "adjusting " : "final ") +
                              std::to_string(list.selectedPosition()));
        });
    }

    void click(int row, Qt::KeyboardModifiers keys = {}) {
        // The click goes to the viewport at the centre of the row, where the list takes its mouse
        // input.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, keys, itemCentre(&list, row));
    }

    void drag(int from, int to) { dragAcross(&list, from, to); }

    // Gathers the selected rows in ascending order so they compare directly with the table.
    std::vector<int> selectedRows() const {
        std::vector<int> rows;
        for (int row = 0; row < list.count(); ++row) {
            if (list.item(row)->isSelected()) {
                rows.push_back(row);
            }
        }
        return rows;
    }

    SelectionList list;
    std::vector<std::string> reports;
};

struct InputCase {
    const char* name;
    std::function<void(ListSelection&)> before; // its reports are not counted
    std::function<void(ListSelection&)> input;
    std::vector<int> selected;
    int position; // selectedPosition in the one final report; -2: no report at all
};

// Whatever the input, the handler sees the change once as final, after any reports that
// say the selection is still being adjusted.
TEST_F(ListSelection, EveryCompletedChangeIsReportedOnceAsFinal) {
    const auto none = [](ListSelection&) {};
    // select1 gives most rows a single selected entry to start from.
    const auto select1 = [](ListSelection& t) { t.click(1); };
    const std::vector<InputCase> cases = {
        {"click", none, [](auto& t) { t.click(2); }, {2}, 2},
        {"click on another entry", select1, [](auto& t) { t.click(4); }, {4}, 4},
        {"click on the selected entry", select1, [](auto& t) { t.click(1); }, {1}, -2},
        {"click on one of several selected",
         [](auto& t) { t.drag(1, 3); },
         [](auto& t) { t.click(2); },
         {2},
         2},
        {"ctrl-click below the selected entry",
         select1,
         [](auto& t) { t.click(3, Qt::ControlModifier); },
         {1, 3},
         1},
        {"ctrl-click above the selected entry",
         select1,
         [](auto& t) { t.click(0, Qt::ControlModifier); },
         {0, 1},
         0},
        {"ctrl-click deselecting the only entry",
         select1,
         [](auto& t) { t.click(1, Qt::ControlModifier); },
         {},
         -1},
        {"shift-click", select1, [](auto& t) { t.click(4, Qt::ShiftModifier); }, {1, 2, 3, 4}, 1},
        {"drag down", none, [](auto& t) { t.drag(1, 4); }, {1, 2, 3, 4}, 1},
        {"drag up", none, [](auto& t) { t.drag(4, 2); }, {2, 3, 4}, 2},
        {"down key",
         select1,
         [](auto& t) { QTest::keyClick(t.list.viewport(), Qt::Key_Down); },
         {2},
         2},
        {"shift and down key",
         select1,
         [](auto& t) { QTest::keyClick(t.list.viewport(), Qt::Key_Down, Qt::ShiftModifier); },
         {1, 2},
         1},
        {"selected by code", none, [](auto& t) { t.list.setCurrentRow(5); }, {5}, 5},
        {"entries added below a selection",
         select1,
         [](auto& t) { t.list.addItem("Device 6"); },
         {1},
         -2},
        {"emptied with a selection",
         [](auto& t) { t.drag(1, 3); },
         [](auto& t) { t.list.removeAllItems(); },
         {},
         -1},
        {"emptied without a selection", none, [](auto& t) { t.list.removeAllItems(); }, {}, -2},
    };
    for (const InputCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The selection is cleared first, and then the list is brought back to exactly six
        // devices, because some rows add one and others empty the list.
        list.clearSelection();
        while (list.count() < 6) {
            list.addItem(QString("Device %1").arg(list.count()));
        }
        while (list.count() > 6) {
            delete list.takeItem(6);
        }
        c.before(*this);
        // No drag may still be in progress from "before", or its end would be counted in this row.
        ASSERT_FALSE(list.valueIsAdjusting());
        reports.clear();
        c.input(*this);

        EXPECT_EQ(selectedRows(), c.selected);
        EXPECT_FALSE(list.valueIsAdjusting());
        // -2 marks rows where the input must change nothing the handler hears about.
        if (c.position == -2) {
            EXPECT_EQ(reports, std::vector<std::string>{});
            continue;
        }
        ASSERT_FALSE(reports.empty());
        EXPECT_EQ(reports.back(), "final " + std::to_string(c.position));
        // rfind with start 0 only matches at the beginning, so this checks that every report
        // before the last starts with "adjusting".
        for (std::size_t i = 0; i + 1 < reports.size(); ++i) {
            EXPECT_EQ(reports[i].rfind("adjusting", 0), 0u) << reports[i];
        }
    }
}

TEST_F(ListSelection, ADragSaysItIsStillAdjustingUntilTheRelease) {
    // Press and move without release: the list is still adjusting and reports the lowest row of
    // the drag, 1.
    QTest::mousePress(list.viewport(), Qt::LeftButton, {}, itemCentre(&list, 1));
    QTest::mouseMove(list.viewport(), itemCentre(&list, 2));
    QTest::mouseMove(list.viewport(), itemCentre(&list, 3));
    EXPECT_TRUE(list.valueIsAdjusting());
    EXPECT_EQ(reports.back(), "adjusting 1");
    const std::size_t beforeRelease = reports.size();
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, itemCentre(&list, 3));
    // The release adds exactly one report, the final one, with the same position.
    EXPECT_EQ(reports.size(), beforeRelease + 1);
    EXPECT_EQ(reports.back(), "final 1");
}

// The recording list's devices come as one listing, which may be longer than the box.
TEST_F(ListSelection, AListLongerThanItsBoxScrollsToEveryEntry) {
    // Sixty devices are more than a 120-pixel-high list can show, so it must scroll.
    for (int device = 6; device < 60; ++device) {
        list.addItem(QString("Device %1").arg(device));
    }
    list.resize(240, 120);
    // The short wait lets the resize be laid out before the scroll bar is checked.
    QTest::qWait(10);
    EXPECT_TRUE(list.verticalScrollBar()->isVisible());

    list.setCurrentRow(0);
    // End selects the last device and must bring it inside the visible viewport as well as report
    // it as final.
    QTest::keyClick(list.viewport(), Qt::Key_End);
    EXPECT_EQ(list.selectedPosition(), 59);
    EXPECT_TRUE(list.viewport()->rect().contains(list.visualItemRect(list.item(59))));
    EXPECT_EQ(reports.back(), "final 59");
}

} // namespace
