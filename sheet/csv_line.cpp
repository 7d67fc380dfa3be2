#include "sheet/csv_line.h"

#include <algorithm>

namespace tariff {

std::string csv_field(std::string_view text) {
    // a plain loop: find_first_of searches the four characters once per character of the text
    const auto special = [](char c) { return c == ';' || c == '"' || c == '\r' || c == '\n'; };
    if (std::ranges::none_of(text, special)) return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string typed_cell(std::string_view text) {
    constexpr std::string_view formula_starts = "=+-@\t\r";
    if (!text.empty() && formula_starts.find(text.front()) != std::string_view::npos) return "'" + std::string(text);
    return std::string(text);
}

std::string csv_line(std::span<const std::string> fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += ';';
        line += csv_field(fields[i]);
    }
    return line + "\r\n";
}

}  // namespace tariff
