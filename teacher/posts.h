#pragma once

#include <array>
#include <string_view>

namespace tariff {

// The amount a post's percentage is taken of.
enum class PostRate {
    Grade15,  // the post rate of the rate scale, whatever the teacher's category
    Working,  // the teacher's own working rate, senior raise included
};

struct Post {
    std::string_view title;
    PostRate rate;
};

// The administrative posts in the order of the form's options.
inline constexpr std::array<Post, 5> posts{{
    {"Посада: директор", PostRate::Grade15},
    {"Посада: ЗНВР", PostRate::Grade15},
    {"Посада: ЗВР", PostRate::Grade15},
    {"Посада: педагог-організатор", PostRate::Working},
    {"Посада: психолог", PostRate::Working},
}};

}  // namespace tariff
