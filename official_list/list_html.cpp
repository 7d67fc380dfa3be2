#include "official_list/list_html.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "official_list/html_text.h"
#include "official_list/printed_sheets.h"

namespace tariff {

namespace {

// The space between thousands in a cell: thin, and where a figure is wider
// than its column the one place it breaks, so that it never runs into a border.
constexpr std::string_view cell_thousands = "\u2009";
// Between thousands in a sentence: narrow and never broken.
constexpr std::string_view thin_space = "\u202F";

constexpr std::string_view style = R"(@page { size: A4 landscape; margin: 9mm 8mm 11mm;
  @bottom-right { content: "Аркуш " counter(page) " з " counter(pages);
    font-family: "Liberation Sans", "DejaVu Sans", Arial, sans-serif; font-size: 8pt; } }
body { font-family: "Liberation Sans", "DejaVu Sans", Arial, sans-serif; font-size: 7pt; margin: 0; }
.approval { float: right; width: 95mm; font-size: 9pt; }
.approval p { margin: 0 0 1.5mm; }
h1 { clear: both; text-align: center; font-size: 12pt; margin: 2mm 0 0; }
h2 { text-align: center; font-size: 10pt; font-weight: normal; margin: 0 0 1mm; }
h2.continued, div.reference { break-before: page; }
p.school, p.date { text-align: center; font-size: 9pt; margin: 1mm 0; }
.line { display: inline-block; min-width: 35mm; border-bottom: 0.5pt solid #000; }
.name { display: inline-block; min-width: 45mm; border-bottom: 0.5pt solid #000; }
table { width: 100%; border-collapse: collapse; table-layout: fixed; margin-top: 2mm; }
thead { display: table-header-group; }
tr { break-inside: avoid; }
th, td { border: 0.5pt solid #000; padding: 0.3mm 0.5mm; vertical-align: top; font-size: 6pt;
  hyphens: manual; overflow-wrap: normal; word-break: keep-all; }
table.long-words td { overflow-wrap: anywhere; }
th { font-weight: normal; vertical-align: middle; text-align: center; }
tr.numbers th { padding: 0; }
td { hyphens: none; }
td.number { text-align: right; white-space: nowrap; }
tr.totals td { font-weight: bold; }
p.difference { font-size: 8pt; margin: 1.5mm 0 0; }
.signatures { break-inside: avoid; margin-top: 5mm; font-size: 9pt; }
.signatures p { margin: 0 0 3mm; }
@media print { div.on-screen { display: none; } }
@media screen { div.reference { display: none; } }
)";

// The printed table, in millimetres: its cells in 6 pt type.
constexpr double page_width = landscape_table_width;
constexpr double cell_points = 6;
constexpr double cell_padding = 1.0 + 0.7;  // both sides' padding, the border and a little air
// a typed word wider than this breaks where it must, so that the table still fits
constexpr double widest_word = 60;
// a text column's ample width, per unit of its share
constexpr double ample_per_share = 0.6;

double millimetres(int width) { return printed_millimetres(width, cell_points); }
std::string signature_line(const std::string& name) {
    return R"(<span class="line"></span> )" +
           (name.empty() ? std::string(R"(<span class="name"></span>)") : html_escaped(name));
}

std::string heading_html(const ListHeading& h) {
    std::string out = R"(<div class="approval"><p>)" + html_escaped(h.approval) + "</p><p>" +
                      html_escaped(h.head_title) + "</p><p>" + signature_line(h.head_name) +
                      "</p><p>«____» ____________ 20___ р.</p></div>\n";
    const std::string& institution = h.full_name.empty() ? h.school : h.full_name;
    const std::string year = school_year(h.as_of);
    const auto or_line = [](const std::string& text, std::string_view line) {
        return text.empty() ? std::string(line) : html_escaped(text);
    };
    constexpr std::string_view line = R"(<span class="line"></span>)";
    out += "<h1>Тарифікаційний список</h1>\n<p class=\"school\">педагогічних працівників: " +
           or_line(institution, R"(<span class="name"></span>)") + "</p>\n";
    out += "<p class=\"school\">код за ЄДРПОУ " + or_line(h.edrpou, line) + "</p>\n";
    out += "<p class=\"date\">на " + or_line(year, line) + " навчальний рік, станом на " + or_line(h.as_of, line) +
           "</p>\n";
    return out;
}

// Three rows: the bands over their columns, the columns under a band, and
// the columns' numbers in the whole table, as the official form has them.
std::string table_head(std::span<const std::size_t> shown, std::span<const std::size_t> sheet) {
    const std::span<const ListColumn> all = list_columns();
    std::vector<ListColumn> columns;
    for (const std::size_t k : sheet) columns.push_back(all[shown[k]]);
    std::string top = "<tr>", under = "<tr>", numbers = "<tr class=\"numbers\">";
    for (std::size_t i = 0; i < columns.size(); ++i) {
        numbers += "<th>" + std::to_string(sheet[i] + 1) + "</th>";
        const ListColumn& c = columns[i];
        if (c.band.empty()) {
            top += "<th rowspan=\"2\">" + html_escaped(c.heading) + "</th>";
            continue;
        }
        under += "<th>" + html_escaped(c.heading) + "</th>";
        if (i > 0 && columns[i - 1].band == c.band) continue;
        std::size_t span = 1;
        while (i + span < columns.size() && columns[i + span].band == c.band) ++span;
        top += "<th colspan=\"" + std::to_string(span) + "\">" + html_escaped(c.band) + "</th>";
    }
    return "<thead>\n" + top + "</tr>\n" + under + "</tr>\n" + numbers + "</tr>\n</thead>\n";
}

std::string figure_text(CellKind kind, Hundredths value) {
    return kind == CellKind::Hours ? hours_text(value)
                                   : money_text(value, kind == CellKind::Money ? cell_thousands : "");
}

std::string figure_cell(CellKind kind, Hundredths value) {
    return "<td class=\"number\">" + figure_text(kind, value) + "</td>";
}

std::string signatures_html(const ListHeading& h) {
    std::string out = "<div class=\"signatures\">\n<p>Голова тарифікаційної комісії " +
                      signature_line(h.commission_chair) + "</p>\n<p>Члени комісії:</p>\n";
    const std::vector<std::string> members =
        h.commission_members.empty() ? std::vector<std::string>(3) : h.commission_members;
    for (const std::string& m : members) out += "<p>" + signature_line(m) + "</p>\n";
    return out + "</div>\n";
}

std::string quoted_names(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& n : names) text += (text.empty() ? "«" : ", «") + n + "»";
    return text;
}

// The sums of the file beside the list's where they differ, and the blocks
// whose figures are taken as written, in the district's own words.
std::string list_note(const ListTable& table) {
    std::string note;
    if (const auto difference = totals_difference(table)) {
        note = "Сума всіх зарплат у файлі тарифікації — " + difference->statement + " грн, у списку — " +
               money_text(difference->list, thin_space) + " грн";
        note += difference->by_rounding
                    ? ": у списку кожну виплату округлено до копійки, а «Всього на місяць» і «Разом» — суми "
                      "надрукованих чисел."
                    : ".";
    }
    // a block edited by hand, named below, is cause enough for any difference
    if (table.other_summary && table.edited.empty()) {
        std::string written = *table.other_summary;
        while (written.starts_with(' ')) written.erase(0, 1);
        note += (note.empty() ? "" : " ") + std::string("Підсумок у кінці файлу тарифікації («Сума всіх зарплат: ") +
                written +
                "») записано за вчителями, доданими в тому вікні, а не за всім списком (мабуть, без «Файл → "
                "Продовжити тарифікацію…»): список складено з блоків вчителів.";
    }
    if (table.edited.size() == 1)
        note += (note.empty() ? "" : " ") + std::string("Блок вчителя ") + quoted_names(table.edited) +
                " не складається знову з того, що в ньому показано (його, мабуть, виправлено вручну), тож його суми "
                "взято так, як їх записано.";
    else if (!table.edited.empty())
        note += (note.empty() ? "" : " ") + std::string("Блоки вчителів ") + quoted_names(table.edited) +
                " не складаються знову з того, що в них показано (їх, мабуть, виправлено вручну), тож їхні суми "
                "взято так, як їх записано.";
    return note;
}

// The page a row at a time: the rows measured first, for the columns'
// widths and the sheets they take, then written sheet by sheet.
class ListPage {
public:
    ListPage(const ListHeading& heading, const ListTable& table)
        : heading_(heading),
          table_(table),
          shown_(shown_list_columns(table)),
          widest_(shown_.size()),
          longest_(shown_.size()),
          cell_bytes_(shown_.size()) {
        const std::span<const ListColumn> columns = list_columns();
        for (std::size_t k = 0; k < shown_.size(); ++k) {
            const ListColumn& c = columns[shown_[k]];
            widest_[k] = widest_piece(c.heading);
            if (c.kind != CellKind::Text) take(k, figure_text(c.kind, table.totals[shown_[k]]), true);
            if (shown_[k] == 1) take(k, "Разом", false);
        }
    }

