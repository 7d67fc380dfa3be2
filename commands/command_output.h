#pragma once

#include <filesystem>
#include <string>

#include "commands/messages.h"
#include "files/file_output.h"
#include "teacher/field.h"
#include "teacher/teacher_input.h"

namespace tariff {

// The box that holds a field, as a message names it for the operator to find.
using BoxOf = std::string_view (*)(Field field);

// The values of the form that a command reads.
struct FormValues {
    std::string school;
    TeacherInput teacher;
    RateScale scale;
};

// Where a command's files and messages go.
struct CommandOutput {
    std::filesystem::path folder;
    Messenger& messenger;
    BoxOf box_of;
    Flush flush = Flush::ToDisk;
};

}  // namespace tariff
