/*
 * Builds the "Record Sweep" page and runs its measurement. Each control is made lazily by its
 * getter, and initialize calls every getter once while laying out the grid, so the handlers can
 * later use the fields directly. "Get Sound Interfaces" runs the parser and stores its two device
 * lists before refilling both lists. A completed selection refills the channel and rate combo
 * boxes and re-checks whether "Record Sweep" may be enabled. Recording writes a batch file, runs
 * it through the interpreter and then reads the report, whose peaks colour the two peak labels.
 */
#include "recordsweeppanel.h"

#include "commandrunner.h"
#include "drcappdir.h"
#include "failurereport.h"
#include "insetwidgetitem.h"
#include "itemeventcombobox.h"
#include "paintingwait.h"
#include "recordsweepscript.h"
#include "selectionlist.h"
#include "soundinterface.h"
#include "sweepreport.h"
#include "textfile.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <iostream>
#include <stdexcept>

namespace {

// Each recording resets the peak labels to these texts first, and the report's text replaces them.
const QString leftPeakText = QStringLiteral("Left channel peak:");
const QString rightPeakText = QStringLiteral("Right channel peak:");

// An empty panel whose only setting is its preferred size.
class SpacerPanel : public QWidget {
public:
    // Only the size hint is stored, so the grid gives the spacer that height across its columns
    // and nothing else.
    SpacerPanel(QSize preferredSize, QWidget* parent) : QWidget(parent), hint(preferredSize) {}
    QSize sizeHint() const override { return hint; }

private:
    QSize hint;
};

// Anchors for addToGrid: a child given one of these keeps its preferred size inside its cell.
constexpr Qt::Alignment northWest = Qt::AlignLeft | Qt::AlignTop;
constexpr Qt::Alignment southWest = Qt::AlignLeft | Qt::AlignBottom;
constexpr Qt::Alignment west = Qt::AlignLeft | Qt::AlignVCenter;

// Five pixels on every side, the insets that most controls in the grid keep around themselves.
constexpr QMargins five = platform::insets(5, 5, 5, 5);

// The colour goes into the palette's WindowText role, so it outlasts later text changes until the
// next peak is shown.
void showPeak(QLabel* label, const SweepReport::PeakLabel& peak) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, peak.colour);
    label->setPalette(palette);
    label->setText(peak.text);
}

} // namespace

// Each control that reacts has a small listener of its own that holds the panel.

class RecordSweepPanel::DeviceListingListener : public QObject {
public:
    explicit DeviceListingListener(RecordSweepPanel& panel) : QObject(&panel), panel(panel) {}

    // The parser is built inside the waiting callable, so a throwing listing leaves both device
    // lists and both selection lists as they were.
    void actionPerformed() {
        std::optional<SoundInterfaceParser> parser;
        try {
            // The parser runs the tool and waits for it (at most a minute); the window keeps
            // painting meanwhile but takes no input.
            platform::waitWhilePainting([&] { parser.emplace(panel.options); });
        } catch (const std::exception& failure) {
            printFailure(std::cerr, failure, "RecordSweepPanel.getBtnInterfaces");
            return;
        }
        // The devices are stored before the lists are refilled, so any selection made afterwards
        // is looked up by position in the new listing.
        panel.playbackInterfaces = parser->getPlaybackInterfaces();
        panel.recordingInterfaces = parser->getRecordingInterfaces();
        // Emptying a list with a selection runs its selection handler once, which leaves the
        // combo boxes alone and disables "Record Sweep".
        fill(panel.lstInterfaces, *panel.playbackInterfaces);
        fill(panel.lstRecordingInterfaces, *panel.recordingInterfaces);
    }

private:
    // A device without a name still gets an entry (an empty one), which keeps entry positions and
    // device positions in step.
    static void fill(platform::SelectionList* list, const SoundInterfaceParser::Devices& devices) {
        list->removeAllItems();
        for (const auto& device : devices) {
            list->addItem(device->getName().value_or(QString()));
        }
    }

