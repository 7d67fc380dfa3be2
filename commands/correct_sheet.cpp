#include "commands/correct_sheet.h"

#include <vector>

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

}  // namespace

std::optional<std::string> corrected_sheet(std::string_view bytes, std::size_t index, std::size_t teachers,
                                           std::string_view row) {
    const std::string opening = sheet_opening();
    if (!bytes.starts_with(opening)) return std::nullopt;
    const std::string_view rows = bytes.substr(opening.size());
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
