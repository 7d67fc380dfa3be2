#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace tariff {

// The width a table takes on an A4 landscape page between side margins of
// 8 mm, in millimetres.
inline constexpr double landscape_table_width = 297 - 2 * 8;

// A width of html_text's, in thousandths of an em, in millimetres at a type
// size given in points.
inline double printed_millimetres(int width, double points) { return width / 1000.0 * points * 25.4 / 72; }

// A column of a printed table as the page lays it out, in millimetres: the
// narrowest it may be (its widest figure, word or piece of its heading, with
// the cell's padding) and the width its longest text would take on one line.
struct PrintedColumn {
    double least = 0;
    double ample = 0;  // a figure's is its least: a figure is one line
};

// One sheet of a table: its columns, in the table's order, and their widths,
// which fill the page's width.
struct PrintedSheet {
    std::vector<std::size_t> columns;
    std::vector<double> widths;
};

// The sheets a table takes on a page `width` mm wide. One, when every column
// fits; else the columns from `continued` on go on a continuation sheet, and
// a sheet still too wide gives its last columns to another, each sheet
// repeating the `repeated` columns first (the number and the name). A text
// column widens first towards its ample width, then every column widens
// alike.
std::vector<PrintedSheet> printed_sheets(std::span<const PrintedColumn> columns, std::span<const std::size_t> repeated,
                                         std::size_t continued, double width);

}  // namespace tariff