    RecordSweepPanel& panel;
};

class RecordSweepPanel::RecordListener : public QObject {
public:
    explicit RecordListener(RecordSweepPanel& panel) : QObject(&panel), panel(panel) {}

    void actionPerformed() { panel.launchRecordSweepScript(); }

private:
    RecordSweepPanel& panel;
};

class RecordSweepPanel::DeviceSelectionListener : public QObject {
public:
    using List = platform::SelectionList* RecordSweepPanel::*;
    using Devices = std::optional<SoundInterfaceParser::Devices> RecordSweepPanel::*;
    using Update = void (RecordSweepPanel::*)(const SoundInterface&);

    // Pointers to members let one class serve both lists: the playback list passes lstInterfaces,
    // playbackInterfaces and updatePlaybackFields, and the recording list passes the recording
    // counterparts.
    DeviceSelectionListener(RecordSweepPanel& panel, List list, Devices devices, Update update)
        : QObject(&panel), panel(panel), list(list), devices(devices), update(update) {}

    // Every completed change refills the choices, also one that keeps the first selected
    // device; a drag across the list counts once, when it ends.
    void valueChanged(bool adjusting) {
        if (adjusting) {
            return;
        }
        // With no selection, or a position past the stored devices, the combo boxes are left
        // alone, but the button state is still re-checked.
        if (const SoundInterface* device = selectedDevice(panel.*list, panel.*devices)) {
            (panel.*update)(*device);
        }
        panel.enableDisableRecordButton();
    }

private:
    RecordSweepPanel& panel;
    List list;
    Devices devices;
    Update update;
};

class RecordSweepPanel::EnablingItemListener : public QObject {
public:
    // Any change of a channel or rate combo box only re-checks whether "Record Sweep" may be
    // enabled.
    explicit EnablingItemListener(RecordSweepPanel& panel) : QObject(&panel), panel(panel) {}

    // A lost and a gained selection alike.
    void itemStateChanged(const platform::ItemEvent&) { panel.enableDisableRecordButton(); }

private:
    RecordSweepPanel& panel;
};

// Record starts disabled, since no device has been listed or selected yet.
RecordSweepPanel::RecordSweepPanel(Options& options) : options(options) {
    initialize();
    getBtnRecord()->setEnabled(false);
}

