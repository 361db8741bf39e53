// Custom filter runs with Debian's DRC and SoX in an assembled DRC application directory.
#include "customfilterdrcprocessor.h"
#include "fakepanel.h"
#include "options.h"
#include "syntheticroom.h"
#include "targets.h"
#include "testfolder.h"
#include "wavfile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using EntryNames = ConfigurationEntries::EntryNames;

namespace {

// One DRC application directory is assembled once for the whole suite, together with the synthetic
// impulse responses, and each test then empties only the output folder.
class CustomFilterEndToEnd : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        appDir = new QTemporaryDir();
        assembleAppDir(appDir->path());
        // Writes a left and right impulse response pair into the sample folder for each rate the
        // tests run at.
        const QString sample = appDir->filePath("drc-3.2.3/sample");
        for (const int rate : {44100, 48000}) {
            syntheticroom::writeImpulseResponsePair(sample, rate);
        }
    }
    static void TearDownTestSuite() {
        delete appDir;
        appDir = nullptr;
    }

    void SetUp() override {
        ASSERT_FALSE(HasFatalFailure());
        QDir output(appDir->filePath("ConvolverFilters"));
        // Emptying ConvolverFilters makes numbering start at 1 in each test and lets the failure
        // test expect an empty folder.
        for (const QString& name : output.entryList(QDir::Files)) {
            output.remove(name);
        }
        options.setRoomCorrectionRoot(QDir(appDir->path()));
        // The flat target supplies the points that are written for DRC.
        options.setPoints(Targets(options).getTarget(Targets::TargetNames::Flat));
    }

    /// Runs on the worker's own thread, as the custom tab starts it.
    void runCustom(std::shared_ptr<ConfigurationEntries> set, const QString& rate) {
        panel.clear();
        // start runs the worker on its own thread, as the custom tab does. wait allows up to 300
        // seconds for the real DRC and SoX to finish.
        CustomFilterDrcProcessor worker(options, &panel, rate, std::move(set));
        worker.start();
        ASSERT_TRUE(worker.wait(300000));
    }

    QString output(const QString& name) const {
        return appDir->filePath("ConvolverFilters/" + name);
    }

    void expectStereoFilter(const QString& name, int rate) const {
        ::expectStereoFilter(output(name), rate);
    }

    // The second CRLF-separated line of the left batch file is DRC's command line. value(1) gives
    // an empty string if the file has fewer lines.
    QString leftDrcLine(const QString& rate) const {
        return QString::fromLocal8Bit(
                   readAll(work.filePath("PellwickRunDRCLeftcustom_" + rate + ".bat")))
            .split("\r\n")
            .value(1);
    }

    static inline QTemporaryDir* appDir = nullptr;
    WorkingFolder work;
    Options options;
    FakePanel panel;
};

TEST_F(CustomFilterEndToEnd, ValuesDrcRejectsFailTheRunAndLeaveItsNumberFree) {
    const struct {
        const char* what;
        std::optional<QString> value; // for MPLowerWindow; absent: an empty set
        QString expectedOption;
    } cases[] = {
        {"absent", std::nullopt, "--BCInitWindow=null --EPLowerWindow=null "},
        {"not a number", "abc", " --MPLowerWindow=abc "},
        {"negative", "-5", " --MPLowerWindow=-5 "},
        {"empty", "", " --MPLowerWindow= --MPPFFinalWindow="},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto set = std::make_shared<ConfigurationEntries>();
        if (c.value) {
            // A minimal preset with only MPLowerWindow overridden, so every other option holds a
            // preset value.
            set = std::make_shared<ConfigurationEntries>(FilterType::minimal, SamplingRate::_44100);
            set->setValue(EntryNames::MPLowerWindow, *c.value);
        }
        runCustom(set, "44100");
        const QString line = leftDrcLine("44100");
        EXPECT_TRUE(line.contains(c.expectedOption)) << line.toStdString();
        // Each case still expects number 1, because a failed run leaves no stereo file to claim
        // it.
        EXPECT_TRUE(line.contains("--PSOutFile=LeftSpeaker44100CUSTOM_1.pcm "))
            << line.toStdString();
        // A refused value ends the run with the failure status and the button enabled again.
        EXPECT_EQ(panel.lastStatus(), "Finished generating filters; failed: custom");
        EXPECT_EQ(panel.calls().last(), "button true");
        EXPECT_TRUE(QDir(appDir->filePath("ConvolverFilters")).isEmpty());
    }
}

TEST_F(CustomFilterEndToEnd, NumbersEachRatesFiltersFromOneAndAppliesTheCalibration) {
    const auto minimal = [](SamplingRate rate) {
        return std::make_shared<ConfigurationEntries>(FilterType::minimal, rate);
    };
    runCustom(minimal(SamplingRate::_44100), "44100");
    EXPECT_EQ(panel.lastStatus(), "Finished generating filters");
    expectStereoFilter("Stereo44100CUSTOM_1.wav", 44100);

    // The calibration file comes from the installed DRC package. With calibration enabled, the MC
    // options lead the command line.
    const QString micFile = "/usr/share/drc/mic/ecm8000.txt";
    options.setUseMicCompensationFile(true);
    options.setMicCompensationFile(QFileInfo(micFile));
    runCustom(minimal(SamplingRate::_44100), "44100");
    EXPECT_EQ(panel.lastStatus(), "Finished generating filters");
    expectStereoFilter("Stereo44100CUSTOM_2.wav", 44100);
    EXPECT_TRUE(leftDrcLine("44100").startsWith("drc.exe --MCFilterType=M --MCPointsFile=\"" +
                                                micFile + "\" "));
    // Calibration has to change the filter, so the two stereo files must differ.
    EXPECT_NE(readAll(output("Stereo44100CUSTOM_1.wav")),
              readAll(output("Stereo44100CUSTOM_2.wav")));

    options.setUseMicCompensationFile(false);
    runCustom(minimal(SamplingRate::_48000), "48000");
    EXPECT_EQ(panel.lastStatus(), "Finished generating filters");
    expectStereoFilter("Stereo48000CUSTOM_1.wav", 48000);

    // Numbering is kept per rate: 48000 starts at 1 even though 44100 reached 2.
    EXPECT_EQ(QDir(appDir->filePath("ConvolverFilters")).entryList(QDir::Files),
              QStringList({"Stereo44100CUSTOM_1.wav", "Stereo44100CUSTOM_2.wav",
                           "Stereo48000CUSTOM_1.wav"}));
}

} // namespace
