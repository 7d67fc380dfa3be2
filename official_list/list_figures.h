#pragma once

#include "official_list/list_teacher.h"
#include "pay/teacher_block.h"

namespace tariff {

// A teacher's figures read back from the texts the statement writes, and the
// texts its block copies, as the spreadsheet's row is made of. The base pay,
// which no line shows, is summed again from the items in its fixed order.
TeacherFigures teacher_figures(const ListTeacher& teacher);

}  // namespace tariff
