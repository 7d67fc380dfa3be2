#pragma once

#include <string>
#include <vector>

#include "official_list/list_table.h"
#include "official_list/list_teacher.h"

namespace tariff {

// The spreadsheets a Ukrainian office sums: UTF-8 with a byte-order mark,
// ";" between fields, amounts with a decimal comma, CR LF after each row.

// The list: the document's columns, a row per teacher and the totals row.
std::string list_csv(const ListTable& table);

// The detail: every column of the spreadsheet beside the statement, a row per
// teacher, amounts to the digits the statement writes.
std::string detail_csv(const std::vector<ListTeacher>& teachers);

// An amount as the statement writes it, with a decimal comma: " .5" gives
// "0,5", "-1536.7" gives "-1536,7".
std::string comma_amount(std::string_view figure);

}  // namespace tariff
