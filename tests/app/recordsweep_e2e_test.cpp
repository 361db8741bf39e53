// The program's main road on the whole main window: list the devices with the real
// measurement tool, choose its simulated room in both lists, record both loudspeakers, and
// turn the recording into a stereo WAV filter with the real DRC and SoX.
#include "capture.h"
#include "guitest.h"
#include "options.h"
#include "recordsweepdriver.h"
#include "recordsweeppanel.h"
#include "standardfilterspanel.h"
#include "standardtab.h"
#include "testfolder.h"
#include "velmora.h"
#include "wavfile.h"

#include <QFileInfo>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

int simulatedRoom(const QStringList& entries) {
    for (int row = 0; row < entries.size(); ++row) {
        if (entries[row].startsWith("Simulated room")) {
            return row;
        }
    }
    return -1;
}

TEST(RecordSweepRoad, FromTheFirstClickToAFilter) {
    WorkingFolder folder;
    // "&" and a blank in the directory, as a user's folder may have them.
    const QString root = folder.filePath("DRC & Co");
    assembleAppDir(root, {"--rec-imp", VELMORA_REC_IMP, "--simulated"});
    {
        Options stored;
        stored.setRoomCorrectionRoot(QDir(root));
        stored.saveOptions();
    }

    ConsoleCapture console;
    Velmora window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* tabs = window.findChild<QTabWidget*>();
    ASSERT_EQ(tabs->tabText(tabs->currentIndex()), "Record Sweep");
    const RecordSweepDriver tab(window.findChild<RecordSweepPanel*>());

    tab.press("btnInterfaces");
    const int playback = simulatedRoom(tab.entries("lstInterfaces"));
    const int recording = simulatedRoom(tab.entries("lstRecordingInterfaces"));
    ASSERT_GE(playback, 0) << console.out() << console.err();
    ASSERT_GE(recording, 0);
    tab.click("lstInterfaces", playback);
    tab.click("lstRecordingInterfaces", recording);
    tab.choose("cboSamplingRate", 1);
    tab.choose("cboSamplingRate", 0);
    EXPECT_EQ(tab.choices(), "L[1 2]=1 R[1 2]=2 I[1]=1 S[44100 48000 88200 96000]=44100 on");

    tab.press("btnRecord");

    const QString sample = root + "/drc-3.2.3/sample/";
    for (const char* name :
         {"LeftSpeakerImpulseResponse44100.pcm", "RightSpeakerImpulseResponse44100.pcm"}) {
        // 262,144 samples of 32-bit float.
        EXPECT_EQ(QFileInfo(sample + name).size(), 262144 * 4) << name;
        EXPECT_FALSE(QFileInfo::exists(root + "/Rec_imp.win32/" + name)) << name;
    }
    // The simulated room records at -12 dB: a good level on both loudspeakers.
    EXPECT_EQ(tab.shown("lblLeftChannelPeak"), "Left channel peak: -12.0 db|0,124,0");
    EXPECT_EQ(tab.shown("lblRightChannelPeak"), "Right channel peak: -12.0 db|0,124,0");

    // The report, line by line on standard output.
    const QString report = QString::fromLocal8Bit(readAll("recordSweepOutput.txt"));
    ASSERT_EQ(report.count("Peak Mic level ( -12.0dB) relative to full scale"), 2)
        << report.toStdString();
    const std::string echoed = QString(report).replace("\r\n", "\n").toStdString();
    EXPECT_NE(console.out().find(echoed), std::string::npos) << console.out();

    // The standard tab tested for the 44100 responses when it was built, before they were
    // recorded: another rate and 44100 again make it test anew.
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    auto* standard = window.findChild<StandardFiltersPanel*>();
    ASSERT_EQ(tabs->currentWidget(), standard);
    ASSERT_FALSE(standardtab::button(*standard)->isEnabled());
    standardtab::chooseRate(*standard, "48000");
    standardtab::chooseRate(*standard, "44100");
    ASSERT_TRUE(standardtab::button(*standard)->isEnabled());
    standardtab::tickOnly(*standard, {"chkSoft"});
    standardtab::click(standardtab::button(*standard));
    standardtab::waitForRuns(*standard, 300000);
    EXPECT_EQ(standardtab::status(*standard)->text(), "Status: Finished generating filters");

    const std::optional<WavInfo> filter =
        readWavInfo(root + "/ConvolverFilters/Stereo44100SOFT.wav");
    ASSERT_TRUE(filter);
    EXPECT_EQ(filter->channels, 2);
    EXPECT_EQ(filter->bitsPerSample, 32);
    EXPECT_EQ(filter->formatTag, 3);
    EXPECT_GT(filter->peak, 0.0);
    window.close();
}

} // namespace
