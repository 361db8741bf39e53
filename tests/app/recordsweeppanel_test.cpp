// The "Record Sweep" tab driven through its controls, with a stand-in measurement tool (a
// small script) in a DRC application directory of its own.
#include "recordsweeppanel.h"

#include "capture.h"
#include "guitest.h"
#include "itemeventcombobox.h"
#include "options.h"
#include "recordsweepdriver.h"
#include "selectionlist.h"
#include "testfolder.h"

#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Each sweep adds its arguments as one line to calls.txt, while the "-l" listing call does not, so
// the number of lines there tells how many sweeps ran. "${1#Right}" differs from "$1" only when
// the output file name starts with "Right", which limits both sabotage files to the right sweep.
const char* fakeTool = R"sh(#!/bin/sh
# Stand-in for the measurement tool. "-l" prints "listing.txt" from beside it; a sweep notes
# its arguments in "calls.txt", writes its output file, prints "<output file>.report" and,
# when "lose-report" names a file, puts a folder in its place after the right sweep; when
# "break-report" names one, a link to a file that opens but cannot be read.
here=$(dirname "$0")
if [ "$1" = "-l" ]; then
    cat "$here/listing.txt" 2>/dev/null
    exit 0
fi
echo "$*" >> "$here/calls.txt"
echo recorded > "$1"
cat "$here/$1.report" 2>/dev/null
if [ -f "$here/lose-report" ] && [ "${1#Right}" != "$1" ]; then
    rm -f "$(cat "$here/lose-report")"
    mkdir "$(cat "$here/lose-report")"
fi
if [ -f "$here/break-report" ] && [ "${1#Right}" != "$1" ]; then
    rm -f "$(cat "$here/break-report")"
    ln -s /proc/self/mem "$(cat "$here/break-report")"
fi
exit 0
)sh";

// One device block of the listing; a device with outputs appears in the playback list, and one
// with inputs in the recording list.
struct Device {
    const char* name;
    int outputs;
    int inputs;
    const char* rates; // the tool's rates line
};

// Numbered from 0 in this order.
const std::vector<Device> devices = {
    {"Mono Out", 1, 0, "44100 48000"}, {"Four Out", 4, 0, "100 200000"},
    {"Mic In", 0, 2, "48000 96000"},   {"Duplex", 2, 2, "44100"},
    {"No Rates", 2, 1, "22050"},       {"Duplex", 2, 1, "96000"},
};
// So the playback list holds devices 0, 1, 3, 4, 5 and the recording list 2, 3, 4, 5.

QByteArray listing(const std::vector<Device>& listed) {
    // The header line lies outside every device block; the parser echoes it, and
    // ListsEachDevice... checks that echo.
    QByteArray text = "Velmora test listing\n";
    for (std::size_t i = 0; i < listed.size(); ++i) {
        const Device& d = listed[i];
        // The "#i#" number is the device's position in listed, for example "Device: #3# (test)"
        // for the first Duplex. It is the same number that shows up after the colon in the tool
        // arguments "0:3 1:3".
        text += QString("\nDevice: #%1# (test)\nName = %2\nProbe status = Successful\n"
                        "Output channels = %3\nInput channels = %4\n"
                        "Supported sample rates = %5\n")
                    .arg(i)
                    .arg(d.name)
                    .arg(d.outputs)
                    .arg(d.inputs)
                    .arg(d.rates)
                    .toUtf8();
    }
    return text;
}

// The result line that the panel searches for in the report; the level sits after "( " and
// directly before "dB)".
QString peakLine(const char* level) {
    return QString("Peak Mic level ( %1dB) relative to full scale").arg(level);
}

class RecordSweepTab : public ::testing::Test {
protected:
    void SetUp() override {
        // "&" and blanks in the directory: the batch file must still change into it.
        root = folder.filePath("DRC & Co");
        // The sample folder must exist because the batch file's move lines put each recording
        // there.
        QDir().mkpath(root + "/drc-3.2.3/sample");
        const QString tool = measurement("rec_impDS.exe");
        writeProgram(tool, fakeTool);
        writeAll(measurement("listing.txt"), listing(devices));
        // The panel takes options when it is built, so the root must be set before buildPanel.
        options.setRoomCorrectionRoot(QDir(root));
        buildPanel();
    }

