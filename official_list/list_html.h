#pragma once

#include <string>

#include "official_list/list_table.h"
#include "official_list/list_teacher.h"

namespace tariff {

// The list as one self-contained HTML page (UTF-8, no scripts, nothing
// fetched), printed on A4 landscape: the table's heading on every page, its
// columns as wide as the list's widest figure and word, a continuation sheet
// for the columns the page cannot hold, «Аркуш N з M» under every page, and
// the note on the list's sums on the screen and on a page of its own after
// the signatures, never on a page that is signed.
std::string list_html(const ListHeading& heading, const ListTable& table);

// The same of a list too long to hold its rows (a table of totals alone):
// its rows are made once to lay the columns out and once for each sheet.
std::string list_html(const ListHeading& heading, const ListTable& totals, const EachListRow& rows);

}  // namespace tariff