// Every getter here makes its control on its first call, so after this method all fields that the
// handlers touch are set.
void RecordSweepPanel::initialize() {
    resize(800, 600);
    // A grid-bag layout: no gaps between cells, the insets of each child are its own.
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The three labels made here have no getters; their texts stay fixed until a recording sets
    // the peak texts.
    lblRightChannelPeak = new QLabel(rightPeakText, this);
    lblRightChannelPeak->setObjectName(QStringLiteral("lblRightChannelPeak"));
    lblLeftChannelPeak = new QLabel(leftPeakText, this);
    lblLeftChannelPeak->setObjectName(QStringLiteral("lblLeftChannelPeak"));
    lblRecordingInterfaces = new QLabel(QStringLiteral("Recording Interfaces"), this);
    lblRecordingInterfaces->setObjectName(QStringLiteral("lblRecordingInterfaces"));

    // A child without an anchor fills its cell; any other keeps its preferred size and sits at
    // its anchor.
    platform::addToGrid(*layout, getPnlTopSpace(), {.column = 0, .row = 0, .columns = 3});
    platform::addToGrid(*layout, getBtnInterfaces(),
                        {.column = 0, .row = 1, .anchor = northWest, .insets = five});
    platform::addToGrid(*layout, getLblPlaybackInterfaces(),
                        {.column = 0, .row = 2, .anchor = southWest, .insets = five});
    platform::addToGrid(*layout, getLstInterfaces(), {.column = 0, .row = 3, .rows = 3});
    platform::addToGrid(*layout, getLblLeftOutputChannel(),
                        {.column = 1, .row = 2, .anchor = southWest, .insets = five});
    platform::addToGrid(*layout, getCboLeftOutputChannel(),
                        {.column = 1, .row = 3, .anchor = northWest, .insets = five});
    platform::addToGrid(*layout, getLblRightOutputChannel(),
                        {.column = 1, .row = 4, .anchor = southWest, .insets = five});
    platform::addToGrid(*layout, getCboRightOutputChannel(),
                        {.column = 1, .row = 5, .anchor = northWest, .insets = five});
    platform::addToGrid(*layout, getLblInputChannel(),
                        {.column = 1, .row = 6, .anchor = southWest, .insets = five});
    platform::addToGrid(*layout, getCboInputChannel(),
                        {.column = 1, .row = 7, .anchor = northWest, .insets = five});
    platform::addToGrid(*layout, getLblSamplingRate(),
                        {.column = 2, .row = 2, .anchor = southWest, .insets = five});
    platform::addToGrid(*layout, getCboSamplingRate(),
                        {.column = 2, .row = 3, .anchor = northWest, .insets = five});
    platform::addToGrid(*layout, getBtnRecord(),
                        {.column = 2, .row = 4, .anchor = northWest, .insets = five});
    platform::addToGrid(*layout, getPnlBottomSpace(), {.column = 0, .row = 11, .columns = 3});
    platform::addToGrid(*layout, getLstRecordingInterfaces(), {.column = 0, .row = 7, .rows = 3});
    platform::addToGrid(*layout, lblRecordingInterfaces, {.column = 0, .row = 6, .anchor = west});
    platform::addToGrid(*layout, lblLeftChannelPeak, {.column = 2, .row = 6, .anchor = west});
    platform::addToGrid(*layout, lblRightChannelPeak, {.column = 2, .row = 7, .anchor = west});

    // The weights: each column 1.0 (the playback list's 0.5 gives way to the recording
    // list's 1.0 in column 0); a list spanning three rows hands its weight to its last row.
    for (int column = 0; column < 3; ++column) {
        layout->setColumnStretch(column, 1);
    }
    layout->setRowStretch(5, 1); // the playback list's 0.5
    layout->setRowStretch(9, 2); // the recording list's 1.0
}

// Lazily made: the first call builds the spacer, and each later call returns the same one.
QWidget* RecordSweepPanel::getPnlTopSpace() {
    if (pnlTopSpace == nullptr) {
        pnlTopSpace = new SpacerPanel(QSize(800, 25), this);
        pnlTopSpace->setObjectName(QStringLiteral("pnlTopSpace"));
    }
    return pnlTopSpace;
}

QWidget* RecordSweepPanel::getPnlBottomSpace() {
    if (pnlBottomSpace == nullptr) {
        pnlBottomSpace = new SpacerPanel(QSize(800, 100), this);
        pnlBottomSpace->setObjectName(QStringLiteral("pnlBottomSpace"));
    }
    return pnlBottomSpace;
}

QPushButton* RecordSweepPanel::getBtnInterfaces() {
    if (btnInterfaces == nullptr) {
        btnInterfaces = new QPushButton(QStringLiteral("Get Sound Interfaces"), this);
        btnInterfaces->setObjectName(QStringLiteral("btnInterfaces"));
        // The listener is parented to the panel, so it lives as long as the panel; because only
        // the first call reaches here, the button is connected once.
        connect(btnInterfaces, &QPushButton::clicked, new DeviceListingListener(*this),
                &DeviceListingListener::actionPerformed);
    }
    return btnInterfaces;
}

QPushButton* RecordSweepPanel::getBtnRecord() {
    if (btnRecord == nullptr) {
        btnRecord = new QPushButton(QStringLiteral("Record Sweep"), this);
        btnRecord->setObjectName(QStringLiteral("btnRecord"));
        connect(btnRecord, &QPushButton::clicked, new RecordListener(*this),
                &RecordListener::actionPerformed);
    }
    return btnRecord;
}