    void measure(const ListRowCells& row) {
        const std::span<const ListColumn> columns = list_columns();
        for (std::size_t k = 0; k < shown_.size(); ++k) {
            const std::size_t i = shown_[k];
            if (once(i) && row.person_rows == 0) continue;
            if (columns[i].kind == CellKind::Text)
                take(k, row[i].text, false);
            else
                take(k, figure_text(columns[i].kind, row[i].value), true);
            cell_bytes_[k] += cell(row, k).size();
        }
        row_bytes_ += row_opening(row).size() + std::string_view("</tr>\n").size();
        if (!row.note.empty()) {
            notes_ += 1;
            note_bytes_ += html_escaped(row.note).size();
        }
    }

    // After the last row is measured: each column as wide as its widest
    // figure or word, the sheets they take on the page.
    void lay_out() {
        const std::span<const ListColumn> columns = list_columns();
        std::vector<PrintedColumn> printed;
        std::size_t continued = shown_.size();
        for (std::size_t k = 0; k < shown_.size(); ++k) {
            const ListColumn& c = columns[shown_[k]];
            const double least = std::min(millimetres(widest_[k]), widest_word) + cell_padding;
            long_words_ = long_words_ || (c.kind == CellKind::Text && millimetres(widest_[k]) > widest_word);
            const double ample =
                c.kind == CellKind::Text
                    ? std::max(least, std::min(millimetres(longest_[k]) + cell_padding, c.width * ample_per_share))
                    : least;
            printed.push_back({least, ample});
            if (shown_[k] >= list_checking_column && continued == shown_.size()) continued = k;
        }
        const std::array<std::size_t, 2> repeated{0, 1};  // the number and the name
        sheets_ = printed_sheets(printed, repeated, continued, page_width);
    }

