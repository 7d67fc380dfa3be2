#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tariff {

inline constexpr char32_t replacement_character = 0xFFFD;

// The length of the well-formed UTF-8 sequence at text[i], the shortest form
// of a scalar value, or 0 for anything else.
std::size_t utf8_sequence_length(std::string_view text, std::size_t i);

// The character at text[i], and i moved past it; a byte that starts no
// well-formed sequence reads as U+FFFD.
char32_t next_character(std::string_view text, std::size_t& i);

bool is_utf8(std::string_view text);

void append_utf8(std::string& out, char32_t c);

// The text without its soft hyphens (U+00AD), which mark where a printed
// heading may break: a cell, a message or a spreadsheet shows it whole.
std::string without_soft_hyphens(std::string_view text);

}  // namespace tariff
