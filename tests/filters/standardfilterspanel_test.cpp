// The "Generate Standard Filters" tab driven by clicks: what its controls show, when its
// button may be pressed, the calibration box, and runs against a stand-in DRC.
#include "capture.h"
#include "filterrunpanel.h"
#include "guitest.h"
#include "guithreadpanel.h"
#include "modaldialog.h"
#include "nativepath.h"
#include "options.h"
#include "standardfilterspanel.h"
#include "standardtab.h"
#include "targets.h"
#include "testfolder.h"
#include "velmora.h"
#include "wavfile.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QProcess>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <iostream>
#include <optional>

using namespace standardtab;

namespace {

// The two impulse-response files of 44100, the rate selected at start.
const QString left44100 = "LeftSpeakerImpulseResponse44100.pcm";
const QString right44100 = "RightSpeakerImpulseResponse44100.pcm";

// A DRC application directory with nothing in it but the sample folder.
class SampleFolder {
public:
    // folder is declared before root, so it is built first and root can be taken from it. The
    // sample directory is created even for cases that put no file in it.
    SampleFolder() : root(folder.filePath("DRC app")) { QDir().mkpath(sample()); }

    QString sample() const { return root + "/drc-3.2.3/sample"; }
    void put(const QStringList& names) const {
        for (const QString& name : names) {
            writeAll(sample() + "/" + name, ""); // only existence counts
        }
    }

    WorkingFolder folder;
    QString root;
};

// Each control must sit in its own row, in column 0 of the tab's grid, with the listed text and
// start tick.
TEST(StandardFiltersPanel, ShowsItsRowsTextsAndStartStates) {
    Options options;
    StandardFiltersPanel tab(options);
    EXPECT_EQ(tab.title(), "Standard Filter Generation");
    const struct {
        const char* name;
        int row;
        QString text;
        bool ticked;
    } rows[] = {
        {"lblSamplingRate", 0, "Sampling Rate", false},
        {"cboSamplingRate", 1, "44100", false},
        {"lblSpace0", 2, "  ", false},
        {"lblFilterTypes", 3, "Filter Types:", false},
        {"chkERB", 4, "ERB Psycho Acoustic", true},
        {"chkMinimal", 5, "Minimal", true},
        {"chkSoft", 6, "Soft", true},
        {"chkNormal", 7, "Normal", true},
        {"chkStrong", 8, "Strong", true},
        {"lblSpace1", 9, "   ", false},
        {"chkMicCompensation", 10, "Use Microphone Calibration File", false},
        {"lblMicCompensation", 11, "Mic calibration file:", false},
        {"btnGenerateFilters", 12, "Generate Selected Filters     ", false},
        {"lblStatus", 13, "Status:", false},
    };
    auto* grid = qobject_cast<QGridLayout*>(tab.layout());
    ASSERT_NE(grid, nullptr);
    for (const auto& r : rows) {
        QWidget* shown = findControl<QWidget>(tab, r.name);
        ASSERT_NE(shown, nullptr);
        // Row and column start at -1, so a control the grid does not hold fails the position
        // check.
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(shown), &row, &column, &rowSpan, &columnSpan);
        EXPECT_EQ(std::pair(row, column), std::pair(r.row, 0)) << r.name;
        QString text;
        bool ticked = false;
        // The text is read by kind of control: a label's text, a combo box's current entry, or a
        // button's caption. Only buttons can be ticked.
        if (auto* label = qobject_cast<QLabel*>(shown)) {
            text = label->text();
        } else if (auto* box = qobject_cast<QComboBox*>(shown)) {
            text = box->currentText();
        } else if (auto* pressable = qobject_cast<QAbstractButton*>(shown)) {
            text = pressable->text();
            ticked = pressable->isChecked();
        }
        EXPECT_EQ(text, r.text) << r.name;
        EXPECT_EQ(ticked, r.ticked) << r.name;
    }
    // The rate box offers exactly these four rates and cannot be typed into.
    QStringList entries;
    for (int i = 0; i < rates(tab)->count(); ++i) {
        entries.append(rates(tab)->itemText(i));
    }
    EXPECT_EQ(entries, QStringList({"44100", "48000", "88200", "96000"}));
    EXPECT_FALSE(rates(tab)->isEditable());
}