    // A tab as the program starts with it.
    void buildPanel() {
        // The driver holds a pointer into the panel, so it is destroyed before the panel it drives
        // is replaced.
        tab.reset();
        panel = std::make_unique<RecordSweepPanel>(options);
        panel->resize(800, 600);
        panel->show();
        // Waiting until the window is on screen lets layout geometries and mouse clicks act on a
        // laid-out panel.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
        tab = std::make_unique<RecordSweepDriver>(panel.get());
    }

    QString measurement(const QString& name) const { return root + "/Rec_imp.win32/" + name; }
    QString sample(const QString& name) const { return root + "/drc-3.2.3/sample/" + name; }

    void listDevices() {
        // Listing echoes the tool's non-device lines to the console; capturing them keeps test
        // output quiet.
        ConsoleCapture quiet;
        tab->press("btnInterfaces");
    }

    // The tool prints "<output file>.report" during that sweep, and the names contain 44100. These
    // reports therefore appear only for sweeps at 44100, the one rate that both Duplex picks
    // allow.
    void setReports(const QString& left, const QString& right) {
        writeAll(measurement("LeftSpeakerImpulseResponse44100.pcm.report"), left.toUtf8());
        writeAll(measurement("RightSpeakerImpulseResponse44100.pcm.report"), right.toUtf8());
    }

    // Duplex (device 3) in both lists, at 44100.
    void chooseDuplex() {
        // Row 2 of the playback list (devices 0, 1, 3, 4, 5) and row 1 of the recording list
        // (devices 2, 3, 4, 5) are both device 3.
        listDevices();
        tab->click("lstInterfaces", 2);
        tab->click("lstRecordingInterfaces", 1);
    }

    // Members are destroyed in reverse order: the driver goes first, then the panel, and the
    // folder last, after everything that uses files in it.
    WorkingFolder folder;
    QString root;
    Options options;
    std::unique_ptr<RecordSweepPanel> panel;
    std::unique_ptr<RecordSweepDriver> tab;
};

