#pragma once

#include <string>
#include <vector>

#include "commands/command_output.h"
#include "commands/messages.h"
#include "commands/run_state.h"

namespace tariff {

// What "Додати в тарифікацію" would do with the form as it stands, composed
// by the command's own code and applied to nothing.
struct TeacherPreview {
    std::vector<Message> messages;      // the messages it would show first
    std::string heading;                // what would become of the file
    std::vector<std::string> lines;     // the lines it would append; none when it appends none
    std::vector<std::string> readings;  // the number boxes not read whole, in words, shown above the lines
};

TeacherPreview preview_teacher(const FormValues& values, const RunState& run, BoxOf box_of);

}  // namespace tariff
