#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "statement/line_match.h"
#include "statement/statement_lines.h"
#include "statement/statement_reader.h"

namespace tariff {

// The lines of one teacher block, its dash line last.
using BlockLines = std::span<const StatementLine>;

// The number of the line at an index, or of the one after the last.
inline std::size_t line_number(BlockLines lines, std::size_t index) {
    return index < lines.size() ? lines[index].number : lines.back().number + 1;
}

// The header, the rate and the sections that stand before the lessons:
// senior teacher, class teacher, post. Gives the index of the next line.
std::optional<std::size_t> read_teacher_head(BlockLines lines, ReadTeacher& block, Expectations& failure);

// The lessons, duties and supplements from `from` up to the dash line.
bool read_teacher_sections(BlockLines lines, std::size_t from, ReadTeacher& block, Expectations& failure);

// The whole block; the doubts sorted, its place left to the caller.
bool read_teacher_block(BlockLines lines, ReadTeacher& block, Expectations& failure);

}  // namespace tariff
