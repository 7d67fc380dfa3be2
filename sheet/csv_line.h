#pragma once

// The one writer of the program's spreadsheets: UTF-8 with a byte-order mark,
// ";" between fields, numbers with a decimal comma, CR LF after each row.

#include <span>
#include <string>
#include <string_view>

namespace tariff {

inline constexpr std::string_view utf8_bom = "\xEF\xBB\xBF";

// One field as CSV writes it: in quotes, its own quotes doubled, when it holds
// the separator, a quote, a CR or a LF; as it is otherwise.
std::string csv_field(std::string_view text);
// The same, appended to a record being written.
void append_csv_field(std::string& line, std::string_view text);

// A typed text as a spreadsheet cell: one that starts like a formula ("=",
// "+", "-", "@", a tab or a CR) gets an apostrophe in front, so opening the
// spreadsheet never runs what a box held. A text that is wholly a number
// ("-5", "-2,5") stays as it is.
std::string typed_cell(std::string_view text);

// A number as the statement writes it, with a decimal comma for a spreadsheet
// in a Ukrainian locale, which takes "1536.7" for a text: " .5" gives "0,5",
// "-1536.7" gives "-1536,7".
std::string comma_amount(std::string_view figure);
// The same, appended to a text.
void append_comma_amount(std::string& out, std::string_view figure);

// One record: the fields joined by ";", which a spreadsheet in a Ukrainian
// locale takes for columns (its "," is the decimal comma), then CR LF.
std::string csv_line(std::span<const std::string> fields);

// What a spreadsheet file opens with: the byte-order mark and the header row.
std::string csv_opening(std::span<const std::string> header);

}  // namespace tariff
