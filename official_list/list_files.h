#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "official_list/list_table.h"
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
// The same of a table made already (list_in_kopecks).
ListFilesResult write_list_files(const std::filesystem::path& folder, const ListHeading& heading, ListTable table,
                                 const std::optional<std::string>& closing_salaries = std::nullopt);
// The same of a list too long to hold its rows: its totals made already
// (add_list_totals, the table's rows none) and its rows made again one at a
// time, in order, for each file, each row given to `take`.
ListFilesResult write_list_files(const std::filesystem::path& folder, const ListHeading& heading, ListTable totals,
                                 const EachListRow& rows,
                                 const std::optional<std::string>& closing_salaries = std::nullopt);

}  // namespace tariff
