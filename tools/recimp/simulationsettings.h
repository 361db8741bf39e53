#pragma once

#include <filesystem>

/// Whether the simulated room is listed and recordable, and at what level.
///
/// It is off unless switched on, either for one DRC application directory by the file
/// "simulated-device" next to the tool (tools/make-drc-appdir.sh --simulated writes it),
/// or for everything started from an environment with VELMORA_SIMULATED_DEVICE=1. The
/// file may set "level = DB"; VELMORA_SIMULATED_LEVEL=DB overrides it. The environment
/// wins over the file (VELMORA_SIMULATED_DEVICE=0 switches a directory's simulation off).
/// Velmora's command lines stay the same either way.
struct SimulationSettings {
    static constexpr const char* fileName = "simulated-device";

    bool enabled = false;
    /// The recording's peak in dB relative to full scale; above 0 it clips.
    double levelDb = -12.0;

    /// Throws ToolError for a settings file or variable it cannot read.
    static SimulationSettings load(const std::filesystem::path& toolFolder);
};
