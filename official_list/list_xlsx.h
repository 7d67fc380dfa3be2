#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "official_list/list_table.h"
#include "official_list/list_teacher.h"

namespace tariff {

// The list as a workbook of one sheet, written through `file`'s name with
// its scratch files in `scratch`: the heading's texts above the table, the
// table's three heading rows (the bands merged over their columns, frozen and
// repeated on every printed page), a row a block with a person's number, name
// and total merged over her rows, the totals row «Разом» and the signatures.
// Amounts and rates are numbers shown as "#,##0.00", hours numbers as typed;
// every typed text a string cell. Its bytes depend on the list alone: the
// workbook's time is the date "станом на". The rows are made again by `rows`.
// Why not, for the operator, when it cannot be written.
using EachWorkbookRow = std::function<void(const std::function<void(const ListRowCells&)>& take)>;
std::optional<std::string> write_list_workbook(const std::filesystem::path& file, const std::filesystem::path& scratch,
                                               const ListHeading& heading, const ListTable& table,
                                               std::span<const std::size_t> shown, const EachWorkbookRow& rows);

}  // namespace tariff
