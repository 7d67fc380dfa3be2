#pragma once

#include <optional>
#include <string_view>

#include "statement/line_block.h"
#include "teacher/field.h"

namespace tariff {

// A control character (U+0000 to U+001F, U+007F) other than the tab in a field
// whose text a block copies: a CR or LF would start a line of its own in the
// statement, the others would hide in it. A tab is written as typed.
struct ControlCharacter {
    char32_t character;
    Field field;
};

std::optional<ControlCharacter> control_character(const LineBlock& block);

}  // namespace tariff
