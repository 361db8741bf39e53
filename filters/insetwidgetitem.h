#pragma once

#include <QLayoutItem>
#include <QMargins>

/// A widget in a grid cell with empty space around it, as a grid-bag layout's insets give
/// it: the cell asks for the widget's sizes plus the insets, and the widget is placed by the
/// item's alignment inside what is left of the cell once the insets are taken off.
class InsetWidgetItem : public QWidgetItem {
public:
    InsetWidgetItem(QWidget* widget, const QMargins& insets);

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    QSize maximumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    QSize withInsets(const QSize& size) const;

    QMargins insets;
};