// The button follows the impulse-response test of the chosen rate, run at construction and
// on each change of rate, and at no other time.
TEST(StandardFiltersPanel, TheButtonNeedsBothImpulseResponsesOfTheChosenRate) {
    const struct {
        const char* what;
        bool directorySet;
        QStringList atStart;
        QStringList recordedLater;
        QStringList choices;
        bool enabled;
    } cases[] = {
        {"both files", true, {left44100, right44100}, {}, {}, true},
        {"left file only", true, {left44100}, {}, {}, false},
        {"right file only", true, {right44100}, {}, {}, false},
        {"no directory set yet", false, {left44100, right44100}, {}, {}, false},
        {"another rate without files", true, {left44100, right44100}, {}, {"48000"}, false},
        {"recorded, then the chosen rate clicked again",
         true,
         {},
         {left44100, right44100},
         {"44100"},
         false},
        {"recorded, then another rate and this one again",
         true,
         {},
         {left44100, right44100},
         {"96000", "44100"},
         true},
    };
    for (const auto& c : cases) {
        SampleFolder dir;
        // atStart files exist before the tab is built. recordedLater files come after it is shown,
        // and choices are picked one by one.
        dir.put(c.atStart);
        Options options;
        if (c.directorySet) {
            options.setRoomCorrectionRoot(QDir(dir.root));
        }
        StandardFiltersPanel tab(options);
        tab.show();
        // Files put here arrive after the construction's test, so only a later change of rate can
        // notice them.
        dir.put(c.recordedLater);
        // Picking the rate already shown is no change and runs no new test. 96000 followed by
        // 44100 makes two changes, and the second finds the files.
        for (const QString& rate : c.choices) {
            chooseRate(tab, rate);
        }
        EXPECT_EQ(button(tab)->isEnabled(), c.enabled) << c.what;
    }
}

TEST(StandardFiltersPanel, OnAFirstStartTheButtonWaitsForAChangeOfRate) {
    // No options file: the window's default directory, the working directory, comes after
    // the tab has tested for the files there.
    WorkingFolder folder;
    // Both files are there from the start, yet the button stays off until the rate is changed away
    // and back.
    writeAll("drc-3.2.3/sample/" + left44100, "");
    writeAll("drc-3.2.3/sample/" + right44100, "");
    Velmora window;
    window.show();
    auto* tab = window.findChild<StandardFiltersPanel*>();
    ASSERT_NE(tab, nullptr);
    EXPECT_FALSE(button(*tab)->isEnabled());
    // The first change tests 48000, which has no files. The second tests 44100 again and now finds
    // both.
    chooseRate(*tab, "48000");
    EXPECT_FALSE(button(*tab)->isEnabled());
    chooseRate(*tab, "44100");
    EXPECT_TRUE(button(*tab)->isEnabled());
}

// What the calibration controls show: the box's tick, whether the label is enabled, and the
// label's text.
struct CalibrationLook {
    bool ticked;
    bool labelEnabled;
    QString label;
};

CalibrationLook calibrationLook(QWidget& tab) {
    QLabel* label = findControl<QLabel>(tab, "lblMicCompensation");
    return {findControl<QCheckBox>(tab, "chkMicCompensation")->isChecked(), label->isEnabled(),
            label->text()};
}

// Compares all three parts and names the case on each failure.
void expectLook(QWidget& tab, const CalibrationLook& expected, const char* what) {
    const CalibrationLook look = calibrationLook(tab);
    EXPECT_EQ(look.ticked, expected.ticked) << what;
    EXPECT_EQ(look.labelEnabled, expected.labelEnabled) << what;
    EXPECT_EQ(look.label, expected.label) << what;
}

TEST(StandardFiltersPanel, ShowsTheCalibrationSettingsAsLoaded) {
    const QString file = "/music/mic & co/ecm8000 'B'.txt";
    // The label is expected to show the path with the platform's separators.
    const QString path = QDir::toNativeSeparators(file);
    const struct {
        const char* what;
        bool use;
        bool held;
        CalibrationLook look;
    } cases[] = {
        {"in use", true, true, {true, true, "Mic calibration file: " + path}},
        {"held, not in use", false, true, {false, false, "Mic calibration file: " + path}},
        {"switched on without a file", true, false, {false, false, "Mic calibration file:"}},
        {"none", false, false, {false, false, "Mic calibration file:"}},
    };
    // The box is ticked and the label enabled only when use is on and a file is held. The use
    // setting itself stays as loaded in every case, even with no file behind it.
    for (const auto& c : cases) {
        Options options;
        options.setUseMicCompensationFile(c.use);
        if (c.held) {
            // Whether the file still exists is not looked at.
            options.setMicCompensationFile(QFileInfo(file));
        }
        StandardFiltersPanel tab(options);
        expectLook(tab, c.look, c.what);
        EXPECT_EQ(options.isUseMicCompensationFile(), c.use) << c.what;
    }
}

