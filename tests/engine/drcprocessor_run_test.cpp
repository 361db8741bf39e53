// The standard run against a stand-in DRC (a small script) and the real SoX, so the
// order of steps, the texts and the failure handling can be checked in a second.
#include "capture.h"
#include "drcprocessor.h"
#include "drcrunsteps.h"
#include "fakedrc.h"
#include "fakepanel.h"
#include "options.h"
#include "targets.h"
#include "testfolder.h"
#include "wavfile.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Each SetUp builds a fresh "app dir", whose name holds a blank, installs the script DRC and sets
// the Flat target. The broken-directory test calls SetUp again for each of its cases.
class StandardRun : public ::testing::Test {
protected:
    void SetUp() override {
        root = folder.filePath("app dir");
        assembleAppDir(root);
        installFakeDrc(root);
        options.setRoomCorrectionRoot(QDir(root));
        options.setPoints(Targets(options).getTarget(Targets::TargetNames::Flat));
    }

    // The mode file in the sample folder tells the script DRC how to behave. The modes used here
    // are fail-right, fail-left and no-dot.
    void setMode(const QByteArray& mode) { writeAll(sample("fake-drc-mode"), mode); }
    QString sample(const QString& name) const { return root + "/drc-3.2.3/sample/" + name; }
    QString output(const QString& name) const { return root + "/ConvolverFilters/" + name; }

    WorkingFolder folder;
    QString root;
    Options options;
};

} // namespace

// With only soft ticked, every type is still checked, in the fixed order. The five steps run only
// between "check soft" and "check normal".
TEST_F(StandardRun, CallsThePanelInTheOrderOfTheSteps) {
    FakePanel panel({FilterType::soft});
    DrcProcessor(options, &panel, "44100").run();
    EXPECT_EQ(panel.calls(),
              QStringList({"button false", "check erb", "check minimal", "check soft",
                           "status Generating left channel soft 44100 filter",
                           "status Parsing results to find center",
                           "status Generating right channel soft configuration file",
                           "status Generating right channel soft 44100 filter",
                           "status Generating custom 44100 stereo WAV file", "check normal",
                           "check strong", "status Finished generating filters", "button true"}));
    ASSERT_TRUE(readWavInfo(output("Stereo44100SOFT.wav")));
    EXPECT_EQ(readWavInfo(output("Stereo44100SOFT.wav"))->channels, 2);
    EXPECT_FALSE(QFileInfo::exists(output("LeftSpeaker44100SOFT.pcm")));
    EXPECT_FALSE(QFileInfo::exists(output("RightSpeaker44100SOFT.pcm")));
    // The script DRC records each argument list, so two runs mean one left and one right. The
    // right run must end with centre mode M and the centre 4096 read from the left log.
    const QList<QStringList> runs = fakeDrcRuns(root);
    ASSERT_EQ(runs.size(), 2);
    EXPECT_TRUE(runs.at(1).join(' ').endsWith(
        "--BCImpulseCenterMode=M --BCImpulseCenter=4096 soft44100.drc"));
    // Batch files and logs stay in the working folder after the run.
    EXPECT_TRUE(QFileInfo::exists(folder.filePath("PellwickRunDRCLeftsoft_44100.bat")));
    EXPECT_TRUE(QFileInfo::exists(folder.filePath("drcOutputRight44100soft.txt")));
}

// Even with no type ticked, the target points file is written; its last two lines are checked.
TEST_F(StandardRun, WithNothingTickedOnlyTheTargetPointsFileIsWritten) {
    FakePanel panel;
    DrcProcessor(options, &panel, "48000").run();
    EXPECT_EQ(panel.calls(), QStringList({"button false", "check erb", "check minimal",
                                          "check soft", "check normal", "check strong",
                                          "status Finished generating filters", "button true"}));
    EXPECT_TRUE(
        readAll(sample("VelmoraCustomizedPoints.txt")).endsWith("22000 -3.0\r\n24000 -30.0\r\n"));
}

TEST_F(StandardRun, ATickRemovedDuringTheRunSkipsThatType) {
    FakePanel panel({FilterType::soft, FilterType::strong});
    // onStatus fires as each status is set. When soft's left channel starts, the ticks become only
    // soft. Soft, already under way, is finished; strong, checked later, reads as unticked and is
    // skipped.
    panel.onStatus = [&](const QString& status) {
        if (status.startsWith("Generating left channel soft")) {
            panel.setTicked({FilterType::soft});
        }
    };
    DrcProcessor(options, &panel, "44100").run();
    EXPECT_TRUE(QFileInfo::exists(output("Stereo44100SOFT.wav")));
    EXPECT_FALSE(QFileInfo::exists(output("Stereo44100STRONG.wav")));
    EXPECT_EQ(panel.lastStatus(), "Finished generating filters");
}

// A file with the stereo filter's name that is not a WAV is overwritten. readWavInfo must be able
// to read the result.
TEST_F(StandardRun, AnEarlierWavFileIsReplaced) {
    writeAll(output("Stereo44100ERB.wav"), "an old filter");
    FakePanel panel({FilterType::erb});
    DrcProcessor(options, &panel, "44100").run();
    EXPECT_TRUE(readWavInfo(output("Stereo44100ERB.wav")));
}

