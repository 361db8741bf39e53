// The whole main window on the real DRC 3.2.3 and SoX: a user opens the "Generate Standard
// Filters" tab, ticks "Soft" only, maybe chooses a microphone calibration file, presses the
// button and follows the run in the status line until the stereo filter is written.
#include "guitest.h"
#include "modaldialog.h"
#include "options.h"
#include "standardfilterspanel.h"
#include "standardtab.h"
#include "syntheticroom.h"
#include "targets.h"
#include "testfolder.h"
#include "velmora.h"
#include "wavfile.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using namespace standardtab;

namespace {

// A calibration file at a fixed system path, used directly or through a copy by every case that
// chooses a file.
const QString debianMicrophone = "/usr/share/drc/mic/ecm8000.txt";

// The statuses a Soft-only run shows, in order, before its last line, which differs per case.
const QStringList softRun = {
    "Status:",
    "Status: Generating left channel soft 44100 filter",
    "Status: Parsing results to find center",
    "Status: Generating right channel soft configuration file",
    "Status: Generating right channel soft 44100 filter",
    "Status: Generating custom 44100 stereo WAV file",
};

TEST(StandardFiltersEndToEnd, ASoftFilterFromTheTab) {
    const struct {
        const char* what;
        std::optional<QString> calibration; ///< chosen in the file dialog
        bool deletedBeforeTheRun;
        QString finished;
    } cases[] = {
        {"without calibration", std::nullopt, false, "Status: Finished generating filters"},
        {"with a Debian microphone file", debianMicrophone, false,
         "Status: Finished generating filters"},
        {"with a calibration file deleted after it was chosen", "mic & cal ä.txt", true,
         "Status: Finished generating filters; failed: soft"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WorkingFolder folder;
        // The root's name holds a space, a quote and a non-ASCII letter, so the whole run is
        // exercised with such a path.
        const QString root = folder.filePath("DRC app 'ä'");
        assembleAppDir(root);
        syntheticroom::writeImpulseResponsePair(root + "/drc-3.2.3/sample", 44100);
        {
            // An earlier run left the directory and a target curve in the options file.
            Options stored;
            stored.setRoomCorrectionRoot(QDir(root));
            stored.setPoints(Targets(stored).getTarget(Targets::TargetNames::BK));
            // The options are saved inside the block, so the options file exists before the window
            // below reads it.
            stored.saveOptions();
        }
        std::optional<QString> calibration = c.calibration;
        // A relative name becomes a copy of the system file inside the working folder, so that it
        // can be deleted later. An absolute path is used as it is.
        if (calibration && !calibration->startsWith('/')) {
            calibration = folder.filePath(*calibration);
            ASSERT_TRUE(QFile::copy(debianMicrophone, *calibration));
        }

        Velmora window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        auto* tabs = window.findChild<QTabWidget*>();
        QTabBar* tabBar = tabs->tabBar();
        // Clicks the third tab as a user would; the current widget must then be the standard
        // filters tab.
        QTest::mouseClick(tabBar, Qt::LeftButton, {}, tabBar->tabRect(2).center());
        auto* tab = qobject_cast<StandardFiltersPanel*>(tabs->currentWidget());
        ASSERT_NE(tab, nullptr);

        if (calibration) {
            // The answerer fills in the file dialog that ticking the box opens. The previous
            // answerer is put back right after, so no later dialog is answered by this one.
            const platform::ModalAnswerer previous =
                platform::setModalAnswerer([&](QDialog& dialog) {
                    dynamic_cast<QFileDialog&>(dialog).selectFile(*calibration);
                    return QDialog::Accepted;
                });
            click(findControl<QCheckBox>(*tab, "chkMicCompensation"));
            platform::setModalAnswerer(previous);
            ASSERT_EQ(findControl<QLabel>(*tab, "lblMicCompensation")->text(),
                      "Mic compensation file: " + *calibration);
            if (c.deletedBeforeTheRun) {
                // Deleting the file after it was chosen leaves the choice and the label in place.
                // The run then fails for soft and writes no stereo filter.
                ASSERT_TRUE(QFile::remove(*calibration));
            }
        }
        tickOnly(*tab, {"chkSoft"});
        ASSERT_TRUE(button(*tab)->isEnabled());
        StatusWatcher watcher(*tab);
        click(button(*tab));
        // The wait allows ten minutes, since the real DRC and SoX run here.
        waitForRuns(*tab, 600000);

        // The watcher saw every status shown, so the run must pass through the soft steps in
        // exactly this order and end with the case's last line.
        EXPECT_EQ(watcher.seen(), QStringList(softRun) << c.finished);
        EXPECT_TRUE(button(*tab)->isEnabled());
        const std::optional<WavInfo> wav =
            readWavInfo(root + "/ConvolverFilters/Stereo44100SOFT.wav");
        // With the file deleted there is no filter to inspect, so the remaining checks are skipped
        // for that case.
        if (c.deletedBeforeTheRun) {
            EXPECT_FALSE(wav);
            continue;
        }
        ASSERT_TRUE(wav);
        EXPECT_EQ(wav->channels, 2);
        EXPECT_EQ(wav->formatTag, 3); // IEEE float
        EXPECT_EQ(wav->bitsPerSample, 32);
        EXPECT_EQ(wav->sampleRate, 44100);
        EXPECT_EQ(wav->frames, 65536);
        EXPECT_GT(wav->peak, 1e-3);
        // DRC itself read the microphone's file.
        EXPECT_EQ(readAll("drcOutputLeft44100soft.txt")
                      .contains("Reading mic compensation definition file: " +
                                calibration.value_or("-").toUtf8()),
                  calibration.has_value());
    }
}

} // namespace
