#include "commands/correct_sheet.h"

#include <vector>

#include "official_list/read_list.h"
#include "sheet/sheet_columns.h"

namespace tariff {

namespace {

// Where each row ends, CR LF included; a quoted field may hold line ends.
std::vector<std::size_t> row_ends(std::string_view rows) {
    std::vector<std::size_t> ends;
    bool quoted = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i] == '"') quoted = !quoted;
        if (!quoted && rows[i] == '\n' && i > 0 && rows[i - 1] == '\r') ends.push_back(i + 1);
    }
    return ends;
}

// Whether a number column of the rows holds a decimal point, as the
// spreadsheets of earlier versions wrote every fraction.
bool decimal_points(std::string_view rows) {
    const std::vector<bool> numbers = sheet_number_columns();
    std::size_t column = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const char c = rows[i];
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == ';') ++column;
        if (c == '\n') column = 0;
        if (c == '.' && column < numbers.size() && numbers[column]) return true;
    }
    return false;
}

// The extras of a spreadsheet whose opening is one of ours.
std::optional<SheetExtras> opening_extras(std::string_view bytes) {
    for (unsigned long mask = 0; mask < (1UL << sheet_extra_count); ++mask)
        if (bytes.starts_with(sheet_opening(SheetExtras(mask)))) return SheetExtras(mask);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> corrected_sheet(std::string_view bytes, std::size_t index, std::size_t teachers,
                                           std::string_view row, std::string_view statement_after,
                                           bool row_shows_extras) {
    const auto extras = opening_extras(bytes);
    if (!extras) return std::nullopt;
    const auto anew = [&] { return stream_list(statement_after, {.sheet = true, .table = std::nullopt}).sheet; };
    // the columns of the extras follow what the rows show, so a sheet that has
    // them or a row that needs them is made whole from the statement
    if (extras->any() || row_shows_extras) return anew();
    const std::string opening = sheet_opening();
    const std::string_view rows = bytes.substr(opening.size());
    // a row of today's form among those of the old one would make a column of mixed numbers and texts
    if (decimal_points(rows)) return anew();
    const std::vector<std::size_t> ends = row_ends(rows);
    if (ends.size() != teachers || index >= teachers || (!ends.empty() && ends.back() != rows.size()))
        return std::nullopt;
    const std::size_t start = index == 0 ? 0 : ends[index - 1];
    std::string out(bytes.substr(0, opening.size() + start));
    out += row;
    out += rows.substr(ends[index]);
    return out;
}

}  // namespace tariff
