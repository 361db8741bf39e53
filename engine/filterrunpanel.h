#pragma once

#include "filtergeneration.h"

#include <QString>

/// What a filter-generation worker calls on the tab that started it. The worker calls
/// from its own thread; an implementation carries each call out on the GUI thread.
class FilterRunPanel {
public:
    virtual ~FilterRunPanel() = default;
    virtual void enableDisableGenerateFiltersButton(bool enabled) = 0;
    /// Shows the text in the tab's status line (after "Status: ").
    virtual void setStatus(const QString& status) = 0;
};

/// The standard tab also answers which filter types are ticked at the moment of asking.
class StandardFilterRunPanel : public FilterRunPanel {
public:
    virtual bool checkSelectedFilterType(FilterType type) = 0;
};
