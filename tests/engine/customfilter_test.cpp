// The custom filter run against stand-in DRC and SoX programs: the exact batch files,
// the numbering, the panel calls and the failures. The real programs run in the e2e test.
#include "customfilterdrcprocessor.h"
#include "drcrunsteps.h"
#include "fakedrc.h"
#include "fakepanel.h"
#include "options.h"
#include "targets.h"
#include "testfolder.h"

#include <QDeadlineTimer>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>

using EntryNames = ConfigurationEntries::EntryNames;

namespace {

// Soft at 44100 as DRC options, joined by single spaces in alphabetical order. These match column
// 5 of presetOptions.
const QString softPreset44100Options = QStringLiteral(
    "--BCInitWindow=131072 --EPLowerWindow=1366 --EPPFFinalWindow=1366 --EPUpperWindow=32 "
    "--EPWindowExponent=1.0 --ISPELowerWindow=683 --ISPEUpperWindow=512 "
    "--MPLowerWindow=32768 --MPPFFinalWindow=32768 --MPUpperWindow=32 --MPWindowExponent=1.0 "
    "--MSFilterDelay=683 --PLMaxGain=1.8 --RTLowerWindow=32768 --RTOutWindow=32768 "
    "--RTUpperWindow=32 --RTWindowExponent=1.0 --RTWindowGap=32");

// What each preset hands DRC: one row per option, in the order of DRC's command line; one
// column per preset: minimal, soft, normal and strong, each at 44100, 48000, 88200, 96000.
const char* const presetOptions = R"(
BCInitWindow     131072 131072 262144 262144 131072 131072 262144 262144 131072 131072 262144 262144 131072 131072 262144 262144
EPLowerWindow       918    998   1836   1996   1366   1488   2732   2976   1836   2044   3672   4088   2000   2178   4000   4356
EPPFFinalWindow     918    998   1836   1996   1366   1488   2732   2976   1836   2044   3672   4088   2000   2178   4000   4356
EPUpperWindow        22     24     44     48     32     34     64     68     44     48     88     96     48     52     96    104
EPWindowExponent    1.0    1.0    1.0    1.0    1.0    1.0    1.0    1.0    1.0    1.0    1.0    1.0    1.0    1.0    1.0    1.0
ISPELowerWindow     459    499    918    998    683    744   1366   1488    918   1022   1836   2044   1000   1089   2000   2178
ISPEUpperWindow     344    374    688    748    512    558   1024   1116    688    766   1377   1533    750    817   1500   1634
MPLowerWindow     22050  24000  44100  48000  32768  35520  65536  71040  44100  48000  88200  96000  48000  52224  96000 104448
MPPFFinalWindow   22050  24000  44100  48000  32768  35520  65536  71040  44100  48000  88200  96000  48000  52224  96000 104448
MPUpperWindow        22     24     44     48     32     34     64     68     44     48     88     96     48     52     96    104
MPWindowExponent    1.0    1.0    1.0    1.0    1.0    1.0    1.0    1.0    1.0    1.0    1.0    1.0    1.0    1.0    1.0    1.0
MSFilterDelay       459    499    918    998    683    744   1366   1488    918   1022   1836   2044   1000   1089   2000   2178
PLMaxGain           1.8    1.8    1.8    1.8    1.8    1.8    1.8    1.8    2.0    2.0    2.0    2.0    2.0    2.0    2.0    2.0
RTLowerWindow     22050  24000  44100  48000  32768  35520  65536  71040  44100  48000  88200  96000  48000  52224  96000 104448
RTOutWindow       22050  24000  44100  48000  32768  35520  65536  71040  44100  48000  88200  96000  48000  52224  96000 104448
RTUpperWindow        22     24     44     48     32     34     64     68     44     48     88     96     48     52     96    104
RTWindowExponent    1.0    1.0    1.0    1.0    1.0    1.0    1.0    1.0    1.0    1.0    1.0    1.0    1.0    1.0    1.0    1.0
RTWindowGap          22     24     44     48     32     34     64     68     44     48     88     96     48     52     96    104
)";

