#pragma once

#include <span>
#include <string>
#include <vector>

#include "official_list/list_table.h"
#include "official_list/list_teacher.h"

namespace tariff {

// The list as one self-contained HTML page (UTF-8, no scripts, nothing
// fetched), printed on A4 landscape with the table's heading on every page.
std::string list_html(const ListHeading& heading, const ListTable& table);

// The same page a row at a time, for a list too long to hold its rows: all
// before the first row, each row added to it, then all after the last (the
// totals row, the note, the signatures) of a table whose totals are made.
// Each writes the columns shown_list_columns gives.
std::string list_html_opening(const ListHeading& heading, std::span<const std::size_t> shown);
void add_list_html_row(std::string& out, const ListRowCells& row, std::span<const std::size_t> shown);
std::string list_html_closing(const ListHeading& heading, const ListTable& table, std::span<const std::size_t> shown);

}  // namespace tariff
