#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tariff {

inline constexpr std::string_view utf8_bom = "\xEF\xBB\xBF";

// One field as CSV writes it: in quotes, its own quotes doubled, when it holds
// the separator, a quote, a CR or a LF; as it is otherwise.
std::string csv_field(std::string_view text);

// A typed text as a spreadsheet cell: one that starts like a formula ("=",
// "+", "-", "@", a tab or a CR) gets an apostrophe in front, so opening the
// spreadsheet never runs what a box held. A text that is wholly a number
// ("-5", "-2,5") stays as it is.
std::string typed_cell(std::string_view text);

// One record: the fields joined by ";", which a spreadsheet in a Ukrainian
// locale takes for columns (its "," is the decimal comma), then CR LF.
std::string csv_line(std::span<const std::string> fields);

}  // namespace tariff
