#pragma once

#include <string>

#include "commands/run_state.h"
#include "files/file_output.h"
#include "teacher/teacher_input.h"

namespace tariff {

// What of the run an add changes, as it stood before the add: taking the
// teacher back restores it and drops her block from those the run knows,
// so an add keeps no copy of every block the run knows.
struct RunBefore {
    TotalTexts totals;
    bool file_named = false;
    bool knew_file = false;  // whether the run knew the statement's blocks before
};

// One teacher the add command wrote, with what taking it back needs.
struct WrittenTeacher {
    std::string teacher;  // the teacher's name, to name it
    AppendedBlock statement;
    TeacherInput inputs;  // as the add found them
    RunBefore before;
};

}  // namespace tariff
