#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "consolidation/district_table.h"

namespace tariff {

// "Зведена тарифікація.html", "… .csv" and "… .xlsx" in a folder.
std::filesystem::path district_document_path(const std::filesystem::path& folder);
std::filesystem::path district_sheet_path(const std::filesystem::path& folder);
std::filesystem::path district_workbook_path(const std::filesystem::path& folder);

// The table as one self-contained HTML page, A4 landscape, the heading
// repeated on every printed page, as the school's list is.
std::string district_html(const DistrictTable& table);

// The same columns for a spreadsheet in Ukrainian: UTF-8 with a byte-order
// mark, ";" between fields, amounts with a decimal comma, the totals row last.
std::string district_csv(const DistrictTable& table);

struct DistrictFilesResult {
    std::vector<std::filesystem::path> written;
    std::vector<std::string> problems;  // one message for the operator per file not written
};

// Writes the three files, each replacing the one before so that a reader sees the
// old file or the new one; one that fails keeps the others.
// The statements read from `folder` itself bound the files' permissions
// (`write_derived_file`): a district table beside private statements stays private.
DistrictFilesResult write_district_files(const std::filesystem::path& folder, const DistrictTable& table,
                                         std::span<const std::filesystem::path> beside = {});

}  // namespace tariff
