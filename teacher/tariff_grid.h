#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tariff {

// The unified tariff grid of the salaries of budget workers: the salary of a
// grade is the first grade's salary times the grade's coefficient, rounded to
// whole hryvnias. The coefficients are in hundredths, as the grid gives them.
inline constexpr std::array<int, 25> grid_coefficients{100, 109, 118, 127, 136, 145, 154, 164, 173, 182, 197, 212, 227,
                                                       242, 258, 279, 300, 321, 342, 364, 385, 406, 427, 436, 451};

// The first grade's salary from a date on, "YYYY-MM-DD".
struct FirstRankFrom {
    std::string date;
    std::string amount;  // hryvnias as the act writes them: "3470"
};

// The dates built into the program; the settings add others or correct these.
inline const std::array<FirstRankFrom, 2>& built_in_first_ranks() {
    static const std::array<FirstRankFrom, 2> dates{{{"2024-01-01", "3195"}, {"2026-01-01", "3470"}}};
    return dates;
}

// The rate boxes' grades: the five categories' and the posts', in the order
// of Text110 to Text115.
using RateGrades = std::array<int, 6>;
inline constexpr RateGrades default_rate_grades{10, 11, 12, 13, 14, 15};
// The grades the rate strip's caption names before any are chosen.
inline constexpr RateGrades caption_grades{8, 9, 10, 11, 12, 15};

inline constexpr int first_grade = 1;
inline constexpr int last_grade = static_cast<int>(grid_coefficients.size());

// The salary of a grade at a first grade's salary, in whole hryvnias: the
// product exact in ten-thousandths of a hryvnia, kopecks from 0.50 up raised
// to a hryvnia and below that dropped. None for a grade off the grid or an
// amount that is not a positive number of hryvnias and kopecks.
std::optional<long long> grid_salary(std::string_view first_rank, int grade);

// The first grade's salary in force on a date ("YYYY-MM-DD", which compare
// as texts), the latest entry not after it; none before the first entry.
std::optional<std::string> first_rank_on(std::string_view date, std::span<const FirstRankFrom> table);

// The director's grade by the pupils on the school's roll at the start of the
// school year: the owner sets it within the range of the school's size, and
// the program takes the range's highest grade.
struct DirectorGrades {
    long long most_pupils;  // the range's upper bound; 0 for none
    int lowest;
    int highest;
};
inline constexpr std::array<DirectorGrades, 3> director_grades{{{300, 12, 14}, {1000, 14, 15}, {0, 15, 16}}};
const DirectorGrades& director_grades_for(long long pupils);

// A deputy head's salary is set 5 to 15 % below the director's, the exact
// share by the director; the program takes the middle of the range.
inline constexpr int deputies_below_least = 5;
inline constexpr int deputies_below_most = 15;
inline constexpr int deputies_below = 10;
// The director's salary lowered by `deputies_below` %, rounded to whole
// hryvnias as a grade's salary is.
long long deputies_salary(long long director);

// The number of pupils as typed: whole, from 1 up, digits alone; none otherwise.
std::optional<long long> pupils_of(std::string_view text);

// "YYYY-MM-DD" of a real date, or none.
std::optional<std::string> iso_date(int year, int month, int day);
// "dd.mm.yyyy" as the form writes dates, to "YYYY-MM-DD"; none for a text that is no real date.
std::optional<std::string> iso_of_form_date(std::string_view text);

}  // namespace tariff
