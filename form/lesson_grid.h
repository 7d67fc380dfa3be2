#pragma once

#include <array>
#include <span>
#include <string_view>

namespace tariff {

enum class GridHalf { Left, Right };

// A name of its own for the linker: teacher/subjects.h has a CheckingStage of
// another shape, and std::array of either would be merged into one.
inline namespace form_grid {

struct CheckingStage {
    std::string_view box;    // checking hours
    std::string_view label;  // line label, hours text follows it
    double coefficient;      // share of the lesson pay paid for checking
};

}  // namespace form_grid

// One subject of the lesson grid: where it stands on the form and what its
// lines in a teacher block say.
struct LessonRow {
    std::string_view check;
    std::string_view caption;
    GridHalf half;
    int row;                                      // 1-based within its half
    std::array<std::string_view, 3> stage_boxes;  // stages I, II, III
    std::array<std::string_view, 3> stage_labels;
    std::array<CheckingStage, 3> checking{};  // empty boxes: no notebook checking

    bool has_checking() const { return !checking[0].box.empty(); }
};

// The 25 subjects in the order their lines stand in a teacher block.
std::span<const LessonRow> lesson_rows();

// The two rows of the grid that are no plain subject.
struct OtherSubject {
    static constexpr std::string_view check = "Check35";
    static constexpr std::string_view name_box = "Text45";
    static constexpr std::array<std::string_view, 3> stage_boxes{"Text104", "Text105", "Text106"};
    // stand in the checking columns; nothing is computed from them
    static constexpr std::array<std::string_view, 3> checking_boxes{"Text107", "Text108", "Text109"};
    static constexpr std::array<std::string_view, 3> stage_endings{" в І ст.:   ", " в ІІ ст.:  ", " в ІIІ ст.: "};
};

struct PrimaryClasses {
    static constexpr std::string_view check = "Check28";
    static constexpr std::string_view box = "Text102";
    static constexpr std::string_view lessons_label = "Уроки в І ст.:   ";
    static constexpr std::string_view checking_label = "Оплата перевірки зошитів в І ст.:  ";
    static constexpr double checking_coefficient = 0.15;
};

}  // namespace tariff
