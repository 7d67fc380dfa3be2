#pragma once

#include "pay/teacher_entry.h"
#include "teacher/teacher_input.h"

namespace tariff::testing {

// What "Додати в тарифікацію" composes for a teacher at a rate scale, for the
// school "ЗОШ № 1". The one place a test reaches the pay rules through the form.
TeacherEntry compose_input(const TeacherInput& input, const RateScale& scale);

// The form filled with them.
Form form_of(const TeacherInput& input, const RateScale& scale);

}  // namespace tariff::testing
