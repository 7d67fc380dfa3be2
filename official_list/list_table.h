#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "official_list/kopecks.h"
#include "official_list/list_teacher.h"

namespace tariff {

enum class CellKind { Text, Money, Hours };

// A column of the official form. Neighbours with the same group stand under
// one heading. An accrued column is a pay item of the month: the row's total
// is the sum of its accrued cells.
struct ListColumn {
    std::string_view group;
    std::string_view heading;
    CellKind kind;
    bool accrued = false;
};

inline constexpr std::size_t list_column_count = 20;

// Headings may hold soft hyphens (U+00AD) where a narrow printed column may
// break a long word; a spreadsheet's header leaves them out.
std::span<const ListColumn> list_columns();

// A typed text, or an amount in kopecks (hours in hundredths).
struct ListCell {
    std::string text;
    Hundredths value = 0;
};

// The column of a row's total a month, the last.
inline constexpr std::size_t list_total_column = list_column_count - 1;

// The rows of the list in the statement's order, one cell per column, and the
// totals of the printed figures.
struct ListTable {
    std::vector<std::vector<ListCell>> rows;
    std::vector<Hundredths> totals;      // 0 under a text column
    std::string statement_total;         // the sum of the totals accrued as the summary writes it (" 511247.29")
    std::optional<std::string> problem;  // why no list can be made, for the operator
};

// The one rounding rule of the list, the figures a school's list and any
// consolidation of lists share to the kopeck: every pay item is rounded half
// up to kopecks from its figure's text, and a cell that gathers several
// items (all lesson pay of a stage, say) is the sum of them rounded; a row's
// total a month is the sum of its printed accrued cells; every total of
// "Разом", the grand total included, is the sum of the printed cells above it.
ListTable list_in_kopecks(const std::vector<ListTeacher>& teachers);

// The statement's sum of the totals accrued beside the list's grand total
// when the two differ in kopecks, for a line under the table; none when they
// agree.
struct TotalsDifference {
    std::string statement;  // the statement's exact figure with a decimal comma ("511247,290896534")
    Hundredths list = 0;
};
std::optional<TotalsDifference> totals_difference(const ListTable& table);

// The same rule a row at a time, for a reader that holds one teacher: the
// row of the teacher numbered `number` (from 1) added to `table`, its cells
// to the totals; false, with the problem set, when the row cannot be made.
bool add_list_row(ListTable& table, const ListTeacher& teacher, std::size_t number);

// The table of no teacher, its totals zeros, to add rows to.
ListTable empty_list_table();

}  // namespace tariff
