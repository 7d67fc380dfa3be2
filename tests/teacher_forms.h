#pragma once

#include <span>
#include <vector>

#include "tests/steps.h"

namespace tariff::testing {

// One teacher as an operator fills the form, before "Додати в тарифікацію".
struct TeacherForm {
    const char* name;
    std::vector<Step> steps;
};

// Every section of a teacher block ticked at least once: the header alone, the
// senior and class teacher, each post, lessons with notebook checking, the
// other subject, the primary classes and each duty.
std::span<const TeacherForm> teacher_forms();

inline void PrintTo(const TeacherForm& form, std::ostream* out) { *out << form.name; }

}  // namespace tariff::testing
