/*
 * Implements the recording panel. Each overridden call appends one text to a list guarded by the
 * mutex, so a worker thread can call in while the test thread reads calls() or lastStatus().
 * checkSelectedFilterType answers from the ticked set, which setTicked may replace during a run.
 */
#include "fakepanel.h"

#include <QMutexLocker>

void FakePanel::record(const QString& call) {
    QMutexLocker lock(&mutex);
    recorded.append(call);
}

void FakePanel::enableDisableGenerateFiltersButton(bool enabled) {
    record(enabled ? QStringLiteral("button true") : QStringLiteral("button false"));
}

void FakePanel::setStatus(const QString& status) {
    record(QStringLiteral("status ") + status);
    // record has already released the lock here, so the callback may itself call calls(),
    // setTicked or clear without blocking on the mutex.
    if (onStatus) {
        onStatus(status);
    }
}

bool FakePanel::checkSelectedFilterType(FilterType type) {
    record(QStringLiteral("check ") + filterTypeName(type));
    QMutexLocker lock(&mutex);
    return ticked.contains(type);
}

void FakePanel::setTicked(QSet<FilterType> types) {
    QMutexLocker lock(&mutex);
    ticked = std::move(types);
}

QStringList FakePanel::calls() const {
    QMutexLocker lock(&mutex);
    return recorded;
}

QString FakePanel::lastStatus() const {
    QMutexLocker lock(&mutex);
    // Walks from the newest entry backwards so that the latest status wins; mid(7) drops the seven
    // characters of "status ".
    for (auto it = recorded.crbegin(); it != recorded.crend(); ++it) {
        if (it->startsWith(QStringLiteral("status "))) {
            return it->mid(7);
        }
    }
    return {};
}

void FakePanel::clear() {
    QMutexLocker lock(&mutex);
    recorded.clear();
}
