/*
 * Tests SoundInterfaceParser, which reads the device listing report the measurement tool writes
 * and sorts devices into playback and recording lists. Helpers write a report with CRLF line ends
 * into a WorkingFolder and parse it with fromReport. They turn each device into a one-line
 * summary, so a case compares two string lists plus what the parser printed to stdout and stderr.
 * The cases cover the block grammar, rate filtering to four standard rates, limits on channel
 * counts and report size, and the listing command built from Options. A parse error goes to stderr
 * naming parseResultsFile, and devices read before it are kept.
 */
#include "capture.h"
#include "drcappdir.h"
#include "options.h"
#include "soundinterfaceparser.h"
#include "testfolder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// One device block as the measurement tool writes it.
QString block(int number, const QString& name, int outputs, int inputs, const QString& rates) {
    // Lines come in the order the parser expects inside a block, ending with the rates line. The
    // rates argument is pasted as one blank-separated text, so cases can put odd spacing or words
    // into it.
    return QStringLiteral("Device: #%1#\nName = %2\nProbe status = Successful\n"
                          "Output channels = %3\nInput channels = %4\n"
                          "Default sample rate = 44100\nSupported sample rates = %5\n")
        .arg(number)
        .arg(name)
        .arg(outputs)
        .arg(inputs)
        .arg(rates);
}

QString describe(const SoundInterface& device) {
    const auto& rates = device.getSupportedSampleRates();
    return QStringLiteral("#%1 '%2' %3/%4 %5")
        .arg(device.getDeviceNumber())
        .arg(device.getName().value_or(QStringLiteral("<none>")))
        .arg(device.getOutputChannels())
        .arg(device.getInputChannels())
        .arg(rates ? QLatin1Char('[') + rates->join(QLatin1Char(',')) + QLatin1Char(']')
                   : QStringLiteral("<none>"));
}

QStringList describe(const SoundInterfaceParser::Devices& devices) {
    QStringList described;
    for (const auto& device : devices) {
        described.append(describe(*device));
    }
    return described;
}

struct ParsedReport {
    QStringList playback;
    QStringList recording;
    std::string out;
    std::string err;
};

// LF is turned into CRLF before writing, so cases are written with plain \n yet the parser sees
// Windows line ends in local 8-bit encoding. Console capture starts before parsing so every echo
// and error is caught, and the result holds only strings.
ParsedReport parse(const QString& report) {
    WorkingFolder folder;
    QString windowsText = report;
    writeAll(folder.filePath(DrcAppDir::listingReportName),
             windowsText.replace(QStringLiteral("\n"), QStringLiteral("\r\n")).toLocal8Bit());
    ConsoleCapture console;
    const SoundInterfaceParser parser =
        SoundInterfaceParser::fromReport(DrcAppDir::listingReportName);
    return {describe(parser.getPlaybackInterfaces()), describe(parser.getRecordingInterfaces()),
            console.out(), console.err()};
}

// The four rates the parser keeps, ascending, as a device naming the range 100 200000 shows them.
const QString all = QStringLiteral("[44100,48000,88200,96000]");

} // namespace

