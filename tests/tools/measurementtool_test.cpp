/*
 * Exercises the measurement tool end to end through its command line. Most tests first find the
 * simulated room's device number from a listing, then record with it at set levels and check the
 * report's peak-level or clipping line, the length of the raw float response, where its strongest
 * sample falls and its band-by-band shape against the simulated room's own impulse response. Other
 * cases feed bad command lines and expect an "Error: " message, an exit code and no file left
 * behind. One test drives real PortAudio devices through ALSA's null device, and another checks
 * that a copy of the tool named rec_impDS.exe takes its level from a "simulated-device" file
 * beside it.
 */
#include "measurementtool.h"

#include "capture.h"
#include "drcappdir.h"
#include "logsweep.h"
#include "options.h"
#include "simulatedroom.h"
#include "testfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <numbers>

using namespace measurementtool;

namespace {

std::vector<float> readRawFloat(const QString& path) {
    // Samples are taken in the machine's byte order; trailing bytes short of a whole float are
    // dropped.
    const QByteArray bytes = readAll(path);
    std::vector<float> samples(std::size_t(bytes.size()) / 4);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 4);
    return samples;
}

// The level of a response in the octave around a frequency, in dB.
double octaveLevelDb(const std::vector<float>& signal, std::size_t from, std::size_t length,
                     double hz, int rate) {
    double power = 0;
    int probes = 0;
    // Probes step by 1/24 octave across the octave centred on hz: for 1000 Hz, from about 707 Hz
    // up to below about 1414 Hz, some 24 probes.
    for (double f = hz / std::sqrt(2.0); f < hz * std::sqrt(2.0); f *= std::pow(2.0, 1.0 / 24)) {
        std::complex<double> sum = 0;
        for (std::size_t n = 0; n < length; ++n) {
            // One DFT bin at the probe frequency f, summed over the window starting at from.
            sum += double(signal[from + n]) *
                   std::polar(1.0, -2 * std::numbers::pi * f * double(n) / rate);
        }
        power += std::norm(sum);
        ++probes;
    }
    // The mean power over the probes, in dB, so octaves of different probe counts compare.
    return 10 * std::log10(power / probes);
}

int simulatedDeviceNumber() {
    WorkingFolder folder;
    // A listing with the simulated room switched on at -12 dB, written under the report name the
    // parser reads from the working folder.
    const ToolRun listing = runTool({"-l"}, -12.0);
    writeAll(folder.filePath(DrcAppDir::listingReportName), listing.out.toLocal8Bit());
    // Keeps the parser's console output out of the test's own output.
    ConsoleCapture console;
    const SoundInterfaceParser parser =
        SoundInterfaceParser::fromReport(DrcAppDir::listingReportName);
    return simulatedRoom(parser.getPlaybackInterfaces())->getDeviceNumber();
}

} // namespace

TEST(MeasurementTool, ListsTheSimulatedRoomThroughVelmorasCommandLine) {
    WorkingFolder folder;
    const QString simulated = folder.filePath("DRC simulated");
    const QString plain = folder.filePath("DRC plain");
    assembleAppDir(simulated, {"--rec-imp", VELMORA_REC_IMP, "--simulated"});
    assembleAppDir(plain, {"--rec-imp", VELMORA_REC_IMP});
    for (const auto driver :
         {Options::InterfaceDriverType::ASIO, Options::InterfaceDriverType::DIRECT_SOUND}) {
        Options options;
        options.setDriverType(driver);
        options.setRoomCorrectionRoot(QDir(simulated));
        ConsoleCapture console;
        const SoundInterfaceParser parser(options);
        const auto room = simulatedRoom(parser.getPlaybackInterfaces());
        // The same listed object serves both playback and recording, since one simulated device
        // both plays and records.
        EXPECT_EQ(room, simulatedRoom(parser.getRecordingInterfaces()));
        EXPECT_EQ(room, parser.getPlaybackInterfaces().back());
        EXPECT_EQ(room->getOutputChannels(), 2);
        EXPECT_EQ(room->getInputChannels(), 1);
        EXPECT_EQ(room->getSupportedSampleRates(),
                  QStringList({"44100", "48000", "88200", "96000"}));
        // Whatever real devices this machine has, their blocks must read without a fault.
        EXPECT_EQ(console.err(), "");
        // rfind at 0 returns 0 only when the output starts with the tool's banner.
        EXPECT_EQ(console.out().rfind("Velmora measurement tool: ", 0), 0u) << console.out();
    }
    Options options;
    options.setRoomCorrectionRoot(QDir(plain));
    ConsoleCapture console;
    const SoundInterfaceParser parser(options);
    // An application directory assembled without --simulated must list no simulated room.
    for (const auto& device : parser.getPlaybackInterfaces()) {
        EXPECT_FALSE(device->getName()->startsWith("Simulated room"));
    }
}

