#pragma once

#include <filesystem>
#include <string_view>
#include <variant>

#include "files/file_output.h"

namespace tariff {

// Keeps the bytes beside the file as "<name> (копія N)<extension>" with the
// first N that no file holds yet: a copy is made new, never written over,
// written whole before it takes that name, and with the file's mode.
// Returns the copy's path.
std::variant<std::filesystem::path, WriteFailure> keep_numbered_copy(const std::filesystem::path& file,
                                                                     std::string_view bytes,
                                                                     Flush flush = Flush::ToDisk);

}  // namespace tariff
