#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace tariff {

// Qualification categories in the order of the form's list, each paid at one
// grade of the rate scale. Texts are compared exactly.
struct Category {
    std::string_view text;
    std::size_t grade;  // index into RateScale::category_rates
};

inline constexpr std::array<Category, 5> categories{{
    {"спеціаліст(1)", 0},
    {"спеціаліст(2)", 1},
    {"ІІ категорія", 2},
    {"І категорія", 3},
    {"Вища категорія", 4},
}};

// The category whose text is exactly this one, or none.
inline const Category* category_of(std::string_view text) {
    for (const Category& c : categories)
        if (c.text == text) return &c;
    return nullptr;
}

}  // namespace tariff
