#include "consolidation/district_files.h"

#include <algorithm>
#include <array>

#include "encoding/path_text.h"
#include "files/atomic_file.h"
#include "files/data_folder.h"
#include "official_list/html_text.h"
#include "official_list/printed_sheets.h"
#include "sheet/csv_line.h"

namespace tariff {

namespace {

constexpr std::string_view thin_space = "\u202F";

constexpr std::string_view style = R"(@page { size: A4 landscape; margin: 9mm 8mm 11mm;
  @bottom-right { content: "Аркуш " counter(page) " з " counter(pages);
    font-family: "Liberation Sans", "DejaVu Sans", Arial, sans-serif; font-size: 8pt; } }
body { font-family: "Liberation Sans", "DejaVu Sans", Arial, sans-serif; font-size: 7pt; margin: 0; }
h1 { text-align: center; font-size: 12pt; margin: 0; }
h2.continued { break-before: page; text-align: center; font-size: 10pt; font-weight: normal; margin: 0 0 1mm; }
p.count { text-align: center; font-size: 9pt; margin: 1mm 0; }
table { width: 100%; border-collapse: collapse; table-layout: fixed; margin-top: 2mm; }
thead { display: table-header-group; }
tr { break-inside: avoid; }
th, td { border: 0.5pt solid #000; padding: 0.4mm 0.7mm; vertical-align: top;
  hyphens: manual; overflow-wrap: normal; word-break: keep-all; }
table.long-words td { overflow-wrap: anywhere; }
td { font-size: 7pt; hyphens: none; }
th { font-weight: normal; vertical-align: middle; text-align: center; font-size: 6pt; }
tr.numbers th { padding: 0 0.5mm; }
td.number { text-align: right; white-space: nowrap; }
tr.totals td { font-weight: bold; }
)";

// The printed table, in millimetres: headings in 6 pt type, cells in 7 pt.
constexpr double heading_points = 6;
constexpr double cell_points = 7;
constexpr double cell_padding = 1.4 + 0.7;  // both sides' padding, the border and a little air
// a word wider than this breaks where it must, so that the table still fits
constexpr double widest_word = 60;
constexpr double ample_per_share = 0.6;  // a text column's ample width per unit of its share

std::string figure_text(DistrictKind kind, Hundredths value, std::string_view thousands) {
    return kind == DistrictKind::Count ? std::to_string(value) : money_text(value, thousands);
}

// The columns' numbers are their places in the whole table, a continuation
// sheet's among them.
std::string table_head(std::span<const DistrictColumn> columns, std::span<const std::size_t> places) {
    std::string top = "<tr>", under = "<tr>", numbers = "<tr class=\"numbers\">";
    for (std::size_t i = 0; i < columns.size(); ++i) {
        numbers += "<th>" + std::to_string(places[i] + 1) + "</th>";
        const DistrictColumn& c = columns[i];
        if (c.group.empty()) {
            top += "<th rowspan=\"2\">" + html_escaped(c.heading) + "</th>";
            continue;
        }
        under += "<th>" + html_escaped(c.heading) + "</th>";
        if (i > 0 && columns[i - 1].group == c.group) continue;
        std::size_t span = 1;
        while (i + span < columns.size() && columns[i + span].group == c.group) ++span;
        top += "<th colspan=\"" + std::to_string(span) + "\">" + html_escaped(c.group) + "</th>";
    }
    return "<thead>\n" + top + "</tr>\n" + under + "</tr>\n" + numbers + "</tr>\n</thead>\n";
}

// The cells of a row under the columns shown.
std::vector<ListCell> shown_cells(const std::vector<ListCell>& row, std::span<const std::size_t> shown) {
    std::vector<ListCell> cells;
    for (const std::size_t i : shown) cells.push_back(row[i]);
    return cells;
}

std::vector<DistrictColumn> shown_columns(std::span<const std::size_t> shown) {
    std::vector<DistrictColumn> columns;
    for (const std::size_t i : shown) columns.push_back(district_columns()[i]);
    return columns;
}

// A folder's path breaks after any of its separators, as no word does.
bool holds_paths(const DistrictColumn& column) { return column.heading == "Папка" || column.heading == "Стан файлу"; }

