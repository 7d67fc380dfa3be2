#pragma once

#include <filesystem>
#include <string_view>
#include <variant>

#include "commands/messages.h"
#include "statement/file_output.h"

namespace tariff {

struct TeacherFiles {
    AppendedBlock statement;
    AppendedBlock spreadsheet;
};

// Appends a teacher block to the school's statement and its row to the
// spreadsheet beside it. Either both get the teacher or neither does: a row
// that cannot be written takes the block back out of the statement. A failure
// comes back as the message to show.
std::variant<TeacherFiles, Message> write_teacher_files(const std::filesystem::path& folder, std::string_view school,
                                                        std::string_view block, std::string_view row, Flush flush);

}  // namespace tariff
