/*
 * Turns the sweep mode's seven command-line strings into a SweepArguments, checking them in order
 * and throwing ToolError with the bad-arguments status at the first that fails. One helper parses
 * whole numbers with from_chars; another splits CHANNEL:DEVICE pairs on top of it. parse adds the
 * range checks: a listed rate, a rising band up to half the rate, and a duration of 1 to 120
 * seconds.
 */
#include "sweeparguments.h"

#include "toolerror.h"

#include <algorithm>
#include <charconv>

namespace {

template <typename Number> Number number(const std::string& text, const char* what) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars takes no leading spaces or plus sign, and the end check refuses trailing text:
    // "44100" passes, while "44.1k" stops at the dot and throws.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        throw ToolError(std::string(what) + " must be a number, not \"" + text + "\"",
                        ToolError::badArguments);
    }
    return value;
}

ChannelOnDevice channelOnDevice(const std::string& text, const char* what) {
    const auto colon = text.find(':');
    if (colon == std::string::npos) {
        throw ToolError(std::string(what) + " must be CHANNEL:DEVICE, not \"" + text + "\"",
                        ToolError::badArguments);
    }
    // The text is split at the first colon, so "0:3" gives channel 0 of device 3, while "0:3:1"
    // leaves "3:1" for the device, which fails as not a number.
    const ChannelOnDevice parsed{number<int>(text.substr(0, colon), what),
                                 number<int>(text.substr(colon + 1), what)};
    // from_chars accepts a leading minus, so "-1:3" parses and is refused only here.
    if (parsed.channel < 0 || parsed.device < 0) {
        throw ToolError(std::string(what) + " counts channels and devices from 0, not \"" + text +
                            "\"",
                        ToolError::badArguments);
    }
    return parsed;
}

} // namespace

SweepArguments SweepArguments::parse(const std::vector<std::string>& arguments) {
    SweepArguments a;
    // at() throws std::out_of_range, not ToolError, when fewer than seven arguments are given.
    a.outputFile = arguments.at(0);
    if (a.outputFile.empty()) {
        throw ToolError("The output file name is empty", ToolError::badArguments);
    }
    a.rate = number<int>(arguments.at(1), "The sample rate");
    if (std::find(measurementRates.begin(), measurementRates.end(), a.rate) ==
        measurementRates.end()) {
        throw ToolError("Unsupported sample rate " + arguments.at(1) +
                            " Hz: the tool measures at 44100, 48000, 88200 or 96000 Hz",
                        ToolError::badArguments);
    }
    a.startHz = number<double>(arguments.at(2), "The start frequency");
    a.endHz = number<double>(arguments.at(3), "The end frequency");
    // The test is written as a negated whole, so a NaN start or end, which from_chars can yield,
    // fails it too; at 44100 Hz the ceiling is 22050 Hz.
    if (!(a.startHz > 0 && a.startHz < a.endHz && a.endHz <= a.rate / 2.0)) {
        throw ToolError("The sweep must rise from above 0 Hz to at most half the sample rate (" +
                            std::to_string(a.rate / 2) + " Hz), not from " + arguments.at(2) +
                            " to " + arguments.at(3) + " Hz",
                        ToolError::badArguments);
    }
    a.seconds = number<double>(arguments.at(4), "The duration");
    // Long enough to give the low notes energy; short enough for the memory a 96 kHz
    // deconvolution needs.
    if (!(a.seconds >= 1 && a.seconds <= 120)) {
        throw ToolError("The sweep must last from 1 to 120 seconds, not " + arguments.at(4),
                        ToolError::badArguments);
    }
    a.output = channelOnDevice(arguments.at(5), "The output");
    a.input = channelOnDevice(arguments.at(6), "The input");
    return a;
}
