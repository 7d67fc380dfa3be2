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
    std::string_view caption;  // as the form's option shows it
    std::string_view title;    // the block's line
    PostRate rate;
    bool deputy = false;  // paid at the deputies' own rate when the scale has one
};

// The administrative posts in the order of the form's options.
inline constexpr std::array<Post, 5> posts{{
    {"Директор", "Посада: директор", PostRate::Grade15},
    {"ЗНВР", "Посада: ЗНВР", PostRate::Grade15, true},
    {"ЗВР", "Посада: ЗВР", PostRate::Grade15, true},
    {"Педагог-організатор", "Посада: педагог-організатор", PostRate::Working},
    {"Психолог", "Посада: психолог", PostRate::Working},
}};

}  // namespace tariff
