#pragma once

#include <random>

#include "teacher/teacher_input.h"

namespace tariff::testing {

// A teacher and a rate scale as an operator might type them, with texts that
// look like the lines of a block: labels, "%", "% =", ": ", blanks at the
// ends, "." in the date, " років " in the service, empty boxes.
struct RandomTeacher {
    TeacherInput input;
    RateScale scale;
};

RandomTeacher random_teacher(std::mt19937& random);

}  // namespace tariff::testing
