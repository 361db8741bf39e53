#pragma once

#include "filterrunpanel.h"
#include "guithreadpanel.h"
#include "miccalibration.h"
#include "options.h"

#include <QGroupBox>

class QCheckBox;
class QFileDialog;
class QLabel;
class QPushButton;

namespace platform {
class ItemEventComboBox;
} // namespace platform

/// The page of the "Generate Standard Filters" tab: the sample rate, the five standard
/// filter types, the microphone calibration file, the button that starts a run and the
/// status line that follows it.
///
/// The run itself is a DrcProcessor on a thread of its own, one per press; it reaches the
/// tab through the three filter-run operations, which are carried out on the GUI thread.
class StandardFiltersPanel : public QGroupBox, public StandardFilterRunPanel {
    Q_OBJECT

public:
    explicit StandardFiltersPanel(Options& options);
    ~StandardFiltersPanel() override;
    StandardFiltersPanel(const StandardFiltersPanel&) = delete;
    StandardFiltersPanel& operator=(const StandardFiltersPanel&) = delete;

    /// Whether the type's box is ticked now.
    bool checkSelectedFilterType(FilterType type) override;
    /// Sets the generate button's enabled state, and nothing else.
    void enableDisableGenerateFiltersButton(bool enabled) override;
    /// The status line reads "Status: " followed by the text.
    void setStatus(const QString& status) override;

private:
    class SamplingRateListener;
    class MicCompensationListener;
    class GenerateFiltersListener;

    void initialize();
    void initializeMicCompensation();
    void showMicCompensation(const miccalibration::Controls& controls);
    /// The impulse-response test for the selected rate decides the button's state.
    void enableDisableGenerateFiltersButton();
    void runDRC();

    platform::ItemEventComboBox* getCboSamplingRate();
    QCheckBox* getChkERB();
    QCheckBox* getChkMinimal();
    QCheckBox* getChkSoft();
    QCheckBox* getChkNormal();
    QCheckBox* getChkStrong();
    QCheckBox* getChkMicCompensation();
    QPushButton* getBtnGenerateFilters();

    Options& options;
    QLabel* lblSamplingRate = nullptr;
    platform::ItemEventComboBox* cboSamplingRate = nullptr;
    QPushButton* btnGenerateFilters = nullptr;
    QLabel* lblStatus = nullptr;
    QLabel* lblFilterTypes = nullptr;
    QCheckBox* chkERB = nullptr;
    QCheckBox* chkMinimal = nullptr;
    QCheckBox* chkSoft = nullptr;
    QCheckBox* chkNormal = nullptr;
    QLabel* lblSpace1 = nullptr;
    QLabel* lblSpace0 = nullptr;
    QCheckBox* chkStrong = nullptr;
    QCheckBox* chkMicCompensation = nullptr;
    QLabel* lblMicCompensation = nullptr;
    QFileDialog* fcMicComp = nullptr;
    StandardFiltersPanel* runtimeInstance = nullptr;

    /// What every worker of this tab holds of it: carries each call onto the GUI thread.
    GuiThreadPanel workerPanel{*this, static_cast<StandardFilterRunPanel&>(*this)};
};
