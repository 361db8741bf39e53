#include "insetwidgetitem.h"

#include <QLayout>

InsetWidgetItem::InsetWidgetItem(QWidget* widget, const QMargins& insets)
    : QWidgetItem(widget), insets(insets) {}

QSize InsetWidgetItem::sizeHint() const {
    return withInsets(QWidgetItem::sizeHint());
}

QSize InsetWidgetItem::minimumSize() const {
    return withInsets(QWidgetItem::minimumSize());
}

QSize InsetWidgetItem::maximumSize() const {
    return withInsets(QWidgetItem::maximumSize());
}

void InsetWidgetItem::setGeometry(const QRect& rect) {
    // The alignment is applied by QWidgetItem within the cell less the insets, so an anchor
    // at the bottom keeps the bottom inset below the widget.
    QWidgetItem::setGeometry(rect.marginsRemoved(insets));
}

QSize InsetWidgetItem::withInsets(const QSize& size) const {
    if (isEmpty()) {
        return size;
    }
    const QSize grown(size.width() + insets.left() + insets.right(),
                      size.height() + insets.top() + insets.bottom());
    return grown.boundedTo(QSize(QLAYOUTSIZE_MAX, QLAYOUTSIZE_MAX));
}
