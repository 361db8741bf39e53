#pragma once

#include "filterrunpanel.h"

class QObject;

/// What a worker holds of its tab: every call is carried out on the thread of the tab's
/// QObject (the GUI thread), one at a time and in call order. A call from another thread
/// is queued there and the worker waits until it has been carried out, so
/// checkSelectedFilterType answers with the tick as read on the GUI thread; a call made on
/// that thread itself runs at once.
class GuiThreadPanel final : public StandardFilterRunPanel {
public:
    /// For the standard tab: all three calls reach the panel.
    GuiThreadPanel(QObject& context, StandardFilterRunPanel& panel);
    /// For the custom tab, whose worker asks no filter types.
    GuiThreadPanel(QObject& context, FilterRunPanel& panel);

    void enableDisableGenerateFiltersButton(bool enabled) override;
    void setStatus(const QString& status) override;
    /// False for a panel that has no filter types to tick.
    bool checkSelectedFilterType(FilterType type) override;

private:
    QObject& context;
    FilterRunPanel& panel;
    StandardFilterRunPanel* standardPanel = nullptr;
};
