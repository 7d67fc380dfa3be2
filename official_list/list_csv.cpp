#include "official_list/list_csv.h"

#include "official_list/list_figures.h"
#include "sheet/csv_line.h"
#include "sheet/sheet_columns.h"

namespace tariff {

namespace {

std::string figure_field(CellKind kind, Hundredths value) {
    return kind == CellKind::Hours ? hours_text(value) : money_text(value, {});
}

}  // namespace

std::string list_csv(const ListTable& table) {
    const std::span<const ListColumn> columns = list_columns();
    std::vector<std::string> fields;
    for (const ListColumn& c : columns) fields.push_back(sheet_header(c));
    std::string out = std::string(utf8_bom) + csv_line(fields);
    for (const std::vector<ListCell>& row : table.rows) {
        fields.clear();
        for (std::size_t i = 0; i < columns.size(); ++i)
            fields.push_back(columns[i].kind == CellKind::Text ? typed_cell(row[i].text)
                                                               : figure_field(columns[i].kind, row[i].value));
        out += csv_line(fields);
    }
    fields.clear();
    for (std::size_t i = 0; i < columns.size(); ++i)
        fields.push_back(columns[i].kind != CellKind::Text ? figure_field(columns[i].kind, table.totals[i])
                                                           : std::string(i == 1 ? "Разом" : ""));
    return out + csv_line(fields);
}

std::string comma_amount(std::string_view figure) {
    while (figure.starts_with(' ')) figure.remove_prefix(1);
    std::string text(figure);
    const std::size_t point = text.find('.');
    if (point == std::string::npos) return text;
    text[point] = ',';
    const bool bare = point == 0 || (point == 1 && text[0] == '-');
    if (bare) text.insert(point, "0");
    return text;
}

std::string detail_csv(const std::vector<ListTeacher>& teachers) {
    const std::vector<bool> amounts = sheet_amount_columns();
    std::string out = sheet_opening();
    for (const ListTeacher& t : teachers) {
        std::vector<std::string> fields = sheet_fields(teacher_figures(t), t.input);
        for (std::size_t i = 0; i < fields.size() && i < amounts.size(); ++i)
            if (amounts[i]) fields[i] = comma_amount(fields[i]);
        out += csv_line(fields);
    }
    return out;
}

}  // namespace tariff
