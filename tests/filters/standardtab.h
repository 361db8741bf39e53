#pragma once

#include "fakedrc.h"
#include "guitest.h"

// What the tests of the "Generate Standard Filters" tab share: its controls by name, a
// user's choice of a rate, the status lines a run shows, and a stand-in for DRC.

#include <QComboBox>
#include <QLabel>
#include <QObject>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

namespace standardtab {

inline QPushButton* button(QWidget& tab) {
    return findControl<QPushButton>(tab, "btnGenerateFilters");
}
inline QLabel* status(QWidget& tab) {
    return findControl<QLabel>(tab, "lblStatus");
}
inline QComboBox* rates(QWidget& tab) {
    return findControl<QComboBox>(tab, "cboSamplingRate");
}

/// Opens the rate list and clicks the rate, as a user does; the rate already chosen
/// may be clicked too.
void chooseRate(QWidget& tab, const QString& rate);

/// Clicks a control with the left mouse button in its middle.
void click(QWidget* widget);

/// Ticks only these filter-type boxes ("chkSoft", ...) by clicking the others off.
void tickOnly(QWidget& tab, const QStringList& boxes);

/// Waits until every run the tab started has ended and its worker is gone. Fails the test
/// when that takes longer than the timeout.
void waitForRuns(QWidget& tab, int timeoutMs);

/// Every text the status line showed, in order: it is read each time the GUI thread
/// carries out a call of a worker, which shows the text that the call before it left.
class StatusWatcher : public QObject {
public:
    explicit StatusWatcher(QWidget& tab);
    QStringList seen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void look();

    QLabel* label;
    QStringList texts;
};

} // namespace standardtab
