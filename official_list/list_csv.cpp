#include "official_list/list_csv.h"

#include "sheet/csv_line.h"

namespace tariff {

namespace {

std::string figure_field(CellKind kind, Hundredths value) {
    return kind == CellKind::Hours ? hours_text(value) : money_text(value, {});
}

}  // namespace

std::string list_csv_opening(std::span<const std::size_t> shown) {
    const std::span<const ListColumn> columns = list_columns();
    std::vector<std::string> fields;
    for (const std::size_t i : shown) fields.push_back(sheet_header(columns[i]));
    return csv_opening(fields);
}

void add_list_csv_row(std::string& out, const ListRowCells& row, std::span<const std::size_t> shown) {
    const std::span<const ListColumn> columns = list_columns();
    std::vector<std::string> fields;
    for (const std::size_t i : shown)
        fields.push_back(columns[i].kind == CellKind::Text ? typed_cell(row[i].text)
                         : i == list_total_column && row.person_rows == 0
                             ? std::string()  // her total stands on her first row
                             : figure_field(columns[i].kind, row[i].value));
    out += csv_line(fields);
}

std::string list_csv_closing(const ListTable& table, std::span<const std::size_t> shown) {
    const std::span<const ListColumn> columns = list_columns();
    std::vector<std::string> fields;
    for (const std::size_t i : shown)
        fields.push_back(columns[i].kind != CellKind::Text ? figure_field(columns[i].kind, table.totals[i])
                                                           : std::string(i == 1 ? "Разом" : ""));
    return csv_line(fields);
}

std::string list_csv(const ListTable& table) {
    const std::vector<std::size_t> shown = shown_list_columns(table);
    std::string out = list_csv_opening(shown);
    for (const ListRowCells& row : table.rows) add_list_csv_row(out, row, shown);
    out += list_csv_closing(table, shown);
    return out;
}

}  // namespace tariff
