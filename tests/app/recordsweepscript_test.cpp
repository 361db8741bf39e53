/*
 * Tests the helpers behind the record tab that need no window. They cover the five batch lines
 * built from an application directory, a driver type and a sweep selection, and the fixed command
 * line that runs that batch. They also cover the list of sample rates that a playback device and a
 * recording device have in common. Each helper takes plain values and returns text, so each case
 * compares whole lines or lists.
 */
#include "drcappdir.h"
#include "guitest.h"
#include "recordsweepscript.h"
#include "soundinterface.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Each case keeps the same selection and changes only the driver type, so the second and fourth
// lines differ only in the tool name; with no type stored, the Direct Sound tool is used.
TEST(RecordBatchFile, HasItsFiveLinesForEitherDriverType) {
    // A folder holding "&" and blanks: line 1 quotes it, so the interpreter runs no command
    // from inside it and the blanks do not split it.
    const DrcAppDir appDir("C:\\Program Files\\DRC & Co");
    // Device 3 is used for both playback and recording, and channels are zero-based, so the left
    // sweep reads "0:3 0:3" and the right sweep "1:3 0:3".
    const SweepSelection selection{.rate = "44100",
                                   .playbackDevice = 3,
                                   .recordingDevice = 3,
                                   .leftChannel = 0,
                                   .rightChannel = 1,
                                   .inputChannel = 0};
    const struct {
        std::optional<InterfaceDriverType> driverType;
        QString tool;
    } cases[] = {
        {InterfaceDriverType::ASIO, "rec_impAsio.exe"},
        {InterfaceDriverType::DIRECT_SOUND, "rec_impDS.exe"},
        {std::nullopt, "rec_impDS.exe"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            recordsweepscript::batchLines(appDir, c.driverType, selection),
            QStringList({
                R"(cd /d "C:\Program Files\DRC & Co\Rec_imp.win32")",
                c.tool + " LeftSpeakerImpulseResponse44100.pcm 44100 20 21000 45 0:3 0:3",
                R"(move /y LeftSpeakerImpulseResponse44100.pcm "C:\Program Files\DRC & Co\drc-3.2.3\sample")",
                c.tool + " RightSpeakerImpulseResponse44100.pcm 44100 20 21000 45 1:3 0:3",
                R"(move /y RightSpeakerImpulseResponse44100.pcm "C:\Program Files\DRC & Co\drc-3.2.3\sample")",
            }))
            << c.tool.toStdString();
    }
}

// Every number differs here, so each argument's place can be told apart: "2:12" is left channel
// then playback device, "7:0" is input channel then recording device.
TEST(RecordBatchFile, WritesEachChoiceWhereItBelongs) {
    const SweepSelection selection{.rate = "96000",
                                   .playbackDevice = 12,
                                   .recordingDevice = 0,
                                   .leftChannel = 2,
                                   .rightChannel = 5,
                                   .inputChannel = 7};
    const QStringList lines =
        recordsweepscript::batchLines(DrcAppDir("D:\\drc"), InterfaceDriverType::ASIO, selection);
    // Indexes 1 and 3 are the two tool calls; 0, 2 and 4 are the cd and move lines that the
    // previous test checks.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[1],
              "rec_impAsio.exe LeftSpeakerImpulseResponse96000.pcm 96000 20 21000 45 2:12 7:0");
    EXPECT_EQ(lines[3],
              "rec_impAsio.exe RightSpeakerImpulseResponse96000.pcm 96000 20 21000 45 5:12 7:0");
}

TEST(RecordBatchFile, RunsWithBothStreamsInTheRecordingReport) {
    // "1>" and "2>&1" send both output and error text of the batch into recordSweepOutput.txt, the
    // report that the panel reads after a recording.
    EXPECT_EQ(recordsweepscript::commandLine(),
              R"(cmd.exe /c "PellwickRecordSweep.bat 1>recordSweepOutput.txt 2>&1")");
}

// With no list given, the device keeps whatever rates a default SoundInterface holds, which gives
// no common rate in the last case.
SoundInterface device(std::optional<QStringList> rates) {
    SoundInterface d;
    if (rates) {
        d.setSupportedSampleRates(*rates);
    }
    return d;
}

// In these cases the result comes out in ascending order, even where the recording device lists
// 96000 before 44100. The pair "100 200000" behaves as the four rates 44100, 48000, 88200 and
// 96000, and "none" matches nothing.
TEST(CommonSampleRates, AreThePlaybackRatesTheRecordingDeviceAlsoHandles) {
    const QStringList all{"100", "200000"};
    const struct {
        std::optional<QStringList> playback;
        std::optional<QStringList> recording;
        QStringList common;
    } cases[] = {
        {QStringList{"44100", "48000"}, QStringList{"48000", "96000"}, {"48000"}},
        {QStringList{"48000", "96000"}, QStringList{"44100", "48000"}, {"48000"}},
        {all, QStringList{"96000", "44100"}, {"44100", "96000"}},
        {all, all, {"44100", "48000", "88200", "96000"}},
        {QStringList{"44100"}, QStringList{"96000"}, {}},
        {QStringList{"none"}, all, {}},
        {all, QStringList{"none"}, {}},
        {all, std::nullopt, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(recordsweepscript::commonSampleRates(device(c.playback), device(c.recording)),
                  c.common)
            << c.playback.value_or(QStringList{"absent"}).join(' ').toStdString() << " / "
            << c.recording.value_or(QStringList{"absent"}).join(' ').toStdString();
    }
}

} // namespace
