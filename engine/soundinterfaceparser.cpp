/*
 * Turns the measurement tool's listing report into device objects. Lines are read in order: each
 * "Device:" line opens a block that is read by position (number, name, probe status, output and
 * input channels, then lines skipped up to the rates line), and every other non-blank line is
 * echoed on standard output. A grammar fault stops the reading but keeps the blocks completed
 * before it. Both constructors end with splitDevices whatever parsing did. ReportReader owns the
 * lines and the position that its take, value and line-number calls share.
 */
#include "soundinterfaceparser.h"

#include "commandrunner.h"
#include "drcappdir.h"
#include "failurereport.h"
#include "options.h"
#include "textfile.h"

#include <chrono>
#include <iostream>
#include <stdexcept>

namespace {

// The listing runs on the GUI thread; a tool that hangs must not freeze the window for good.
constexpr std::chrono::seconds listingTimeout{60};

// Both prefixes are matched at the very start of a line with letter case kept, so an indented
// device line is echoed instead of opening a block.
const QString deviceLinePrefix = QStringLiteral("Device:");
const QString ratesLinePrefix = QStringLiteral("Supported sample rates");

class GrammarError : public std::runtime_error {
public:
    GrammarError(const QString& what, int lineNumber, const QString& line)
        : std::runtime_error(QStringLiteral("%1 in line %2 of %3: \"%4\"")
                                 .arg(what)
                                 .arg(lineNumber)
                                 .arg(DrcAppDir::listingReportName, line)
                                 .toStdString()) {}
};

// The part after the first separator up to the next one or the end. A line without the
// separator, or with nothing but separators after the first one, has no such part.
std::optional<QString> fieldAfter(const QString& line, QChar separator) {
    // With '=' as separator, "Name = Card" gives " Card" and "a=b=c" gives "b", while "Name=" and
    // "Name==" give nothing. When no later separator follows, left(-1) keeps the whole rest.
    const qsizetype first = line.indexOf(separator);
    if (first < 0) {
        return std::nullopt;
    }
    const QString rest = line.mid(first + 1);
    bool onlySeparators = true;
    for (const QChar c : rest) {
        if (c != separator) {
            onlySeparators = false;
            break;
        }
    }
    if (onlySeparators) {
        return std::nullopt;
    }
    return rest.left(rest.indexOf(separator));
}

// A decimal integer as the listing writes it: an optional sign and digits, nothing else.
std::optional<int> decimalInteger(const QString& text) {
    // Only an optional sign followed by ASCII digits reaches toInt, so "+", "" and "1.5" give
    // nothing. A digit run that overflows int, such as "99999999999", gives nothing through
    // toInt's flag.
    qsizetype i = 0;
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        ++i;
    }
    if (i == text.size()) {
        return std::nullopt;
    }
    for (qsizetype j = i; j < text.size(); ++j) {
        if (text.at(j) < QLatin1Char('0') || text.at(j) > QLatin1Char('9')) {
            return std::nullopt;
        }
    }
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// Reads the report line by line, keeping count for the failure messages.
class ReportReader {
public:
    explicit ReportReader(QStringList lines) : lines(std::move(lines)) {}

    bool atEnd() const { return next >= lines.size(); }
    // After a take, next is one past the taken line's index, which is that line's 1-based number,
    // so every error raised afterwards names the taken line. At the end of the report it names the
    // last line.
    const QString& take() {
        if (atEnd()) {
            throw GrammarError(QStringLiteral("The report ends inside a device block"), int(next),
                               lines.isEmpty() ? QString() : lines.last());
        }
        return lines.at(next++);
    }
    int lineNumber() const { return int(next); }

    QString value(const QString& line) const {
        const std::optional<QString> v = fieldAfter(line, QLatin1Char('='));
        if (!v) {
            throw GrammarError(QStringLiteral("No value"), lineNumber(), line);
        }
        return platform::trimmedText(*v);
    }

    int integerValue(const QString& line) const {
        const std::optional<int> number = decimalInteger(value(line));
        if (!number) {
            throw GrammarError(QStringLiteral("Not a decimal integer"), lineNumber(), line);
        }
        return *number;
    }

