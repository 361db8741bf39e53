/*
 * Drives the standard-filters tab by mouse clicks on controls found by their object names, and
 * watches its runs. waitForRuns waits until no QThread is left among the tab's children.
 * StatusWatcher records the status texts it reads whenever the tab handles a queued call.
 * Consecutive repeats are recorded once.
 */
#include "standardtab.h"

#include "guitest.h"
#include "testfolder.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

namespace standardtab {

void chooseRate(QWidget& tab, const QString& rate) {
    QComboBox* box = rates(tab);
    const int index = box->findText(rate);
    // findText gives -1 when no item matches, so an unknown rate ends the test here with the rate
    // in the message instead of clicking a missing item.
    ASSERT_GE(index, 0) << rate.toStdString();
    chooseWithMouse(box, index);
}

void click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

void tickOnly(QWidget& tab, const QStringList& boxes) {
    for (const char* name : {"chkERB", "chkMinimal", "chkSoft", "chkNormal", "chkStrong"}) {
        QCheckBox* box = findControl<QCheckBox>(tab, name);
        // A box is clicked only when its state differs from the wanted one. With {"chkSoft"}, a
        // ticked chkNormal and an unticked chkSoft are both clicked. Names outside these five are
        // ignored.
        if (box->isChecked() != boxes.contains(QLatin1String(name))) {
            click(box);
        }
    }
}

void waitForRuns(QWidget& tab, int timeoutMs) {
    // A worker belongs to its tab until it has ended and been deleted.
    const bool ended =
        QTest::qWaitFor([&] { return tab.findChildren<QThread*>().isEmpty(); }, timeoutMs);
    ASSERT_TRUE(ended) << "the run did not end; status " << status(tab)->text().toStdString();
}

StatusWatcher::StatusWatcher(QWidget& tab) : label(status(tab)) {
    // The filter is installed before the first reading so no later queued call is missed.
    tab.installEventFilter(this);
    look();
}

QStringList StatusWatcher::seen() {
    look();
    return texts;
}

bool StatusWatcher::eventFilter(QObject*, QEvent* event) {
    // A queued call reaches the tab as a MetaCall event. Reading the label before it runs captures
    // what the previous call left, and seen() reads once more for the last text. The filter
    // returns false, so the tab still handles every event.
    if (event->type() == QEvent::MetaCall) {
        look();
    }
    return false;
}

void StatusWatcher::look() {
    // Only a change from the last entry is stored: a text shown by several calls in a row is kept
    // once, while a text that comes back after another is stored again.
    if (texts.isEmpty() || texts.last() != label->text()) {
        texts.append(label->text());
    }
}

} // namespace standardtab
