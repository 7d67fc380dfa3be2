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
// one heading.
struct ListColumn {
    std::string_view group;
    std::string_view heading;
    CellKind kind;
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

// The rows of the list in the statement's order, one cell per column, and the
// totals of the printed figures.
struct ListTable {
    std::vector<std::vector<ListCell>> rows;
    std::vector<Hundredths> totals;      // 0 under a text column
    std::optional<std::string> problem;  // why no list can be made, for the operator
};

// Every amount is rounded to kopecks from its figure's text; a cell that
// gathers several figures (all lesson pay, say) is the sum of them rounded.
ListTable list_table(const std::vector<ListTeacher>& teachers);

// The same a row at a time, for a reader that holds one teacher: the row of
// the teacher numbered `number` (from 1) added to `table`, its figures to the
// totals (which start as `list_column_count` zeros); false, with the
// problem set, when the row cannot be made.
bool add_list_row(ListTable& table, const ListTeacher& teacher, std::size_t number);

// An empty table whose totals are ready to be added to.
ListTable empty_list_table();

}  // namespace tariff