    std::string page(const EachListRow& rows) const {
        std::string out = opening();
        std::vector<std::string> afters;
        std::size_t size = out.size();
        for (std::size_t s = 0; s < sheets_.size(); ++s) {
            afters.push_back(after(s));
            size += afters.back().size() + row_bytes_ + (s == 0 ? note_bytes_ : 0) + notes_ * note_row({}, s).size();
            for (const std::size_t k : sheets_[s].columns) size += cell_bytes_[k];
        }
        out.reserve(size);
        for (std::size_t s = 0; s < sheets_.size(); ++s) {
            rows([&](const ListRowCells& row) { add_row(out, row, s); });
            out += afters[s];
        }
        return out;
    }

private:
    static bool once(std::size_t column) { return column <= 1 || column == list_total_column; }
    static std::string_view closed_person() { return "</tbody>\n<tbody>\n"; }

    void take(std::size_t k, std::string_view text, bool figure) {
        widest_[k] = std::max(widest_[k], figure ? text_width(text) : widest_piece(text));
        longest_[k] = std::max(longest_[k], text_width(text));
    }

    std::string cell(const ListRowCells& row, std::size_t k) const {
        const std::span<const ListColumn> columns = list_columns();
        const std::size_t i = shown_[k];
        if (once(i) && row.person_rows == 0) return {};
        std::string out = columns[i].kind == CellKind::Text ? "<td>" + html_escaped(row[i].text) + "</td>"
                                                            : figure_cell(columns[i].kind, row[i].value);
        if (once(i) && row.person_rows > 1) out.insert(3, " rowspan=\"" + std::to_string(row.person_rows) + "\"");
        return out;
    }

