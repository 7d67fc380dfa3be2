#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "commands/messages.h"
#include "statement/file_output.h"

namespace tariff {

struct TeacherFiles {
    AppendedBlock statement;
    AppendedBlock spreadsheet;
    std::vector<Message> notices;  // a torn tail healed on the way
};

// Appends a teacher block to the school's statement and its row to the
// spreadsheet beside it. Either both get the teacher or neither does: a row
// that cannot be written takes the block back out of the statement. A failure
// comes back as the message to show. `uncertain` is the block a failed
// cut-back may have left in the statement: a retry does not write it twice.
std::variant<TeacherFiles, Message> write_teacher_files(const std::filesystem::path& folder, std::string_view school,
                                                        std::string_view block, std::string_view row, Flush flush,
                                                        std::optional<AppendedBlock>* uncertain = nullptr);

}  // namespace tariff
