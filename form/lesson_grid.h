#pragma once

#include <array>
#include <span>
#include <string_view>

#include "teacher/subjects.h"

namespace tariff {

enum class GridHalf { Left, Right };

// Where one subject of the subject table stands on the form: its check box
// and the boxes of its stages, row by row in the two halves of the grid.
struct LessonRow {
    std::string_view check;
    GridHalf half;
    int row;                                         // 1-based within its half
    std::array<std::string_view, 3> stage_boxes;     // stages I, II, III
    std::array<std::string_view, 3> checking_boxes;  // empty for a subject without notebook checking

    bool has_checking() const { return !checking_boxes[0].empty(); }
};

// The subjects' rows in the order of the subject table.
std::span<const LessonRow> lesson_rows();

// The two rows of the grid that are no subject of the table.
struct OtherSubject {
    static constexpr std::string_view check = "Check35";
    static constexpr std::string_view name_box = "Text45";
    static constexpr std::array<std::string_view, 3> stage_boxes{"Text104", "Text105", "Text106"};
    // stand in the checking columns; nothing is computed from them
    static constexpr std::array<std::string_view, 3> checking_boxes{"Text107", "Text108", "Text109"};
};

struct PrimaryClasses {
    static constexpr std::string_view check = "Check28";
    static constexpr std::string_view box = "Text102";
};

}  // namespace tariff