TEST(MeasurementTool, MeasuresTheSimulatedRoom) {
    // Taken once from a listing and reused for every case; each recording names the same device
    // for output and input.
    const QString device = QString::number(simulatedDeviceNumber());
    const struct {
        int rate;
        int outputChannel;
        double levelDb;
        bool clips;
    } cases[] = {
        {44100, 0, -12, false},
        {44100, 1, -40, false},
        {96000, 0, -3, false},
        {96000, 1, 4, true},
    };
    // The last case asks for +4 dB, above full scale, so the recording clips and the report must
    // warn instead of giving a level.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.rate << " Hz, channel " << c.outputChannel << ", " << c.levelDb << " dB");
        WorkingFolder folder;
        const QString rate = QString::number(c.rate);
        const ToolRun tool =
            runTool({"ir.pcm", rate, "20", "21000", "45",
                     QString::number(c.outputChannel) + ":" + device, "0:" + device},
                    c.levelDb);
        ASSERT_EQ(tool.exitCode, 0) << tool.err.toStdString();
        EXPECT_EQ(tool.err, "");

        const QStringList peaks = linesStartingWith(tool.out, "Peak Mic level");
        const QStringList warnings =
            linesStartingWith(tool.out, "Warning: Probable clipping occurred on microphone input");
        if (c.clips) {
            EXPECT_EQ(warnings.size(), 1) << tool.out.toStdString();
            EXPECT_EQ(peaks.size(), 0) << tool.out.toStdString();
        } else {
            EXPECT_EQ(warnings.size(), 0) << tool.out.toStdString();
            ASSERT_EQ(peaks.size(), 1) << tool.out.toStdString();
            const QString level = peakLevelText(peaks.first());
            bool number = false;
            // The level must be a number within 1 dB of the level the simulation was set to.
            EXPECT_NEAR(level.trimmed().toDouble(&number), c.levelDb, 1.0) << level.toStdString();
            EXPECT_TRUE(number) << level.toStdString();
            // Blanks left around the number would show in Velmora's label.
            EXPECT_EQ(level, level.trimmed()) << "the label would show blanks";
        }

        const std::vector<float> response = readRawFloat(folder.filePath("ir.pcm"));
        // Anything shorter or longer means the tool wrote a different window than the sweep maths
        // expects.
        ASSERT_EQ(response.size(), LogSweep::responseLength(c.rate));
        std::size_t strongest = 0;
        for (std::size_t i = 0; i < response.size(); ++i) {
            if (std::abs(response[i]) > std::abs(response[strongest])) {
                strongest = i;
            }
        }
        const auto delay =
            std::size_t(std::llround(SimulatedRoom::directDelaySeconds(c.outputChannel) * c.rate));
        // The direct sound of each channel must peak exactly where the sweep's time origin plus
        // that channel's simulated delay puts it.
        EXPECT_EQ(strongest, LogSweep::timeOrigin(c.rate) + delay);

        if (!c.clips) {
            // The measured response has the simulated room's shape across the band.
            const std::vector<float> room = SimulatedRoom::impulseResponse(c.rate, c.outputChannel);
            const std::size_t origin = LogSweep::timeOrigin(c.rate);
            // The gain difference at 1 kHz is taken as an overall offset, so only the shape of the
            // response is compared across the bands below.
            const double offset = octaveLevelDb(response, origin, room.size(), 1000, c.rate) -
                                  octaveLevelDb(room, 0, room.size(), 1000, c.rate);
            for (const double hz : {63.0, 125.0, 250.0, 500.0, 2000.0, 4000.0, 8000.0, 12000.0}) {
                EXPECT_NEAR(octaveLevelDb(response, origin, room.size(), hz, c.rate) - offset,
                            octaveLevelDb(room, 0, room.size(), hz, c.rate), 0.5)
                    << hz << " Hz";
            }
        }
    }
}