// Panel calls for a complete 44100 run: the button is disabled, one status is shown per step, then
// the final status, then the button is enabled again.
const QStringList successfulCalls{
    QStringLiteral("button false"),
    QStringLiteral("status Generating left channel custom 44100 filter"),
    QStringLiteral("status Parsing results to find center"),
    QStringLiteral("status Generating right channel custom 44100 filter"),
    QStringLiteral("status Generating custom 44100 stereo WAV file"),
    QStringLiteral("status Finished generating filters"),
    QStringLiteral("button true")};

// Each test gets its own working folder. makeInstallation can build further installations under
// other names, replacing options each time.
class CustomFilterRun : public ::testing::Test {
public:
    void SetUp() override { makeInstallation("DRC app"); }

    /// A DRC application directory with the stand-in programs, set in fresh options.
    void makeInstallation(const QString& folderName) {
        root = work.filePath(folderName);
        installFakeDrc(root);
        installFakeSox(root);
        QDir().mkpath(root + "/ConvolverFilters");
        // Fresh Options keep a previous case's broken settings from carrying over.
        options = std::make_unique<Options>();
        options->setRoomCorrectionRoot(QDir(root));
        options->setPoints(Targets(*options).getTarget(Targets::TargetNames::Flat));
    }

    std::shared_ptr<ConfigurationEntries> softPreset() {
        return std::make_shared<ConfigurationEntries>(FilterType::soft, SamplingRate::_44100);
    }

    void runCustom(std::shared_ptr<ConfigurationEntries> set, const QString& rate = "44100") {
        // run is called directly, so the processor works on the test's thread and returns when the
        // run ends.
        CustomFilterDrcProcessor(*options, &panel, rate, std::move(set)).run();
    }

    QString workingFile(const QString& name) const {
        return QString::fromLocal8Bit(readAll(work.filePath(name)));
    }

    /// Line 2 of a batch file: DRC's command line.
    QString drcLine(const QString& batchName) const {
        return workingFile(batchName).split("\r\n").value(1);
    }

    bool outputExists(const QString& name) const {
        return QFile::exists(root + "/ConvolverFilters/" + name);
    }

    WorkingFolder work;
    QString root;
    std::unique_ptr<Options> options;
    FakePanel panel;
};

TEST_F(CustomFilterRun, WritesBothBatchFilesExactlyWithAndWithoutCalibration) {
    // The space and ampersand in the path check that the batch file quotes the calibration path.
    const QString micFile = work.filePath("mic & cal.txt");
    const struct {
        bool useCalibration;
        QString calibration;
    } cases[] = {{false, ""}, {true, "--MCFilterType=M --MCPointsFile=\"" + micFile + "\" "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.useCalibration);
        options->setUseMicCompensationFile(c.useCalibration);
        options->setMicCompensationFile(QFileInfo(micFile));
        // Removing the previous case's stereo file lets the second case reuse number 1.
        QFile::remove(root + "/ConvolverFilters/Stereo44100CUSTOM_1.wav");
        runCustom(softPreset());

        const QString r = *options->getRoomCorrectionRootPath();
        // When calibration is enabled, its options come right after drc.exe and before the points
        // file. Paths use backslashes and are quoted.
        const QString pointsAndCalibration = "drc.exe " + c.calibration + "--PSPointsFile=\"" + r +
                                             "\\drc-3.2.3\\sample\\VelmoraCustomizedPoints.txt\" ";
        const QString cd = "cd /d \"" + r + "\\drc-3.2.3\\sample\"\r\n";
        EXPECT_EQ(workingFile("PellwickRunDRCLeftcustom_44100.bat"),
                  cd + pointsAndCalibration +
                      "--BCInFile=LeftSpeakerImpulseResponse44100.pcm "
                      "--PSOutFile=LeftSpeaker44100CUSTOM_1.pcm " +
                      softPreset44100Options + " soft44100.drc\r\n" +
                      "move /y LeftSpeaker44100CUSTOM_1.pcm \"" + r + "\\ConvolverFilters\"\r\n");
        // Only the right channel gets BCImpulseCenterMode and BCImpulseCenter, placed after its
        // output file. The center is parsed between the two channels, as the status list shows.
        EXPECT_EQ(workingFile("PellwickRunDRCRightcustom_44100.bat"),
                  cd + pointsAndCalibration +
                      "--BCInFile=RightSpeakerImpulseResponse44100.pcm "
                      "--PSOutFile=RightSpeaker44100CUSTOM_1.pcm "
                      "--BCImpulseCenterMode=M --BCImpulseCenter=4096 " +
                      softPreset44100Options + " soft44100.drc\r\n" +
                      "move /y RightSpeaker44100CUSTOM_1.pcm \"" + r + "\\ConvolverFilters\"\r\n");
        // Each channel's command line sent its batch file's output into its own log.
        for (const QString side : {"Left", "Right"}) {
            const QString log = "drcOutput" + side + "44100custom.txt";
            EXPECT_TRUE(
                workingFile(log).contains("--PSOutFile=" + side + "Speaker44100CUSTOM_1.pcm"))
                << log.toStdString();
        }
    }
}

