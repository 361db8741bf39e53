/*
 * Creates the temporary sibling of the target in the constructor, fills it and renames it onto the
 * target in commit, and deletes it in the destructor unless commit got as far as the rename. The
 * target name therefore only ever names a completely written file.
 */
#include "pendingfile.h"

#include "toolerror.h"

#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>

PendingFile::PendingFile(std::filesystem::path path)
    : target(std::move(path)), temporary(target.string() + ".partial") {
    stream.open(temporary, std::ios::binary | std::ios::trunc);
    if (!stream) {
        throw ToolError("Cannot write " + target.string() + ": " + std::strerror(errno));
    }
}

PendingFile::~PendingFile() {
    if (!committed) {
        stream.close();
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
    }
}

void PendingFile::commit(const std::vector<float>& samples) {
    std::vector<char> bytes(samples.size() * 4);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Each float's bit pattern is stored lowest byte first, so the file is little-endian on
        // any host: 1.0f, whose bits are 0x3f800000, becomes 00 00 80 3f.
        std::uint32_t word = std::bit_cast<std::uint32_t>(samples[i]);
        for (int b = 0; b < 4; ++b) {
            bytes[i * 4 + static_cast<std::size_t>(b)] =
                static_cast<char>((word >> (8 * b)) & 0xffu);
        }
    }
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a failed write, such as on a full disk, shows in the stream
    // state checked next.
    stream.close();
    if (!stream) {
        throw ToolError("Cannot write " + target.string() + ": " + std::strerror(errno));
    }
    std::error_code error;
    std::filesystem::rename(temporary, target, error);
    if (error) {
        throw ToolError("Cannot write " + target.string() + ": " + error.message());
    }
    // Set only after the rename succeeds; if any step throws, the destructor still deletes the
    // temporary file.
    committed = true;
}
