#include "capture.h"
#include "drcprocessor.h"
#include "drcrunsteps.h"
#include "fakepanel.h"
#include "options.h"
#include "soxprocessor.h"
#include "targets.h"
#include "testfolder.h"

#include <QFile>

#include <gtest/gtest.h>

using drcrun::Channel;
using drcrun::ChannelJob;

TEST(DrcBatchFiles, StandardChannelsExactly) {
    const QString root = "C:\\Room Correction";
    const QString calibration = "--MCFilterType=M --MCPointsFile=\"C:\\mic\\ecm8000.txt\" ";
    const ChannelJob left{Channel::Left, "soft", "44100", "SOFT", std::nullopt, "soft44100.drc"};
    const ChannelJob right{Channel::Right, "soft",          "44100",
                           "SOFT",         QString("4410"), "soft44100.drc"};
    const QString cd = "cd /d \"C:\\Room Correction\\drc-3.2.3\\sample\"";
    const QString points =
        "--PSPointsFile=\"C:\\Room Correction\\drc-3.2.3\\sample\\VelmoraCustomizedPoints.txt\" ";

    EXPECT_EQ(drcrun::batchFileLines(root, "", left),
              QStringList(
                  {cd,
                   "drc.exe " + points +
                       "--BCInFile=LeftSpeakerImpulseResponse44100.pcm "
                       "--PSOutFile=LeftSpeaker44100SOFT.pcm soft44100.drc",
                   "move /y LeftSpeaker44100SOFT.pcm \"C:\\Room Correction\\ConvolverFilters\""}));
    EXPECT_EQ(drcrun::batchFileLines(root, calibration, right),
              QStringList(
                  {cd,
                   "drc.exe " + calibration + points +
                       "--BCInFile=RightSpeakerImpulseResponse44100.pcm "
                       "--PSOutFile=RightSpeaker44100SOFT.pcm --BCImpulseCenterMode=M "
                       "--BCImpulseCenter=4410 soft44100.drc",
                   "move /y RightSpeaker44100SOFT.pcm \"C:\\Room Correction\\ConvolverFilters\""}));

    EXPECT_EQ(drcrun::batchName(Channel::Left, "erb", "96000"), "PellwickRunDRCLefterb_96000.bat");
    EXPECT_EQ(drcrun::batchName(Channel::Right, "erb", "96000"),
              "PellwickRunDRCRighterb_96000.bat");
    EXPECT_EQ(drcrun::logName(Channel::Left, "erb", "96000"), "drcOutputLeft96000erb.txt");
    EXPECT_EQ(
        drcrun::batchCommandLine("PellwickRunDRCLefterb_96000.bat", "drcOutputLeft96000erb.txt"),
        "cmd.exe /c \"PellwickRunDRCLefterb_96000.bat 1>drcOutputLeft96000erb.txt 2>&1\"");
    EXPECT_EQ(
        drcrun::batchCommandLine("PellwickRunDRCRighterb_96000.bat", "drcOutputRight96000erb.txt"),
        "cmd.exe /c \"PellwickRunDRCRighterb_96000.bat 1>drcOutputRight96000erb.txt 2>&1\"");
}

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
    const QString out = "C:\\R C\\ConvolverFilters\\";
    EXPECT_EQ(
        SoxProcessor::commandLine("C:\\R C", out + "LeftSpeaker48000ERB.pcm",
                                  out + "RightSpeaker48000ERB.pcm", out + "Stereo48000ERB.wav",
                                  "48000"),
        "C:\\R C\\sox-14.3.2\\sox.exe -M -t raw -b 32 -c 1 -f -r 48000 "
        "\"C:\\R C\\ConvolverFilters\\LeftSpeaker48000ERB.pcm\" -t raw -b 32 -c 1 -f -r 48000 "
        "\"C:\\R C\\ConvolverFilters\\RightSpeaker48000ERB.pcm\" -t wav -b 32 -f -r 48000 "
        "\"C:\\R C\\ConvolverFilters\\Stereo48000ERB.wav\"");
    // The program gets the same words as a list, so blanks in paths need no quoting.
    EXPECT_EQ(SoxProcessor::soxArguments("l", "r", "o", "48000").join(' '),
              "-M -t raw -b 32 -c 1 -f -r 48000 l -t raw -b 32 -c 1 -f -r 48000 r -t wav -b 32 -f "
              "-r 48000 o");
}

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
        EXPECT_EQ(out.text(), c.log ? "" : "drcOutputLeft44100soft.txt not found\n") << c.what;
    }
}

TEST(FinishedStatus, NamesTheFailedFilters) {
    EXPECT_EQ(drcrun::finishedStatus({}), "Finished generating filters");
    EXPECT_EQ(drcrun::finishedStatus({"erb", "soft"}),
              "Finished generating filters; failed: erb, soft");
}
