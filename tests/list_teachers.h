#pragma once

#include <vector>

#include "official_list/list_teacher.h"
#include "teacher/teacher_input.h"

namespace tariff::testing {

// A teacher of the list as the statement's reader gives it: the teacher's
// inputs and the texts the composed block writes after its labels.
ListTeacher list_teacher_of(const TeacherInput& teacher, const RateScale& scale = {});

// Made-up teachers that differ in every column of the list: categories and
// titles, posts, one to four subjects with and without notebook checking,
// the other subject, the primary classes, each duty, a negative percentage,
// names with quotes, markup and a formula.
std::vector<TeacherInput> varied_teachers(int count);

}  // namespace tariff::testing
