#pragma once

#include <array>
#include <string>
#include <string_view>

#include "teacher/field.h"

namespace tariff {

inline constexpr std::array<std::string_view, 3> stage_names{"І ст.", "ІІ ст.", "ІІІ ст."};

// What a field holds, in the operator's words, as messages and the
// spreadsheet's columns name it.
std::string field_words(Field field);

}  // namespace tariff