TEST_F(CustomFilterRun, EveryPresetReachesDrcAsItsOptions) {
    QList<QStringList> rows;
    // Splitting each line on spaces with SkipEmptyParts turns the aligned columns into tokens: the
    // option name, then sixteen values.
    for (const QString& line : QString::fromLatin1(presetOptions).split('\n', Qt::SkipEmptyParts)) {
        rows.append(line.split(' ', Qt::SkipEmptyParts));
    }
    ASSERT_EQ(rows.size(), 18);
    // Column 0 holds the name, so column 1 is minimal at 44100 and column 16 is strong at 96000.
    // The loop order must follow the table's columns.
    int column = 1;
    for (const FilterType type :
         {FilterType::minimal, FilterType::soft, FilterType::normal, FilterType::strong}) {
        for (const SamplingRate rate : allSamplingRates) {
            const QString r = samplingRateText(rate);
            SCOPED_TRACE(filterTypeName(type).toStdString() + " " + r.toStdString());
            QStringList options;
            for (const QStringList& row : rows) {
                options.append("--" + row.first() + "=" + row.at(column));
            }
            runCustom(std::make_shared<ConfigurationEntries>(type, rate), r);
            EXPECT_TRUE(drcLine("PellwickRunDRCLeftcustom_" + r + ".bat")
                            .endsWith(".pcm " + options.join(' ') + " soft" + r + ".drc"));
            ++column;
        }
    }
}

TEST_F(CustomFilterRun, ASuccessfulRunReportsEachStepAndLeavesOnlyTheStereoFile) {
    runCustom(std::make_shared<ConfigurationEntries>(FilterType::minimal, SamplingRate::_44100));
    EXPECT_EQ(panel.calls(), successfulCalls);
    EXPECT_TRUE(outputExists("Stereo44100CUSTOM_1.wav"));
    for (const QString channel :
         {"LeftSpeaker44100CUSTOM_1.pcm", "RightSpeaker44100CUSTOM_1.pcm"}) {
        EXPECT_FALSE(outputExists(channel)) << channel.toStdString();
        // Once merged into the stereo WAV, the channel files are gone from both the output folder
        // and the sample folder.
        EXPECT_FALSE(QFile::exists(root + "/drc-3.2.3/sample/" + channel)) << channel.toStdString();
    }
    // Whatever the template, DRC starts from the soft configuration.
    EXPECT_TRUE(
        drcLine("PellwickRunDRCLeftcustom_44100.bat").endsWith("--RTWindowGap=22 soft44100.drc"));
}

TEST_F(CustomFilterRun, AValueChangedBetweenTheChannelsReachesTheRightChannelOnly) {
    const std::shared_ptr<ConfigurationEntries> set = softPreset();
    // The status callback fires between the two channels. Changing the shared set there shows that
    // each channel reads the set when its own batch file is written.
    panel.onStatus = [&set](const QString& status) {
        if (status == "Generating right channel custom 44100 filter") {
            set->setValue(EntryNames::PLMaxGain, "3.5");
        }
    };
    runCustom(set);
    EXPECT_TRUE(drcLine("PellwickRunDRCLeftcustom_44100.bat").contains(" --PLMaxGain=1.8 "));
    EXPECT_TRUE(drcLine("PellwickRunDRCRightcustom_44100.bat").contains(" --PLMaxGain=3.5 "));
}

