#pragma once

#include <QListWidget>

namespace platform {

/// A list of texts that its program empties and fills itself, with the usual multiple
/// selection (click selects one entry, Ctrl-click toggles one, Shift-click and a drag extend)
/// and a selection handler that learns whether the selection is still being adjusted:
/// - while a mouse button is held on the list, every change is reported as adjusting; on
///   the release one report follows that is not, when anything changed since the press. So
///   a drag ends with exactly one final report, and so does a click;
/// - a change by key or by code is reported at once, not adjusting;
/// - emptying a list with a selection reports once, with no selection left; adding entries
///   never changes the selection.
/// Every change is reported, also one that keeps the first selected entry.
/// A list longer than its box scrolls: scroll bars appear as needed, and a drag or the
/// keys move the view along.
class SelectionList : public QListWidget {
    Q_OBJECT

public:
    explicit SelectionList(QWidget* parent = nullptr);

    /// The position of the first selected entry from the top, or -1 when none is selected.
    int selectedPosition() const;

    /// True while a mouse button held on the list may still change the selection.
    bool valueIsAdjusting() const { return buttonHeld; }

    /// Empties the list (the entry model's removeAllElements).
    void removeAllItems() { clear(); }

signals:
    void listSelectionChanged(bool adjusting);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void selectionMoved();

    bool buttonHeld = false;
    bool changedWhileHeld = false;
};

} // namespace platform
