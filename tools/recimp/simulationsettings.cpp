/*
 * Builds the simulated-device settings in two layers. First comes the settings file in the tool's
 * folder, whose mere presence enables the simulation and which may set the level. Then two
 * environment variables override the file. Every malformed entry throws ToolError naming the file
 * line or variable it came from.
 */
#include "simulationsettings.h"

#include "toolerror.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return {};
    }
    // Strips spaces, tabs and carriage returns at both ends, so files with Windows line endings
    // read alike: "  level \r" becomes "level".
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

double levelFrom(const std::string& text, const std::string& where) {
    const std::string value = trimmed(text);
    double level = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), level);
    // from_chars must consume the whole text, so "6 dB" and an empty value are refused, as is any
    // level outside -120 to 40 dB.
    if (value.empty() || error != std::errc() || end != value.data() + value.size() ||
        level < -120 || level > 40) {
        throw ToolError(where + ": the level must be a number of dB between -120 and 40, not \"" +
                        value + "\"");
    }
    return level;
}

void readFile(const std::filesystem::path& path, SimulationSettings& settings) {
    std::ifstream file(path);
    if (!file) {
        return;
    }
    // A file that exists enables the simulation even when it is empty or holds only comments.
    settings.enabled = true;
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        // Everything from # onward is ignored; when several level lines appear, the last one wins.
        const std::string content = trimmed(line.substr(0, line.find('#')));
        if (content.empty()) {
            continue;
        }
        const auto equals = content.find('=');
        const std::string where = path.string() + ", line " + std::to_string(number);
        if (equals == std::string::npos || trimmed(content.substr(0, equals)) != "level") {
            throw ToolError(where + ": expected \"level = DB\", found \"" + content + "\"");
        }
        settings.levelDb = levelFrom(content.substr(equals + 1), where);
    }
}

} // namespace

SimulationSettings SimulationSettings::load(const std::filesystem::path& toolFolder) {
    SimulationSettings settings;
    readFile(toolFolder / fileName, settings);
    // Read after the file, so the variable can switch a present file off, or turn the simulation
    // on without a file; set but empty counts as off.
    if (const char* on = std::getenv("VELMORA_SIMULATED_DEVICE")) {
        const std::string value = trimmed(on);
        if (value == "1" || value == "on" || value == "yes" || value == "true") {
            settings.enabled = true;
        } else if (value == "0" || value == "off" || value == "no" || value == "false" ||
                   value.empty()) {
            settings.enabled = false;
        } else {
            throw ToolError("VELMORA_SIMULATED_DEVICE must be 1 or 0, not \"" + value + "\"");
        }
    }
    if (const char* level = std::getenv("VELMORA_SIMULATED_LEVEL")) {
        settings.levelDb = levelFrom(level, "VELMORA_SIMULATED_LEVEL");
    }
    return settings;
}