TEST(MeasurementTool, RefusesWhatItCannotMeasure) {
    const QString s = QString::number(simulatedDeviceNumber());
    // One past the simulated room's number, used as a device number to name a missing playback
    // device.
    const QString other = QString::number(s.toInt() + 1);
    const QStringList good{"ir.pcm", "44100", "20", "21000", "45", "0:" + s, "0:" + s};
    // The good command line with some arguments, by position, changed.
    const auto changed = [&](std::initializer_list<std::pair<int, QString>> changes) {
        QStringList arguments = good;
        for (const auto& [at, value] : changes) {
            arguments[at] = value;
        }
        return arguments;
    };
    const struct {
        QStringList arguments;
        bool simulationOn;
        int exitCode;
        std::string message;
    } cases[] = {
        {{}, true, 2, "Expected -l or seven arguments"},
        {{"-x"}, true, 2, "Expected -l or seven arguments"},
        {good.mid(1), true, 2, "seven arguments"},
        {changed({{1, "fast"}}), true, 2, "The sample rate must be a number"},
        {changed({{1, "22050"}}), true, 2, "Unsupported sample rate 22050"},
        {changed({{2, "0"}}), true, 2, "must rise"},
        {changed({{3, "30000"}}), true, 2, "at most half"},
        {changed({{2, "21000"}, {3, "20"}}), true, 2, "must rise"},
        {changed({{4, "0.5"}}), true, 2, "from 1 to 120 seconds"},
        {changed({{5, "0-" + s}}), true, 2, "CHANNEL:DEVICE"},
        {changed({{5, "-1:" + s}}), true, 2, "counts channels and devices from 0"},
        {changed({{5, "2:" + s}}), true, 2, "no channel 2"},
        {changed({{6, "1:" + s}}), true, 2, "no channel 1"},
        {changed({{5, "0:" + other}, {6, "0:" + other}}), true, 2,
         "There is no playback device " + other.toStdString()},
        {changed({{6, "0:" + other}}), true, 2, "only with itself"},
        {good, false, 2, "There is no playback device " + s.toStdString()},
        {changed({{0, "no folder/ir.pcm"}}), true, 1, "Cannot write no folder/ir.pcm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        WorkingFolder folder;
        const ToolRun tool =
            runTool(c.arguments, c.simulationOn ? std::optional<double>(-12) : std::nullopt);
        EXPECT_EQ(tool.exitCode, c.exitCode);
        EXPECT_TRUE(tool.err.startsWith("Error: ")) << tool.err.toStdString();
        EXPECT_TRUE(tool.err.contains(QString::fromStdString(c.message))) << tool.err.toStdString();
        // Every refusal must come before the tool writes anything, so the fresh working folder
        // stays empty.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
                  QStringList())
            << "no file may be left";
    }
}

