#include "consolidation/district_files.h"

#include <numeric>

#include "consolidation/district_xlsx.h"

#include "encoding/path_text.h"
#include "files/atomic_file.h"
#include "files/data_folder.h"
#include "official_list/html_text.h"
#include "sheet/csv_line.h"

namespace tariff {

namespace {

constexpr std::string_view thin_space = "\u202F";

constexpr std::string_view style = R"(@page { size: A4 landscape; margin: 9mm 8mm; }
body { font-family: "Liberation Sans", "DejaVu Sans", Arial, sans-serif; font-size: 7pt; margin: 0; }
h1 { text-align: center; font-size: 12pt; margin: 0; }
p.count { text-align: center; font-size: 9pt; margin: 1mm 0; }
table { width: 100%; border-collapse: collapse; table-layout: fixed; margin-top: 2mm; }
thead { display: table-header-group; }
tr { break-inside: avoid; }
th, td { border: 0.5pt solid #000; padding: 0.4mm 0.7mm; vertical-align: top; }
td { overflow-wrap: anywhere; }
th { font-weight: normal; vertical-align: middle; text-align: center; font-size: 7pt; }
tr.numbers th { font-size: 6.5pt; padding: 0 0.5mm; }
td.number { text-align: right; white-space: nowrap; }
tr.totals td { font-weight: bold; }
tr.totals td.number { font-size: 6.5pt; }
)";

std::string figure_text(DistrictKind kind, Hundredths value, std::string_view thousands) {
    return kind == DistrictKind::Count ? std::to_string(value) : money_text(value, thousands);
}

std::string table_head(std::span<const DistrictColumn> columns) {
    std::string top = "<tr>", under = "<tr>", numbers = "<tr class=\"numbers\">";
    for (std::size_t i = 0; i < columns.size(); ++i) {
        numbers += "<th>" + std::to_string(i + 1) + "</th>";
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

// A school not counted has no figures: its cells stay empty, never 0.
std::string body_row(std::span<const DistrictColumn> columns, const std::vector<ListCell>& row, bool counted) {
    std::string out = "<tr>";
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].kind == DistrictKind::Text)
            out += "<td>" + html_escaped(row[i].text) + "</td>";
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

std::filesystem::path district_workbook_path(const std::filesystem::path& folder) {
    return folder / path_from_utf8("Зведена тарифікація.xlsx");
}

std::string district_html(const DistrictTable& table) {
    const std::vector<std::size_t> shown = shown_district_columns(table);
    const std::vector<DistrictColumn> columns = shown_columns(shown);
    std::string out =
        "<!DOCTYPE html>\n<html lang=\"uk\">\n<head>\n<meta charset=\"utf-8\">\n<title>Зведена тарифікація</title>\n"
        "<style>\n" +
        std::string(style) + "</style>\n</head>\n<body>\n<h1>Зведена тарифікація</h1>\n";
    out += "<p class=\"count\">закладів освіти: " + std::to_string(table.rows.size()) +
           ", враховано в підсумку: " + std::to_string(table.counted) + "</p>\n";
    const int width_sum = std::accumulate(columns.begin(), columns.end(), 0,
                                          [](int sum, const DistrictColumn& c) { return sum + c.width; });
    out += "<table>\n<colgroup>";
    for (const DistrictColumn& c : columns) {
        const int per_mille = c.width * 1000 / width_sum;
        out += "<col style=\"width: " + std::to_string(per_mille / 10) + "." + std::to_string(per_mille % 10) + "%\">";
    }
    out += "</colgroup>\n" + table_head(columns) + "<tbody>\n";
    for (std::size_t r = 0; r < table.rows.size(); ++r)
        out += body_row(columns, shown_cells(table.rows[r], shown), table.counted_rows[r]);
    out += "<tr class=\"totals\">";
    for (std::size_t k = 0; k < columns.size(); ++k)
        out +=
            columns[k].kind != DistrictKind::Text
                ? "<td class=\"number\">" + figure_text(columns[k].kind, table.totals[shown[k]], thin_space) + "</td>"
                : std::string(k == 1 ? "<td>Разом</td>" : "<td></td>");
    return out + "</tr>\n</tbody>\n</table>\n</body>\n</html>\n";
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
    const auto written = [&](const std::filesystem::path& path, std::optional<WriteFailure> failure) {
        if (failure)
            result.problems.push_back(
                "Не вдалося записати файл «" + path_to_utf8(path) + "»: " + failure->reason +
                ". Файли тарифікації шкіл не змінено; усуньте причину і складіть зведення ще раз.");
        else
            result.written.push_back(path);
    };
    for (const auto& [path, bytes] : files) written(path, write_derived_file(path, bytes, beside));
    const std::filesystem::path workbook = district_workbook_path(folder);
    written(workbook, write_derived_file(workbook, beside, [&](const std::filesystem::path& through) {
                return write_district_workbook(through, folder, table);
            }));
    return result;
}

}  // namespace tariff
