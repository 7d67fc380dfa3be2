#pragma once

#include <span>
#include <string>
#include <vector>

#include "official_list/list_table.h"
#include "official_list/list_teacher.h"

namespace tariff {

// The list's spreadsheet, written by the program's one CSV writer
// (sheet/csv_line.h): the document's columns, a row per teacher's block and the
// totals row; a person's later rows leave her number, name and total empty.
std::string list_csv(const ListTable& table);

// The same a row at a time: the header line, each row added to it, then the
// totals row of a table whose totals are made.
// Each of these writes the columns shown_list_columns gives.
std::string list_csv_opening(std::span<const std::size_t> shown);
void add_list_csv_row(std::string& out, const ListRowCells& row, std::span<const std::size_t> shown);
std::string list_csv_closing(const ListTable& table, std::span<const std::size_t> shown);

}  // namespace tariff