TEST(MeasurementTool, PlaysAndRecordsThroughPortAudio) {
    // ALSA's null device stands in for sound hardware: it takes every sample played and
    // hands back a recording, which is enough to run the real devices' road from listing to
    // file.
    WorkingFolder folder;
    // ALSA reads .asoundrc from HOME, so pointing HOME at this folder adds the null device only
    // for these runs.
    writeAll(folder.filePath(".asoundrc"),
             "pcm.velmora_null {\n    type null\n"
             "    hint { show on description \"Velmora test\" }\n}\n");
    const QStringList home{"HOME=" + folder.path()};
    const ToolRun listing = runTool({"-l"}, std::nullopt, home);
    // Other PortAudio hosts would not read the .asoundrc, so the test has nothing to drive there
    // and skips.
    if (!listing.out.startsWith("Velmora measurement tool: sound devices of ALSA")) {
        GTEST_SKIP() << "PortAudio does not use ALSA here: " << listing.out.toStdString();
    }
    writeAll(folder.filePath(DrcAppDir::listingReportName), listing.out.toLocal8Bit());
    std::shared_ptr<SoundInterface> null;
    {
        ConsoleCapture console;
        const SoundInterfaceParser parser =
            SoundInterfaceParser::fromReport(DrcAppDir::listingReportName);
        EXPECT_EQ(console.err(), "") << "every real device's block must read";
        for (const auto& device : parser.getRecordingInterfaces()) {
            if (device->getName() == "velmora_null") {
                null = device;
            }
        }
    }
    ASSERT_TRUE(null) << listing.out.toStdString();
    // The recordings below run at 48000 Hz, so the device must list that rate first.
    ASSERT_TRUE(null->handlesSampleRate("48000"));
    const QString n = QString::number(null->getDeviceNumber());

    const ToolRun recorded =
        runTool({"ir.pcm", "48000", "20", "21000", "2", "0:" + n, "0:" + n}, std::nullopt, home);
    ASSERT_EQ(recorded.exitCode, 0) << recorded.err.toStdString();
    // What the null device records is not defined (silence, or whatever its buffer held),
    // but the report must judge it one way or the other.
    EXPECT_EQ(linesStartingWith(recorded.out, "Peak Mic level").size() +
                  linesStartingWith(recorded.out, "Warning: Probable clipping").size(),
              1)
        << recorded.out.toStdString();
    // Four bytes per float sample, for the response length at 48000 Hz.
    EXPECT_EQ(readAll(folder.filePath("ir.pcm")).size(),
              qsizetype(LogSweep::responseLength(48000) * 4));

    // Channels count from 0, so the channel count itself is one past the last output channel.
    const QString beyond = QString::number(null->getOutputChannels()) + ":" + n;
    const ToolRun refused =
        runTool({"x.pcm", "48000", "20", "21000", "2", beyond, "0:" + n}, std::nullopt, home);
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.err.contains("there is no channel")) << refused.err.toStdString();
    // The refused run must not leave a partial output file.
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("x.pcm")));
}

TEST(MeasurementTool, ReadsTheSimulationFileNextToIt) {
    WorkingFolder folder;
    // The copy sits alone in the working folder, so the "simulated-device" file written beside it
    // is the one it reads.
    const QString tool = folder.filePath("rec_impDS.exe");
    ASSERT_TRUE(QFile::copy(VELMORA_REC_IMP, tool));
    // QFile::copy may not carry the execute bit, so it is set again for the owner.
    QFile::setPermissions(tool, QFile::permissions(tool) | QFileDevice::ExeOwner);
    const struct {
        const char* file;
        const char* peakLevel; // the level text Velmora shows, or nothing on failure
        const char* error;
    } cases[] = {
        {"level = -20\n", "-20.0", ""},
        {"# the level is left as it is\n", "-12.0", ""},
        {"level = loud\n", "", "the level must be a number"},
        {"volume = 3\n", "", "expected \"level = DB\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        writeAll(folder.filePath("simulated-device"), c.file);
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // With both variables removed, only the file beside the tool can switch the simulated room
        // on and set its level.
        environment.remove("VELMORA_SIMULATED_DEVICE");
        environment.remove("VELMORA_SIMULATED_LEVEL");
        process.setProcessEnvironment(environment);
        process.start(tool, {"-l"});
        ASSERT_TRUE(process.waitForFinished(60000));
        // A malformed file must stop the listing with a message naming the fault.
        if (*c.error) {
            const QString err = QString::fromLocal8Bit(process.readAllStandardError());
            EXPECT_NE(process.exitCode(), 0);
            EXPECT_TRUE(err.contains(c.error)) << err.toStdString();
            continue;
        }
        // Takes the text after the last "Device: #" up to the next '#' as the device number.
        const QString device = QString::fromLocal8Bit(process.readAllStandardOutput())
                                   .section("Device: #", -1)
                                   .section('#', 0, 0);
        process.start(tool, {"ir.pcm", "44100", "20", "21000", "2", "0:" + device, "0:" + device});
        ASSERT_TRUE(process.waitForFinished(60000));
        const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
        const QStringList peaks = linesStartingWith(out, "Peak Mic level");
        ASSERT_EQ(peaks.size(), 1) << out.toStdString();
        // A comment-only file still switches the room on, at the -12 dB the tool keeps when no
        // level is given.
        EXPECT_EQ(peakLevelText(peaks.first()), c.peakLevel);
    }
}