namespace {

// The field is taken by reference, so the first call stores the new label in the member and later
// calls return it unchanged.
QLabel* makeLabel(QLabel*& field, const char* name, const QString& text, QWidget* parent) {
    if (field == nullptr) {
        field = new QLabel(text, parent);
        field->setObjectName(QString::fromLatin1(name));
    }
    return field;
}

} // namespace

QLabel* RecordSweepPanel::getLblPlaybackInterfaces() {
    return makeLabel(lblPlaybackInterfaces, "lblPlaybackInterfaces",
                     QStringLiteral("Playback Interfaces"), this);
}

QLabel* RecordSweepPanel::getLblLeftOutputChannel() {
    return makeLabel(lblLeftOutputChannel, "lblLeftOutputChannel",
                     QStringLiteral("Left Output Channel"), this);
}

QLabel* RecordSweepPanel::getLblRightOutputChannel() {
    return makeLabel(lblRightOutputChannel, "lblRightOutputChannel",
                     QStringLiteral("Right Output Channel"), this);
}

QLabel* RecordSweepPanel::getLblInputChannel() {
    return makeLabel(lblInputChannel, "lblInputChannel", QStringLiteral("Input Channel"), this);
}

QLabel* RecordSweepPanel::getLblSamplingRate() {
    return makeLabel(lblSamplingRate, "lblSamplingRate", QStringLiteral("Sampling Rate"), this);
}

// The selection handler pairs this list with the playback devices; a change updates both output
// channel boxes and the rates.
platform::SelectionList* RecordSweepPanel::getLstInterfaces() {
    if (lstInterfaces == nullptr) {
        lstInterfaces = new platform::SelectionList(this);
        lstInterfaces->setObjectName(QStringLiteral("lstInterfaces"));
        connect(lstInterfaces, &platform::SelectionList::listSelectionChanged,
                new DeviceSelectionListener(*this, &RecordSweepPanel::lstInterfaces,
                                            &RecordSweepPanel::playbackInterfaces,
                                            &RecordSweepPanel::updatePlaybackFields),
                &DeviceSelectionListener::valueChanged);
    }
    return lstInterfaces;
}

// Paired with the recording devices; a change refills the input channel box and the rates.
platform::SelectionList* RecordSweepPanel::getLstRecordingInterfaces() {
    if (lstRecordingInterfaces == nullptr) {
        lstRecordingInterfaces = new platform::SelectionList(this);
        lstRecordingInterfaces->setObjectName(QStringLiteral("lstRecordingInterfaces"));
        connect(lstRecordingInterfaces, &platform::SelectionList::listSelectionChanged,
                new DeviceSelectionListener(*this, &RecordSweepPanel::lstRecordingInterfaces,
                                            &RecordSweepPanel::recordingInterfaces,
                                            &RecordSweepPanel::updateRecordingFields),
                &DeviceSelectionListener::valueChanged);
    }
    return lstRecordingInterfaces;
}

namespace {

// Like makeLabel, the new box is stored through the reference, so the caller's field is set.
platform::ItemEventComboBox* makeComboBox(platform::ItemEventComboBox*& field, const char* name,
                                          QWidget* parent) {
    if (field == nullptr) {
        field = new platform::ItemEventComboBox(parent);
        field->setObjectName(QString::fromLatin1(name));
    }
    return field;
}

} // namespace

platform::ItemEventComboBox* RecordSweepPanel::getCboLeftOutputChannel() {
    if (cboLeftOutputChannel == nullptr) {
        // The return value is not needed here, because the field was just set through the
        // reference.
        makeComboBox(cboLeftOutputChannel, "cboLeftOutputChannel", this);
        connect(cboLeftOutputChannel, &platform::ItemEventComboBox::itemStateChanged,
                new EnablingItemListener(*this), &EnablingItemListener::itemStateChanged);
    }
    return cboLeftOutputChannel;
}

