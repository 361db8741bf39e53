/*
 * Checks the separate steps of the standard run without running DRC. These are the batch file
 * lines for each channel, the names and paths in the application directory, the microphone
 * calibration options, the SoX argument list, reading the impulse centre from the left log, and
 * the final status text. Paths are Windows style with backslashes, and each expected value is
 * given exactly.
 */
#include "capture.h"
#include "commandrunner.h"
#include "drcappdir.h"
#include "drcprocessor.h"
#include "drcrunsteps.h"
#include "fakepanel.h"
#include "options.h"
#include "soxprocessor.h"
#include "targets.h"
#include "testfolder.h"

#include <QFile>

#include <gtest/gtest.h>

using drcrun::ChannelJob;

TEST(DrcBatchFiles, StandardChannelsExactly) {
    const DrcAppDir root("C:\\Room Correction");
    const QString calibration = "--MCFilterType=M --MCPointsFile=\"C:\\mic\\ecm8000.txt\" ";
    // ChannelJob as used here: speaker, type name, rate, upper-case tag, optional centre and
    // configuration file name. Only the right job carries a centre, "4410".
    const ChannelJob left{Speaker::Left, "soft", "44100", "SOFT", std::nullopt, "soft44100.drc"};
    const ChannelJob right{Speaker::Right, "soft",          "44100",
                           "SOFT",         QString("4410"), "soft44100.drc"};
    const QString cd = "cd /d \"C:\\Room Correction\\drc-3.2.3\\sample\"";
    const QString points =
        "--PSPointsFile=\"C:\\Room Correction\\drc-3.2.3\\sample\\VelmoraCustomizedPoints.txt\" ";

    // Three lines. "cd /d" changes drive as well as folder. drc.exe is then given the quoted
    // points file, the input and output, then the configuration. The last line moves the channel
    // filter into the output folder, overwriting any earlier file because of /y.
    EXPECT_EQ(drcrun::batchFileLines(root, "", left),
              QStringList(
                  {cd,
                   "drc.exe " + points +
                       "--BCInFile=LeftSpeakerImpulseResponse44100.pcm "
                       "--PSOutFile=LeftSpeaker44100SOFT.pcm soft44100.drc",
                   "move /y LeftSpeaker44100SOFT.pcm \"C:\\Room Correction\\ConvolverFilters\""}));
    // The calibration text comes before the points file and brings its own trailing blank. The
    // centre adds centre mode M and the centre just before the configuration name.
    EXPECT_EQ(drcrun::batchFileLines(root, calibration, right),
              QStringList(
                  {cd,
                   "drc.exe " + calibration + points +
                       "--BCInFile=RightSpeakerImpulseResponse44100.pcm "
                       "--PSOutFile=RightSpeaker44100SOFT.pcm --BCImpulseCenterMode=M "
                       "--BCImpulseCenter=4410 soft44100.drc",
                   "move /y RightSpeaker44100SOFT.pcm \"C:\\Room Correction\\ConvolverFilters\""}));

    // The batch file runs under "cmd.exe /c" with standard output sent to the log and "2>&1"
    // adding errors to the same log. The whole command is in one pair of quotes.
    EXPECT_EQ(platform::CommandRunner::interpreterCommandLine("PellwickRunDRCLefterb_96000.bat",
                                                              "drcOutputLeft96000erb.txt"),
              "cmd.exe /c \"PellwickRunDRCLefterb_96000.bat 1>drcOutputLeft96000erb.txt 2>&1\"");
}

// Every path is built under the given root with backslashes. With no driver type, the DirectSound
// tool is chosen.
TEST(DrcAppDir, NamesAndPathsOfTheDirectoryAndTheWorkingDirectory) {
    const DrcAppDir dir("C:\\R C");
    const struct {
        QString actual;
        const char* expected;
    } cases[] = {
        {dir.sampleFolder(), "C:\\R C\\drc-3.2.3\\sample"},
        {dir.outputFolder(), "C:\\R C\\ConvolverFilters"},
        {dir.outputFile("Stereo44100SOFT.wav"), "C:\\R C\\ConvolverFilters\\Stereo44100SOFT.wav"},
        {dir.soxProgram(), "C:\\R C\\sox-14.3.2\\sox.exe"},
        {dir.measurementFolder(), "C:\\R C\\Rec_imp.win32"},
        {dir.measurementTool(InterfaceDriverType::ASIO), "C:\\R C\\Rec_imp.win32\\rec_impAsio.exe"},
        {dir.measurementTool(std::nullopt), "C:\\R C\\Rec_imp.win32\\rec_impDS.exe"},
        {dir.targetPointsFile(), "C:\\R C\\drc-3.2.3\\sample\\VelmoraCustomizedPoints.txt"},
        {dir.impulseResponseFile(Speaker::Right, "88200"),
         "C:\\R C\\drc-3.2.3\\sample\\RightSpeakerImpulseResponse88200.pcm"},
        {DrcAppDir::channelFilterName(Speaker::Left, "48000", "CUSTOM_2"),
         "LeftSpeaker48000CUSTOM_2.pcm"},
        {DrcAppDir::stereoWavName("96000", "ERB"), "Stereo96000ERB.wav"},
        {DrcAppDir::configurationName("strong", "88200"), "strong88200.drc"},
        {DrcAppDir::drcBatchName(Speaker::Left, "erb", "96000"), "PellwickRunDRCLefterb_96000.bat"},
        {DrcAppDir::drcBatchName(Speaker::Right, "custom", "44100"),
         "PellwickRunDRCRightcustom_44100.bat"},
        {DrcAppDir::drcLogName(Speaker::Left, "erb", "96000"), "drcOutputLeft96000erb.txt"},
        {DrcAppDir::drcLogName(Speaker::Right, "custom", "48000"), "drcOutputRight48000custom.txt"},
        {DrcAppDir::listingReportName, "recImpOutput.txt"},
        {DrcAppDir::recordBatchName, "PellwickRecordSweep.bat"},
        {DrcAppDir::recordReportName, "recordSweepOutput.txt"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.actual, c.expected);
    }
    Options none;
    // Options made fresh have no directory set, so DrcAppDir::of throws std::runtime_error.
    EXPECT_THROW(DrcAppDir::of(none), std::runtime_error);
}

