#pragma once

#include <string>
#include <string_view>

namespace tariff::testing {

// "<prefix> <n>": the name the replay types for its n-th teacher (from 0).
std::string teacher_name(std::string_view prefix, int n);

// A replay that adds `count` teachers to the default school's file, one block
// each. They differ in more than the name (lessons, senior and class teacher,
// category, experience, a post, a club), so the blocks differ in length.
std::string teachers_replay(std::string_view prefix, int count);

}  // namespace tariff::testing