TEST(StandardFiltersPanel, TheCalibrationBoxChoosesKeepsOrDropsTheFile) {
    WorkingFolder folder;
    const QString chosen = folder.filePath("chosen mic.txt");
    const QString held = folder.filePath("held mic.txt");
    // Only the chosen file is written; the held one exists only as a path in the options.
    writeAll(chosen, "20 0.0\n");
    const struct {
        const char* what;
        bool useAtStart;
        std::optional<QString> heldAtStart;
        int answer; ///< of the file dialog; none when unticking
        CalibrationLook look;
        bool useAfter;
        std::optional<QString> heldAfter;
    } cases[] = {
        {"ticked, a file approved",
         false,
         std::nullopt,
         QDialog::Accepted,
         {true, true, "Mic compensation file: " + chosen},
         true,
         chosen},
        {"ticked, cancelled with a file held",
         false,
         held,
         QDialog::Rejected,
         {true, true, "Mic compensation file: " + held},
         true,
         held},
        {"ticked, cancelled without a file",
         false,
         std::nullopt,
         QDialog::Rejected,
         {false, false, "Mic compensation file:"},
         false,
         std::nullopt},
        {"unticked", true, held, -1, {false, false, "Mic calibration file: " + held}, false, held},
    };
    for (const auto& c : cases) {
        Options options;
        options.setUseMicCompensationFile(c.useAtStart);
        if (c.heldAtStart) {
            options.setMicCompensationFile(QFileInfo(*c.heldAtStart));
        }
        StandardFiltersPanel tab(options);
        tab.show();
        int shown = 0;
        // The answerer counts the dialogs and checks that the chooser asks for an existing file
        // with the tab as its parent. It always selects the chosen file, so only the returned
        // answer tells the cases apart.
        const platform::ModalAnswerer previous = platform::setModalAnswerer([&](QDialog& dialog) {
            ++shown;
            auto& chooser = dynamic_cast<QFileDialog&>(dialog);
            EXPECT_EQ(chooser.fileMode(), QFileDialog::ExistingFile) << c.what;
            EXPECT_EQ(chooser.parentWidget(), &tab) << c.what;
            chooser.selectFile(chosen);
            return c.answer;
        });
        click(findControl<QCheckBox>(tab, "chkMicCompensation"));
        platform::setModalAnswerer(previous);
        // Unticking must open no dialog, which the answer -1 marks.
        EXPECT_EQ(shown, c.answer < 0 ? 0 : 1) << c.what;
        // After a dialog the label reads "Mic compensation file:", while the loaded and unticked
        // states read "Mic calibration file:". A cancel keeps the box ticked when a file is held
        // and leaves it unticked when none is.
        expectLook(tab, c.look, c.what);
        EXPECT_EQ(options.isUseMicCompensationFile(), c.useAfter) << c.what;
        // Unticking turns use off but keeps the held path.
        EXPECT_EQ(options.getMicCompensationFilePath(), c.heldAfter) << c.what;
    }
}

