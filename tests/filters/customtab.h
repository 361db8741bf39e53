#pragma once

#include "configurationentries.h"
#include "customizedfilterpanel.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QSlider;

namespace customtab {

/// The six sliders' object names, low, mid, high, low pre-echo, mid pre-echo, boost.
extern const QStringList sliderNames;

/// The positions of the six sliders in the order of sliderNames.
std::vector<int> positions(QWidget& panel);

/// The 18 values of a set by parameter name ("(absent)" for an unset one).
QMap<QString, QString> valuesOf(const ConfigurationEntries& entries);

/// The 18 values of a preset, with some of them replaced.
QMap<QString, QString> presetWith(FilterType type, SamplingRate rate,
                                  const QMap<QString, QString>& changes = {});

/// The panel with a record of every set its template row hands over, taken at the moment
/// of the hand-over (the sliders then write into the set).
class RecordingPanel : public CustomizedFilterPanel {
public:
    using CustomizedFilterPanel::CustomizedFilterPanel;

    void loadTemplate(std::shared_ptr<ConfigurationEntries> entries) override;

    std::vector<std::shared_ptr<ConfigurationEntries>> loads;
    std::vector<QMap<QString, QString>> handedOver;
};

/// Presses keys on a widget as a user does, after giving it the keyboard focus.
void pressKeys(QWidget* widget, const std::vector<Qt::Key>& keys);

/// Waits, letting the GUI thread work, until the condition holds; false after the time-out.
bool waitUntil(const std::function<bool()>& condition, int milliseconds = 20000);

} // namespace customtab
