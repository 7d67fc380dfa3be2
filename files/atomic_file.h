#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "files/file_output.h"

namespace tariff {

// Writes a whole file anew so that a reader sees the old bytes or the new,
// never a mix: a temporary file in the same folder, flushed to the disk, then
// renamed over the file, and the folder flushed. The file keeps its mode,
// owner and group (its security and attributes on Windows). A symlink in the
// file's place is refused, not followed; on a failure the file is as it was.
std::optional<WriteFailure> write_file_atomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace tariff
