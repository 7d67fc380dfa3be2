#pragma once

#include <string>

#include "official_list/list_table.h"
#include "official_list/list_teacher.h"

namespace tariff {

// The list's spreadsheet, written by the program's one CSV writer
// (sheet/csv_line.h): the document's columns, a row per teacher and the totals row.
std::string list_csv(const ListTable& table);

}  // namespace tariff
