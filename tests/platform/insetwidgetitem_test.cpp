/*
 * Checks that an InsetWidgetItem placed in a grid cell reports the widget's size hint grown by the
 * insets. The item takes the whole cell, while the widget lies inside the cell minus the insets.
 * An anchored widget keeps its preferred size at that anchor; with no alignment it fills the inner
 * rectangle.
 */
#include "guitest.h"
#include "insetwidgetitem.h"

#include <QGridLayout>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// A button in a 200 x 100 cell with insets of 5, 6, 7 and 8 (left, top, right, bottom).
TEST(InsetWidgetItem, PlacesTheWidgetAtItsAnchorInsideTheInsets) {
    const QMargins insets(5, 6, 7, 8);
    const struct {
        const char* name;
        Qt::Alignment anchor;
        // For anchored rows only the position is listed; the loop fills in the size from the
        // button's size hint.
        QRect expected; // with the button's preferred size w x h
    } cases[] = {
        {"north-west", Qt::AlignLeft | Qt::AlignTop, {5, 6, 0, 0}},
        {"south-west", Qt::AlignLeft | Qt::AlignBottom, {5, -8, 0, 0}},
        {"fill", {}, {5, 6, 200 - 12, 100 - 14}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget panel;
        auto* grid = new QGridLayout(&panel);
        // Zero margins make the cell exactly the panel's 200 x 100, so the expected rectangles
        // need no offset.
        grid->setContentsMargins(0, 0, 0, 0);
        auto* button = new QPushButton("Get Sound Interfaces", &panel);
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        auto* item = new platform::InsetWidgetItem(button, insets);
        grid->addItem(item, 0, 0, 1, 1, c.anchor);
        EXPECT_EQ(item->sizeHint(), button->sizeHint().grownBy(insets));
        // The grid finds the button through the item, at index 0.
        EXPECT_EQ(grid->indexOf(button), 0);
        panel.resize(200, 100);
        grid->activate();

        const QSize preferred = button->sizeHint();
        QRect expected = c.expected;
        if (c.anchor != Qt::Alignment()) {
            expected.setSize(preferred);
            if (c.anchor & Qt::AlignBottom) {
                // A bottom anchor puts the button's bottom edge at the bottom inset: with a
                // 30-pixel-high button its top is 100 - 8 - 30 = 62.
                expected.moveTop(100 - 8 - preferred.height());
            }
        }
        EXPECT_EQ(button->geometry(), expected);
        // The item itself keeps the full cell; only the widget inside is inset.
        EXPECT_EQ(item->geometry(), QRect(0, 0, 200, 100));
    }
}

} // namespace
