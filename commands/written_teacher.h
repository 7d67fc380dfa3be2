#pragma once

#include <string>

#include "commands/run_state.h"
#include "files/file_output.h"
#include "teacher/teacher_input.h"

namespace tariff {

// One teacher the add command wrote, with what taking it back needs.
struct WrittenTeacher {
    std::string teacher;  // the teacher's name, to name it
    AppendedBlock statement;
    TeacherInput inputs;  // as the add found them
    RunState before;      // the run as it stood before the teacher
};

}  // namespace tariff
