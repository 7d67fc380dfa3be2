#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "commands/command_output.h"
#include "commands/messages.h"
#include "statement/statement_reader.h"

namespace tariff {

// The teachers of a statement as one read found them, with what tells a later
// rewrite whether the file is still the one read: its size and its bytes' digest.
struct ListedStatement {
    std::filesystem::path file;
    std::uint64_t size = 0;
    std::uint64_t digest = 0;
    std::vector<ReadTeacher> teachers;  // the teacher blocks after the last title block
    std::vector<BlockPlace> summaries;  // every summary block of the file
};

// A digest of the bytes (64-bit FNV-1a): the same bytes always give the same one.
std::uint64_t bytes_digest(std::string_view bytes);

// Reads the whole statement; refuses a missing file, one this program could
// not have written and one whose last block was cut off, with a message.
std::variant<ListedStatement, Message> list_teachers(const std::filesystem::path& statement);

// "1. Іваненко Іван — І категорія — 5123.4", a line a teacher.
std::string teacher_line(std::size_t number, const ReadTeacher& teacher);

// The list as one message, as a replay shows it.
Message teachers_message(const ListedStatement& listed);

// Said when a teacher's inputs are put on the form for correcting: which
// inputs its block could not give back.
// What was put on the form, and where the block's own rates differ from the form's.
Message picked_message(std::size_t number, const ReadTeacher& teacher, const RateScale& form, BoxOf box_of);

}  // namespace tariff
