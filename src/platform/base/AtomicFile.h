#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

/// Whole-file reads and writes. A write lands whole or not at all: the bytes go to a temporary file in the same
/// folder, are synced to the disk and then renamed over the target, so a crash or a full disk leaves either the old
/// file or the new one, never half of each (a killed write leaves at most a stray temporary beside it).
namespace platform::AtomicFile {

/// A file that could not be read or written; the message names the file and the system's reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void write(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);
void write(const std::filesystem::path& file, std::string_view text);

std::string read(const std::filesystem::path& file);

} // namespace platform::AtomicFile
