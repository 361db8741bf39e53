#pragma once

#include <QMargins>
#include <QWidgetItem>

namespace platform {

/// A widget's place in a layout cell with empty space around it, as a grid-bag layout's
/// insets give it: the widget's display area is the cell less the insets, and the widget
/// keeps to the item's alignment (its anchor) within that area. Add it with
/// QGridLayout::addItem after the widget has been given the layout's widget as its parent.
class InsetWidgetItem : public QLayoutItem {
public:
    InsetWidgetItem(QWidget* widget, const QMargins& insets);

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    QSize maximumSize() const override;
    Qt::Orientations expandingDirections() const override;
    bool isEmpty() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;
    /// The whole cell, insets included, as last given to setGeometry.
    QRect geometry() const override;
    QWidget* widget() const override;
    void invalidate() override;

private:
    // The widget's own item sizes and places it; this one only adds the insets around it.
    QWidgetItem inner;
    QMargins insets;
    QRect cell;
};

} // namespace platform
