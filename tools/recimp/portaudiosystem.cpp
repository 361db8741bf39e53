/*
 * Wraps PortAudio's lifetime and the one host API the tool uses. The constructor initializes
 * PortAudio and picks that API, and it keeps any reason for failing in trouble instead of
 * throwing, so that listing can still print it. listDevices probes each device of that API at the
 * measurement rates. playAndRecord checks the device and channel numbers, then tries channel
 * counts until PortAudio accepts a duplex format, and leaves the transfer to DuplexStream.
 * Standard error is silenced around every call that makes PortAudio probe hardware.
 */
#include "portaudiosystem.h"

#include "duplexstream.h"
#include "toolerror.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// ALSA and JACK print pages of messages on standard error while PortAudio looks for
// devices, most of them about cards and servers that are simply not there. They would
// bury the listing that Velmora echoes, so they are held back; PortAudio's own error
// codes say what matters.
class QuietStandardError {
public:
    // Flushes first, so text already buffered goes to the real standard error, then keeps a
    // duplicate of descriptor 2 to restore. If /dev/null cannot be opened, messages pass through
    // unchanged.
    QuietStandardError() {
#ifndef _WIN32
        std::fflush(stderr);
        saved = dup(2);
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, 2);
            close(null);
        }
#endif
    }
    ~QuietStandardError() {
#ifndef _WIN32
        // Anything written while silenced is flushed into /dev/null before descriptor 2 is
        // restored.
        std::fflush(stderr);
        if (saved >= 0) {
            dup2(saved, 2);
            close(saved);
        }
#endif
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    // Stays -1 on Windows and when dup fails, so the destructor then restores nothing.
    int saved = -1;
};

#ifdef _WIN32
std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
#endif

PaStreamParameters parameters(PaDeviceIndex device, int channels, PaTime latency) {
    PaStreamParameters p{};
    p.device = device;
    p.channelCount = channels;
    p.sampleFormat = paFloat32;
    p.suggestedLatency = latency;
    return p;
}

// Some devices (ALSA's hw devices) open only with their own channel count, others (the
// sound servers) offer dozens of channels that should not all be opened. So try the
// fewest that reach the wanted channel first, then a pair, then all of them.
std::vector<int> channelCountsToTry(int needed, int available) {
    // Needed 1 of 8 gives {1, 2, 8}; needed 3 of 8 gives {3, 8}; needed 2 of 2 gives just {2},
    // since a count is only added when it is larger than the last one.
    std::vector<int> counts{needed};
    if (needed < 2 && available >= 2) {
        counts.push_back(2);
    }
    if (available > counts.back()) {
        counts.push_back(available);
    }
    return counts;
}

} // namespace

PortAudioSystem::PortAudioSystem(const std::string& programName) {
#ifndef _WIN32
    // Never wait for a JACK server to be started just to list devices.
    setenv("JACK_NO_START_SERVER", "1", 0);
#endif
    PaError error;
    {
        // The inner scope ends the silencing right after Pa_Initialize, so the tool's own later
        // errors still reach standard error.
        QuietStandardError quiet;
        error = Pa_Initialize();
    }
    if (error != paNoError) {
        // Not thrown, so that -l can still print a listing with this reason as its heading;
        // initialized stays false, and the destructor then skips Pa_Terminate.
        trouble = std::string("PortAudio cannot start: ") + Pa_GetErrorText(error);
        return;
    }
    initialized = true;
    // Off Windows this default is kept; on Windows it is replaced below by the driver that the
    // program name asks for.
    hostApi = Pa_GetDefaultHostApi();
#ifdef _WIN32
    // Any name containing "asio" in any letter case, such as rec_impAsio.exe, selects ASIO; every
    // other name selects DirectSound.
    const bool asio = lowerCase(programName).find("asio") != std::string::npos;
    const PaHostApiTypeId wanted = asio ? paASIO : paDirectSound;
    hostApi = Pa_HostApiTypeIdToHostApiIndex(wanted);
    if (hostApi < 0) {
        trouble = std::string(asio ? "ASIO" : "DirectSound") +
                  " is not available to this measurement tool";
    }
#else
    (void)programName;
#endif
    // Covers a negative default host API elsewhere, and keeps the more specific Windows message
    // when one is already set.
    if (hostApi < 0 && trouble.empty()) {
        trouble = "PortAudio offers no host API";
    }
}

PortAudioSystem::~PortAudioSystem() {
    if (initialized) {
        QuietStandardError quiet;
        Pa_Terminate();
    }
}

std::string PortAudioSystem::hostApiName() const {
    const PaHostApiInfo* info = hostApi >= 0 ? Pa_GetHostApiInfo(hostApi) : nullptr;
    return info ? info->name : "no host API";
}

int PortAudioSystem::deviceNumbers() const {
    // Counts the devices of all host APIs, so it is one past PortAudio's highest device index; a
    // negative error code from Pa_GetDeviceCount becomes 0.
    return initialized ? std::max(0, static_cast<int>(Pa_GetDeviceCount())) : 0;
}

