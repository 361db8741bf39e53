#pragma once

#include <QMargins>
#include <QWidgetItem>

class QGridLayout;

/// A grid cell that keeps empty space around its control: the space counts in the size
/// the cell asks for, and the control is aligned within what is left. This gives each cell
/// of a grid its own insets, where QGridLayout knows only one spacing for all of them.
class InsetWidgetItem : public QWidgetItem {
public:
    InsetWidgetItem(QWidget* widget, const QMargins& insets);

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    QSize maximumSize() const override;
    void setGeometry(const QRect& rect) override;
    bool hasHeightForWidth() const override { return false; }

private:
    QMargins insets;
};

/// Empty space around a control, in pixels, in the order top, left, bottom, right.
struct Insets {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

/// Where and how a control sits in a grid: its cell, its alignment there (without a
/// vertical alignment it takes the cell's height as far as it can grow), its insets and
/// how many columns it spans.
struct GridCell {
    int row = 0;
    int column = 0;
    Qt::Alignment alignment;
    Insets insets;
    int columnSpan = 1;
};

/// Adds the control to the grid in its cell; the grid's widget becomes its parent.
void addToGrid(QGridLayout& layout, QWidget* widget, const GridCell& cell);
