#include "tests/compose_input.h"

#include "form/teacher_binding.h"

namespace tariff::testing {

TeacherEntry compose_input(const TeacherInput& input, const RateScale& scale) {
    return compose_teacher_entry(FormValues{"ЗОШ № 1", input, scale}, RunState{}, &box_of);
}

}  // namespace tariff::testing
