#include "commands/correct_sheet.h"

#include <vector>

#include "encoding/cp1251.h"
#include "official_list/read_list.h"
#include "sheet/sheet_columns.h"
#include "teacher/block_labels.h"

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

}  // namespace

std::optional<std::string> corrected_sheet(std::string_view bytes, std::size_t index, std::size_t teachers,
                                           std::string_view row, std::string_view statement_after) {
    // a sheet where someone holds another post has columns of its own: made whole again
    static const std::string other_post = to_cp1251(labels::other_post).bytes;
    if (statement_after.find(other_post) != std::string_view::npos)
        return stream_list(statement_after, {.sheet = true, .table = std::nullopt}).sheet;
    const std::string opening = sheet_opening();
    if (!bytes.starts_with(opening)) return std::nullopt;
    const std::string_view rows = bytes.substr(opening.size());
    // a row of today's form among those of the old one would make a column of mixed numbers and texts
    if (decimal_points(rows)) return stream_list(statement_after, {.sheet = true, .table = std::nullopt}).sheet;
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
