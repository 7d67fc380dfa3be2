#pragma once

#include <array>
#include <string_view>

namespace tariff {

// The labels of the five lines of the summary block, each followed by its
// running total. The stage labels are 25 characters each, so their colons line up.
inline constexpr std::array<std::string_view, 5> summary_labels{
    "Сума всіх ставок:  ",       "Сума всіх уроків І ст.  :", "Сума всіх уроків ІІ ст. :",
    "Сума всіх уроків ІІІ ст.:", "Сума всіх зарплат: ",
};

// How a title block and a teacher block begin: what the first line of a
// file this program writes begins with, a summary's first label besides.
inline constexpr std::string_view title_opening = "Тарифікація ";
inline constexpr std::string_view teacher_opening = "Вчитель: ";

// The line that ends a title block and a teacher block.
inline constexpr std::string_view block_end_line = "-----------";

}  // namespace tariff
