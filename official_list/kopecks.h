#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tariff {

// Amounts in kopecks and hours in hundredths: whole numbers, so that a
// column sums exactly.
using Hundredths = std::int64_t;

// A figure as the statement writes it (" 1536.7", "-.005", " 1.5E+20"),
// rounded half up to hundredths from its digits, never through a double; a
// negative one rounds as its magnitude does. Nothing when the text is not a
// number or the amount does not fit.
std::optional<Hundredths> hundredths_of(std::string_view figure);

// Adds to a total; false, the total unchanged, when the sum does not fit.
bool add_hundredths(Hundredths& total, Hundredths amount);

// "1 536,70": a decimal comma, two decimals, the thousands apart by the
// separator given (none for a spreadsheet).
std::string money_text(Hundredths kopecks, std::string_view thousands);

// "13,5", "18": hours with a decimal comma and no trailing zeros.
std::string hours_text(Hundredths hours);

}  // namespace tariff
