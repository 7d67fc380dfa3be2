#pragma once

#include "commands/add_command.h"
#include "teacher/teacher_input.h"

namespace tariff::testing {

// What "Додати в тарифікацію" composes for a teacher at a rate scale, for the
// school "ЗОШ № 1", with the run's totals at their start.
TeacherEntry compose_input(const TeacherInput& input, const RateScale& scale);

}  // namespace tariff::testing
