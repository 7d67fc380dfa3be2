#pragma once

#include <array>
#include <string_view>

namespace tariff {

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

}  // namespace tariff
