#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "consolidation/district_table.h"

namespace tariff {

// The district's table as a workbook of one sheet, written through `file`'s
// name with its scratch files in `scratch`: the title and the count of
// schools above the table, the groups merged over their columns, the heading
// rows frozen and repeated on every printed page, a row a school (one not
// counted with its name and state alone) and the totals row «Разом». Counts
// are integers, rates and amounts numbers shown as "#,##0.00", every text a
// string cell. Why not, for the operator, when it cannot be written.
std::optional<std::string> write_district_workbook(const std::filesystem::path& file,
                                                   const std::filesystem::path& scratch, const DistrictTable& table);

}  // namespace tariff