platform::ItemEventComboBox* RecordSweepPanel::getCboRightOutputChannel() {
    if (cboRightOutputChannel == nullptr) {
        makeComboBox(cboRightOutputChannel, "cboRightOutputChannel", this);
        connect(cboRightOutputChannel, &platform::ItemEventComboBox::itemStateChanged,
                new EnablingItemListener(*this), &EnablingItemListener::itemStateChanged);
    }
    return cboRightOutputChannel;
}

platform::ItemEventComboBox* RecordSweepPanel::getCboInputChannel() {
    // The input channel has no handler: the recording list's selection already refills it.
    return makeComboBox(cboInputChannel, "cboInputChannel", this);
}

platform::ItemEventComboBox* RecordSweepPanel::getCboSamplingRate() {
    if (cboSamplingRate == nullptr) {
        makeComboBox(cboSamplingRate, "cboSamplingRate", this);
        connect(cboSamplingRate, &platform::ItemEventComboBox::itemStateChanged,
                new EnablingItemListener(*this), &EnablingItemListener::itemStateChanged);
    }
    return cboSamplingRate;
}

// The entry's position is the index into the devices, since entries may share a name.
const SoundInterface*
RecordSweepPanel::selectedDevice(const platform::SelectionList* list,
                                 const std::optional<SoundInterfaceParser::Devices>& devices) {
    const int position = list->selectedPosition();
    // Example: three entries but two stored devices, with entry 2 selected: 2 is not below 2, so
    // the result is none; no listing yet or no selection (−1) also gives none.
    if (position < 0 || !devices || position >= int(devices->size())) {
        return nullptr;
    }
    return devices->at(position).get();
}

// Example: a device with four output channels fills both boxes with 1 to 4 and puts the right box
// on its second item, 2; with one channel both show 1; with none both stay empty and Record stays
// disabled.
void RecordSweepPanel::updatePlaybackFields(const SoundInterface& device) {
    cboLeftOutputChannel->removeAllItems();
    cboRightOutputChannel->removeAllItems();
    for (int channel = 1; channel <= device.getOutputChannels(); ++channel) {
        cboLeftOutputChannel->addNumber(channel);
        cboRightOutputChannel->addNumber(channel);
    }
    // The left loudspeaker keeps channel 1; the right one takes channel 2 where there is one.
    if (cboRightOutputChannel->count() >= 2) {
        cboRightOutputChannel->setCurrentIndex(1);
    }
    // The rates are first those of this device alone, and are then narrowed when the other list
    // also has a device selected.
    showRates(device.getSupportedSampleRates().value_or(QStringList()));
    updateCommonSampleRates();
}

void RecordSweepPanel::updateRecordingFields(const SoundInterface& device) {
    cboInputChannel->removeAllItems();
    for (int channel = 1; channel <= device.getInputChannels(); ++channel) {
        cboInputChannel->addNumber(channel);
    }
    showRates(device.getSupportedSampleRates().value_or(QStringList()));
    updateCommonSampleRates();
}

// Example: playback rates 44100, 48000 and 96000 with a recording device that handles only 48000
// and 96000 leave those two, in the playback device's order.
void RecordSweepPanel::updateCommonSampleRates() {
    const SoundInterface* playback = selectedDevice(lstInterfaces, playbackInterfaces);
    const SoundInterface* recording = selectedDevice(lstRecordingInterfaces, recordingInterfaces);
    // While only one device is chosen, the rates are all of that device's.
    if (playback == nullptr || recording == nullptr) {
        return;
    }
    showRates(recordsweepscript::commonSampleRates(*playback, *recording));
}

// The box is emptied first; an empty rate list leaves it empty, and its index of −1 then keeps
// Record disabled.
void RecordSweepPanel::showRates(const QStringList& rates) {
    cboSamplingRate->removeAllItems();
    for (const QString& rate : rates) {
        cboSamplingRate->addItem(rate);
    }
}