// The worker's three calls as a worker makes them: from its own thread, through the
// adapter the tab hands it. Each is carried out on the GUI thread before the next.
TEST(StandardFiltersPanel, AWorkersCallsReachTheControlsInOrder) {
    Options options;
    StandardFiltersPanel tab(options);
    tab.show();
    // All five types start ticked, so this click leaves Normal as the only unticked type the
    // worker will find.
    click(findControl<QCheckBox>(tab, "chkNormal"));
    // The adapter is what the worker calls, and the tab is passed as the run panel it forwards to.
    GuiThreadPanel forWorker(tab, static_cast<StandardFilterRunPanel&>(tab));

    // After each call, the state the GUI thread shows.
    struct Look {
        bool enabled;
        QString status;
    };
    std::vector<Look> looks;
    std::vector<bool> ticks;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        // Records the button and status on the GUI thread. The blocking connection makes the
        // worker wait until the record is made, so the three looks stay in call order.
        const auto look = [&] {
            QMetaObject::invokeMethod(
                &tab,
                [&] {
                    looks.push_back({button(tab)->isEnabled(), status(tab)->text()});
                },
                Qt::BlockingQueuedConnection);
        };
        forWorker.enableDisableGenerateFiltersButton(false);
        look();
        // The worker asks about every filter type. The answers are collected on the worker thread
        // and read only after it has finished.
        for (const FilterType type : allFilterTypes) {
            ticks.push_back(forWorker.checkSelectedFilterType(type));
        }
        forWorker.setStatus("Parsing results to find center");
        look();
        forWorker.setStatus("Finished generating filters");
        forWorker.enableDisableGenerateFiltersButton(true);
        look();
    }));
    worker->start();
    // qWaitFor keeps the GUI thread processing events, which the blocking calls need. A wait that
    // handled no events would leave the worker stuck in its first call.
    ASSERT_TRUE(QTest::qWaitFor([&] { return worker->isFinished(); }, 10000));
    ASSERT_EQ(looks.size(), 3u);
    EXPECT_FALSE(looks[0].enabled);
    // Disabling the button leaves the status at its start text.
    EXPECT_EQ(looks[0].status, "Status:");
    EXPECT_FALSE(looks[1].enabled);
    EXPECT_EQ(looks[1].status, "Status: Parsing results to find center");
    EXPECT_TRUE(looks[2].enabled);
    EXPECT_EQ(looks[2].status, "Status: Finished generating filters");
    // Only Normal, unticked above, answers false.
    EXPECT_EQ(ticks, std::vector<bool>({true, true, true, false, true}));
}

// Runs from the tab against a stand-in DRC and the real SoX.
class StandardTabRun : public ::testing::Test {
protected:
    void SetUp() override {
        root = folder.filePath("DRC app");
        assembleAppDir(root);
        installFakeDrc(root);
        writeAll(sample(left44100), "");
        writeAll(sample(right44100), "");
        options.setRoomCorrectionRoot(QDir(root));
        options.setPoints(Targets(options).getTarget(Targets::TargetNames::Flat));
        // The tab is held in an optional so it can be built after the options it reads are set. As
        // the last member it is destroyed before the options and the folder.
        tab.emplace(options);
        tab->show();
    }
    // Waits for any run still going, so none outlives the tab, the options or the folder.
    void TearDown() override { waitForRuns(*tab, 60000); }

    QString sample(const QString& name) const { return root + "/drc-3.2.3/sample/" + name; }
    QString output(const QString& name) const { return root + "/ConvolverFilters/" + name; }
    // The DRC arguments are read back from args.txt in the sample folder, one per line, with empty
    // lines dropped.
    QStringList drcArguments() const {
        return QString::fromUtf8(readAll(sample("args.txt"))).split('\n', Qt::SkipEmptyParts);
    }
    QStringList filters() const {
        // The stereo filters written so far, sorted by name so comparisons do not depend on
        // directory order.
        return QDir(root + "/ConvolverFilters").entryList({"*.wav"}, QDir::Files, QDir::Name);
    }

    WorkingFolder folder;
    QString root;
    Options options;
    std::optional<StandardFiltersPanel> tab;
};

TEST_F(StandardTabRun, WithNoTypeTickedAPressEndsWithTheFinishedStatus) {
    // With nothing ticked, the run goes straight from the start status to finished and writes no
    // filter.
    tickOnly(*tab, {});
    StatusWatcher watcher(*tab);
    click(button(*tab));
    waitForRuns(*tab, 60000);
    EXPECT_EQ(watcher.seen(), QStringList({"Status:", "Status: Finished generating filters"}));
    EXPECT_TRUE(button(*tab)->isEnabled());
    EXPECT_EQ(filters(), QStringList());
}

