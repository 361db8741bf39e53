#pragma once

#include <filesystem>
#include <fstream>
#include <vector>

/// The impulse-response file, written under a temporary name that is created at once and
/// renamed into place only when the measurement is complete. An output folder that cannot
/// be written is so found before the sweep plays, and a failed measurement leaves no file,
/// never a half-written one.
class PendingFile {
public:
    /// Throws ToolError when the file cannot be created.
    explicit PendingFile(std::filesystem::path target);
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    /// Writes the samples as raw little-endian 32-bit floats and puts the file in place.
    void commit(const std::vector<float>& samples);

private:
    std::filesystem::path target;
    std::filesystem::path temporary;
    std::ofstream stream;
    bool committed = false;
};
