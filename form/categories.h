#pragma once

#include <array>
#include <string_view>

namespace tariff {

// Names of their own for the linker: teacher/categories.h has a Category, a
// categories and a category_of of another shape, and two inline definitions
// of one name would be merged into one.
inline namespace form_categories {

// Qualification categories: the items of Combo1 in list order, each with the
// box of the rate scale that holds its rate. Texts are compared exactly.
struct Category {
    std::string_view text;
    std::string_view rate_box;
};

inline constexpr std::array<Category, 5> categories{{
    {"спеціаліст(1)", "Text110"},
    {"спеціаліст(2)", "Text111"},
    {"ІІ категорія", "Text112"},
    {"І категорія", "Text113"},
    {"Вища категорія", "Text114"},
}};

// The category whose text is exactly this one, or none.
inline const Category* category_of(std::string_view text) {
    for (const Category& c : categories)
        if (c.text == text) return &c;
    return nullptr;
}

}  // namespace form_categories

}  // namespace tariff
