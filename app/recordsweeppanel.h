#pragma once

#include "options.h"
#include "soundinterfaceparser.h"

#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;
class SoundInterface;

namespace platform {
class ItemEventComboBox;
class SelectionList;
} // namespace platform

/// The page of the "Record Sweep" tab: lists the sound devices that the measurement tool
/// reports, lets the user pick a playback device with a channel for each loudspeaker, a
/// recording device with the microphone's channel and a rate both handle, records one sweep
/// per loudspeaker and shows each channel's peak level, coloured by quality.
///
/// Devices behind the list entries are always found by position, never by name: two
/// devices may share one. Both the listing and the recording wait on the GUI thread, so
/// the user cannot act meanwhile.
class RecordSweepPanel : public QWidget {
    Q_OBJECT

public:
    explicit RecordSweepPanel(Options& options);

private:
    class DeviceListingListener;
    class RecordListener;
    class DeviceSelectionListener;
    class EnablingItemListener;

    void initialize();

    QWidget* getPnlTopSpace();
    QWidget* getPnlBottomSpace();
    QPushButton* getBtnInterfaces();
    QPushButton* getBtnRecord();
    QLabel* getLblPlaybackInterfaces();
    QLabel* getLblLeftOutputChannel();
    QLabel* getLblRightOutputChannel();
    QLabel* getLblInputChannel();
    QLabel* getLblSamplingRate();
    platform::SelectionList* getLstInterfaces();
    platform::SelectionList* getLstRecordingInterfaces();
    platform::ItemEventComboBox* getCboLeftOutputChannel();
    platform::ItemEventComboBox* getCboRightOutputChannel();
    platform::ItemEventComboBox* getCboInputChannel();
    platform::ItemEventComboBox* getCboSamplingRate();

    void updatePlaybackFields(const SoundInterface& device);
    void updateRecordingFields(const SoundInterface& device);
    void updateCommonSampleRates();
    void showRates(const QStringList& rates);
    void enableDisableRecordButton();
    void launchRecordSweepScript();
    void parseSweepResultsFile();

    /// The device behind a list's first selected entry, or none.
    static const SoundInterface*
    selectedDevice(const platform::SelectionList* list,
                   const std::optional<SoundInterfaceParser::Devices>& devices);

    QWidget* pnlTopSpace = nullptr;
    QWidget* pnlBottomSpace = nullptr;
    QPushButton* btnInterfaces = nullptr;
    QPushButton* btnRecord = nullptr;
    QLabel* lblPlaybackInterfaces = nullptr;
    QLabel* lblInputChannel = nullptr;
    QLabel* lblLeftOutputChannel = nullptr;
    QLabel* lblRightOutputChannel = nullptr;
    QLabel* lblSamplingRate = nullptr;
    platform::SelectionList* lstInterfaces = nullptr;
    platform::ItemEventComboBox* cboLeftOutputChannel = nullptr;
    platform::ItemEventComboBox* cboRightOutputChannel = nullptr;
    platform::ItemEventComboBox* cboInputChannel = nullptr;
    platform::ItemEventComboBox* cboSamplingRate = nullptr;
    Options& options;
    /// The devices of the last listing, in listing order; none before the first listing.
    std::optional<SoundInterfaceParser::Devices> playbackInterfaces;
    std::optional<SoundInterfaceParser::Devices> recordingInterfaces;
    platform::SelectionList* lstRecordingInterfaces = nullptr;
    QLabel* lblRecordingInterfaces = nullptr;
    QLabel* lblLeftChannelPeak = nullptr;
    QLabel* lblRightChannelPeak = nullptr;
};
