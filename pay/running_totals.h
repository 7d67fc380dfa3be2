#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace tariff {

// The running totals of one window as texts, summed through add_to_total in
// the order the teachers and their lessons come: rates, lesson hours of
// stages I, II and III, totals accrued.
using TotalTexts = std::array<std::string, 5>;

inline constexpr std::size_t rates_total = 0;
inline constexpr std::size_t first_lessons_total = 1;  // stages I, II, III follow each other
inline constexpr std::size_t salaries_total = 4;

inline TotalTexts zero_totals() { return {"0", "0", "0", "0", "0"}; }

}  // namespace tariff
