// The device listing's report, as the measurement tool (or anything in its place) writes it.
#include "fuzzinput.h"
#include "soundinterfaceparser.h"

namespace {

const QStringList supportedRates = {QStringLiteral("44100"), QStringLiteral("48000"),
                                    QStringLiteral("88200"), QStringLiteral("96000")};

// Every listed device was probed, has channels for its list, no more than any interface
// has, and a rate array that holds supported rates only, each once, in their fixed order.
void requireListable(const SoundInterfaceParser::Devices& devices, bool playback) {
    for (const auto& device : devices) {
        fuzzinput::require(device->isProbeStatusSuccessful(), "a listed device was probed");
        fuzzinput::require(playback ? device->getOutputChannels() > 0
                                    : device->getInputChannels() > 0,
                           "a listed device has channels for its list");
        fuzzinput::require(device->getOutputChannels() <= SoundInterfaceParser::channelCountLimit &&
                               device->getInputChannels() <=
                                   SoundInterfaceParser::channelCountLimit,
                           "a listed device has no more channels than any interface");
        const auto& rates = device->getSupportedSampleRates();
        fuzzinput::require(rates.has_value(), "a listed device has a rate array");
        qsizetype next = 0;
        for (const QString& rate : *rates) {
            const qsizetype position = supportedRates.indexOf(rate, next);
            fuzzinput::require(position >= 0, "rates are supported ones, once, in order");
            next = position + 1;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzinput::silenceConsole();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const SoundInterfaceParser parser =
        SoundInterfaceParser::fromReport(fuzzinput::asFile(data, size));
    requireListable(parser.getPlaybackInterfaces(), true);
    requireListable(parser.getRecordingInterfaces(), false);
    return 0;
}
