#pragma once

#include <QMargins>
#include <QWidgetItem>

class QButtonGroup;
class QGridLayout;
class QRadioButton;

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
    QMargins insets = {};
    QRect cell;
};

/// A child's place in a grid as a grid-bag constraint gives it: its cell, its anchor there
/// (no anchor: it fills the cell), its insets, and the columns and rows it spans.
struct GridCell {
    int column = 0;
    int row = 0;
    Qt::Alignment anchor = {};
    QMargins insets = {};
    int columns = 1;
    int rows = 1;
};

/// Insets in the order a grid-bag constraint gives them: top, left, bottom, right.
constexpr QMargins insets(int top, int left, int bottom, int right) {
    return {left, top, right, bottom};
}

/// Adds the child to the grid in its cell; the grid's widget becomes its parent.
void addToGrid(QGridLayout& layout, QWidget* child, const GridCell& cell);

/// Lays a label and radio buttons out in the row as a grid-bag layout places children with
/// the default constraints: one row, a cell each from column 0 in the order given, centred,
/// without weights, insets or gaps. The buttons join the group in that order, so that at
/// most one of them is selected.
void layOutRadioRow(QWidget& row, QWidget* label, QButtonGroup& group,
                    const QList<QRadioButton*>& buttons);

} // namespace platform
