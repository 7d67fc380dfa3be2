#pragma once

#include <string>
#include <vector>

#include "form/form.h"
#include "statement/file_output.h"
#include "statement/running_totals.h"

namespace tariff {

// One teacher the add command wrote, with what taking it back needs.
struct WrittenTeacher {
    std::string teacher;  // Text2, to name it
    AppendedBlock statement;
    AppendedBlock spreadsheet;
    std::vector<ControlState> inputs;  // Form::teacher_inputs() as the add found them
    TotalTexts totals_before;
    std::string file_flag_before;
};

}  // namespace tariff
