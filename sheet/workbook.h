#pragma once

// The program's one writer of .xlsx workbooks, over libxlsxwriter: a single
// sheet of texts and figures laid out for an A4 landscape page. Every text is
// a string cell, whatever it starts with, so no typed text ever becomes a
// formula; figures are numbers, amounts shown as "#,##0.00".

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

namespace tariff {

// How a cell looks: a line above the table (plain, centred or the title), a
// heading of the table, the column numbers under it, or a cell of the table.
enum class CellLook : std::uint8_t { Line, Centred, Title, Heading, ColumnNumber, Text, Money, Hours, Count };
inline constexpr std::size_t cell_look_count = 9;

// Money and the number of rates as "#,##0.00", hours as typed (integers
// without decimals), counts as integers.
enum class FigureKind : std::uint8_t { Money, Hours, Count };

class Workbook {
public:
    // A workbook written through `file`'s name, its scratch files in
    // `scratch` (the data folder, not the system's temporary folder); its
    // creation time fixed, so that the same sheet gives the same bytes.
    Workbook(const std::filesystem::path& file, const std::filesystem::path& scratch, std::string_view sheet,
             std::string_view title, std::time_t created);
    ~Workbook();
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    void text(std::size_t row, std::size_t column, std::string_view text, CellLook look, bool bold = false);
    void figure(std::size_t row, std::size_t column, double value, FigureKind kind, bool bold = false);
    // One text over the cells from (row, column) to (last_row, last_column).
    void merged(std::size_t row, std::size_t column, std::size_t last_row, std::size_t last_column,
                std::string_view text, CellLook look);
    // The same for a figure; an empty cell range of one row is just the figure.
    void merged_figure(std::size_t row, std::size_t column, std::size_t last_row, double value, FigureKind kind,
                       bool bold = false);
    void column_width(std::size_t column, double characters);
    void row_height(std::size_t row, double points);
    // A4 landscape, two pages wide; the rows first..last of the
    // table's heading and the columns before `frozen_columns` frozen and
    // repeated on every page.
    void page(std::size_t heading_first, std::size_t heading_last, std::size_t frozen_columns);

    // Writes the file; why not, for the operator, when it cannot.
    std::optional<std::string> close();
    // Lets the workbook go without writing a byte of it.
    void abandon();

private:
    lxw_format* format(CellLook look, bool bold);
    void note(int error);

    lxw_workbook* book_ = nullptr;
    lxw_worksheet* sheet_ = nullptr;
    lxw_format* formats_[2][cell_look_count] = {};
    int error_ = 0;
    int system_error_ = 0;
    std::filesystem::path file_;
    std::string sheet_name_, title_;
};

// A column of a table's heading: its heading under its band, or over both
// heading rows where it has none.
struct HeadingColumn {
    std::string_view heading, band;
};

// The three heading rows of a table from `row` on, as the printed pages head
// it: each band merged over its run of columns, the columns' headings under
// them, their numbers from 1 on the third row; every column at least as wide
// as its heading's widest word.
void write_heading_rows(Workbook& book, std::size_t row, std::span<const HeadingColumn> columns,
                        std::vector<std::size_t>& widths);

// The characters a text takes in a cell, for a column's width: its code
// points, each about one character wide.
std::size_t display_width(std::string_view text);

// The widest word of a text, for a heading that wraps only between words.
std::size_t widest_word(std::string_view text);

// The lines a text wrapped between its words takes in a column of that
// width, for a row's height: no program that opens a workbook is sure to
// measure its rows again.
std::size_t wrapped_lines(std::string_view text, std::size_t width);

// The height of a row of that many lines of the cells' font.
inline double lines_height(std::size_t lines) { return 12.0 * static_cast<double>(lines); }

// A creation time for a workbook of a date "dd.mm.yyyy", midnight UTC of that
// day; 1 January 1980, the zip entries' own time, for any other text.
std::time_t workbook_time(std::string_view date);

}  // namespace tariff
