/*
 * Checks the ItemEvent reports that ItemEventComboBox sends through itemStateChanged. The
 * fixture's handler writes each report as a string that includes the box's current index at the
 * time. The tests show that every change of selection, whether by code, keys or mouse, gives a
 * lost report for the old entry and then a gained report for the new one. Keeping the same entry
 * gives none. A last test checks that addNumber stores int values shown in decimal.
 */
#include "guitest.h"
#include "itemeventcombobox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using platform::ItemEvent;
using platform::ItemEventComboBox;

namespace {

using Step = std::function<void(ItemEventComboBox&)>;

// A box whose handler writes each event as "-" (lost) or "+" (gained), the entry's position
// and value, and after "@" the position the box shows as selected while the handler runs.
class ItemEvents : public ::testing::Test {
protected:
    void SetUp() override {
        QObject::connect(&box, &ItemEventComboBox::itemStateChanged,
                         [this](const ItemEvent& event) {
                             const char* sign =
                                 event.stateChange == ItemEvent::StateChange::Selected ? "+" : "-";
                             // "-0:44100@1" reads as: entry 0 with value 44100 was lost while the
                             // box already showed index 1, so both reports of a change come after
                             // the index moved.
                             events.push_back(sign + std::to_string(event.index) + ":" +
                                              event.item.toString().toStdString() + "@" +
                                              std::to_string(box.currentIndex()));
                         });
    }

    // Key presses only reach the box once its window is active and it has focus.
    void showFocused() {
        box.show();
        box.activateWindow();
        box.setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    }

    // Opens the box's list with the mouse and clicks the entry at that position in it.
    void chooseWithMouse(int position) { ::chooseWithMouse(&box, position); }

    ItemEventComboBox box;
    std::vector<std::string> events;
};

void addRates(ItemEventComboBox& box) {
    for (const char* rate : {"44100", "48000", "88200", "96000"}) {
        box.addItem(rate);
    }
}

struct CodeCase {
    const char* name;
    Step before; // its events are not counted
    Step change;
    std::vector<std::string> events;
};

// Traces: filling an empty box gives only "+0" because nothing was selected before. Emptying
// reports the lost entry with the index already -1. In the refill, removeAllItems loses channel 2,
// the first addNumber selects channel 1, and choosing index 1 then gives a lost report for channel
// 1 and a gained one for channel 2.
TEST_F(ItemEvents, EachChangeByCodeGivesLostThenGained) {
    const std::vector<CodeCase> cases = {
        {"first entries into an empty box", [](ItemEventComboBox&) {}, addRates, {"+0:44100@0"}},
        {"appending below a selection", addRates, [](auto& b) { b.addItem("192000"); }, {}},
        {"another entry chosen",
         addRates,
         [](auto& b) { b.setCurrentIndex(1); },
         {"-0:44100@1", "+1:48000@1"}},
        // The selection stays on its entry, which only moves down.
        {"an entry put in above the selection",
         addRates,
         [](auto& b) { b.insertItem(0, "22050"); },
         {}},
        {"the selected entry chosen again", addRates, [](auto& b) { b.setCurrentIndex(0); }, {}},
        {"emptying a box with a selection",
         addRates,
         [](auto& b) { b.removeAllItems(); },
         {"-0:44100@-1"}},
        {"emptying an empty box",
         [](ItemEventComboBox&) {},
         [](auto& b) { b.removeAllItems(); },
         {}},
        // An output channel box refilled for a four-channel device while channel 2 was
        // selected, then set to channel 2 again.
        {"refilled and set",
         [](auto& b) {
             b.addNumber(1);
             b.addNumber(2);
             b.setCurrentIndex(1);
         },
         [](auto& b) {
             b.removeAllItems();
             for (int channel = 1; channel <= 4; ++channel) {
                 b.addNumber(channel);
             }
             b.setCurrentIndex(1);
         },
         {"-1:2@-1", "+0:1@0", "-0:1@1", "+1:2@1"}},
    };
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from an empty box. Reports from the removal and from "before" are
        // dropped by the clear that follows.
        box.removeAllItems();
        c.before(box);
        events.clear();
        c.change(box);
        EXPECT_EQ(events, c.events);
    }
}

TEST_F(ItemEvents, KeysChangeTheSelectionWithTwoEventsEach) {
    addRates(box);
    showFocused();
    events.clear();

    // Down moves from 44100 to 48000 and End jumps to 96000, each as one lost and gained pair.
    QTest::keyClick(&box, Qt::Key_Down);
    QTest::keyClick(&box, Qt::Key_End);
    EXPECT_EQ(events,
              (std::vector<std::string>{"-0:44100@1", "+1:48000@1", "-1:48000@3", "+3:96000@3"}));
    events.clear();
    // A key that cannot move the selection reports nothing.
    QTest::keyClick(&box, Qt::Key_Down); // already at the last entry
    EXPECT_EQ(events, std::vector<std::string>{});
}

TEST_F(ItemEvents, ChoosingWithTheMouseReportsOnlyAChange) {
    addRates(box);
    showFocused();
    events.clear();

    chooseWithMouse(2);
    EXPECT_EQ(box.currentText(), "88200");
    EXPECT_EQ(events, (std::vector<std::string>{"-0:44100@2", "+2:88200@2"}));
    events.clear();
    // Choosing the already selected entry again reports nothing.
    chooseWithMouse(2);
    EXPECT_EQ(events, std::vector<std::string>{});
}

TEST_F(ItemEvents, WholeNumbersShowInDecimalAndTravelAsNumbers) {
    // A box that is not editable and has no selection gives an invalid QVariant.
    EXPECT_FALSE(box.isEditable());
    EXPECT_FALSE(box.selectedItem().isValid());
    std::vector<QVariant> items;
    // A second handler, next to the fixture's, keeps the raw values so their types can be checked.
    QObject::connect(&box, &ItemEventComboBox::itemStateChanged,
                     [&items](const ItemEvent& event) { items.push_back(event.item); });
    box.addNumber(12);
    box.addNumber(3);
    box.setCurrentIndex(1);

    EXPECT_EQ(box.itemText(0), "12");
    EXPECT_EQ(box.currentText(), "3");
    EXPECT_EQ(box.selectedItem(), QVariant(3));
    // Three reports: 12 gained when first added, then 12 lost and 3 gained by setCurrentIndex(1).
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].typeId(), QMetaType::Int);
    EXPECT_EQ(items[2], QVariant(3));
    box.addItem("44100");
    box.setCurrentIndex(2);
    // An entry added as text travels as a QString, unlike the numbers above.
    EXPECT_EQ(box.selectedItem(), QVariant(QString("44100")));
}

} // namespace