// Each case gives a report, the expected summaries of both lists, the expected stdout echo, and
// whether stderr must name parseResultsFile. Without failure, stderr must be empty. Devices with
// outputs go to playback and devices with inputs to recording, so a 2/2 device is in both. Failure
// cases put a good block first to show earlier devices are kept. Some add a block after to show
// parsing stops at the error.
TEST(SoundInterfaceParser, ReadsTheListingGrammar) {
    const QString duplex = block(3, "Speakers", 2, 2, "44100 48000");
    const QString duplexSeen = "#3 'Speakers' 2/2 [44100,48000]";
    const struct {
        const char* name;
        QString report;
        QStringList playback;
        QStringList recording;
        std::string out;
        bool failure;
        // One case to a paragraph reads better than one field to a line.
        // clang-format off
    } cases[] = {
        {"duplex and playback-only devices",
         duplex + block(4, "Line out", 2, 0, "96000"),
         {duplexSeen, "#4 'Line out' 2/0 [96000]"}, {duplexSeen}, "", false},
        {"lines outside blocks are echoed, blank ones and skipped ones are not",
         "Velmora measurement tool\n   \n\n" + duplex + "between blocks\n\t\n" +
             block(5, "Mic", 0, 1, "48000"),
         {duplexSeen}, {duplexSeen, "#5 'Mic' 0/1 [48000]"},
         "Velmora measurement tool\nbetween blocks\n", false},
        {"failed probe in small letters ends the block early",
         "Device: #1#\nName = Busy card\nProbe status = unsuccessful\nOutput channels = 2\n\n" +
             duplex,
         {duplexSeen}, {duplexSeen}, "Output channels = 2\n", false},
        {"an empty report", "", {}, {}, "", false},
        {"the interpreter's message when the tool cannot run",
         "'rec_impDS.exe' is not recognized as an internal or external command,\n"
         "operable program or batch file.\n",
         {}, {}, "'rec_impDS.exe' is not recognized as an internal or external command,\n"
                 "operable program or batch file.\n", false},
        {"rates: others dropped, the four kept in their order",
         block(1, "A", 1, 0, "96000 44100 22050"), {"#1 'A' 1/0 [44100,96000]"}, {}, "", false},
        {"rates: 100 200000 stands for all four", block(1, "A", 1, 0, "100 200000"),
         {"#1 'A' 1/0 " + all}, {}, "", false},
        {"rates: further entries after 100 200000 are not looked at",
         block(1, "A", 1, 0, "100 200000 44100"), {"#1 'A' 1/0 " + all}, {}, "", false},
        {"rates: two blanks give an empty entry", block(1, "A", 1, 0, "100  200000"),
         {"#1 'A' 1/0 []"}, {}, "", false},
        {"rates: a rate listed twice is kept once", block(1, "A", 1, 0, "44100 44100"),
         {"#1 'A' 1/0 [44100]"}, {}, "", false},
        {"rates: none of the four", block(1, "A", 1, 0, "none"), {"#1 'A' 1/0 []"}, {}, "", false},
        {"a name with = is cut there; a blank name is empty",
         block(1, "Left=Right", 1, 0, "44100") + block(2, "   ", 1, 0, "44100"),
         {"#1 'Left' 1/0 [44100]", "#2 '' 1/0 [44100]"}, {}, "", false},
        {"a block without rates line takes a later block's, the devices between are lost",
         "Device: #1#\nName = A\nProbe status = ok\nOutput channels = 1\nInput channels = 1\n" +
             block(2, "B", 2, 2, "48000"),
         {"#1 'A' 1/1 [48000]"}, {"#1 'A' 1/1 [48000]"}, "", false},
        {"a blank after the device number", duplex + "Device: #4 \nName = X\n", {duplexSeen},
         {duplexSeen}, "", true},
        {"no part after the first #", duplex + "Device: 4\n" + block(5, "Mic", 0, 1, "48000"),
         {duplexSeen}, {duplexSeen}, "", true},
        {"nothing but # after the first #", duplex + "Device: ##\n", {duplexSeen}, {duplexSeen},
         "", true},
        {"the report ends right after a device line", duplex + "Device: #4#", {duplexSeen},
         {duplexSeen}, "", true},
        {"the report ends before the rates line",
         duplex + "Device: #4#\nName = X\nProbe status = ok\nOutput channels = 1\n"
                  "Input channels = 1\nDefault sample rate = 44100\n",
         {duplexSeen}, {duplexSeen}, "", true},
        {"a channel count that is not a number",
         duplex + "Device: #4#\nName = X\nProbe status = ok\nOutput channels = two\n" +
             block(5, "Mic", 0, 1, "48000"),
         {duplexSeen}, {duplexSeen}, "", true},
        {"channel counts up to 1024 are read", block(4, "Router", 1024, 1024, "44100"),
         {"#4 'Router' 1024/1024 [44100]"}, {"#4 'Router' 1024/1024 [44100]"}, "", false},
        {"an output count beyond any interface's",
         duplex + block(4, "Flood", 2000000000, 2, "44100") + block(5, "Mic", 0, 1, "48000"),
         {duplexSeen}, {duplexSeen}, "", true},
        {"an input count beyond any interface's", duplex + block(4, "Flood", 2, 1025, "44100"),
         {duplexSeen}, {duplexSeen}, "", true},
        {"a positional line without a value", duplex + "Device: #4#\nName\n", {duplexSeen},
         {duplexSeen}, "", true},
        {"a rates line without a value",
         duplex + "Device: #4#\nName = X\nProbe status = ok\nOutput channels = 1\n"
                  "Input channels = 1\nSupported sample rates ==\n",
         {duplexSeen}, {duplexSeen}, "", true},
        {"a rates line naming 100 alone", duplex + block(4, "X", 1, 1, "100") + "after\n",
         {duplexSeen}, {duplexSeen}, "", true},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ParsedReport parsed = parse(c.report);
        EXPECT_EQ(parsed.playback, c.playback);
        EXPECT_EQ(parsed.recording, c.recording);
        EXPECT_EQ(parsed.out, c.out);
        // Only the method name is required in the failure text; the next test checks one message's
        // wording.
        if (c.failure) {
            EXPECT_NE(parsed.err.find("SoundInterfaceParser.parseResultsFile"), std::string::npos)
                << parsed.err;
        } else {
            EXPECT_EQ(parsed.err, "");
        }
    }
}

