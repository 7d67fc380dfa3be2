#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tariff {

// The data folder that the installer chose for the whole machine, in the UTF-8
// text of its settings file: the value of the line "data_folder=<path>", or
// nothing when no such line holds a path.
std::optional<std::string> data_folder_setting(std::string_view settings);

// The machine's settings file, %PROGRAMDATA%\Тарифікація\settings.ini, on
// Windows; nothing elsewhere.
std::optional<std::filesystem::path> machine_settings_file();

// The folder that file names, or nothing when there is no file or no line.
std::optional<std::filesystem::path> installed_data_folder();

}  // namespace tariff
