#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tariff {

// "D:\Tar" on Windows, ~/Tar elsewhere.
std::filesystem::path default_data_folder();

// The tariffication file of a school: "Тарифікація " + school + ".txt".
std::filesystem::path tariffication_path(const std::filesystem::path& folder, std::string_view school);

// The spreadsheet beside it: "Тарифікація " + school + ".csv".
std::filesystem::path spreadsheet_path(const std::filesystem::path& folder, std::string_view school);

// Why a school name cannot be part of a file name in the data folder (a path
// separator, a control character, or one of < > : " | ? * that Windows
// refuses in file names), or nothing.
std::optional<std::string> school_name_problem(std::string_view school);

}  // namespace tariff
