#pragma once

#include "official_list/list_teacher.h"
#include "sheet/sheet_columns.h"

namespace tariff {

// A teacher's figures read back from the texts the statement writes, and the
// texts its block copies, as the spreadsheet's row is made of. The base pay,
// which no line shows, is summed again from the items in its fixed order.
RowFigures teacher_figures(const ListTeacher& teacher);

}  // namespace tariff
