#include "consolidation/district_xlsx.h"

#include <algorithm>
#include <vector>

#include "encoding/utf8.h"
#include "sheet/workbook.h"

namespace tariff {

namespace {

constexpr std::size_t heading_row = 3;  // the groups; the columns under them and their numbers follow
constexpr std::size_t first_row = heading_row + 3;
constexpr std::size_t widest_text = 32;  // a longer text wraps between its words
// a table of many schools has no one date: the zip entries' own time, 1 January 1980
constexpr std::time_t district_time = 315532800;

FigureKind figure_kind(DistrictKind kind) {
    return kind == DistrictKind::Count ? FigureKind::Count : FigureKind::Money;
}

double figure_value(DistrictKind kind, Hundredths value) {
    return kind == DistrictKind::Count ? static_cast<double>(value) : static_cast<double>(value) / 100.0;
}

std::string figure_text(DistrictKind kind, Hundredths value) {
    return kind == DistrictKind::Count ? std::to_string(value) : money_text(value, " ");
}

bool all_digits(const std::string& text) {
    return !text.empty() && text.size() < 10 && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::optional<std::string> write_district_workbook(const std::filesystem::path& file,
                                                   const std::filesystem::path& scratch, const DistrictTable& table) {
    const std::vector<std::size_t> shown = shown_district_columns(table);
    std::vector<DistrictColumn> columns;
    columns.reserve(shown.size());
    for (const std::size_t i : shown) columns.push_back(district_columns()[i]);
    Workbook book(file, scratch, "Зведена тарифікація", "Зведена тарифікація", district_time);
    const std::size_t last = columns.size() - 1;
    book.merged(0, 0, 0, last, "Зведена тарифікація", CellLook::Title);
    book.merged(1, 0, 1, last,
                "закладів освіти: " + std::to_string(table.rows.size()) +
                    ", враховано в підсумку: " + std::to_string(table.counted),
                CellLook::Centred);
    std::vector<std::size_t> widths(columns.size(), 4);
    std::vector<HeadingColumn> heading_columns;
    heading_columns.reserve(columns.size());
    for (const DistrictColumn& c : columns) heading_columns.push_back({c.heading, c.group});
    write_heading_rows(book, heading_row, heading_columns, widths);
    std::size_t r = first_row;
    for (std::size_t s = 0; s < table.rows.size(); ++s, ++r) {
        const bool counted = table.counted_rows[s];
        std::size_t lines = 1;
        for (std::size_t k = 0; k < columns.size(); ++k) {
            const ListCell& cell = table.rows[s][shown[k]];
            const DistrictColumn& c = columns[k];
            if (c.kind == DistrictKind::Text) {
                widths[k] = std::max(widths[k], std::min(display_width(cell.text), widest_text));
                // a text that wraps does so in a column of its widest
                if (display_width(cell.text) > widest_text)
                    lines = std::max(lines, wrapped_lines(cell.text, widest_text + 2));
                if (k == 0 && all_digits(cell.text))
                    book.figure(r, k, std::stod(cell.text), FigureKind::Count);
                else
                    book.text(r, k, cell.text, CellLook::Text);
            } else if (counted && shows_figure(c, cell.value)) {
                widths[k] = std::max(widths[k], display_width(figure_text(c.kind, cell.value)));
                book.figure(r, k, figure_value(c.kind, cell.value), figure_kind(c.kind));
            } else {
                // a school not counted has no figures: empty, never 0
                book.text(r, k, "", CellLook::Text);
            }
        }
        if (lines > 1) book.row_height(r, lines_height(lines));
    }
    for (std::size_t k = 0; k < columns.size(); ++k) {
        const DistrictColumn& c = columns[k];
        if (c.kind == DistrictKind::Text) {
            book.text(r, k, k == 1 ? "Разом" : "", CellLook::Text, true);
            continue;
        }
        const Hundredths total = table.totals[shown[k]];
        widths[k] = std::max(widths[k], display_width(figure_text(c.kind, total)));
        book.figure(r, k, figure_value(c.kind, total), figure_kind(c.kind), true);
    }
    // the headings wrap between their words in the columns' widths
    std::size_t under = 1, both = 1;  // the lines of the headings under a group, of those over both rows
    for (std::size_t k = 0; k < columns.size(); ++k) {
        book.column_width(k, static_cast<double>(widths[k]) + 2);
        std::size_t& lines = columns[k].group.empty() ? both : under;
        lines = std::max(lines, wrapped_lines(without_soft_hyphens(columns[k].heading), widths[k] + 2));
    }
    book.row_height(heading_row, lines_height(std::max<std::size_t>(2, both > under ? both - under : 0)));
    book.row_height(heading_row + 1, lines_height(under));
    book.page(heading_row, heading_row + 2, 2);
    return book.close();
}

}  // namespace tariff
