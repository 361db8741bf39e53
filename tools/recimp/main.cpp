// Velmora's measurement tool, installed as "rec_impDS.exe" and "rec_impAsio.exe" in the
// DRC application directory's "Rec_imp.win32" folder.
//
//   rec_impDS.exe -l
//       lists the sound devices with their channels and sample rates
//   rec_impDS.exe OUTPUT RATE START_HZ END_HZ SECONDS OUTCHANNEL:DEVICE INCHANNEL:DEVICE
//       plays a log sweep on the output channel, records the input channel and writes the
//       impulse response to OUTPUT as raw little-endian 32-bit float mono
#include "devicelisting.h"
#include "portaudiosystem.h"
#include "simulatedroom.h"
#include "simulationsettings.h"
#include "sweeparguments.h"
#include "sweepmeasurement.h"
#include "toolerror.h"

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#define NOMINMAX // keeps std::min usable
#include <windows.h>
#endif

namespace {

// The tool's own file: its name picks the driver on Windows, and its folder holds the
// settings of the simulated room.
std::filesystem::path programPath(const char* argv0) {
#ifdef _WIN32
    (void)argv0;
    wchar_t buffer[MAX_PATH];
    GetModuleFileNameW(nullptr, buffer, MAX_PATH);
    return buffer;
#else
    const std::filesystem::path given(argv0 ? argv0 : "");
    if (given.has_parent_path()) {
        return std::filesystem::absolute(given);
    }
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::absolute(given) : self;
#endif
}

DeviceDescription simulatedDevice(int number) {
    DeviceDescription device;
    device.number = number;
    device.name = "Simulated room: 2 loudspeakers and a measurement microphone";
    device.hostApi = "simulated";
    device.outputChannels = SimulatedRoom::outputChannels;
    device.inputChannels = SimulatedRoom::inputChannels;
    device.defaultRate = 44100;
    device.rates = measurementRates;
    return device;
}

void listDevices(const std::filesystem::path& program) {
    const SimulationSettings simulation = SimulationSettings::load(program.parent_path());
    const PortAudioSystem sound(program.filename().string());
    std::vector<DeviceDescription> devices = sound.listDevices();
    std::string heading = "Velmora measurement tool: sound devices of " + sound.hostApiName();
    if (!sound.problem().empty()) {
        heading = "Velmora measurement tool: " + sound.problem();
    }
    if (simulation.enabled) {
        // Numbered after every real device, so the real devices keep PortAudio's numbers.
        devices.push_back(simulatedDevice(sound.deviceNumbers()));
    }
    printDeviceListing(std::cout, heading, devices);
}

void measureSweep(const std::filesystem::path& program, const SweepArguments& arguments) {
    const SimulationSettings simulation = SimulationSettings::load(program.parent_path());
    const PortAudioSystem sound(program.filename().string());
    SweepMeasurement(arguments, simulation, sound, std::cout).run();
}

std::string usage(const std::string& name) {
    return "usage: " + name +
           " -l\n"
           "       " +
           name +
           " OUTPUT RATE START_HZ END_HZ SECONDS OUTCHANNEL:DEVICE INCHANNEL:DEVICE\n"
           "  -l lists the sound devices; otherwise a log sweep from START_HZ to END_HZ lasting\n"
           "  SECONDS plays on OUTCHANNEL of DEVICE while INCHANNEL is recorded, channels and\n"
           "  devices counted from 0, and the impulse response is written to OUTPUT\n"
           "  (raw 32-bit float) at RATE (44100, 48000, 88200 or 96000)";
}

} // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    const std::filesystem::path program = programPath(argc > 0 ? argv[0] : nullptr);
    try {
        if (arguments.size() == 1 && arguments.front() == "-l") {
            listDevices(program);
        } else if (arguments.size() == 7) {
            measureSweep(program, SweepArguments::parse(arguments));
        } else {
            throw ToolError("Expected -l or seven arguments\n" + usage(program.filename().string()),
                            ToolError::badArguments);
        }
    } catch (const ToolError& failure) {
        std::cout.flush();
        std::cerr << "Error: " << failure.what() << std::endl;
        return failure.exitStatus();
    } catch (const std::exception& failure) {
        std::cout.flush();
        std::cerr << "Error: " << failure.what() << std::endl;
        return ToolError::runFailed;
    }
    return 0;
}
