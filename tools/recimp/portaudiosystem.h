#pragma once

#include "devicedescription.h"

#include <portaudio.h>

#include <string>
#include <vector>

/// A channel of a sound device, both counted from 0, as the command line names them.
struct ChannelOnDevice {
    int channel = 0;
    int device = 0;
};

/// The real sound devices, through PortAudio, for as long as the object lives.
///
/// On Windows the tool's own name picks the driver: "rec_impAsio.exe" uses ASIO and
/// "rec_impDS.exe" DirectSound. Elsewhere there is one choice, the platform's default
/// host API (ALSA on Linux). Device numbers are PortAudio's.
class PortAudioSystem {
public:
    explicit PortAudioSystem(const std::string& programName);
    ~PortAudioSystem();
    PortAudioSystem(const PortAudioSystem&) = delete;
    PortAudioSystem& operator=(const PortAudioSystem&) = delete;

    /// Why no real device can be used, or empty when devices can be listed.
    const std::string& problem() const { return trouble; }
    std::string hostApiName() const;
    /// How many device numbers PortAudio hands out, over all its host APIs.
    int deviceNumbers() const;

    /// Every device of the chosen host API, each probed for its channels and rates.
    std::vector<DeviceDescription> listDevices() const;

    /// Plays the track on one channel while recording another, and returns the
    /// recording, as long as the track. Throws ToolError for a device number, channel or
    /// rate that does not fit, and for a device that cannot be opened.
    std::vector<float> playAndRecord(const std::vector<float>& track, int rate,
                                     ChannelOnDevice output, ChannelOnDevice input) const;

private:
    DeviceDescription probe(PaDeviceIndex index) const;
    const PaDeviceInfo& checkedDevice(int number, const char* role) const;

    bool initialized = false;
    PaHostApiIndex hostApi = -1;
    std::string trouble;
};