std::string path_breaks(std::string text) {
    for (std::size_t at = text.find_first_of("/\\"); at != std::string::npos; at = text.find_first_of("/\\", at + 6))
        text.insert(at + 1, "<wbr>");
    return text;
}

std::string measured_text(const DistrictColumn& column, std::string text) {
    if (!holds_paths(column)) return text;
    for (std::size_t at = text.find_first_of("/\\"); at != std::string::npos; at = text.find_first_of("/\\", at + 2))
        text.insert(at + 1, " ");
    return text;
}

// A school not counted has no figures: its cells stay empty, never 0.
std::string body_row(std::span<const DistrictColumn> columns, const std::vector<ListCell>& row, bool counted) {
    std::string out = "<tr>";
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].kind == DistrictKind::Text)
            out += "<td>" +
                   (holds_paths(columns[i]) ? path_breaks(html_escaped(row[i].text)) : html_escaped(row[i].text)) +
                   "</td>";
        else
            out += "<td class=\"number\">" +
                   (counted && shows_figure(columns[i], row[i].value)
                        ? figure_text(columns[i].kind, row[i].value, thin_space)
                        : "") +
                   "</td>";
    }
    return out + "</tr>\n";
}

}  // namespace

std::filesystem::path district_document_path(const std::filesystem::path& folder) {
    return folder / path_from_utf8("Зведена тарифікація.html");
}

std::filesystem::path district_sheet_path(const std::filesystem::path& folder) {
    return folder / path_from_utf8("Зведена тарифікація.csv");
}

namespace {

// Each column as wide as its widest figure, word or piece of its heading; a
// text widened towards its longest text on one line.
std::vector<PrintedColumn> measured_columns(const DistrictTable& table, std::span<const std::size_t> shown,
                                            std::span<const DistrictColumn> columns, bool& long_words) {
    std::vector<PrintedColumn> printed;
    for (std::size_t k = 0; k < columns.size(); ++k) {
        const DistrictColumn& c = columns[k];
        int widest = 0, longest = 0;
        const auto take = [&](const std::string& text) {
            const bool figure = c.kind != DistrictKind::Text;
            const std::string measured = measured_text(c, text);
            widest = std::max(widest, figure ? text_width(text) : widest_piece(measured));
            longest = std::max(longest, text_width(measured));
        };
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            const ListCell& cell = table.rows[r][shown[k]];
            if (c.kind == DistrictKind::Text)
                take(cell.text);
            else if (table.counted_rows[r] && shows_figure(c, cell.value))
                take(figure_text(c.kind, cell.value, thin_space));
        }
        if (c.kind != DistrictKind::Text) take(figure_text(c.kind, table.totals[shown[k]], thin_space));
        if (k == 1) take("Разом");
        const double word = printed_millimetres(widest, cell_points);
        long_words = long_words || (c.kind == DistrictKind::Text && word > widest_word);
        const double least =
            std::max(printed_millimetres(widest_piece(c.heading), heading_points), std::min(word, widest_word)) +
            cell_padding;
        const double ample = c.kind == DistrictKind::Text
                                 ? std::max(least, std::min(printed_millimetres(longest, cell_points) + cell_padding,
                                                            c.width * ample_per_share))
                                 : least;
        printed.push_back({least, ample});
    }
    return printed;
}

}  // namespace

