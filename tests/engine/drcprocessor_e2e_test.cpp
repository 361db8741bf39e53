// The standard run on the real DRC 3.2.3 and SoX, in a DRC application directory whose
// path holds blanks, non-ASCII letters, "&" and "'".
#include "drcprocessor.h"
#include "fakepanel.h"
#include "options.h"
#include "syntheticroom.h"
#include "targets.h"
#include "testfolder.h"
#include "wavfile.h"

#include <QDirIterator>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Fixture shared by both tests. root stays empty and options has no directory until prepare()
// runs, so each test calls prepare first.
class RealStandardRun : public ::testing::Test {
protected:
    // Puts the application directory under the working folder rather than at it. Batch files and
    // DRC logs are then looked for in folder, and filters under root.
    void prepare(int rate) {
        root = folder.filePath(QString::fromUtf8("Räume & Rock'n Roll/DRC app"));
        assembleAppDir(root);
        syntheticroom::writeImpulseResponsePair(root + "/drc-3.2.3/sample", rate);
        options.setRoomCorrectionRoot(QDir(root));
        // The BK target is what the 96000 test later finds at the end of
        // VelmoraCustomizedPoints.txt.
        options.setPoints(Targets(options).getTarget(Targets::TargetNames::BK));
    }

    // Lists only files of the working folder, not of root, sorted by name. This is where the run
    // leaves its batch files and DRC logs.
    QStringList workingFiles(const QString& pattern) const {
        return QDir(folder.path()).entryList({pattern}, QDir::Files, QDir::Name);
    }

    // Checks one merged filter: two channels, format tag 3 at 32 bits, the given rate and frame
    // count. A peak above 1e-3 shows the filter is not silence. The ASSERT leaves only this
    // helper, not the test.
    void expectStereoFilter(const QString& name, int rate, qint64 frames) const {
        const std::optional<WavInfo> found = readWavInfo(root + "/ConvolverFilters/" + name);
        ASSERT_TRUE(found) << name.toStdString();
        const WavInfo& wav = *found;
        EXPECT_EQ(wav.channels, 2) << name.toStdString();
        EXPECT_EQ(wav.formatTag, 3) << name.toStdString(); // IEEE float
        EXPECT_EQ(wav.bitsPerSample, 32) << name.toStdString();
        EXPECT_EQ(wav.sampleRate, rate) << name.toStdString();
        EXPECT_EQ(wav.frames, frames) << name.toStdString();
        EXPECT_GT(wav.peak, 1e-3) << name.toStdString();
    }

    WorkingFolder folder;
    QString root;
    Options options;
};

// Takes the first match in the log, read in the local 8-bit encoding. The number must be digits
// followed by a dot. No match gives an empty string, which the caller treats as failure.
QString leftCentre(const QString& log) {
    const QRegularExpression line("Impulse center found at sample (\\d+)\\.");
    const QRegularExpressionMatch match = line.match(QString::fromLocal8Bit(readAll(log)));
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace

// start() runs the processor on its own thread and returns at once. wait() then allows up to
// 600000 ms, ten minutes, for the real DRC.
TEST_F(RealStandardRun, AllFiveTypesAt44100) {
    prepare(44100);
    FakePanel panel({FilterType::strong, FilterType::erb, FilterType::normal, FilterType::minimal,
                     FilterType::soft});
    DrcProcessor run(options, &panel, "44100");
    run.start();
    ASSERT_TRUE(run.wait(600000));

    QStringList expected{"button false"};
    // The expected order is erb, minimal, soft, normal, strong, the processor's own, not the order
    // given to the panel. Each type gets its check, then five statuses.
    for (const QString t : {"erb", "minimal", "soft", "normal", "strong"}) {
        expected << "check " + t << "status Generating left channel " + t + " 44100 filter"
                 << "status Parsing results to find center"
                 << "status Generating right channel " + t + " configuration file"
                 << "status Generating right channel " + t + " 44100 filter"
                 << "status Generating custom 44100 stereo WAV file";
    }
    expected << "status Finished generating filters"
             << "button true";
    EXPECT_EQ(panel.calls(), expected);

    for (const QString tag : {"ERB", "MINIMAL", "SOFT", "NORMAL", "STRONG"}) {
        expectStereoFilter("Stereo44100" + tag + ".wav", 44100, 65536);
    }
    // Only the five stereo filters remain: the channel files were moved, then deleted
    // once merged.
    EXPECT_EQ(QDir(root + "/ConvolverFilters").entryList(QDir::Files).size(), 5);
    EXPECT_EQ(QDir(root + "/drc-3.2.3/sample").entryList({"*Speaker44100*.pcm"}), QStringList());
    // 10 is five types times two channels, each with one batch file and one log.
    EXPECT_EQ(workingFiles("PellwickRunDRC*.bat").size(), 10);
    EXPECT_EQ(workingFiles("drcOutput*.txt").size(), 10);

    // For each type, the centre read from the left log must reappear in the right batch file as
    // --BCImpulseCenter just before the configuration name. The batch line ends in "\r\n".
    for (const QString t : {"erb", "minimal", "soft", "normal", "strong"}) {
        const QString centre = leftCentre(folder.filePath("drcOutputLeft44100" + t + ".txt"));
        ASSERT_FALSE(centre.isEmpty()) << t.toStdString();
        EXPECT_TRUE(
            readAll(folder.filePath("PellwickRunDRCRight" + t + "_44100.bat"))
                .contains(("--BCImpulseCenter=" + centre + " " + t + "44100.drc\r\n").toUtf8()))
            << t.toStdString();
    }
}

TEST_F(RealStandardRun, OneTypeAt96000) {
    prepare(96000);
    FakePanel panel({FilterType::soft});
    // run() works on the calling thread and returns when done, so no wait is needed.
    DrcProcessor(options, &panel, "96000").run();
    EXPECT_EQ(panel.lastStatus(), "Finished generating filters");
    expectStereoFilter("Stereo96000SOFT.wav", 96000, 131072);
    // The points file is written with CRLF line ends. Its last two lines are the highest target
    // points.
    EXPECT_TRUE(readAll(root + "/drc-3.2.3/sample/VelmoraCustomizedPoints.txt")
                    .endsWith("34000 -10.0\r\n48000 -30.0\r\n"));
}