    // a person's rows stand on one page, her number, name and total over all of them
    static std::string row_opening(const ListRowCells& row) {
        return row.person_rows > 1 ? "</tbody>\n<tbody style=\"break-inside: avoid\">\n<tr>" : "<tr>";
    }

    // the note under a person's rows, on the first sheet; the others close her rows alone
    std::string note_row(std::string_view escaped_note, std::size_t sheet) const {
        if (sheet > 0) return std::string(closed_person());
        return "<tr class=\"person\"><td colspan=\"" + std::to_string(sheets_[0].columns.size()) + "\">" +
               std::string(escaped_note) + "</td></tr>\n" + std::string(closed_person());
    }

    void add_row(std::string& out, const ListRowCells& row, std::size_t sheet) const {
        out += row_opening(row);
        for (const std::size_t k : sheets_[sheet].columns) out += cell(row, k);
        out += "</tr>\n";
        if (!row.note.empty()) out += note_row(html_escaped(row.note), sheet);
    }

    std::string sheet_opening(std::size_t sheet) const {
        std::string out = sheet == 0 ? "" : "<h2 class=\"continued\">Тарифікаційний список (продовження)</h2>\n";
        out += long_words_ ? "<table class=\"long-words\">\n<colgroup>" : "<table>\n<colgroup>";
        for (const double width : sheets_[sheet].widths) {
            const auto per_mille = static_cast<int>(width * 1000 / page_width);
            out +=
                "<col style=\"width: " + std::to_string(per_mille / 10) + "." + std::to_string(per_mille % 10) + "%\">";
        }
        return out + "</colgroup>\n" + table_head(shown_, sheets_[sheet].columns) + "<tbody>\n";
    }

    std::string opening() const {
        std::string out = "<!DOCTYPE html>\n<html lang=\"uk\">\n<head>\n<meta charset=\"utf-8\">\n<title>";
        out += "Тарифікаційний список " + html_escaped(heading_.school) + "</title>\n<style>\n" + std::string(style) +
               "</style>\n</head>\n<body>\n";
        out += heading_html(heading_);
        // the note is for the one who makes the list, not for the pages signed
        if (const std::string note = list_note(table_); !note.empty())
            out += "<div class=\"on-screen\"><p class=\"difference\">" + html_escaped(note) + "</p></div>\n";
        return out + sheet_opening(0);
    }

    std::string after(std::size_t sheet) const {
        const std::span<const ListColumn> columns = list_columns();
        std::string out = "<tr class=\"totals\">";
        for (const std::size_t k : sheets_[sheet].columns) {
            const std::size_t i = shown_[k];
            out += columns[i].kind != CellKind::Text ? figure_cell(columns[i].kind, table_.totals[i])
                                                     : std::string(i == 1 ? "<td>Разом</td>" : "<td></td>");
        }
        out += "</tr>\n</tbody>\n</table>\n";
        if (sheet + 1 < sheets_.size()) return out + sheet_opening(sheet + 1);
        out += signatures_html(heading_);
        if (const std::string note = list_note(table_); !note.empty())
            out += "<div class=\"reference\">\n<h2>Довідка до списку</h2>\n<p class=\"difference\">" +
                   html_escaped(note) + "</p>\n</div>\n";
        return out + "</body>\n</html>\n";
    }

    const ListHeading& heading_;
    const ListTable& table_;
    std::vector<std::size_t> shown_;
    std::vector<int> widest_;   // of each shown column: its widest figure or word, in thousandths of an em
    std::vector<int> longest_;  // and its longest text on one line
    std::vector<std::size_t> cell_bytes_;
    std::size_t row_bytes_ = 0, notes_ = 0, note_bytes_ = 0;
    bool long_words_ = false;
    std::vector<PrintedSheet> sheets_;
};

}  // namespace

std::string list_html(const ListHeading& heading, const ListTable& totals, const EachListRow& rows) {
    ListPage page(heading, totals);
    rows([&](const ListRowCells& row) { page.measure(row); });
    page.lay_out();
    return page.page(rows);
}

std::string list_html(const ListHeading& heading, const ListTable& table) {
    return list_html(heading, table, [&](const ListRow& take) {
        for (const ListRowCells& row : table.rows) take(row);
    });
}

}  // namespace tariff
