#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <string>

class QLabel;
class QPushButton;
class QWidget;

namespace platform {
class ItemEventComboBox;
class SelectionList;
} // namespace platform

/// Drives the "Record Sweep" tab as a user does, through its controls found by name.
class RecordSweepDriver {
public:
    explicit RecordSweepDriver(QWidget* page) : page(page) {}

    QPushButton* button(const char* name) const;
    QLabel* label(const char* name) const;
    platform::SelectionList* list(const char* name) const;
    platform::ItemEventComboBox* comboBox(const char* name) const;

    /// Clicks a button with the mouse.
    void press(const char* name) const;
    /// Clicks an entry of a list, with keys held if any.
    void click(const char* listName, int row, Qt::KeyboardModifiers keys = {}) const;
    /// Presses on one entry of a list, moves across to another and releases there.
    void drag(const char* listName, int from, int to) const;
    /// Opens a combo box with the mouse and clicks the entry at that position.
    void choose(const char* comboName, int position) const;
    /// Presses a key on a combo box.
    void key(const char* comboName, Qt::Key key) const;

    /// The entries of a list.
    QStringList entries(const char* listName) const;
    /// The choices and the button in one line, such as
    /// "L[1 2]=1 R[1 2]=2 I[1]=1 S[44100 48000]=44100 on": each combo box's entries, then its
    /// selected entry or "-", and whether "Record Sweep" is enabled.
    std::string choices() const;
    /// A label's text and text colour as "text|r,g,b".
    std::string shown(const char* labelName) const;

private:
    QWidget* page;
};