TEST_F(StandardTabRun, ATypeUntickedDuringTheRunIsSkipped) {
    tickOnly(*tab, {"chkSoft", "chkStrong"});
    click(button(*tab));
    // Soft's turn has come; strong is asked only once soft is done.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return status(*tab)->text().startsWith("Status: Generating left channel soft"); },
        30000));
    // Strong is unticked while soft is being made; the end status then reports no failure for it
    // and no strong filter appears.
    click(findControl<QCheckBox>(*tab, "chkStrong"));
    waitForRuns(*tab, 60000);
    EXPECT_EQ(filters(), QStringList({"Stereo44100SOFT.wav"}));
    EXPECT_EQ(status(*tab)->text(), "Status: Finished generating filters");
}

TEST_F(StandardTabRun, TheButtonComesBackAfterARunEvenWithoutImpulseResponses) {
    tickOnly(*tab, {"chkMinimal"});
    click(button(*tab));
    // The disabled button marks the run as started, and both files are removed while it runs.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !button(*tab)->isEnabled(); }, 30000));
    QFile::remove(sample(left44100));
    QFile::remove(sample(right44100));
    waitForRuns(*tab, 60000);
    // The button comes back although its files are gone, so the end of a run does not make it
    // depend on them.
    EXPECT_TRUE(button(*tab)->isEnabled());
}

// A second press while a run goes on (possible once a change of rate has enabled the
// button again) starts a run that waits for the first and then runs whole.
TEST_F(StandardTabRun, ASecondPressWaitsForTheRunGoingOn) {
    writeAll(sample("fake-drc-delay"), "0.2");
    tickOnly(*tab, {"chkERB", "chkSoft"});
    StatusWatcher watcher(*tab);
    click(button(*tab));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !button(*tab)->isEnabled(); }, 30000));
    // Changing the rate away and back retests the files, which enables the button while the first
    // run still goes on.
    chooseRate(*tab, "48000");
    chooseRate(*tab, "44100");
    ASSERT_TRUE(button(*tab)->isEnabled());
    click(button(*tab));
    waitForRuns(*tab, 60000);

    const QStringList seen = watcher.seen();
    const qsizetype waiting =
        seen.indexOf("Status: Waiting for the filter generation already running");
    ASSERT_GE(waiting, 0) << seen.join(" | ").toStdString();
    // The first run's end is searched for only after the waiting status.
    const qsizetype firstEnd = seen.indexOf("Status: Finished generating filters", waiting);
    ASSERT_GT(firstEnd, waiting);
    // The second run starts only after the first has ended, and goes through both types.
    EXPECT_EQ(seen.indexOf("Status: Generating left channel erb 44100 filter", firstEnd),
              firstEnd + 1);
    EXPECT_EQ(seen.last(), "Status: Finished generating filters");
    EXPECT_EQ(drcArguments().count("--"), 8); // two runs of two types, two channels each
    EXPECT_EQ(filters(), QStringList({"Stereo44100ERB.wav", "Stereo44100SOFT.wav"}));
    EXPECT_TRUE(button(*tab)->isEnabled());
}

// The chosen file reaches DRC as one argument, whatever its name holds, and nothing in it
// runs as a command.
TEST_F(StandardTabRun, ACalibrationFileNameReachesDrcUnchanged) {
    // The name holds a quote, an ampersand, a semicolon, a non-ASCII letter and words that would
    // create a file named injected if a shell ran them.
    const QString chosen = folder.filePath("mic 'cal' & ; ä touch injected.txt");
    writeAll(chosen, "20 0.0\n");
    const platform::ModalAnswerer previous = platform::setModalAnswerer([&](QDialog& dialog) {
        dynamic_cast<QFileDialog&>(dialog).selectFile(chosen);
        return QDialog::Accepted;
    });
    click(findControl<QCheckBox>(*tab, "chkMicCompensation"));
    platform::setModalAnswerer(previous);
    tickOnly(*tab, {"chkSoft"});
    click(button(*tab));
    waitForRuns(*tab, 60000);

    const QStringList arguments = drcArguments();
    // The soft run passes one MCPointsFile argument per channel, each matching the chosen path
    // exactly.
    EXPECT_EQ(arguments.count("--MCPointsFile=" + chosen), 2) << arguments.join('\n').toStdString();
    EXPECT_EQ(arguments.count("--MCFilterType=M"), 2);
    EXPECT_EQ(filters(), QStringList({"Stereo44100SOFT.wav"}));
    // No file starting with injected may appear in the working folder or the sample folder.
    EXPECT_EQ(QDir(folder.path()).entryList({"injected*"}), QStringList());
    EXPECT_EQ(QDir(sample("")).entryList({"injected*"}), QStringList());
}

