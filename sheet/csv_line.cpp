/*
 * Turns texts and figures into the records of a semicolon-separated spreadsheet. A typed text goes
 * through typed_cell and a figure through append_comma_amount before the field is quoted; quoting
 * comes last, so an apostrophe or decimal comma added earlier stands inside the field. The forms
 * that return a string wrap those that append to a caller's buffer, and nothing is kept between
 * calls.
 */
#include "sheet/csv_line.h"

#include <algorithm>

namespace tariff {

std::string csv_field(std::string_view text) {
    std::string field;
    append_csv_field(field, text);
    return field;
}

void append_csv_field(std::string& line, std::string_view text) {
    // a plain loop: find_first_of searches the four characters once per character of the text
    const auto special = [](char c) { return c == ';' || c == '"' || c == '\r' || c == '\n'; };
    // An empty text passes this test and adds nothing, not even a pair of quotes.
    if (std::ranges::none_of(text, special)) {
        line += text;
        return;
    }
    line += '"';
    for (const char c : text) {
        // The text a;"b" becomes "a;""b""" in the record.
        if (c == '"') line += '"';
        line += c;
    }
    line += '"';
}

namespace {

// "-?digits[,digits]": a spreadsheet with the decimal comma reads it as a
// number and nothing else, so a negative percentage stays a number.
bool wholly_a_number(std::string_view text) {
    if (text.starts_with('-')) text.remove_prefix(1);
    const std::size_t comma = text.find(',');
    const std::string_view whole = text.substr(0, comma);
    // Without a comma "0" stands in and passes; "5," leaves the decimals empty and fails, as a
    // lone "-" fails on its whole part.
    const std::string_view decimals = comma == std::string_view::npos ? "0" : text.substr(comma + 1);
    const auto digits = [](std::string_view part) {
        return !part.empty() && std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; });
    };
    return digits(whole) && digits(decimals);
}

}  // namespace

std::string typed_cell(std::string_view text) {
    constexpr std::string_view formula_starts = "=+-@\t\r";
    // Must come before the formula test, since "-5" starts like a formula: it stays as it is,
    // while "-5+1" becomes "'-5+1".
    if (wholly_a_number(text)) return std::string(text);
    if (!text.empty() && formula_starts.find(text.front()) != std::string_view::npos) return "'" + std::string(text);
    return std::string(text);
}

std::string csv_line(std::span<const std::string> fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += ';';
        append_csv_field(line, fields[i]);
    }
    return line + "\r\n";
}

std::string csv_opening(std::span<const std::string> header) { return std::string(utf8_bom) + csv_line(header); }

std::string comma_amount(std::string_view figure) {
    std::string text;
    append_comma_amount(text, figure);
    return text;
}

void append_comma_amount(std::string& out, std::string_view figure) {
    while (figure.starts_with(' ')) figure.remove_prefix(1);
    const std::size_t point = figure.find('.');
    if (point == std::string_view::npos) {
        out += figure;
        return;
    }
    out += figure.substr(0, point);
    // In "-.5" the point is at 1, after the sign, so the zero goes between them: "-0,5".
    const bool bare = point == 0 || (point == 1 && figure[0] == '-');
    if (bare) out += '0';
    out += ',';
    out += figure.substr(point + 1);
}

}  // namespace tariff
