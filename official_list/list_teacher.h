#pragma once

#include <array>
#include <string>
#include <vector>

#include "statement/written_figures.h"
#include "teacher/teacher_input.h"

namespace tariff {

// One teacher of the list: the inputs as far as the block shows them, the
// texts its lines copy from the rate scale, and its figures.
struct ListTeacher {
    TeacherInput input;
    std::string post_rate;         // after "Ставка: " in a post's lines
    std::string prestige_percent;  // between "Престиж: " and "%"
    WrittenFigures figures;

    bool operator==(const ListTeacher&) const = default;
};

// The tariff grade of each rate box, Text110 to Text115: the five categories'
// boxes, then the posts' one.
using BoxGrades = std::array<int, 6>;
inline constexpr BoxGrades default_box_grades{10, 11, 12, 13, 14, 15};

// What the list's heading and signatures hold, and the grades its rate boxes
// stand for. An empty name is a blank line
// to sign or fill in by hand.
struct ListHeading {
    std::string approval = "ЗАТВЕРДЖУЮ";
    std::string head_title = "Директор";
    std::string head_name;
    std::string school;
    std::string as_of;  // the date "станом на"
    std::string commission_chair;
    std::vector<std::string> commission_members;  // none: three blank lines
    BoxGrades grades = default_box_grades;
};

// The date "станом на" the list takes when none is given: the service date
// of the first teacher, "dd.mm.yyyy" as typed; empty without a teacher.
std::string default_as_of(const std::vector<ListTeacher>& teachers);

}  // namespace tariff