// An index of −1 means nothing is chosen, so all six checks must pass: both devices, three
// channels and a rate.
void RecordSweepPanel::enableDisableRecordButton() {
    btnRecord->setEnabled(
        lstInterfaces->selectedPosition() >= 0 && lstRecordingInterfaces->selectedPosition() >= 0 &&
        cboLeftOutputChannel->currentIndex() >= 0 && cboRightOutputChannel->currentIndex() >= 0 &&
        cboInputChannel->currentIndex() >= 0 && cboSamplingRate->currentIndex() >= 0);
}

// Every failure of the steps below is printed and ends here, with the report left unread.
void RecordSweepPanel::launchRecordSweepScript() {
    // Only the texts go back; each label keeps its colour until the report sets a new one.
    lblLeftChannelPeak->setText(leftPeakText);
    lblRightChannelPeak->setText(rightPeakText);
    try {
        const SoundInterface* playback = selectedDevice(lstInterfaces, playbackInterfaces);
        const SoundInterface* recording =
            selectedDevice(lstRecordingInterfaces, recordingInterfaces);
        if (playback == nullptr || recording == nullptr) {
            // Thrown so that this case is printed through the same catch as any other failure.
            throw std::logic_error("A recording needs a playback and a recording device");
        }
        // The channels go as combo box indices, one below the number shown: choosing "2" passes 1.
        const SweepSelection selection{
            .rate = cboSamplingRate->selectedItem().toString(),
            .playbackDevice = playback->getDeviceNumber(),
            .recordingDevice = recording->getDeviceNumber(),
            .leftChannel = cboLeftOutputChannel->currentIndex(),
            .rightChannel = cboRightOutputChannel->currentIndex(),
            .inputChannel = cboInputChannel->currentIndex(),
        };
        // The batch file is written before the interpreter runs it; if writing throws, no command
        // is run.
        platform::writeTextLines(DrcAppDir::recordBatchName,
                                 recordsweepscript::batchLines(DrcAppDir::of(options),
                                                               options.getDriverType(), selection));
        // Both sweeps take a few minutes at most; the window keeps painting meanwhile but
        // takes no input. A tool ended at the time limit leaves its report like one that
        // ended by itself (the interpreter adds why it was ended), so what it measured before
        // the limit is still shown.
        platform::waitWhilePainting([] {
            platform::CommandRunner::runCommandLine(recordsweepscript::commandLine(),
                                                    recordsweepscript::recordingTimeout);
        });
    } catch (const std::exception& failure) {
        printFailure(std::cerr, failure, "RecordSweepPanel.launchRecordSweepScript");
        return;
    }
    // Reached only after the run returned without throwing.
    parseSweepResultsFile();
}

// A missing report is only noted on standard output; any other read failure goes to the error
// stream through printFailure.
void RecordSweepPanel::parseSweepResultsFile() {
    QStringList lines;
    try {
        // Read on the GUI thread: a tool that floods its report must not hold the window.
        lines = platform::readToolReport(DrcAppDir::recordReportName);
    } catch (const platform::FileOpenError&) {
        std::cout << "Record sweep results file not found" << std::endl;
        return;
    } catch (const std::exception& failure) {
        printFailure(std::cerr, failure, "RecordSweepPanel.parseSweepResultsFile");
        return;
    }
    // A peak missing from the report leaves its label at the reset text and its earlier colour.
    const SweepReport report = SweepReport::read(lines);
    if (report.left) {
        showPeak(lblLeftChannelPeak, *report.left);
    }
    if (report.right) {
        showPeak(lblRightChannelPeak, *report.right);
    }
    // Every line read is echoed as it stands, blank ones too, up to a malformed peak line.
    for (qsizetype i = 0; i < report.linesRead; ++i) {
        std::cout << lines.at(i).toStdString() << '\n';
    }
    std::cout.flush();
    // The failure comes after the echoed lines, so they show the report up to the line that
    // failed.
    if (report.failure) {
        printFailure(std::cerr, *report.failure, "RecordSweepPanel.parseSweepResultsFile");
    }
}
