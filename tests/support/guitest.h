#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

class QComboBox;
class QListWidget;
class QTextBrowser;

/// The control of that objectName among the children of parent, at any depth. Fails the
/// test, naming the control, when there is none of that name and type, and returns nullptr.
template <typename T> T* findControl(QWidget& parent, const QString& name) {
    T* found = parent.findChild<T*>(name);
    if (found == nullptr) {
        ADD_FAILURE() << "no control " << name.toStdString();
    }
    return found;
}

/// Where a click on the entry at that row lands: its middle, in the coordinates of the
/// list's viewport, which is what receives the mouse.
QPoint itemCentre(const QListWidget* list, int row);

/// Drags across a list as a user does: presses on the entry at one row, moves over every
/// entry on the way to another and releases there.
void dragAcross(QListWidget* list, int from, int to);

/// Chooses an entry of a combo box as a user does: a click opens its list, a click on the
/// entry chooses it. Fails the test when the list does not close.
void chooseWithMouse(QComboBox* box, int position);

/// Clicks the first link with exactly this href in the browser, as a user does: scrolls
/// it into view, then presses and releases the left mouse button on it. Fails the test
/// when the page has no such link.
void clickLink(QTextBrowser* browser, const QString& href);

/// The text of the block at the top of the browser's visible area: after a jump to an
/// anchor, the heading that carries it. Lets the event loop finish pending layouts first.
QString topBlockText(QTextBrowser* browser);

#include <ostream>

/// Lets test failures print texts readably.
void PrintTo(const QString& text, std::ostream* stream);