// The calibration options need both the switch and a stored file. The path is given in native
// separators, quoted, with a trailing blank.
TEST(DrcBatchFiles, CalibrationOnlyWhenSwitchedOnAndStored) {
    Options options;
    EXPECT_EQ(drcrun::calibrationOptions(options), "");
    options.setUseMicCompensationFile(true);
    EXPECT_EQ(drcrun::calibrationOptions(options), ""); // switched on, no file
    options.setMicCompensationFile(QFileInfo("/usr/share/drc/mic/ecm8000.txt"));
    EXPECT_EQ(drcrun::calibrationOptions(options),
              "--MCFilterType=M --MCPointsFile=\"" +
                  QDir::toNativeSeparators("/usr/share/drc/mic/ecm8000.txt") + "\" ");
    options.setUseMicCompensationFile(false);
    EXPECT_EQ(drcrun::calibrationOptions(options), "");
}

TEST(SoxCommand, MergesTwoRawMonoFilesIntoStereoFloatWav) {
    // SoX gets these words as a list, so blanks in paths need no quoting; joined, with the
    // file names quoted, they are SoX 14.3's command line.
    const QString out = "C:\\R C\\ConvolverFilters\\";
    const QStringList arguments = SoxProcessor::soxArguments(out + "LeftSpeaker48000ERB.pcm",
                                                             out + "RightSpeaker48000ERB.pcm",
                                                             out + "Stereo48000ERB.wav", "48000");
    QString commandLine = DrcAppDir("C:\\R C").soxProgram();
    // Only the three file paths start with the output folder, so only they get quoted. -M merges
    // the two one-channel raw 32-bit float inputs into the channels of one float WAV.
    for (const QString& argument : arguments) {
        commandLine += argument.startsWith(out) ? " \"" + argument + "\"" : " " + argument;
    }
    EXPECT_EQ(
        commandLine,
        "C:\\R C\\sox-14.3.2\\sox.exe -M -t raw -b 32 -c 1 -f -r 48000 "
        "\"C:\\R C\\ConvolverFilters\\LeftSpeaker48000ERB.pcm\" -t raw -b 32 -c 1 -f -r 48000 "
        "\"C:\\R C\\ConvolverFilters\\RightSpeaker48000ERB.pcm\" -t wav -b 32 -f -r 48000 "
        "\"C:\\R C\\ConvolverFilters\\Stereo48000ERB.wav\"");
}

// The line must begin with a capital "Impulse", and the last matching line wins. The number is cut
// at its first dot, and what stands before that dot is passed on unchecked, so "12.5" gives "12"
// and "abc" stays. No dot at all throws. An empty, binary or missing log gives centreNotFound.
TEST(ImpulseCentre, ReadFromTheLeftLog) {
    const struct {
        const char* what;
        std::optional<QByteArray> log; // nothing: no log file
        QString centre;
        bool throws;
    } cases[] = {
        {"one line", "Seeking impulse center...\r\nImpulse center found at sample 4096.\r\n",
         "4096", false},
        {"the last line wins",
         "Impulse center found at sample 1.\nImpulse center found at sample 22.\n", "22", false},
        {"small i does not count", "impulse center found at sample 4096.\n", drcrun::centreNotFound,
         false},
        {"fraction cut at the dot", "Impulse center found at sample 12.5.\n", "12", false},
        {"non-digits passed on", "Impulse center found at sample abc.\n", "abc", false},
        {"empty log", "", drcrun::centreNotFound, false},
        {"binary log", QByteArray("\x00\xff\xfe\x01Impulse\x00\r\x89PNG", 14),
         drcrun::centreNotFound, false},
        {"missing log", std::nullopt, drcrun::centreNotFound, false},
        {"no dot", "Impulse center found at sample 4096\n", "", true},
    };
    for (const auto& c : cases) {
        // The name passed to the parser is relative, and the log is written into a new
        // WorkingFolder under that same name.
        WorkingFolder folder;
        if (c.log) {
            writeAll(folder.filePath("drcOutputLeft44100soft.txt"), *c.log);
        }
        Capture out(std::cout);
        if (c.throws) {
            EXPECT_THROW(drcrun::parseResultsFileForImpulseCenter("drcOutputLeft44100soft.txt"),
                         std::runtime_error)
                << c.what;
            continue;
        }
        EXPECT_EQ(drcrun::parseResultsFileForImpulseCenter("drcOutputLeft44100soft.txt"), c.centre)
            << c.what;
        // Standard output stays empty when the log exists. A missing log prints its name followed
        // by " not found".
        EXPECT_EQ(out.text(), c.log ? "" : "drcOutputLeft44100soft.txt not found\n") << c.what;
    }
}

// With no failures the status is plain. Otherwise the types follow "; failed: ", joined by ", " in
// the order given.
TEST(FinishedStatus, NamesTheFailedFilters) {
    EXPECT_EQ(drcrun::finishedStatus({}), "Finished generating filters");
    EXPECT_EQ(drcrun::finishedStatus({"erb", "soft"}),
              "Finished generating filters; failed: erb, soft");
}
