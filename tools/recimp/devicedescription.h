#pragma once

#include <string>
#include <vector>

/// One sound device as the listing shows it.
struct DeviceDescription {
    int number = -1;
    std::string name;
    std::string hostApi;
    /// Empty when the probe succeeded, otherwise why it failed.
    std::string probeFailure;
    int outputChannels = 0;
    int inputChannels = 0;
    double defaultRate = 0;
    /// Those of 44100, 48000, 88200 and 96000 that the device plays and records.
    std::vector<int> rates;
};

/// The sample rates the tool measures at: the ones Velmora builds filters for.
inline const std::vector<int> measurementRates{44100, 48000, 88200, 96000};
