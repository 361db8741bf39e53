#include "devicelisting.h"

#include <cmath>

namespace {

// Velmora reads a value up to the next "=" and a listing line up to its end, so neither
// may appear inside a device's name.
std::string listable(std::string name) {
    for (char& c : name) {
        if (c == '=') {
            c = '-';
        } else if (c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    return name;
}

} // namespace

void printDeviceListing(std::ostream& out, const std::string& heading,
                        const std::vector<DeviceDescription>& devices) {
    out << heading << '\n';
    if (devices.empty()) {
        out << "No sound devices found\n";
    }
    for (const DeviceDescription& device : devices) {
        out << '\n'
            << "Device: #" << device.number << "# (" << device.hostApi << ")\n"
            << "Name = " << listable(device.name) << '\n';
        if (!device.probeFailure.empty()) {
            out << "Probe status = Unsuccessful\n"
                << "Probe of device " << device.number << " failed: " << device.probeFailure
                << '\n';
            continue;
        }
        out << "Probe status = Successful\n"
            << "Output channels = " << device.outputChannels << '\n'
            << "Input channels = " << device.inputChannels << '\n'
            << "Default sample rate = " << std::lround(device.defaultRate) << '\n'
            << "Supported sample rates =";
        for (const int rate : device.rates) {
            out << ' ' << rate;
        }
        // The rates line needs a value even when the device offers none of the four.
        out << (device.rates.empty() ? " none\n" : "\n");
    }
    out.flush();
}
