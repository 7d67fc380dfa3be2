#pragma once

#include "commands/add_command.h"
#include "commands/command_output.h"
#include "commands/run_state.h"
#include "form/form.h"

namespace tariff {

// The values of the form that the commands read: the school, the teacher and
// the rate scale.
FormValues form_values(const Form& form);

// The teacher block the add command would compose from the form now.
TeacherEntry compose_teacher_entry(const Form& form, const RunState& run = {});

}  // namespace tariff
