/*
 * Helpers for the custom tab's tests read the six sliders' positions from a panel by object name
 * and turn a configuration set into a map from entry name to text. They also build expected
 * presets from a default preset plus changes, and record every set a panel's template load hands
 * over. The same map form serves presetWith and RecordingPanel's snapshots, so expected and
 * handed-over values compare directly.
 */
#include "customtab.h"

#include "guitest.h"

#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <cstddef>

namespace customtab {

const QStringList sliderNames{
    "sldLowFrequencyStrength",
    "sldMidFrequencyStrength",
    "sldHighFrequencyStrength",
    "sldLowFrequencyPreEchoControlStrength",
    "sldMidFrequencyPreEchoControlStrength",
    "sldMaxCorrectionBoost",
};

std::vector<int> positions(QWidget& panel) {
    std::vector<int> found;
    for (const QString& name : sliderNames) {
        QSlider* slider = findControl<QSlider>(panel, name);
        // A slider missing from the panel shows as -1, so the list keeps its length and order.
        found.push_back(slider != nullptr ? slider->value() : -1);
    }
    return found;
}

QMap<QString, QString> valuesOf(const ConfigurationEntries& entries) {
    QMap<QString, QString> values;
    const ConfigurationEntries::Values all = entries.getValues();
    for (const auto name : ConfigurationEntries::allEntryNames) {
        values.insert(ConfigurationEntries::entryName(name),
                      all[static_cast<std::size_t>(name)].value_or("(absent)"));
    }
    return values;
}

QMap<QString, QString> presetWith(FilterType type, SamplingRate rate,
                                  const QMap<QString, QString>& changes) {
    QMap<QString, QString> values = valuesOf(ConfigurationEntries(type, rate));
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        // A change to a name the preset lacks fails the test, yet is still inserted as an extra
        // key.
        EXPECT_TRUE(values.contains(it.key())) << it.key().toStdString();
        values[it.key()] = it.value();
    }
    return values;
}

void RecordingPanel::loadTemplate(std::shared_ptr<ConfigurationEntries> entries) {
    // The snapshot is taken before the base class sees the set, because the sliders then write
    // into the same shared set and a later copy would hold their values. loads keeps the pointer
    // itself, so a test can also read the set after those writes.
    loads.push_back(entries);
    handedOver.push_back(valuesOf(*entries));
    CustomizedFilterPanel::loadTemplate(std::move(entries));
}

void pressKeys(QWidget* widget, const std::vector<Qt::Key>& keys) {
    // Focus comes first, so the widget handles the keys as the focused control, the way a user's
    // keys reach it.
    widget->setFocus(Qt::OtherFocusReason);
    for (const Qt::Key key : keys) {
        QTest::keyClick(widget, key);
    }
}

bool waitUntil(const std::function<bool()>& condition, int milliseconds) {
    // qWaitFor processes events while it polls, so GUI work the condition depends on keeps
    // running.
    return QTest::qWaitFor(condition, milliseconds);
}

} // namespace customtab
