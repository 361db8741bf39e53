/*
 * Runs the whole road from recording to filters on the simulated room. The test finds the room's
 * device number through Velmora's parser, writes the record batch file the way the record tab
 * does, and runs it through cmd.exe so the tool records both loudspeakers into the DRC sample
 * folder. DrcProcessor then builds the soft filter against a flat target, and the test checks the
 * panel's statuses and button states, the impulse centre DRC reports for the left channel, and the
 * header of the stereo WAV filter it writes.
 */
#include "measurementtool.h"

#include "capture.h"
#include "commandrunner.h"
#include "drcprocessor.h"
#include "drcrunsteps.h"
#include "options.h"
#include "targets.h"
#include "testfolder.h"
#include "textfile.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>

using namespace measurementtool;

namespace {

// Stands in for the standard filters tab, with only the soft filter ticked.
class SoftOnlyPanel : public StandardFilterRunPanel {
public:
    // Only the soft filter is reported as ticked, so only that filter type is asked for.
    bool checkSelectedFilterType(FilterType type) override { return type == FilterType::soft; }
    // Every button state is kept, so the test can check that the button was switched off and then
    // back on.
    void enableDisableGenerateFiltersButton(bool enabled) override { buttonStates.append(enabled); }
    void setStatus(const QString& status) override { statuses.append(status); }

    QList<bool> buttonStates;
    QStringList statuses;
};

// The lines of the record batch file for one rate, as the record tab writes them.
QStringList recordBatchLines(const QString& root, const QString& rate, int device) {
    const QString d = QString::number(device);
    // Backslashes and quoted paths, as cmd.exe expects them even with a blank in the root.
    const QString sample = root + "\\drc-3.2.3\\sample";
    const auto sweep = [&](const QString& side, int channel) {
        return "rec_impDS.exe " + side + "SpeakerImpulseResponse" + rate + ".pcm " + rate +
               " 20 21000 45 " + QString::number(channel) + ":" + d + " 0:" + d;
    };
    const auto move = [&](const QString& side) {
        // The move goes after each sweep, so each recording lands in the DRC sample folder under
        // the name DRC reads.
        return "move /y " + side + "SpeakerImpulseResponse" + rate + ".pcm \"" + sample + "\"";
    };
    return {"cd /d \"" + root + "\\Rec_imp.win32\"", sweep("Left", 0), move("Left"),
            sweep("Right", 1), move("Right")};
}

// Reads size bytes from at, the last byte as most significant: bytes 44 AC 00 00 (hex) give
// 0xAC44, which is 44100.
quint32 littleEndian(const QByteArray& bytes, int at, int size) {
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | quint8(bytes.at(at + i));
    }
    return value;
}

} // namespace

TEST(RecordingToFilters, ASimulatedRecordingGivesASoftFilter) {
    WorkingFolder folder;
    // A blank in the directory's name, as under "Program Files".
    const QString root = folder.filePath("DRC app");
    assembleAppDir(root, {"--rec-imp", VELMORA_REC_IMP, "--simulated"});
    Options options;
    options.setRoomCorrectionRoot(QDir(root));
    options.setPoints(Targets(options).getTarget(Targets::TargetNames::Flat));

    int device = -1;
    {
        ConsoleCapture console;
        device =
            simulatedRoom(SoundInterfaceParser(options).getPlaybackInterfaces())->getDeviceNumber();
    }
    const QString rootText = *options.getRoomCorrectionRootPath();
    platform::writeTextLines("PellwickRecordSweep.bat",
                             recordBatchLines(rootText, "44100", device));
    platform::CommandRunner::runCommandLine(
        "cmd.exe /c \"PellwickRecordSweep.bat 1>recordSweepOutput.txt 2>&1\"",
        std::chrono::minutes(10));

    const QString report = QString::fromLocal8Bit(readAll("recordSweepOutput.txt"));
    // Two sweeps, left and right, so two peak-level lines.
    EXPECT_EQ(linesStartingWith(report, "Peak Mic level").size(), 2) << report.toStdString();
    const QString sample = root + "/drc-3.2.3/sample/";
    ASSERT_TRUE(QFileInfo::exists(sample + "LeftSpeakerImpulseResponse44100.pcm"))
        << report.toStdString();
    ASSERT_TRUE(QFileInfo::exists(sample + "RightSpeakerImpulseResponse44100.pcm"))
        << report.toStdString();

    SoftOnlyPanel panel;
    DrcProcessor(options, &panel, "44100").run();

    ASSERT_FALSE(panel.statuses.isEmpty());
    EXPECT_EQ(panel.statuses.last(), "Finished generating filters");
    // Switched off while the run lasts and back on when it ends.
    EXPECT_EQ(panel.buttonStates, QList<bool>({false, true}));
    // DRC finds the left loudspeaker's impulse where the sweep's time origin and the
    // simulated 10 ms put it, and the right channel is aligned to that.
    EXPECT_EQ(drcrun::parseResultsFileForImpulseCenter("drcOutputLeft44100soft.txt"), "65977");

    const QByteArray wav = readAll(root + "/ConvolverFilters/Stereo44100SOFT.wav");
    ASSERT_GT(wav.size(), 44);
    EXPECT_EQ(wav.left(4), "RIFF");
    EXPECT_EQ(wav.mid(8, 4), "WAVE");
    // Offsets 22, 24 and 34 are the channel count, sample rate and bits per sample of the standard
    // WAV header.
    EXPECT_EQ(littleEndian(wav, 22, 2), 2u) << "channels";
    EXPECT_EQ(littleEndian(wav, 24, 4), 44100u) << "sample rate";
    EXPECT_EQ(littleEndian(wav, 34, 2), 32u) << "bits per sample";
}
