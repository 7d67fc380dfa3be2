#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "commands/messages.h"
#include "files/file_output.h"

namespace tariff {

struct TeacherFiles {
    AppendedBlock statement;
    std::vector<Message> notices;  // a torn tail healed on the way
};

// Appends a teacher block to the school's statement; the spreadsheet is
// derived from the statement later. A failure comes back as the message to show. `uncertain` is the block a failed
// cut-back may have left in the statement: a retry does not write it twice.
std::variant<TeacherFiles, Message> write_teacher_files(const std::filesystem::path& folder, std::string_view school,
                                                        std::string_view block, Flush flush,
                                                        std::optional<AppendedBlock>* uncertain = nullptr);

}  // namespace tariff
