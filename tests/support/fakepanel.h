#pragma once

#include "filterrunpanel.h"

#include <QMutex>
#include <QSet>
#include <QStringList>

#include <functional>

/// Stands in for a filter tab: answers the worker's calls and records them in order,
/// one text per call ("button false", "check soft", "status Parsing results...").
class FakePanel : public StandardFilterRunPanel {
public:
    explicit FakePanel(QSet<FilterType> ticked = {}) : ticked(std::move(ticked)) {}

    void enableDisableGenerateFiltersButton(bool enabled) override;
    void setStatus(const QString& status) override;
    bool checkSelectedFilterType(FilterType type) override;

    void setTicked(QSet<FilterType> types);
    QStringList calls() const;
    void clear();
    QString lastStatus() const;
    /// Called (outside the panel's lock) on every status, for tests that act mid-run.
    std::function<void(const QString&)> onStatus;

private:
    void record(const QString& call);

    mutable QMutex mutex;
    QSet<FilterType> ticked;
    QStringList recorded;
};