TEST_F(RecordSweepTab, LaysOutItsControlsInTheirCells) {
    const struct {
        const char* name;
        const char* text;
        int row, column, rows, columns;
        Qt::Alignment anchor; // none: fills its cell
        // Gap in pixels between the cell's left edge and the control, and between the cell's
        // anchored top or bottom edge and the control.
        int insets;
    } cells[] = {
        {"pnlTopSpace", "", 0, 0, 1, 3, {}, 0},
        {"btnInterfaces", "Get Sound Interfaces", 1, 0, 1, 1, Qt::AlignLeft | Qt::AlignTop, 5},
        {"lblPlaybackInterfaces", "Playback Interfaces", 2, 0, 1, 1,
         Qt::AlignLeft | Qt::AlignBottom, 5},
        {"lstInterfaces", "", 3, 0, 3, 1, {}, 0},
        {"lblLeftOutputChannel", "Left Output Channel", 2, 1, 1, 1, Qt::AlignLeft | Qt::AlignBottom,
         5},
        {"cboLeftOutputChannel", "", 3, 1, 1, 1, Qt::AlignLeft | Qt::AlignTop, 5},
        {"lblRightOutputChannel", "Right Output Channel", 4, 1, 1, 1,
         Qt::AlignLeft | Qt::AlignBottom, 5},
        {"cboRightOutputChannel", "", 5, 1, 1, 1, Qt::AlignLeft | Qt::AlignTop, 5},
        {"lblInputChannel", "Input Channel", 6, 1, 1, 1, Qt::AlignLeft | Qt::AlignBottom, 5},
        {"cboInputChannel", "", 7, 1, 1, 1, Qt::AlignLeft | Qt::AlignTop, 5},
        {"lblSamplingRate", "Sampling Rate", 2, 2, 1, 1, Qt::AlignLeft | Qt::AlignBottom, 5},
        {"cboSamplingRate", "", 3, 2, 1, 1, Qt::AlignLeft | Qt::AlignTop, 5},
        {"btnRecord", "Record Sweep", 4, 2, 1, 1, Qt::AlignLeft | Qt::AlignTop, 5},
        {"pnlBottomSpace", "", 11, 0, 1, 3, {}, 0},
        {"lstRecordingInterfaces", "", 7, 0, 3, 1, {}, 0},
        {"lblRecordingInterfaces", "Recording Interfaces", 6, 0, 1, 1,
         Qt::AlignLeft | Qt::AlignVCenter, 0},
        {"lblLeftChannelPeak", "Left channel peak:", 6, 2, 1, 1, Qt::AlignLeft | Qt::AlignVCenter,
         0},
        {"lblRightChannelPeak", "Right channel peak:", 7, 2, 1, 1, Qt::AlignLeft | Qt::AlignVCenter,
         0},
    };
    auto* grid = qobject_cast<QGridLayout*>(panel->layout());
    ASSERT_NE(grid, nullptr);
    // There are 18 items, one per row of the table, so every item in the grid is checked below.
    ASSERT_EQ(grid->count(), 18);
    for (const auto& c : cells) {
        SCOPED_TRACE(c.name);
        auto* child = findControl<QWidget>(*panel, c.name);
        ASSERT_NE(child, nullptr);
        const int index = grid->indexOf(child);
        ASSERT_GE(index, 0);
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        EXPECT_EQ(QList<int>({row, column, rows, columns}),
                  QList<int>({c.row, c.column, c.rows, c.columns}));
        QLayoutItem* item = grid->itemAt(index);
        EXPECT_EQ(item->alignment(), c.anchor);
        const QRect cell = item->geometry();
        const QRect placed = child->geometry();
        EXPECT_EQ(placed.left() - cell.left(), c.insets);
        // A filled cell or a centred label has no top or bottom gap to check, only the left one.
        if (c.anchor & Qt::AlignTop) {
            EXPECT_EQ(placed.top() - cell.top(), c.insets);
        } else if (c.anchor & Qt::AlignBottom) {
            EXPECT_EQ(cell.bottom() - placed.bottom(), c.insets);
        }
        if (auto* label = qobject_cast<QLabel*>(child)) {
            EXPECT_EQ(label->text(), c.text);
        } else if (auto* button = qobject_cast<QPushButton*>(child)) {
            EXPECT_EQ(button->text(), c.text);
        }
    }
    // The recording list has twice the playback list's weight in height.
    EXPECT_EQ(grid->rowStretch(5), 1);
    EXPECT_EQ(grid->rowStretch(9), 2);
    // As the cases below show, each part lists a combo box's items and its selection, with "-"
    // when nothing is selected. The last word is "on" exactly where the Record button is enabled.
    EXPECT_EQ(tab->choices(), "L[]=- R[]=- I[]=- S[]=- off");
    EXPECT_TRUE(tab->button("btnInterfaces")->isEnabled());
    EXPECT_FALSE(tab->comboBox("cboSamplingRate")->isEditable());
}

TEST_F(RecordSweepTab, ListsEachDeviceInTheListsItsChannelsAllowInListingOrder) {
    ConsoleCapture console;
    tab->press("btnInterfaces");
    EXPECT_EQ(tab->entries("lstInterfaces"),
              QStringList({"Mono Out", "Four Out", "Duplex", "No Rates", "Duplex"}));
    EXPECT_EQ(tab->entries("lstRecordingInterfaces"),
              QStringList({"Mic In", "Duplex", "No Rates", "Duplex"}));
    // Listing fills both lists but selects nothing, so no combo box is filled yet.
    EXPECT_EQ(tab->list("lstInterfaces")->selectedPosition(), -1);
    EXPECT_EQ(tab->list("lstRecordingInterfaces")->selectedPosition(), -1);
    // The listing's lines outside the device blocks are echoed by the parser.
    EXPECT_NE(console.out().find("Velmora test listing"), std::string::npos);
    EXPECT_EQ(tab->choices(), "L[]=- R[]=- I[]=- S[]=- off");
}

using Step = std::function<void(RecordSweepDriver&)>;

