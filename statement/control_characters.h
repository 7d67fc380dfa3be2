#pragma once

#include <optional>
#include <string_view>

#include "statement/line_block.h"

namespace tariff {

// A control character (U+0000 to U+001F, U+007F) in a box whose text a block
// copies: a CR or LF would start a line of its own in the statement.
struct ControlCharacter {
    char32_t character;
    std::string_view box;
};

std::optional<ControlCharacter> control_character(const LineBlock& block);

}  // namespace tariff