    int channelCount(const QString& line, const SoundInterface& device,
                     const QString& direction) const {
        const int count = integerValue(line);
        // A count above the limit, for example 5000, fails the whole block before any setter sees
        // it, and the message carries the device's number and name.
        if (count > SoundInterfaceParser::channelCountLimit) {
            throw GrammarError(QStringLiteral("Device %1 (\"%2\") reports %3 %4 channels, more "
                                              "than any sound interface has (at most %5)")
                                   .arg(device.getDeviceNumber())
                                   .arg(device.getName().value_or(QString()))
                                   .arg(count)
                                   .arg(direction)
                                   .arg(SoundInterfaceParser::channelCountLimit),
                               lineNumber(), line);
        }
        return count;
    }

private:
    QStringList lines;
    qsizetype next = 0;
};

// One device block, read by position from its "Device:" line on.
std::shared_ptr<SoundInterface> readDeviceBlock(ReportReader& report, const QString& deviceLine) {
    auto device = std::make_shared<SoundInterface>();
    // The device number is the text after the first '#' up to the next one, so "Device: #3" gives
    // 3. The caller has already taken this line, so lineNumber() names it.
    const std::optional<QString> number = fieldAfter(deviceLine, QLatin1Char('#'));
    const std::optional<int> parsed = number ? decimalInteger(*number) : std::nullopt;
    if (!parsed) {
        throw GrammarError(QStringLiteral("No device number"), report.lineNumber(), deviceLine);
    }
    device->setDeviceNumber(*parsed);
    device->setName(report.value(report.take()));
    // A failed probe ends the block here with both channel counts at -1 and no rate list, so
    // splitDevices puts it in neither list.
    if (report.value(report.take()).compare(QStringLiteral("Unsuccessful"), Qt::CaseInsensitive) ==
        0) {
        device->setProbeStatusSuccessful(false);
        return device;
    }
    device->setProbeStatusSuccessful(true);
    device->setOutputChannels(
        report.channelCount(report.take(), *device, QStringLiteral("output")));
    device->setInputChannels(report.channelCount(report.take(), *device, QStringLiteral("input")));
    // Lines before the rates line are skipped. A report that ends first throws from take, and this
    // block's device is lost.
    for (;;) {
        const QString& line = report.take();
        if (!line.startsWith(ratesLinePrefix)) {
            continue;
        }
        try {
            device->setSupportedSampleRates(report.value(line).split(QLatin1Char(' ')));
        } catch (const std::out_of_range& fault) {
            throw GrammarError(QString::fromStdString(fault.what()), report.lineNumber(), line);
        }
        return device;
    }
}

} // namespace

QString SoundInterfaceParser::listingCommandLine(const Options& options) {
    // The tool's path in quotes of its own: the DRC application directory may hold blanks.
    return platform::CommandRunner::interpreterCommandLine(
        QLatin1Char('"') + DrcAppDir::of(options).measurementTool(options.getDriverType()) +
            QStringLiteral("\" -l"),
        DrcAppDir::listingReportName);
}

SoundInterfaceParser::SoundInterfaceParser(const Options& options) {
    try {
        // The report is read only after the tool returns. A run that fails or times out throws
        // past parseResultsFile, so no report is read at all.
        platform::CommandRunner::runCommandLine(listingCommandLine(options), listingTimeout);
        parseResultsFile(DrcAppDir::listingReportName);
    } catch (const std::exception& failure) {
        printFailure(std::cerr, failure, "SoundInterfaceParser.SoundInterfaceParser");
    }
    splitDevices();
}

SoundInterfaceParser SoundInterfaceParser::fromReport(const QString& reportPathText) {
    SoundInterfaceParser parser;
    try {
        parser.parseResultsFile(reportPathText);
    } catch (const std::exception& failure) {
        printFailure(std::cerr, failure, "SoundInterfaceParser.SoundInterfaceParser");
    }
    parser.splitDevices();
    return parser;
}

void SoundInterfaceParser::parseResultsFile(const QString& reportPathText) {
    QStringList lines;
    try {
        // A missing report prints a note on standard output and leaves the lists empty. Other read
        // failures go on to the caller's catch.
        lines = platform::readToolReport(reportPathText);
    } catch (const platform::FileOpenError&) {
        std::cout << "Input file not found" << std::endl;
        return;
    }
    ReportReader report(std::move(lines));
    try {
        while (!report.atEnd()) {
            const QString& line = report.take();
            if (line.startsWith(deviceLinePrefix)) {
                // A GrammarError thrown inside the block unwinds before push_back, so only
                // complete blocks are stored.
                allSoundcards.push_back(readDeviceBlock(report, line));
            } else if (!platform::trimmedText(line).isEmpty()) {
                std::cout << line.toStdString() << std::endl;
            }
        }
    } catch (const GrammarError& failure) {
        printFailure(std::cerr, failure, "SoundInterfaceParser.parseResultsFile");
    }
}

void SoundInterfaceParser::splitDevices() {
    for (const std::shared_ptr<SoundInterface>& device : allSoundcards) {
        // A device with both directions is the same shared object in both lists. A count of 0 or
        // -1 keeps it out of that list.
        if (device->getInputChannels() > 0) {
            recordingSoundcards.push_back(device);
        }
        if (device->getOutputChannels() > 0) {
            playbackSoundcards.push_back(device);
        }
    }
}
