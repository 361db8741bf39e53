#pragma once

#include "filterrunpanel.h"

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

#include <functional>

/// Stands in for the custom tab: records every call a worker makes, in order, from
/// whatever thread makes it, and can act on a status line as the user might meanwhile.
class RecordingCustomPanel : public FilterRunPanel {
public:
    std::function<void(const QString&)> onStatus;

    void enableDisableGenerateFiltersButton(bool enabled) override {
        QMutexLocker lock(&mutex);
        calls.append(enabled ? QStringLiteral("button on") : QStringLiteral("button off"));
    }
    void setStatus(const QString& status) override {
        {
            QMutexLocker lock(&mutex);
            calls.append(status);
        }
        if (onStatus) {
            onStatus(status);
        }
    }
    QStringList recorded() const {
        QMutexLocker lock(&mutex);
        return calls;
    }
    void clear() {
        QMutexLocker lock(&mutex);
        calls.clear();
    }
    QString lastStatus() const {
        const QStringList all = recorded();
        return all.size() >= 2 ? all[all.size() - 2] : QString();
    }

private:
    mutable QMutex mutex;
    QStringList calls;
};
