#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tariff::testing {

// The lines in which the actual bytes differ from the expected, as a unified
// diff short enough to read in a failing test's output: a statement's
// Windows-1251 shown as UTF-8 (a replay's output is UTF-8 already, and the
// expected bytes tell which), each line's usual end (CR LF in a statement, LF
// in a replay's output) left out and any other end named, and after
// MAX_LINES changed lines only how many more there are.
std::string line_diff(std::string_view expected, std::string_view actual, std::size_t max_lines = 40);

}  // namespace tariff::testing
