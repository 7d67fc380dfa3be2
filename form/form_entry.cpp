/*
 * Bridges the form and the block composer, which gets the values gathered here with the run and
 * box_of.
 */
#include "form/form_entry.h"

#include "form/teacher_binding.h"

namespace tariff {

FormValues form_values(const Form& form) { return {form.text("Text1"), teacher_input(form), rate_scale(form)}; }

TeacherEntry compose_teacher_entry(const Form& form, const RunState& run) {
    return compose_teacher_entry(form_values(form), run, &box_of);
}

}  // namespace tariff