// The refusal names the device number, the quoted name and the rejected count. Here that is an
// input count of two billion, far beyond the 1024 the grammar test accepts.
TEST(SoundInterfaceParser, NamesTheDeviceAndTheCountItRefuses) {
    const ParsedReport parsed = parse(block(7, "Flood", 2, 2000000000, "44100"));
    EXPECT_NE(parsed.err.find("Device 7 (\"Flood\") reports 2000000000 input channels"),
              std::string::npos)
        << parsed.err;
}

// A device with both outputs and inputs is one shared object in both lists, so the pointers
// compare equal rather than two copies.
TEST(SoundInterfaceParser, ADeviceInBothListsIsOneObject) {
    WorkingFolder folder;
    writeAll(folder.filePath(DrcAppDir::listingReportName),
             block(3, "Speakers", 2, 2, "44100").toLocal8Bit());
    const SoundInterfaceParser parser =
        SoundInterfaceParser::fromReport(DrcAppDir::listingReportName);
    ASSERT_EQ(parser.getPlaybackInterfaces().size(), 1u);
    ASSERT_EQ(parser.getRecordingInterfaces().size(), 1u);
    EXPECT_EQ(parser.getPlaybackInterfaces().front(), parser.getRecordingInterfaces().front());
}

// Without a report file both lists stay empty, and the message goes to stdout, not stderr as parse
// errors do.
TEST(SoundInterfaceParser, AMissingReportIsReported) {
    WorkingFolder folder;
    ConsoleCapture console;
    const SoundInterfaceParser parser =
        SoundInterfaceParser::fromReport(DrcAppDir::listingReportName);
    EXPECT_TRUE(parser.getPlaybackInterfaces().empty());
    EXPECT_EQ(console.out(), "Input file not found\n");
}

// handlesSampleRate answers only from the rates set on the device, matched as strings. A rate
// absent from the list, a list of other rates and a device never given a list all answer false.
TEST(SoundInterface, HandlesOnlyTheRatesItLists) {
    SoundInterface listed;
    listed.setSupportedSampleRates({"48000", "44100"});
    SoundInterface none;
    none.setSupportedSampleRates({"22050"});
    const SoundInterface unprobed;
    EXPECT_TRUE(listed.handlesSampleRate("44100"));
    EXPECT_FALSE(listed.handlesSampleRate("96000"));
    EXPECT_FALSE(none.handlesSampleRate("44100"));
    EXPECT_FALSE(unprobed.handlesSampleRate("44100"));
}

