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
// be that teacher's. A spreadsheet of earlier versions, with decimal points,
// is made anew from the statement after the correction, `statement_after`,
// as is one with the columns of extras or one whose new row shows an extra
// (`row_shows_extras`): the columns of those follow the rows.
std::optional<std::string> corrected_sheet(std::string_view bytes, std::size_t index, std::size_t teachers,
                                           std::string_view row, std::string_view statement_after,
                                           bool row_shows_extras = false);

}  // namespace tariff
