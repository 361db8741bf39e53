/*
 * Lets a grid cell hold a widget with empty insets around it by wrapping the widget's own
 * QWidgetItem. Every size query is the inner item's answer grown by the insets. setGeometry keeps
 * the whole cell and hands the inner item the cell less the insets, along with this item's
 * alignment. addToGrid gives the child the grid's widget as its parent and adds it as such an
 * item; layOutRadioRow uses plain centred cells instead.
 */
#include "insetwidgetitem.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>
#include <QWidget>

namespace platform {

namespace {

// An invalid size passes through unchanged; a valid one grows by the insets and is capped, so a
// maximum of QWIDGETSIZE_MAX with 5-pixel insets stays QWIDGETSIZE_MAX.
QSize grown(QSize size, const QMargins& insets) {
    const QSize limit(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    return size.isValid() ? size.grownBy(insets).boundedTo(limit) : size;
}

} // namespace

InsetWidgetItem::InsetWidgetItem(QWidget* widget, const QMargins& insets)
    : inner(widget), insets(insets) {}

QSize InsetWidgetItem::sizeHint() const {
    return grown(inner.sizeHint(), insets);
}

QSize InsetWidgetItem::minimumSize() const {
    return grown(inner.minimumSize(), insets);
}

QSize InsetWidgetItem::maximumSize() const {
    return grown(inner.maximumSize(), insets);
}

Qt::Orientations InsetWidgetItem::expandingDirections() const {
    return inner.expandingDirections();
}

bool InsetWidgetItem::isEmpty() const {
    return inner.isEmpty();
}

bool InsetWidgetItem::hasHeightForWidth() const {
    return inner.hasHeightForWidth();
}

int InsetWidgetItem::heightForWidth(int width) const {
    // The inner widget gets the width less the side insets: width 100 with insets 4 and 6 asks it
    // for 90. A negative answer means no height for that width and passes through unchanged.
    const int height = inner.heightForWidth(width - insets.left() - insets.right());
    return height < 0 ? height : height + insets.top() + insets.bottom();
}

void InsetWidgetItem::setGeometry(const QRect& rect) {
    // The layout gives the alignment to this item; the widget's item applies it.
    cell = rect;
    inner.setAlignment(alignment());
    inner.setGeometry(rect.marginsRemoved(insets));
}

QRect InsetWidgetItem::geometry() const {
    return cell;
}

QWidget* InsetWidgetItem::widget() const {
    return inner.widget();
}

void InsetWidgetItem::invalidate() {
    inner.invalidate();
}

void addToGrid(QGridLayout& layout, QWidget* child, const GridCell& cell) {
    // The child is moved under the grid's widget before the item is added; a grid without a widget
    // leaves the child's parent as it is.
    if (QWidget* parent = layout.parentWidget(); parent != nullptr && child->parent() != parent) {
        child->setParent(parent);
    }
    layout.addItem(new InsetWidgetItem(child, cell.insets), cell.row, cell.column, cell.rows,
                   cell.columns, cell.anchor);
}

void layOutRadioRow(QWidget& row, QWidget* label, QButtonGroup& group,
                    const QList<QRadioButton*>& buttons) {
    auto* layout = new QGridLayout(&row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(label, 0, 0, Qt::AlignCenter);
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        // The label holds column 0, so button i takes column i + 1.
        layout->addWidget(buttons[i], 0, int(i) + 1, Qt::AlignCenter);
        group.addButton(buttons[i]);
    }
}

} // namespace platform
