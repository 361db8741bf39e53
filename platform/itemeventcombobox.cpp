#include "itemeventcombobox.h"

namespace platform {

ItemEventComboBox::ItemEventComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    // QComboBox reports a new current index after the change (so the new selection is in
    // place), selects the first entry added to an empty box itself and reports -1 when
    // emptied; it stays silent when the current entry is chosen again.
    connect(this, &QComboBox::currentIndexChanged, this, &ItemEventComboBox::selectionMoved);
}

ItemEventComboBox::~ItemEventComboBox() {
    // QComboBox's own destructor may still change the current index; this part is gone then.
    disconnect(this, &QComboBox::currentIndexChanged, this, &ItemEventComboBox::selectionMoved);
}

void ItemEventComboBox::addNumber(int number) {
    addItem(QString::number(number), number);
}

QVariant ItemEventComboBox::selectedItem() const {
    return currentIndex() >= 0 ? itemAt(currentIndex()) : QVariant();
}

QVariant ItemEventComboBox::itemAt(int index) const {
    const QVariant number = itemData(index);
    return number.isValid() ? number : QVariant(itemText(index));
}

void ItemEventComboBox::selectionMoved(int current) {
    const QModelIndex currentEntry = model()->index(current, modelColumn(), rootModelIndex());
    if (current >= 0 && selectedEntry.isValid() && QModelIndex(selectedEntry) == currentEntry) {
        // Entries put in or taken out above the selected one move it without changing it.
        selectedIndex = current;
        return;
    }
    const bool hadSelection = selectedIndex >= 0;
    if (!hadSelection && current < 0) {
        return;
    }
    const ItemEvent lost{ItemEvent::StateChange::Deselected, selectedIndex, selectedValue};
    // The state is the new one before any handler runs, so a handler that looks at the box
    // or changes it again finds it consistent.
    selectedEntry = QPersistentModelIndex(currentEntry);
    selectedIndex = current;
    selectedValue = current >= 0 ? itemAt(current) : QVariant();
    const ItemEvent gained{ItemEvent::StateChange::Selected, selectedIndex, selectedValue};
    if (hadSelection) {
        emit itemStateChanged(lost);
    }
    if (current >= 0) {
        emit itemStateChanged(gained);
    }
}

} // namespace platform
