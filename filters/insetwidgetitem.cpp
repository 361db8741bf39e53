#include "insetwidgetitem.h"

#include <QGridLayout>
#include <QWidget>

namespace {

QSize grown(const QSize& size, const QMargins& insets) {
    // An unbounded size stays unbounded.
    const auto add = [](int value, int extra) {
        return value >= QWIDGETSIZE_MAX - extra ? QWIDGETSIZE_MAX : value + extra;
    };
    return {add(size.width(), insets.left() + insets.right()),
            add(size.height(), insets.top() + insets.bottom())};
}

} // namespace

InsetWidgetItem::InsetWidgetItem(QWidget* widget, const QMargins& insets)
    : QWidgetItem(widget), insets(insets) {}

QSize InsetWidgetItem::sizeHint() const {
    return isEmpty() ? QSize(0, 0) : grown(QWidgetItem::sizeHint(), insets);
}

QSize InsetWidgetItem::minimumSize() const {
    return isEmpty() ? QSize(0, 0) : grown(QWidgetItem::minimumSize(), insets);
}

QSize InsetWidgetItem::maximumSize() const {
    return isEmpty() ? QSize(0, 0) : grown(QWidgetItem::maximumSize(), insets);
}

void InsetWidgetItem::setGeometry(const QRect& rect) {
    QWidgetItem::setGeometry(rect.marginsRemoved(insets));
}

void addToGrid(QGridLayout& layout, QWidget* widget, const GridCell& cell) {
    if (QWidget* parent = layout.parentWidget(); parent != nullptr && widget->parent() != parent) {
        widget->setParent(parent);
    }
    const Insets& i = cell.insets;
    layout.addItem(new InsetWidgetItem(widget, QMargins(i.left, i.top, i.right, i.bottom)),
                   cell.row, cell.column, 1, cell.columnSpan, cell.alignment);
}
