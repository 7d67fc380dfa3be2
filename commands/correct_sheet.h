#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tariff {

// The spreadsheet beside a statement with the row of the teacher `index`
// (from 0, of `teachers` after the last title) replaced by `row`, or removed
// when it is empty; every other byte as it was. None when the sheet does not
// hold its opening and then one row a teacher, for then no row is known to
// be that teacher's.
std::optional<std::string> corrected_sheet(std::string_view bytes, std::size_t index, std::size_t teachers,
                                           std::string_view row);

}  // namespace tariff