std::vector<DeviceDescription> PortAudioSystem::listDevices() const {
    std::vector<DeviceDescription> devices;
    // Empty when PortAudio failed or no host API was found; the listing's heading then carries the
    // reason.
    if (!trouble.empty()) {
        return devices;
    }
    const PaHostApiInfo* api = Pa_GetHostApiInfo(hostApi);
    for (int i = 0; api && i < api->deviceCount; ++i) {
        // Devices keep their global PortAudio index rather than their place within the host API,
        // because that index is what the command line takes.
        devices.push_back(probe(Pa_HostApiDeviceIndexToDeviceIndex(hostApi, i)));
    }
    return devices;
}

DeviceDescription PortAudioSystem::probe(PaDeviceIndex index) const {
    DeviceDescription device;
    device.number = index;
    device.hostApi = hostApiName();
    const PaDeviceInfo* info = Pa_GetDeviceInfo(index);
    if (!info) {
        device.probeFailure = "PortAudio gives no information on this device";
        return device;
    }
    device.name = info->name;
    device.outputChannels = info->maxOutputChannels;
    device.inputChannels = info->maxInputChannels;
    device.defaultRate = info->defaultSampleRate;
    PaError lastError = paNoError;
    QuietStandardError quiet;
    for (const int rate : measurementRates) {
        // A direction without channels imposes nothing, so an input-only or output-only device is
        // judged on its one direction alone.
        const auto works = [&](int available, bool output) {
            if (available <= 0) {
                return true;
            }
            // Asking for channel 0 is enough to test a rate, so the counts start at one.
            for (const int channels : channelCountsToTry(1, available)) {
                const PaStreamParameters p = parameters(index, channels, 0);
                const PaError e = output ? Pa_IsFormatSupported(nullptr, &p, rate)
                                         : Pa_IsFormatSupported(&p, nullptr, rate);
                if (e == paFormatIsSupported) {
                    return true;
                }
                // Kept for the report below; a rate that either direction refuses is left out of
                // the list.
                lastError = e;
            }
            return false;
        };
        if (works(info->maxOutputChannels, true) && works(info->maxInputChannels, false)) {
            device.rates.push_back(rate);
        }
    }
    // A device that refuses every rate for a reason other than the rate itself (most
    // often another program holding it) could not be probed.
    if (device.rates.empty() && lastError != paNoError && lastError != paInvalidSampleRate &&
        lastError != paInvalidChannelCount) {
        device.probeFailure = Pa_GetErrorText(lastError);
    }
    return device;
}

const PaDeviceInfo& PortAudioSystem::checkedDevice(int number, const char* role) const {
    if (!trouble.empty()) {
        throw ToolError("There is no sound device " + std::to_string(number) + ": " + trouble,
                        ToolError::badArguments);
    }
    // Numbers at or past the device count are refused before asking PortAudio. A device of another
    // host API is refused too, because only devices of the chosen API are listed and opened.
    const PaDeviceInfo* info =
        number < deviceNumbers() ? Pa_GetDeviceInfo(static_cast<PaDeviceIndex>(number)) : nullptr;
    if (!info || info->hostApi != hostApi) {
        throw ToolError("There is no " + std::string(role) + " device " + std::to_string(number) +
                            ": list the devices with -l",
                        ToolError::badArguments);
    }
    return *info;
}

std::vector<float> PortAudioSystem::playAndRecord(const std::vector<float>& track, int rate,
                                                  ChannelOnDevice output,
                                                  ChannelOnDevice input) const {
    const PaDeviceInfo& player = checkedDevice(output.device, "playback");
    const PaDeviceInfo& recorder = checkedDevice(input.device, "recording");
    const auto channelCheck = [](const ChannelOnDevice& c, int available, const char* what) {
        // Channels count from 0, so on a device with 2 output channels, channel 2 is refused.
        if (c.channel >= available) {
            throw ToolError("Device " + std::to_string(c.device) + " has " +
                                std::to_string(available) + " " + what +
                                " channel(s), counted from 0; there is no channel " +
                                std::to_string(c.channel),
                            ToolError::badArguments);
        }
    };
    channelCheck(output, player.maxOutputChannels, "output");
    channelCheck(input, recorder.maxInputChannels, "input");

    PaError lastError = paNoError;
    QuietStandardError quiet;
    // Output counts form the outer loop. For output channel 1 of 8 and input channel 0 of 2, the
    // pairs are tried as (2,1), (2,2), (8,1), (8,2).
    for (const int outs : channelCountsToTry(output.channel + 1, player.maxOutputChannels)) {
        for (const int ins : channelCountsToTry(input.channel + 1, recorder.maxInputChannels)) {
            // The high default latencies give the stream PortAudio's larger buffers, so dropouts
            // during the sweep are less likely.
            const PaStreamParameters out =
                parameters(output.device, outs, player.defaultHighOutputLatency);
            const PaStreamParameters in =
                parameters(input.device, ins, recorder.defaultHighInputLatency);
            lastError = Pa_IsFormatSupported(&in, &out, rate);
            if (lastError == paFormatIsSupported) {
                // The first accepted pair is opened, and its recording is returned at once.
                DuplexStream stream(in, out, rate);
                return stream.playAndRecord(track, output.channel, input.channel);
            }
        }
    }
    // Only the last combination's error decides the message: an invalid rate becomes an argument
    // error, and anything else becomes DuplexStream's failure.
    if (lastError == paInvalidSampleRate) {
        throw ToolError("The devices do not play and record at " + std::to_string(rate) +
                            " Hz together",
                        ToolError::badArguments);
    }
    throw DuplexStream::failure(lastError);
}
