#include "official_list/list_xlsx.h"

#include <algorithm>
#include <vector>

#include "encoding/utf8.h"
#include "sheet/workbook.h"

namespace tariff {

namespace {

// The library holds every cell until the workbook is written, about 2.6 KB a
// row: a list longer than a school's by far gets no workbook, so that the
// page and the spreadsheet of a list of half a million blocks still fit in
// memory.
constexpr std::size_t most_rows = 65536;
constexpr std::size_t heading_row = 10;  // the bands; the columns under them and their numbers follow
constexpr std::size_t first_row = heading_row + 3;
// a longer text wraps between its words; a name wraps only when very long
constexpr std::size_t widest_text = 22, widest_name = 32;

FigureKind figure_kind(CellKind kind) { return kind == CellKind::Hours ? FigureKind::Hours : FigureKind::Money; }

double figure_value(Hundredths value) { return static_cast<double>(value) / 100.0; }

std::string figure_text(CellKind kind, Hundredths value) {
    return kind == CellKind::Hours ? hours_text(value) : money_text(value, " ");
}

bool all_digits(const std::string& text) {
    return !text.empty() && text.size() < 10 && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

std::string or_line(const std::string& text, std::string_view line) { return text.empty() ? std::string(line) : text; }

// The heading over the table: the approval on the right, the title and the
// institution, its code and the school year in the middle.
void write_heading(Workbook& book, const ListHeading& h, std::size_t columns) {
    const std::size_t last = columns - 1;
    const std::size_t approval = columns > 6 ? columns - 6 : 0;
    const std::string lines[] = {h.approval, h.head_title, "____________ " + or_line(h.head_name, "______________"),
                                 "«____» ____________ 20___ р."};
    for (std::size_t r = 0; r < std::size(lines); ++r) book.merged(r, approval, r, last, lines[r], CellLook::Line);
    const std::string& institution = h.full_name.empty() ? h.school : h.full_name;
    book.merged(5, 0, 5, last, "Тарифікаційний список", CellLook::Title);
    book.merged(6, 0, 6, last, "педагогічних працівників: " + or_line(institution, "______________"),
                CellLook::Centred);
    book.merged(7, 0, 7, last, "код за ЄДРПОУ " + or_line(h.edrpou, "__________"), CellLook::Centred);
    book.merged(8, 0, 8, last,
                "на " + or_line(school_year(h.as_of), "_________") + " навчальний рік, станом на " +
                    or_line(h.as_of, "__________"),
                CellLook::Centred);
}

void write_signatures(Workbook& book, const ListHeading& h, std::size_t row) {
    const auto line = [](const std::string& name) { return "____________ " + or_line(name, "______________"); };
    book.text(row++, 1, "Голова тарифікаційної комісії " + line(h.commission_chair), CellLook::Line);
    book.text(row++, 1, "Члени комісії:", CellLook::Line);
    const std::vector<std::string> members =
        h.commission_members.empty() ? std::vector<std::string>(3) : h.commission_members;
    for (const std::string& m : members) book.text(row++, 1, line(m), CellLook::Line);
}

}  // namespace

std::optional<std::string> write_list_workbook(const std::filesystem::path& file, const std::filesystem::path& scratch,
                                               const ListHeading& heading, const ListTable& table,
                                               std::span<const std::size_t> shown, const EachWorkbookRow& rows) {
    const std::span<const ListColumn> columns = list_columns();
    Workbook book(file, scratch, "Тарифікаційний список", "Тарифікаційний список " + heading.school,
                  workbook_time(heading.as_of));
    std::vector<std::size_t> widths(shown.size(), 4);
    write_heading(book, heading, shown.size());
    std::vector<HeadingColumn> heading_columns;
    heading_columns.reserve(shown.size());
    for (const std::size_t c : shown) heading_columns.push_back({list_columns()[c].heading, list_columns()[c].band});
    write_heading_rows(book, heading_row, heading_columns, widths);
    std::size_t r = first_row;
    bool too_long = false;
    rows([&](const ListRowCells& row) {
        if (r - first_row == most_rows) too_long = true;
        if (too_long) return;
        std::size_t lines = 1;
        // a person's number, name and total stand once over all of her rows
        const std::size_t last = r + std::max<std::size_t>(row.person_rows, 1) - 1;
        for (std::size_t k = 0; k < shown.size(); ++k) {
            const std::size_t i = shown[k];
            const bool once = i <= 1 || i == list_total_column;
            if (once && row.person_rows == 0) continue;
            const ListCell& cell = row[i];
            if (columns[i].kind == CellKind::Text) {
                const std::size_t widest = i == 1 ? widest_name : widest_text;
                widths[k] = std::max(widths[k], std::min(display_width(cell.text), widest));
                // a text that wraps does so in a column of its widest
                if (!once && display_width(cell.text) > widest)
                    lines = std::max(lines, wrapped_lines(cell.text, widest + 2));
                if (i == 0 && all_digits(cell.text))
                    book.merged_figure(r, k, last, std::stod(cell.text), FigureKind::Count);
                else if (once)
                    book.merged(r, k, last, k, cell.text, CellLook::Text);
                else
                    book.text(r, k, cell.text, CellLook::Text);
                continue;
            }
            widths[k] = std::max(widths[k], display_width(figure_text(columns[i].kind, cell.value)));
            if (once)
                book.merged_figure(r, k, last, figure_value(cell.value), figure_kind(columns[i].kind));
            else
                book.figure(r, k, figure_value(cell.value), figure_kind(columns[i].kind));
        }
        if (lines > 1) book.row_height(r, lines_height(lines));
        ++r;
    });
    if (too_long) {
        book.abandon();
        static_assert(most_rows == 65536);
        return "у списку понад 65\u202F536 рядків, а такої книги програма не складає, щоб їй стало пам'яті на решту; "
               "ті самі стовпці є в таблиці «.csv» списку";
    }
    for (std::size_t k = 0; k < shown.size(); ++k) {
        const std::size_t i = shown[k];
        if (columns[i].kind == CellKind::Text) {
            book.text(r, k, i == 1 ? "Разом" : "", CellLook::Text, true);
            continue;
        }
        widths[k] = std::max(widths[k], display_width(figure_text(columns[i].kind, table.totals[i])));
        book.figure(r, k, figure_value(table.totals[i]), figure_kind(columns[i].kind), true);
    }
    write_signatures(book, heading, r + 2);
    // the headings wrap between their words in the columns' widths
    std::size_t under = 1, both = 1;  // the lines of the headings under a band, of those over both rows
    for (std::size_t k = 0; k < shown.size(); ++k) {
        book.column_width(k, static_cast<double>(widths[k]) + 2);
        const ListColumn& c = columns[shown[k]];
        std::size_t& lines = c.band.empty() ? both : under;
        lines = std::max(lines, wrapped_lines(without_soft_hyphens(c.heading), widths[k] + 2));
    }
    book.row_height(heading_row, lines_height(std::max<std::size_t>(2, both > under ? both - under : 0)));
    book.row_height(heading_row + 1, lines_height(under));
    book.page(heading_row, heading_row + 2, 2);
    return book.close();
}

}  // namespace tariff
