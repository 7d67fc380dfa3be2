#pragma once

#include <string>

#include "official_list/list_table.h"
#include "official_list/list_teacher.h"

namespace tariff {

// The list as one self-contained HTML page (UTF-8, no scripts, nothing
// fetched), printed on A4 landscape with the table's heading on every page.
std::string list_html(const ListHeading& heading, const ListTable& table);

}  // namespace tariff
