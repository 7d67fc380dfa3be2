#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "official_list/list_teacher.h"
#include "pay/teacher_block.h"
#include "statement/statement_reader.h"

namespace tariff {

// A teacher block as the reader gives it, in the list's terms.
ListTeacher list_teacher(const ReadTeacher& block);
// The same, taking the block's texts instead of copying them.
ListTeacher list_teacher(ReadTeacher&& block);

// A teacher's row of the spreadsheet: that of a block as composed, every
// figure to its last digit, or that of a block as its lines write it.
std::string composed_sheet_row(const TeacherBlock& composed, const TeacherInput& input);
std::string written_sheet_row(const ReadTeacher& block);

// The list a statement holds now: the teacher blocks after its last title
// block (create-new starts the list again), in file order.
struct ReadList {
    std::vector<ListTeacher> teachers;
    std::vector<std::string> sheet_rows;  // each teacher's row of the spreadsheet beside the statement
    std::optional<StatementError> error;  // where reading stopped; the teachers before it are kept
    // "Сума всіх зарплат" of a summary after the last teacher, as written
    std::optional<std::string> closing_salaries;
};
ReadList read_list(std::string_view statement_bytes);

// The spreadsheet beside the statement, "Тарифікація <школа>.csv": its header
// and one row per teacher, amounts as the statement writes them.
std::string statement_sheet(const ReadList& list);

}  // namespace tariff
