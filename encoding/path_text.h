#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tariff {

// A path from UTF-8 text; on Windows it reaches the system as UTF-16.
std::filesystem::path path_from_utf8(std::string_view utf8);
std::string path_to_utf8(const std::filesystem::path& path);

}  // namespace tariff
