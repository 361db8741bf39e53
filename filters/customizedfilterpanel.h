#pragma once

#include "configurationentries.h"
#include "filterrunpanel.h"
#include "guithreadpanel.h"
#include "options.h"

#include <QGroupBox>
#include <QString>

#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class QSlider;
class TemplateLoader;
namespace platform {
class ItemEventComboBox;
struct ItemEvent;
} // namespace platform

/// The page of the "Generate Custom Filters" tab: the parameter set of one custom filter,
/// which the template row fills with a preset and six sliders shape, and the button that
/// starts a custom run on it.
///
/// Nothing of the tab is saved: the set, the slider positions and the rate start afresh.
class CustomizedFilterPanel : public QGroupBox, public FilterRunPanel {
    Q_OBJECT

public:
    explicit CustomizedFilterPanel(Options& options);
    ~CustomizedFilterPanel() override;
    CustomizedFilterPanel(const CustomizedFilterPanel&) = delete;
    CustomizedFilterPanel& operator=(const CustomizedFilterPanel&) = delete;

    /// Enables or disables the sliders, their labels and the button; the rate list, the
    /// template row, the status line and the panel itself are left as they are.
    virtual void enable(bool enabled);
    void enableDisableGenerateFiltersButton(bool enabled) override;
    /// The rate selected in the rate list; absent only while the list has no selection.
    virtual std::optional<SamplingRate> getSamplingRate();
    /// Makes the set the tab's current one and moves the six sliders to its values; each
    /// slider that moves writes its own values into the set again. A slider whose value
    /// is absent or not a number stays where it stands.
    virtual void loadTemplate(std::shared_ptr<ConfigurationEntries> entries);
    void setStatus(const QString& status) override;

    /// The set the sliders write into now; a run is handed this very object.
    std::shared_ptr<ConfigurationEntries> currentEntries() const { return configEntries; }

private:
    void initialize();
    void enableDisablePanel();
    void runDRC();
    void samplingRateChanged(const platform::ItemEvent& event);

    QSlider* getSldLowFrequencyStrength();
    QSlider* getSldMidFrequencyStrength();
    QSlider* getSldHighFrequencyStrength();
    QSlider* getSldLowFrequencyPreEchoControlStrength();
    QSlider* getSldMidFrequencyPreEchoControlStrength();
    QSlider* getSldMaxCorrectionBoost();
    QPushButton* getBtnGenerateCustomFilter();
    platform::ItemEventComboBox* getCboSamplingRate();
    TemplateLoader* getTemplateLoader();
    QSlider* slider(QSlider*& field, const char* name, void (CustomizedFilterPanel::*handler)());

    // The six sliders' change handlers: each reads the positions as they stand, shows them
    // and writes its values into the current set.
    void lowFrequencyStrengthChanged();
    void lowFrequencyPreEchoChanged();
    void midFrequencyStrengthChanged();
    void midFrequencyPreEchoChanged();
    void highFrequencyStrengthChanged();
    void maxCorrectionBoostChanged();
    /// The excess-phase entries that the low and the low pre-echo sliders share.
    void writeExcessPhaseLowerWindow(int e);
    void setValue(ConfigurationEntries::EntryNames name, const QString& value);

    Options& options;
    QLabel* lblLowFrequencyStrength = nullptr;
    QLabel* lblMidFrequencyStrength = nullptr;
    QLabel* lblHighFrequencyStrength = nullptr;
    QSlider* sldLowFrequencyStrength = nullptr;
    QSlider* sldMidFrequencyStrength = nullptr;
    QSlider* sldHighFrequencyStrength = nullptr;
    QLabel* lblLowFrequencyValue = nullptr;
    QLabel* lblMidFrequencyValue = nullptr;
    QLabel* lblHighFrequencyValue = nullptr;
    QPushButton* btnGenerateCustomFilter = nullptr;
    QLabel* lblMpUpperWindow = nullptr;
    QLabel* lblMpLowerWindow = nullptr;
    QLabel* lblMpWindowExponent = nullptr;
    QLabel* lblEpLowerWindow = nullptr;
    QLabel* lblEpWindowExponent = nullptr;
    QLabel* lblRtWindowExponent = nullptr;
    QLabel* lblLowFrequencyPreEchoControl = nullptr;
    QSlider* sldLowFrequencyPreEchoControlStrength = nullptr;
    QLabel* lblLowFrequencyPreEchoValue = nullptr;
    QLabel* lblEpUpperWindow = nullptr;
    std::shared_ptr<ConfigurationEntries> configEntries;
    platform::ItemEventComboBox* cboSamplingRate = nullptr;
    QLabel* lblSamplingRate = nullptr;
    TemplateLoader* templateLoader = nullptr;
    QLabel* lblMidFrequencyPreEchoControl = nullptr;
    QSlider* sldMidFrequencyPreEchoControlStrength = nullptr;
    QLabel* lblMidFrequencyPreEchoValue = nullptr;
    QLabel* lblMaxCorrectionBoost = nullptr;
    QSlider* sldMaxCorrectionBoost = nullptr;
    QLabel* lblMaxCorrectionBoostValue = nullptr;
    QLabel* lblPeakLimitingMaxGain = nullptr;
    QLabel* lblStatus = nullptr;

    /// What the workers hold of the tab: their calls land on the GUI thread in call order.
    GuiThreadPanel workerPanel{*this, *this};
};
