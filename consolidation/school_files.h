#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tariff {

// A school's statement found in a folder, the school named by the file.
struct SchoolFile {
    std::filesystem::path file;
    std::string school;
};

// The school a file name "Тарифікація <школа>.txt" names; none for any other
// name, a numbered copy "… (копія N).txt" included.
std::optional<std::string> school_of_file_name(const std::string& file_name);

// The statements of one folder, its subfolders not looked into, in the order
// of the schools' names; or why the folder could not be listed.
std::variant<std::vector<SchoolFile>, std::string> school_files(const std::filesystem::path& folder);

}  // namespace tariff
