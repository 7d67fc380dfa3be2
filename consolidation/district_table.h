#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "consolidation/school_row.h"
#include "official_list/list_table.h"

namespace tariff {

// Money in kopecks and rates in hundredths of a rate, both printed to two decimals.
enum class DistrictKind : std::uint8_t { Text, Count, Money, Rates };

// A column of the district's table. Neighbours with the same group stand
// under one heading; `width` is its share of the printed table's width.
struct DistrictColumn {
    std::string_view group;
    std::string_view heading;
    DistrictKind kind;
    int width;
    bool blank_when_zero = false;  // a figure the blocks show only when there is one: the raise
    // shown only in a table with a school paid it, so that one without keeps its columns
    bool when_paid = false;
};

// Whether a counted school's cell shows its figure.
inline bool shows_figure(const DistrictColumn& column, Hundredths value) {
    return column.kind != DistrictKind::Text && !(column.blank_when_zero && value == 0);
}

std::span<const DistrictColumn> district_columns();

// One row per school in the order given, a school not counted with its name
// and state alone; the totals of the counted schools' cells, so that every
// total is its column's sum.
struct DistrictTable {
    std::vector<std::vector<ListCell>> rows;
    std::vector<bool> counted_rows;      // whether each row's figures are in the totals
    std::vector<Hundredths> totals;      // 0 under a text column
    std::size_t counted = 0;             // schools whose figures stand in the totals
    std::optional<std::string> problem;  // a total too large for kopecks
};

// The columns the table prints, in order: one shown only when paid stands
// where a counted school pays it, so that a district of none prints as before.
std::vector<std::size_t> shown_district_columns(const DistrictTable& table);

DistrictTable district_table(std::span<const SchoolRow> schools);

// The file's state as the table's last column says it: "цілий, з підсумком",
// "обірваний кінець (рядок 41): враховано цілі блоки", …
std::string state_text(const SchoolRow& school);

}  // namespace tariff
