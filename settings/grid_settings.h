#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/settings_file.h"
#include "teacher/tariff_grid.h"

namespace tariff {

// The tariff grid as the settings extend it: a line
// "first_rank.YYYY-MM-DD=AMOUNT" adds the first grade's salary from that date
// or corrects a built-in one, and "grades=10,11,12,13,14,15" keeps the grades
// of the rate boxes Text110 to Text115.

inline constexpr const char* first_rank_prefix = "first_rank.";
inline constexpr const char* grades_key = "grades";
// the number of pupils the grid's dialog last took the director's grade by
inline constexpr const char* pupils_key = "pupils";

// The dates of the settings' "first_rank." lines that read, in file order;
// each one that does not is told in `problems`, naming the file as `file_name`.
std::vector<FirstRankFrom> first_rank_lines(const Settings& settings, const std::string& file_name,
                                            SettingsProblems& problems);

// The built-in dates, then the machine's lines, then the operator's: a later
// line for a date corrects an earlier one.
std::vector<FirstRankFrom> first_rank_table(const std::vector<const Settings*>& files);

// The grades the settings keep: the last line of them that reads, each
// damaged one told in `problems` and passed over; none when no line reads.
std::optional<RateGrades> kept_grades(const Settings& settings, const std::string& file_name,
                                      SettingsProblems& problems);
std::string grades_text(const RateGrades& grades);

// Whether the program takes a line of this key and value: a grid line that
// does not read is left out (and told); a line of any other key is taken.
bool grid_line_taken(std::string_view key, std::string_view value);

// The problems of both kinds of line in a settings file, for the start-up's message.
void grid_problems(const Settings& settings, const std::string& file_name, SettingsProblems& problems);

}  // namespace tariff
