#pragma once

#include <QComboBox>
#include <QPersistentModelIndex>
#include <QVariant>

namespace platform {

/// An item event of an ItemEventComboBox: one entry lost or gained the selection.
struct ItemEvent {
    enum class StateChange { Deselected, Selected };

    StateChange stateChange = StateChange::Selected;
    int index = -1; ///< the entry's position when the event was made (a lost one may be gone)
    QVariant item;  ///< the entry itself: an int for addNumber entries, else its text
};

/// A combo box, never editable, whose program empties and fills it itself and whose item
/// handler sees every change of the selected entry as two events, as the Record Sweep and
/// the custom filter tabs rely on:
/// - a change from one entry to another (by code, mouse, key or wheel): first Deselected for
///   the entry that lost the selection, then Selected for the one that gained it; the box
///   already shows the new selection during both;
/// - the first entry added to an empty box is selected, with one Selected event; adding to a
///   box that has a selection changes nothing and reports nothing;
/// - emptying a box with a selection clears it with one Deselected event (for an entry that
///   is already gone); emptying an empty box, or choosing the selected entry again, reports
///   nothing.
class ItemEventComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit ItemEventComboBox(QWidget* parent = nullptr);
    ~ItemEventComboBox() override;
    ItemEventComboBox(const ItemEventComboBox&) = delete;
    ItemEventComboBox& operator=(const ItemEventComboBox&) = delete;

    /// Appends a whole number, shown in decimal; its events carry the number as int.
    void addNumber(int number);

    /// The selected entry (an int or a text, as its events carry it), or an invalid value.
    QVariant selectedItem() const;

    /// Empties the box (the entry model's removeAllElements).
    void removeAllItems() { clear(); }

signals:
    void itemStateChanged(const platform::ItemEvent& event);

private:
    void selectionMoved(int current);
    QVariant itemAt(int index) const;

    // The entry selected when the last events were made, kept by value because the entry
    // is already gone when the box is emptied.
    QPersistentModelIndex selectedEntry;
    int selectedIndex = -1;
    QVariant selectedValue;
};

} // namespace platform
