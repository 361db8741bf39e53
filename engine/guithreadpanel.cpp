/*
 * Runs each panel call on the context QObject's thread: directly when already there, otherwise
 * queued with the caller blocked until it finishes.
 */
#include "guithreadpanel.h"

#include <QMetaObject>
#include <QObject>
#include <QThread>

namespace {

template <typename Call> void onThreadOf(QObject& context, Call call) {
    if (QThread::currentThread() == context.thread()) {
        call();
    } else {
        // Blocking keeps the lambda's captured references valid until it has run, and lets the
        // caller read ticked afterwards.
        QMetaObject::invokeMethod(&context, call, Qt::BlockingQueuedConnection);
    }
}

} // namespace

GuiThreadPanel::GuiThreadPanel(QObject& context, StandardFilterRunPanel& panel)
    : context(context), panel(panel), standardPanel(&panel) {}

GuiThreadPanel::GuiThreadPanel(QObject& context, FilterRunPanel& panel)
    : context(context), panel(panel) {}

void GuiThreadPanel::enableDisableGenerateFiltersButton(bool enabled) {
    onThreadOf(context, [&] { panel.enableDisableGenerateFiltersButton(enabled); });
}

void GuiThreadPanel::setStatus(const QString& status) {
    onThreadOf(context, [&] { panel.setStatus(status); });
}

bool GuiThreadPanel::checkSelectedFilterType(FilterType type) {
    bool ticked = false;
    // Only the standard-tab constructor sets standardPanel, so a custom-tab panel answers false
    // without crossing threads.
    if (standardPanel != nullptr) {
        onThreadOf(context, [&] { ticked = standardPanel->checkSelectedFilterType(type); });
    }
    return ticked;
}
