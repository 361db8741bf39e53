#include "selectionlist.h"

#include <QItemSelectionModel>
#include <QMouseEvent>

#include <algorithm>

namespace platform {

SelectionList::SelectionList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &SelectionList::selectionMoved);
}

int SelectionList::selectedPosition() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.isEmpty()) {
        return -1;
    }
    return std::min_element(
               selected.begin(), selected.end(),
               [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); })
        ->row();
}

void SelectionList::mousePressEvent(QMouseEvent* event) {
    if (!buttonHeld) {
        buttonHeld = true;
        changedWhileHeld = false;
    }
    QListWidget::mousePressEvent(event);
}

void SelectionList::mouseReleaseEvent(QMouseEvent* event) {
    // The release itself may still change the selection (a click on one of several
    // selected entries keeps only that one), so it counts as part of the adjustment.
    QListWidget::mouseReleaseEvent(event);
    if (!buttonHeld || event->buttons() != Qt::NoButton) {
        return;
    }
    buttonHeld = false;
    if (changedWhileHeld) {
        emit listSelectionChanged(false);
    }
}

void SelectionList::selectionMoved() {
    if (buttonHeld) {
        changedWhileHeld = true;
    }
    emit listSelectionChanged(buttonHeld);
}

} // namespace platform
