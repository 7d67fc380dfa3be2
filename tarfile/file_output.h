#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tar {

enum class Flush { ToDisk, No };

// Why a file could not be written, in the operator's words.
struct WriteFailure {
    std::string reason;
};

// Appends the bytes at the end of the file (created when missing) in one
// write, flushes them to the disk and closes the file, so that a command
// leaves either all of its lines or none.
std::optional<WriteFailure> append_to_file(const std::filesystem::path& file, std::string_view bytes,
                                           Flush flush = Flush::ToDisk);

// Creates the file, or empties it when it exists, and writes the bytes.
std::optional<WriteFailure> replace_file(const std::filesystem::path& file, std::string_view bytes,
                                         Flush flush = Flush::ToDisk);

}  // namespace tar