// Steps are functions, so one case table can mix clicks, key presses and a second listing in any
// order.
Step clickPlayback(int row, Qt::KeyboardModifiers keys = {}) {
    return [=](RecordSweepDriver& t) { t.click("lstInterfaces", row, keys); };
}

Step clickRecording(int row, Qt::KeyboardModifiers keys = {}) {
    return [=](RecordSweepDriver& t) { t.click("lstRecordingInterfaces", row, keys); };
}

Step keyOn(const char* combo, Qt::Key key) {
    return [=](RecordSweepDriver& t) { t.key(combo, key); };
}

// Playback rows map to devices 0, 1, 3, 4, 5 and recording rows to devices 2, 3, 4, 5. For
// example, playback row 0 (44100 48000) with recording row 0 (48000 96000) leaves only 48000 and
// turns recording on. One output channel gives L=1 R=1, and two or more give R=2.
TEST_F(RecordSweepTab, TheChoicesFollowTheSelectedDevices) {
    const Step listAgain = [this](RecordSweepDriver&) { listDevices(); };
    const struct {
        const char* name;
        std::vector<Step> steps;
        std::string choices;
    } cases[] = {
        {"one output channel", {clickPlayback(0)}, "L[1]=1 R[1]=1 I[]=- S[44100 48000]=44100 off"},
        {"four output channels",
         {clickPlayback(1)},
         "L[1 2 3 4]=1 R[1 2 3 4]=2 I[]=- S[44100 48000 88200 96000]=44100 off"},
        {"a recording device alone",
         {clickRecording(0)},
         "L[]=- R[]=- I[1 2]=1 S[48000 96000]=48000 off"},
        {"common rate, playback device first",
         {clickPlayback(0), clickRecording(0)},
         "L[1]=1 R[1]=1 I[1 2]=1 S[48000]=48000 on"},
        {"common rate, recording device first",
         {clickRecording(0), clickPlayback(0)},
         "L[1]=1 R[1]=1 I[1 2]=1 S[48000]=48000 on"},
        // The two "Duplex" devices share a name; each entry stands for its own device.
        {"no common rate",
         {clickPlayback(4), clickRecording(1)},
         "L[1 2]=1 R[1 2]=2 I[1 2]=1 S[]=- off"},
        {"the other device of the same name",
         {clickPlayback(2), clickRecording(3)},
         "L[1 2]=1 R[1 2]=2 I[1]=1 S[]=- off"},
        {"the same device in both lists",
         {clickPlayback(2), clickRecording(1)},
         "L[1 2]=1 R[1 2]=2 I[1 2]=1 S[44100]=44100 on"},
        {"no supported rate", {clickPlayback(3)}, "L[1 2]=1 R[1 2]=2 I[]=- S[]=- off"},
        {"deselecting the only selected device",
         {clickPlayback(1), clickRecording(1), clickPlayback(1, Qt::ControlModifier)},
         "L[1 2 3 4]=1 R[1 2 3 4]=2 I[1 2]=1 S[44100]=44100 off"},
        {"channels changed by key",
         {clickPlayback(1), clickRecording(0), keyOn("cboRightOutputChannel", Qt::Key_Down),
          keyOn("cboInputChannel", Qt::Key_Down), keyOn("cboSamplingRate", Qt::Key_Down)},
         "L[1 2 3 4]=1 R[1 2 3 4]=3 I[1 2]=2 S[48000 96000]=96000 on"},
        {"extending the selection reads the first device again",
         {clickPlayback(1), keyOn("cboRightOutputChannel", Qt::Key_Down),
          keyOn("cboLeftOutputChannel", Qt::Key_Down), clickPlayback(3, Qt::ShiftModifier)},
         "L[1 2 3 4]=1 R[1 2 3 4]=2 I[]=- S[44100 48000 88200 96000]=44100 off"},
        {"a device added above the first selected one",
         {clickPlayback(3), clickPlayback(0, Qt::ControlModifier)},
         "L[1]=1 R[1]=1 I[]=- S[44100 48000]=44100 off"},
        {"a second listing",
         {clickPlayback(1), clickRecording(1), keyOn("cboRightOutputChannel", Qt::Key_Down),
          listAgain},
         "L[1 2 3 4]=1 R[1 2 3 4]=3 I[1 2]=1 S[44100]=44100 off"},
        {"a selection after a second listing",
         {clickPlayback(1), clickRecording(1), listAgain, clickRecording(0)},
         "L[1 2 3 4]=1 R[1 2 3 4]=2 I[1 2]=1 S[48000 96000]=48000 off"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new panel for each case, so no selection or combo box state carries over from the case
        // before.
        buildPanel();
        listDevices();
        for (const Step& step : c.steps) {
            step(*tab);
        }
        EXPECT_EQ(tab->choices(), c.choices);
    }
}

TEST_F(RecordSweepTab, ADragRefillsTheChoicesOnceWhenItEnds) {
    listDevices();
    int refills = 0;
    QObject::connect(tab->comboBox("cboLeftOutputChannel"),
                     &platform::ItemEventComboBox::itemStateChanged,
                     [&](const platform::ItemEvent& event) {
                         // Only Selected events are counted, so the deselection that comes with
                         // each refill is not counted as a refill.
                         refills += event.stateChange == platform::ItemEvent::StateChange::Selected;
                     });
    // The drag passes over rows 0 to 3. The result shows device 0's choices, the first selected
    // row, and exactly one refill after release.
    tab->drag("lstInterfaces", 0, 3);
    EXPECT_EQ(refills, 1);
    EXPECT_EQ(tab->choices(), "L[1]=1 R[1]=1 I[]=- S[44100 48000]=44100 off");
}

TEST_F(RecordSweepTab, AListingWithoutDevicesLeavesNothingToRecord) {
    const struct {
        const char* name;
        std::function<void()> spoil;
    } cases[] = {
        {"empty listing", [this] { writeAll(measurement("listing.txt"), ""); }},
        {"garbage", [this] { writeAll(measurement("listing.txt"), "\x01\xff\xfe garbage\n"); }},
        {"grammar broken in the first device",
         [this] { writeAll(measurement("listing.txt"), "Device: #x#\nName = A\n"); }},
        {"no measurement tool", [this] { QFile::remove(measurement("rec_impDS.exe")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A selection from an earlier listing goes with its entries.
        writeAll(measurement("listing.txt"), listing(devices));
        listDevices();
        tab->click("lstInterfaces", 2);
        tab->click("lstRecordingInterfaces", 1);
        ASSERT_TRUE(tab->button("btnRecord")->isEnabled());
        // Spoiled after a working selection, so the test also shows that the old entries and
        // selection are dropped.
        c.spoil();
        listDevices();
        EXPECT_EQ(tab->entries("lstInterfaces"), QStringList());
        EXPECT_EQ(tab->entries("lstRecordingInterfaces"), QStringList());
        EXPECT_FALSE(tab->button("btnRecord")->isEnabled());
        EXPECT_TRUE(tab->button("btnInterfaces")->isEnabled());
        // Puts the tool back, because the "no measurement tool" case deleted it and later cases
        // need it.
        writeProgram(measurement("rec_impDS.exe"), fakeTool);
    }
}

TEST_F(RecordSweepTab, RecordsBothLoudspeakersIntoTheSampleFolderAndShowsTheirPeaks) {
    setReports(peakLine("-12.5") + "\nImpulse response: fine\n", "\n" + peakLine("-14.0") + "\n");
    chooseDuplex();
    // Key_Down moves the input channel to 2; zero-based, this is the "1:3" after each sweep's
    // output argument.
    tab->key("cboInputChannel", Qt::Key_Down);
    ASSERT_EQ(tab->choices(), "L[1 2]=1 R[1 2]=2 I[1 2]=2 S[44100]=44100 on");

    ConsoleCapture console;
    tab->press("btnRecord");

    // The batch file uses the root as options stores it, with the same text substituted into both
    // the cd and the move lines.
    const QString rootText = *options.getRoomCorrectionRootPath();
    // The batch file lands in the working directory with CRLF line ends, its cd path quoted so
    // that "&" and the blanks in "DRC & Co" stay part of the path.
    EXPECT_EQ(
        readAll("PellwickRecordSweep.bat"),
        QString("cd /d \"%1\\Rec_imp.win32\"\r\n"
                "rec_impDS.exe LeftSpeakerImpulseResponse44100.pcm 44100 20 21000 45 0:3 1:3\r\n"
                "move /y LeftSpeakerImpulseResponse44100.pcm \"%1\\drc-3.2.3\\sample\"\r\n"
                "rec_impDS.exe RightSpeakerImpulseResponse44100.pcm 44100 20 21000 45 1:3 1:3\r\n"
                "move /y RightSpeakerImpulseResponse44100.pcm \"%1\\drc-3.2.3\\sample\"\r\n")
            .arg(rootText)
            .toUtf8());
    // The tool logged both sweeps, left first, with the arguments the batch passed.
    EXPECT_EQ(readAll(measurement("calls.txt")),
              "LeftSpeakerImpulseResponse44100.pcm 44100 20 21000 45 0:3 1:3\n"
              "RightSpeakerImpulseResponse44100.pcm 44100 20 21000 45 1:3 1:3\n");
    for (const char* name :
         {"LeftSpeakerImpulseResponse44100.pcm", "RightSpeakerImpulseResponse44100.pcm"}) {
        // Each recording was moved into the sample folder and none was left beside the tool.
        EXPECT_EQ(readAll(sample(name)), "recorded\n") << name;
        EXPECT_FALSE(QFileInfo::exists(measurement(name))) << name;
    }
    EXPECT_EQ(tab->shown("lblLeftChannelPeak"), "Left channel peak: -12.5 db|0,124,0");
    EXPECT_EQ(tab->shown("lblRightChannelPeak"), "Right channel peak: -14.0 db|0,124,0");

    // The whole report is echoed line by line, blank lines included.
    const QString report = QString::fromUtf8(readAll("recordSweepOutput.txt"));
    std::string echoed;
    // CRLF is turned into LF before the split. pop_back removes the newline added after the last
    // piece, so echoed equals the report's text with LF line ends.
    for (const QString& line : report.split("\r\n").join("\n").split("\n")) {
        echoed += line.toStdString() + "\n";
    }
    echoed.pop_back();
    EXPECT_EQ(console.out(), echoed);
    EXPECT_NE(console.out().find(peakLine("-12.5").toStdString() + "\nImpulse response: fine\n"),
              std::string::npos);
    EXPECT_NE(console.out().find("\n\n" + peakLine("-14.0").toStdString()), std::string::npos);
    EXPECT_EQ(console.err(), "");
}

// Each case first records once with good reports, so both labels show green levels, and then
// records again after prepare. This shows what the second report changes and what it keeps.
TEST_F(RecordSweepTab, EachRecordingShowsItsOwnReport) {
    const std::string keptLeft = "Left channel peak:|0,124,0";
    const std::string keptRight = "Right channel peak:|0,124,0";
    const struct {
        const char* name;
        std::function<void()> prepare;
        std::string left;
        std::string right;
        std::string out; // printed on standard output, if not empty
        std::string err; // printed on standard error, if not empty
        int sweeps;      // sweeps run by this recording
    } cases[] = {
        {"another report", [this] { setReports(peakLine("-2.0"), peakLine("-36.0")); },
         "Left channel peak: -2.0 db|255,200,0", "Right channel peak: -36.0 db|255,0,0", "", "", 2},
        {"clipping",
         [this] {
             // The clipping warning shows a red clip text on the left, and -25.0 falls in the
             // orange range for the right.
             setReports("Warning: Probable clipping occurred on microphone input\n",
                        peakLine("-25.0"));
         },
         "Left channel clip: lower input level|255,0,0", "Right channel peak: -25.0 db|255,200,0",
         "", "", 2},
        {"a report without results: texts reset, colours kept", [this] { setReports("", ""); },
         keptLeft, keptRight, "", "", 2},
        {"a report in another encoding",
         [this] {
             const QString line = peakLine("-5.0");
             // The left report is written as UTF-16 with a byte-order mark. The panel cannot find
             // a level in it, so -14.0 from the right sweep becomes the first result and goes to
             // the left label.
             writeAll(measurement("LeftSpeakerImpulseResponse44100.pcm.report"),
                      QByteArray("\xff\xfe") +
                          QByteArray(reinterpret_cast<const char*>(line.utf16()), line.size() * 2));
         },
         // The left sweep's level cannot be read, so the right sweep's is the first one.
         "Left channel peak: -14.0 db|0,124,0", keptRight, "", "", 2},
        {"a malformed peak line ends the reading",
         [this] { setReports(peakLine("-5.0"), "Peak Mic level (oops)\nlast line\n"); },
         "Left channel peak: -5.0 db|0,124,0", keptRight, "",
         "RecordSweepPanel.parseSweepResultsFile", 2},
        {"the report gone",
         [this] {
             // lose-report names the report file; during the right sweep the tool replaces it with
             // a folder, so nothing can be read afterwards.
             writeAll(measurement("lose-report"),
                      folder.filePath("recordSweepOutput.txt").toUtf8());
         },
         keptLeft, keptRight, "Record sweep results file not found\n", "", 2},
        {"a report that opens but cannot be read",
         [this] {
             writeAll(measurement("break-report"),
                      folder.filePath("recordSweepOutput.txt").toUtf8());
         },
         keptLeft, keptRight, "", "recordSweepOutput.txt cannot be read", 2},
        {"a flooding report is read up to a limit",
         [this] {
             // 2 MB of output after the left sweep's peak; the right one's lies beyond.
             setReports(peakLine("-5.0") + "\n" + QString(99, 'x').append('\n').repeated(20000),
                        peakLine("-6.0"));
         },
         "Left channel peak: -5.0 db|0,124,0", keptRight, "",
         "recordSweepOutput.txt is too long: only its first 1048576 bytes were read", 2},
        {"the batch file cannot be written",
         [] {
             // A folder in place of the batch file stops the launch before any sweep, so calls.txt
             // gains no line.
             QFile::remove("PellwickRecordSweep.bat");
             QDir().mkdir("PellwickRecordSweep.bat");
         },
         keptLeft, keptRight, "", "RecordSweepPanel.launchRecordSweepScript", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what earlier cases left: folders put in place of the batch file or the report,
        // the two sabotage files, the old report and the call log.
        QDir().rmdir("PellwickRecordSweep.bat");
        QDir().rmdir("recordSweepOutput.txt");
        QFile::remove(measurement("lose-report"));
        QFile::remove(measurement("break-report"));
        QFile::remove("recordSweepOutput.txt");
        QFile::remove(measurement("calls.txt"));
        setReports(peakLine("-12.5"), peakLine("-14.0"));
        chooseDuplex();
        {
            ConsoleCapture quiet;
            tab->press("btnRecord");
        }
        // Makes sure the first recording set the known starting labels before prepare changes
        // anything.
        ASSERT_EQ(tab->shown("lblRightChannelPeak"), "Right channel peak: -14.0 db|0,124,0");
        c.prepare();

        ConsoleCapture console;
        tab->press("btnRecord");
        EXPECT_EQ(tab->shown("lblLeftChannelPeak"), c.left);
        EXPECT_EQ(tab->shown("lblRightChannelPeak"), c.right);
        if (!c.out.empty()) {
            EXPECT_NE(console.out().find(c.out), std::string::npos) << console.out();
        }
        if (!c.err.empty()) {
            EXPECT_NE(console.err().find(c.err), std::string::npos) << console.err();
        }
        // Whatever the report holds, at most 1048576 bytes of it are echoed to standard output.
        EXPECT_LE(console.out().size(), std::size_t(1) << 20);
        // "oops" and "last line" come only after a malformed peak line, so their absence shows
        // that reading and echoing stopped there.
        EXPECT_EQ(console.out().find("oops"), std::string::npos);
        EXPECT_EQ(console.out().find("last line"), std::string::npos);
        // calls.txt was deleted before the first recording, which adds 2 lines; c.sweeps counts
        // the lines added by the second recording.
        EXPECT_EQ(readAll(measurement("calls.txt")).count('\n'), 2 + c.sweeps);
    }
}

} // namespace
