#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "official_list/list_teacher.h"

namespace tariff {

// "Тарифікаційний список " + school + ".html", the document to print.
std::filesystem::path list_document_path(const std::filesystem::path& folder, std::string_view school);

// The list's spreadsheet, ".csv"; every column of a teacher is in the
// statement's own spreadsheet beside it, "Тарифікація " + school + ".csv".
std::filesystem::path list_sheet_path(const std::filesystem::path& folder, std::string_view school);

struct ListFilesResult {
    std::vector<std::filesystem::path> written;
    std::vector<std::string> problems;  // one message for the operator per file not written
};

// Writes the document and the spreadsheet of the heading's school into the
// folder, each replacing the one before; one that fails keeps the others,
// and the statement is never touched.
ListFilesResult write_list_files(const std::filesystem::path& folder, const ListHeading& heading,
                                 const std::vector<ListTeacher>& teachers,
                                 const std::optional<std::string>& closing_salaries = std::nullopt);

}  // namespace tariff