TEST_F(CustomFilterRun, TakesTheFirstNumberWhoseStereoFileDoesNotExist) {
    const struct {
        QStringList existing;
        QString rate;
        int expected;
    } cases[] = {
        {{}, "44100", 1},
        {{"Stereo44100CUSTOM_1.wav"}, "44100", 2},
        {{"Stereo44100CUSTOM_2.wav"}, "44100", 1},
        {{"Stereo44100CUSTOM_1.wav", "Stereo44100CUSTOM_2.wav", "Stereo44100CUSTOM_4.wav"},
         "44100",
         3},
        {{"Stereo44100CUSTOM_1.wav", "Stereo44100SOFT.wav"}, "48000", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.existing.join(", ").toStdString() + " at " + c.rate.toStdString());
        // Recreating the output folder lets each case see only its own earlier files.
        QDir(root + "/ConvolverFilters").removeRecursively();
        QDir().mkpath(root + "/ConvolverFilters");
        for (const QString& name : c.existing) {
            writeAll(root + "/ConvolverFilters/" + name, "earlier filter");
        }
        runCustom(softPreset(), c.rate);
        const QString tag = "CUSTOM_" + QString::number(c.expected);
        EXPECT_TRUE(drcLine("PellwickRunDRCLeftcustom_" + c.rate + ".bat")
                        .contains("--PSOutFile=LeftSpeaker" + c.rate + tag + ".pcm "));
        EXPECT_TRUE(outputExists("Stereo" + c.rate + tag + ".wav"));
        for (const QString& name : c.existing) {
            // Earlier filters keep their content, so no existing file is overwritten.
            EXPECT_EQ(readAll(root + "/ConvolverFilters/" + name), "earlier filter");
        }
    }
}

TEST_F(CustomFilterRun, ABrokenInstallationEndsTheRunWithTheFailureStatus) {
    const struct {
        const char* what;
        std::function<void(CustomFilterRun&)> breakIt;
    } cases[] = {
        {"no DRC", [](CustomFilterRun& t) { QFile::remove(t.root + "/drc-3.2.3/sample/drc.exe"); }},
        {"no SoX", [](CustomFilterRun& t) { QFile::remove(t.root + "/sox-14.3.2/sox.exe"); }},
        {"output folder is a file",
         [](CustomFilterRun& t) {
             QDir(t.root + "/ConvolverFilters").removeRecursively();
             writeAll(t.root + "/ConvolverFilters", "not a folder");
         }},
        {"no DRC application directory",
         [](CustomFilterRun& t) { t.options = std::make_unique<Options>(); }},
    };
    int installation = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder name for each case keeps earlier breakage from leaking into the next case.
        makeInstallation("broken " + QString::number(++installation));
        c.breakIt(*this);
        panel.clear();
        runCustom(softPreset());
        const QStringList calls = panel.calls();
        // Only the first call and the last two are fixed; the statuses in between depend on where
        // the run fails.
        ASSERT_GE(calls.size(), 3);
        EXPECT_EQ(calls.first(), "button false");
        EXPECT_EQ(calls[calls.size() - 2], "status Finished generating filters; failed: custom");
        EXPECT_EQ(calls.last(), "button true");
        EXPECT_FALSE(outputExists("Stereo44100CUSTOM_1.wav"));
    }
}

TEST_F(CustomFilterRun, WaitsForARunAlreadyGoingOn) {
    CustomFilterDrcProcessor worker(*options, &panel, "44100", softPreset());
    {
        FakePanel otherPanel;
        // While another panel holds the generation lock, the worker has to wait. The lock is
        // released when this block ends.
        drcrun::GenerationLock otherRun(&otherPanel);
        worker.start();
        const QDeadlineTimer deadline(30000);
        // Polls every 5 ms, for up to 30 seconds, until the waiting status appears.
        while (
            !panel.calls().contains("status Waiting for the filter generation already running") &&
            !deadline.hasExpired()) {
            QThread::msleep(5);
        }
        EXPECT_EQ(panel.calls(),
                  QStringList({"button false",
                               "status Waiting for the filter generation already running"}));
        // While waiting, the worker has written no batch file yet.
        EXPECT_FALSE(QFile::exists(work.filePath("PellwickRunDRCLeftcustom_44100.bat")));
    }
    // Leaving the block released the lock, so the worker can now finish its run.
    ASSERT_TRUE(worker.wait(30000));
    EXPECT_EQ(panel.lastStatus(), "Finished generating filters");
}

} // namespace