std::string district_html(const DistrictTable& table) {
    const std::vector<std::size_t> shown = shown_district_columns(table);
    const std::vector<DistrictColumn> columns = shown_columns(shown);
    bool long_words = false;
    const std::vector<PrintedColumn> printed = measured_columns(table, shown, columns, long_words);
    // what does not fit goes on a continuation sheet from the fund on, after the school's number and name
    std::size_t continued = 0;
    while (continued < columns.size() && columns[continued].group != "Фонд оплати за місяць, грн") ++continued;
    const std::array<std::size_t, 2> repeated{0, 1};
    const std::vector<PrintedSheet> sheets = printed_sheets(printed, repeated, continued, landscape_table_width);
    std::string out =
        "<!DOCTYPE html>\n<html lang=\"uk\">\n<head>\n<meta charset=\"utf-8\">\n<title>Зведена тарифікація</title>\n"
        "<style>\n" +
        std::string(style) + "</style>\n</head>\n<body>\n<h1>Зведена тарифікація</h1>\n";
    out += "<p class=\"count\">закладів освіти: " + std::to_string(table.rows.size()) +
           ", враховано в підсумку: " + std::to_string(table.counted) + "</p>\n";
    for (std::size_t s = 0; s < sheets.size(); ++s) {
        const PrintedSheet& sheet = sheets[s];
        std::vector<DistrictColumn> on_sheet;
        std::vector<std::size_t> of_sheet;  // the sheet's columns among those shown
        for (const std::size_t k : sheet.columns) {
            on_sheet.push_back(columns[k]);
            of_sheet.push_back(shown[k]);
        }
        if (s > 0) out += "<h2 class=\"continued\">Зведена тарифікація (продовження)</h2>\n";
        out += long_words ? "<table class=\"long-words\">\n<colgroup>" : "<table>\n<colgroup>";
        for (const double width : sheet.widths) {
            const auto per_mille = static_cast<int>(width * 1000 / landscape_table_width);
            out +=
                "<col style=\"width: " + std::to_string(per_mille / 10) + "." + std::to_string(per_mille % 10) + "%\">";
        }
        out += "</colgroup>\n" + table_head(on_sheet, sheet.columns) + "<tbody>\n";
        for (std::size_t r = 0; r < table.rows.size(); ++r)
            out += body_row(on_sheet, shown_cells(table.rows[r], of_sheet), table.counted_rows[r]);
        out += "<tr class=\"totals\">";
        for (std::size_t k = 0; k < on_sheet.size(); ++k)
            out += on_sheet[k].kind != DistrictKind::Text
                       ? "<td class=\"number\">" +
                             figure_text(on_sheet[k].kind, table.totals[of_sheet[k]], thin_space) + "</td>"
                       : std::string(sheet.columns[k] == 1 ? "<td>Разом</td>" : "<td></td>");
        out += "</tr>\n</tbody>\n</table>\n";
    }
    return out + "</body>\n</html>\n";
}

std::string district_csv(const DistrictTable& table) {
    const std::vector<std::size_t> shown = shown_district_columns(table);
    const std::vector<DistrictColumn> columns = shown_columns(shown);
    std::vector<std::string> fields;
    for (const DistrictColumn& c : columns) {
        std::string heading = (c.group.empty() ? "" : std::string(c.group) + ": ") + std::string(c.heading);
        for (std::size_t at = heading.find("\u00AD"); at != std::string::npos; at = heading.find("\u00AD", at))
            heading.erase(at, 2);
        fields.push_back(heading);
    }
    std::string out = std::string(utf8_bom) + csv_line(fields);
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        fields.clear();
        const bool counted = table.counted_rows[r];
        const std::vector<ListCell> row = shown_cells(table.rows[r], shown);
        for (std::size_t i = 0; i < columns.size(); ++i)
            fields.push_back(columns[i].kind == DistrictKind::Text ? typed_cell(row[i].text)
                             : counted && shows_figure(columns[i], row[i].value)
                                 ? figure_text(columns[i].kind, row[i].value, {})
                                 : std::string());
        out += csv_line(fields);
    }
    fields.clear();
    for (std::size_t i = 0; i < columns.size(); ++i)
        fields.push_back(columns[i].kind != DistrictKind::Text
                             ? figure_text(columns[i].kind, table.totals[shown[i]], {})
                             : std::string(i == 1 ? "Разом" : ""));
    return out + csv_line(fields);
}

DistrictFilesResult write_district_files(const std::filesystem::path& folder, const DistrictTable& table,
                                         std::span<const std::filesystem::path> beside) {
    DistrictFilesResult result;
    const std::pair<std::filesystem::path, std::string> files[] = {
        {district_document_path(folder), district_html(table)},
        {district_sheet_path(folder), district_csv(table)},
    };
    for (const auto& [path, bytes] : files) {
        if (auto failure = write_derived_file(path, bytes, beside))
            result.problems.push_back(
                "Не вдалося записати файл «" + path_to_utf8(path) + "»: " + failure->reason +
                ". Файли тарифікації шкіл не змінено; усуньте причину і складіть зведення ще раз.");
        else
            result.written.push_back(path);
    }
    return result;
}

}  // namespace tariff