#ifndef Q_OS_WIN
// A backslash is part of a name here, but a separator in a path text: "sub\..\decoy.txt"
// would hand DRC the decoy beside it. Reported when chosen, refused at every run.
TEST_F(StandardTabRun, ACalibrationFileWithABackslashInItsNameIsRefused) {
    // Both the decoy and the file with the backslash name exist and hold valid data, so only the
    // check on the name can stop the run.
    QDir().mkpath(folder.filePath("sub"));
    writeAll(folder.filePath("decoy.txt"), "20 0.0\n");
    const QString chosen = folder.filePath("sub\\..\\decoy.txt");
    writeAll(chosen, "20 0.0\n");
    const platform::ModalAnswerer previous = platform::setModalAnswerer([&](QDialog& dialog) {
        dynamic_cast<QFileDialog&>(dialog).selectFile(chosen);
        return QDialog::Accepted;
    });
    const std::string refusal = "The path " + chosen.toStdString() +
                                " holds a double quote, a line break or a backslash in a name";
    {
        // The refusal must reach standard error when the file is chosen; this capture ends with
        // the block.
        Capture err(std::cerr);
        click(findControl<QCheckBox>(*tab, "chkMicCompensation"));
        EXPECT_NE(err.text().find(refusal), std::string::npos) << err.text();
    }
    platform::setModalAnswerer(previous);
    tickOnly(*tab, {"chkSoft"});
    // A second capture covers the run, which must refuse the same path again. DRC is then never
    // called, no filter is written and soft is reported as failed.
    Capture err(std::cerr);
    click(button(*tab));
    waitForRuns(*tab, 60000);
    EXPECT_NE(err.text().find(refusal), std::string::npos) << err.text();
    EXPECT_EQ(drcArguments(), QStringList());
    EXPECT_EQ(filters(), QStringList());
    EXPECT_EQ(status(*tab)->text(), "Status: Finished generating filters; failed: soft");
}
#endif

} // namespace

// Closing the window while a run goes on saves the settings and ends the program with
// status 0 at once, whether the run is waiting for DRC or about to call the window.
TEST(StandardTabProgram, ClosingTheWindowDuringARunSavesAndEndsCleanly) {
    const struct {
        const char* what;
        QByteArray drcSeconds;
    } cases[] = {
        {"while DRC runs", "3"},
        {"while the worker calls the window", ""},
    };
    for (const auto& c : cases) {
        WorkingFolder folder;
        const QString root = folder.filePath("DRC app");
        assembleAppDir(root);
        installFakeDrc(root);
        writeAll(root + "/drc-3.2.3/sample/fake-drc-delay", c.drcSeconds);
        writeAll(root + "/drc-3.2.3/sample/" + left44100, "");
        writeAll(root + "/drc-3.2.3/sample/" + right44100, "");
        {
            // Saved before the program starts, with use switched on and no file held.
            Options stored;
            stored.setRoomCorrectionRoot(QDir(root));
            stored.setUseMicCompensationFile(true);
            stored.saveOptions();
        }

        QProcess program;
        program.setWorkingDirectory(folder.path());
        // The program's path comes from a build-time macro. It runs in the working folder, where
        // the stored options were saved.
        program.start(QStringLiteral(VELMORA_CLOSING_DURING_RUN), {});
        // The program must end by itself within 30 seconds.
        ASSERT_TRUE(program.waitForFinished(30000)) << c.what;
        const QByteArray errors = program.readAllStandardError();
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << c.what;
        EXPECT_EQ(program.exitCode(), 0) << c.what;
        // Nothing the run still used was taken down under it.
        EXPECT_FALSE(errors.contains("QMutex") || errors.contains("QThread"))
            << c.what << "\n"
            << errors.toStdString();

        // The hand removed the file once the program had read it.
        Options saved;
        // A fresh Options reads what the program saved. It must hold the same root in the
        // platform's path text, with use still on.
        saved.initOptions();
        EXPECT_EQ(saved.getRoomCorrectionRootPath(), platform::pathTextOf(root)) << c.what;
        EXPECT_TRUE(saved.isUseMicCompensationFile()) << c.what;
    }
}
