#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "official_list/list_table.h"
#include "official_list/list_teacher.h"
#include "pay/teacher_block.h"
#include "sheet/sheet_columns.h"
#include "statement/statement_reader.h"

namespace tariff {

// A teacher block as the reader gives it, in the list's terms.
ListTeacher list_teacher(const ReadTeacher& block);
// The same, taking the block's texts instead of copying them.
ListTeacher list_teacher(ReadTeacher&& block);

// A teacher's row of the spreadsheet: that of a block as composed, every
// figure to its last digit, or that of a block as its lines write it; with
// every extra's columns, for finished_sheet to keep those the rows show
// (given a set, the extras the row shows are added to it).
std::string composed_sheet_row(const TeacherBlock& composed, const TeacherInput& input, SheetExtras* shows = nullptr);
std::string written_sheet_row(const ReadTeacher& block, SheetExtras* shows = nullptr);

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

// The same list read a teacher at a time, each teacher kept only as the files
// made of it need her: a row of the list's table (under the given grades), a
// row of the spreadsheet beside the statement, or neither. No block outlives
// its reading.
struct ListParts {
    bool sheet = false;
    std::optional<RateGrades> table;  // none: no table
};
struct StreamedList {
    std::size_t teachers = 0;
    std::string as_of;        // the date default_as_of gives of these teachers
    std::string sheet;        // the whole spreadsheet, opening and rows, when asked
    ListTable table;          // as list_in_kopecks makes it but without its rows, when asked
    std::uint64_t start = 0;  // where the list starts: after the last title block
    std::optional<StatementError> error;
    std::optional<std::string> closing_salaries;
    // the blocks of each person listed in more than one (person_name), in
    // file order, for her rows to stand together at her first
    std::vector<std::vector<BlockPlace>> repeated;
};
StreamedList stream_list(std::string_view statement_bytes, const ListParts& parts);
// The rows of the list's table that stream_list found the totals of, made
// again one at a time (a person's rows together) and each given to `take`.
void each_list_row(std::string_view statement_bytes, const StreamedList& list, const RateGrades& grades,
                   const std::function<void(const ListRowCells&)>& take);

// The spreadsheet beside the statement, "Тарифікація <школа>.csv": its header
// and one row per teacher, amounts as the statement writes them.
std::string statement_sheet(const ReadList& list);

}  // namespace tariff