// listingCommandLine picks the tool by driver type, and no type set gives the same tool as
// DIRECT_SOUND. The expected line runs the tool through cmd.exe /c with an outer pair of quotes
// around the whole command. It joins the root with a backslash even when the root holds forward
// slashes, and sends both stdout and stderr to recImpOutput.txt.
TEST(SoundInterfaceParser, RunsTheToolOfTheDriverType) {
    const struct {
        std::optional<Options::InterfaceDriverType> driverType;
        const char* tool;
    } cases[] = {
        {std::nullopt, "rec_impDS.exe"},
        {Options::InterfaceDriverType::ASIO, "rec_impAsio.exe"},
        {Options::InterfaceDriverType::DIRECT_SOUND, "rec_impDS.exe"},
    };
    for (const auto& c : cases) {
        Options options;
        options.setRoomCorrectionRoot(QDir(QStringLiteral("/drc root")));
        if (c.driverType) {
            options.setDriverType(*c.driverType);
        }
        EXPECT_EQ(SoundInterfaceParser::listingCommandLine(options),
                  QStringLiteral("cmd.exe /c \"\"/drc root\\Rec_imp.win32\\%1\" -l "
                                 "1>recImpOutput.txt 2>&1\"")
                      .arg(c.tool));
    }
}

// This constructor runs the listing command itself from Options. With the root at an empty folder
// the tool can't start, both lists stay empty and nothing reaches stderr.
TEST(SoundInterfaceParser, AMissingToolListsNothing) {
    WorkingFolder folder;
    Options options;
    options.setRoomCorrectionRoot(QDir(folder.path()));
    ConsoleCapture console;
    const SoundInterfaceParser parser(options);
    EXPECT_TRUE(parser.getPlaybackInterfaces().empty());
    EXPECT_TRUE(parser.getRecordingInterfaces().empty());
    // The interpreter's own message lands in the report and is echoed.
    EXPECT_NE(console.out().find("is not recognized"), std::string::npos) << console.out();
    EXPECT_EQ(console.err(), "");
}

// The report is one real block, then 1,000,000 lines of 98 x plus CRLF (100 writes of 10,000
// lines, 100 MB), then a second block. Only the first 1048576 bytes are read, so the second block
// is never reached and stderr states the limit.
TEST(SoundInterfaceParser, ReadsOnlyTheFirstMegabyteOfAFloodingReport) {
    WorkingFolder folder;
    {
        QFile report(folder.filePath(DrcAppDir::listingReportName));
        ASSERT_TRUE(report.open(QIODevice::WriteOnly));
        report.write(block(3, "Speakers", 2, 2, "44100").toLocal8Bit());
        const QByteArray flood = QByteArray(98, 'x') + "\r\n";
        const QByteArray chunk = flood.repeated(10000);
        for (int i = 0; i < 100; ++i) {
            report.write(chunk);
        }
        report.write(block(9, "Beyond", 2, 2, "48000").toLocal8Bit());
    }
    ConsoleCapture console;
    const SoundInterfaceParser parser =
        SoundInterfaceParser::fromReport(DrcAppDir::listingReportName);
    EXPECT_EQ(describe(parser.getPlaybackInterfaces()), QStringList{"#3 'Speakers' 2/2 [44100]"});
    // The echo of what was read stays within the limit, and no line is cut in two.
    EXPECT_LE(console.out().size(), 1u << 20);
    // Each flood line echoes as 98 x and \n, 99 bytes, while the first block echoes nothing. An
    // output length divisible by 99 therefore shows every echoed line is whole.
    EXPECT_EQ(console.out().size() % 99, 0u);
    EXPECT_NE(console.err().find("only its first 1048576 bytes were read"), std::string::npos)
        << console.err();
}