// Each mode makes erb fail and, since the mode file stays, soft as well. The status names both in
// run order, and the button is turned back on. The error stream names the log to look at: the
// right log when the right channel fails, the left log when the left fails or the centre line has
// no dot.
TEST_F(StandardRun, FailedFiltersAreNamedAndTheRunGoesOn) {
    const struct {
        QByteArray mode;
        QString log; // the log the console points to
    } cases[] = {
        {"fail-right", "drcOutputRight44100erb.txt"},
        {"fail-left", "drcOutputLeft44100erb.txt"},
        {"no-dot", "drcOutputLeft44100erb.txt"},
    };
    // gtest runs SetUp only once here, so each case only rewrites the mode file and files from
    // earlier cases remain. The ERB filter must still be absent after each case.
    for (const auto& c : cases) {
        setMode(c.mode);
        FakePanel panel({FilterType::erb, FilterType::soft});
        Capture err(std::cerr);
        DrcProcessor(options, &panel, "44100").run();
        EXPECT_EQ(panel.lastStatus(), "Finished generating filters; failed: erb, soft")
            << c.mode.data();
        EXPECT_EQ(panel.calls().last(), "button true");
        // The second type still ran after the first failed.
        EXPECT_TRUE(panel.calls().contains("status Generating left channel soft 44100 filter"))
            << c.mode.data();
        EXPECT_NE(err.text().find(c.log.toStdString()), std::string::npos)
            << c.mode.data() << err.text();
        EXPECT_FALSE(QFileInfo::exists(output("Stereo44100ERB.wav")));
    }
}

// Each case removes one part the run needs. Every ticked type must fail, and the run still ends
// with the finished status and the button on. Both console streams are captured, keeping their
// text off the test's output.
TEST_F(StandardRun, ABrokenDirectoryFailsEveryTypeCleanly) {
    const struct {
        const char* what;
        std::function<void()> breakIt;
    } cases[] = {
        {"no directory", [&] { options.setRoomCorrectionRoot(QDir(folder.filePath("missing"))); }},
        {"no sample folder", [&] { QDir(root + "/drc-3.2.3").removeRecursively(); }},
        {"no SoX", [&] { QDir(root + "/sox-14.3.2").removeRecursively(); }},
        {"no output folder", [&] { QDir(root + "/ConvolverFilters").removeRecursively(); }},
    };
    for (const auto& c : cases) {
        // The previous case may have deleted folders or pointed options elsewhere, so the
        // directory and the options are rebuilt first.
        SetUp();
        c.breakIt();
        FakePanel panel({FilterType::erb, FilterType::minimal, FilterType::soft, FilterType::normal,
                         FilterType::strong});
        Capture out(std::cout);
        Capture err(std::cerr);
        DrcProcessor(options, &panel, "44100").run();
        EXPECT_EQ(panel.lastStatus(),
                  "Finished generating filters; failed: erb, minimal, soft, normal, strong")
            << c.what;
        EXPECT_EQ(panel.calls().last(), "button true") << c.what;
    }
}

TEST_F(StandardRun, OverlappingRunsTakeTurns) {
    // Slow enough that runs not kept apart would overlap.
    writeAll(sample("fake-drc-delay"), "0.2");
    FakePanel first({FilterType::erb});
    FakePanel second({FilterType::soft});
    DrcProcessor one(options, &first, "44100");
    DrcProcessor two(options, &second, "44100");
    {
        // Both start while another run holds the generation, so both have to wait for it
        // and then for each other.
        FakePanel otherPanel;
        // Holding the generation here, on the test thread, makes both processors report that they
        // are waiting. The lock is released when this block ends.
        drcrun::GenerationLock otherRun(&otherPanel);
        one.start();
        two.start();
        const QString waiting = "status Waiting for the filter generation already running";
        // The waiting status is set from the worker threads, so it is polled every 5 ms for up to
        // 30 s.
        const QDeadlineTimer deadline(30000);
        while (!(first.calls().contains(waiting) && second.calls().contains(waiting)) &&
               !deadline.hasExpired()) {
            QThread::msleep(5);
        }
        EXPECT_TRUE(first.calls().contains(waiting));
        EXPECT_TRUE(second.calls().contains(waiting));
    }
    ASSERT_TRUE(one.wait(60000));
    ASSERT_TRUE(two.wait(60000));
    // Each DRC run ends before the next starts.
    const QStringList journal =
        QString::fromUtf8(readAll(sample("journal.txt"))).split('\n', Qt::SkipEmptyParts);
    // 8 lines are two processors times two channels times a start and an end. Each "start X" must
    // be followed directly by "end X"; mid(6) drops "start ".
    ASSERT_EQ(journal.size(), 8);
    for (int i = 0; i < journal.size(); i += 2) {
        EXPECT_TRUE(journal.at(i).startsWith("start ")) << journal.join('|').toStdString();
        EXPECT_EQ(journal.at(i + 1), "end " + journal.at(i).mid(6));
    }
    EXPECT_TRUE(
        second.calls().contains("status Waiting for the filter generation already running"));
    EXPECT_EQ(first.lastStatus(), "Finished generating filters");
    EXPECT_EQ(second.lastStatus(), "Finished generating filters");
}
