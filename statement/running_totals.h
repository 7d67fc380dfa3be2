#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tariff {

// The hidden labels that carry the run from teacher to teacher.
inline constexpr std::string_view rates_total = "Label15";
inline constexpr std::array<std::string_view, 3> lesson_totals{"Label16", "Label17", "Label18"};
inline constexpr std::string_view salaries_total = "Label19";
inline constexpr std::string_view file_flag = "Label20";
inline constexpr std::string_view file_flag_set = "!";

inline constexpr std::array<std::string_view, 5> running_totals{"Label15", "Label16", "Label17", "Label18", "Label19"};

// The captions of Label15 to Label19, in that order.
using TotalTexts = std::array<std::string, 5>;

}  // namespace tariff
