#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "statement/written_figures.h"
#include "teacher/tariff_grid.h"
#include "teacher/teacher_input.h"

namespace tariff {

// One teacher of the list: the inputs as far as the block shows them, the
// texts its lines copy from the rate scale, and its figures.
struct ListTeacher {
    TeacherInput input;
    std::string post_rate;         // after "Ставка: " in a post's lines
    std::string prestige_percent;  // between "Престиж: " and "%"
    WrittenFigures figures;
    // false for a block that does not compose again to its own bytes: edited
    // by hand, its figures taken as written
    bool composes_again = true;

    bool operator==(const ListTeacher&) const = default;
};

// What the list's heading and signatures hold, and the grades its rate boxes
// stand for. An empty name is a blank line to sign or fill in by hand.
struct ListHeading {
    std::string approval = "ЗАТВЕРДЖУЮ";
    std::string head_title = "Директор";
    std::string head_name;
    std::string school;
    std::string as_of;  // the date "станом на"
    std::string commission_chair;
    std::vector<std::string> commission_members;  // none: three blank lines
    RateGrades grades = default_rate_grades;
    std::string full_name;  // the institution's full name; empty: the school's name as the form has it
    std::string edrpou;     // its ЄДРПОУ code: eight digits, or empty for a line to fill by hand
};

// "2026/2027", the school year of a date "станом на" ("dd.mm.yyyy"): one from
// August to December starts the year, one from January to July ends it.
// Empty for a date that is not one.
std::string school_year(std::string_view as_of);

// Why a typed ЄДРПОУ code cannot stand in the heading: for the operator,
// naming the field; none for eight digits or nothing.
std::optional<std::string> edrpou_problem(std::string_view code);

// The date "станом на" the list takes when none is given: the service date
// of the first teacher, "dd.mm.yyyy" as typed; empty without a teacher.
std::string default_as_of(const std::vector<ListTeacher>& teachers);

}  // namespace tariff
