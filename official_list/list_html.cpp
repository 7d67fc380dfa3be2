#include "official_list/list_html.h"

#include <array>
#include <span>
#include <string_view>

#include "official_list/html_text.h"

namespace tariff {

namespace {

// The space between thousands in a cell: thin, and where a figure is wider
// than its column the one place it breaks, so that it never runs into a border.
constexpr std::string_view cell_thousands = "\u2009";
// Between thousands in a sentence: narrow and never broken.
constexpr std::string_view thin_space = "\u202F";

constexpr std::string_view style = R"(@page { size: A4 landscape; margin: 9mm 8mm; }
body { font-family: "Liberation Sans", "DejaVu Sans", Arial, sans-serif; font-size: 7pt; margin: 0; }
.approval { float: right; width: 95mm; font-size: 9pt; }
.approval p { margin: 0 0 1.5mm; }
h1 { clear: both; text-align: center; font-size: 12pt; margin: 2mm 0 0; }
p.school, p.date { text-align: center; font-size: 9pt; margin: 1mm 0; }
.line { display: inline-block; min-width: 35mm; border-bottom: 0.5pt solid #000; }
.name { display: inline-block; min-width: 45mm; border-bottom: 0.5pt solid #000; }
table { width: 100%; border-collapse: collapse; table-layout: fixed; margin-top: 2mm; }
thead { display: table-header-group; }
tr { break-inside: avoid; }
th, td { border: 0.5pt solid #000; padding: 0.3mm 0.5mm; vertical-align: top; overflow-wrap: anywhere; }
td { font-size: 6pt; }
th { font-weight: normal; vertical-align: middle; text-align: center; font-size: 6pt; hyphens: manual; }
tr.numbers th { font-size: 5.5pt; padding: 0; }
td.number { text-align: right; }
tr.totals td { font-weight: bold; }
p.difference { font-size: 8pt; margin: 1.5mm 0 0; }
.signatures { break-inside: avoid; margin-top: 5mm; font-size: 9pt; }
.signatures p { margin: 0 0 3mm; }
)";

// Widths in per mille of the table, column by column, from the columns'
// shares: a money column holds "8 841,56" on one line, a wider figure breaks
// between its thousands.
std::vector<int> widths(std::span<const std::size_t> shown) {
    const std::span<const ListColumn> columns = list_columns();
    int sum = 0;
    for (const std::size_t i : shown) sum += columns[i].width;
    std::vector<int> per_mille;
    for (const std::size_t i : shown) per_mille.push_back(columns[i].width * 1000 / sum);
    return per_mille;
}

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
// the columns' numbers, as the official form has them.
std::string table_head(std::span<const std::size_t> shown) {
    const std::span<const ListColumn> all = list_columns();
    std::vector<ListColumn> columns;
    for (const std::size_t i : shown) columns.push_back(all[i]);
    std::string top = "<tr>", under = "<tr>", numbers = "<tr class=\"numbers\">";
    for (std::size_t i = 0; i < columns.size(); ++i) {
        numbers += "<th>" + std::to_string(i + 1) + "</th>";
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

std::string figure_cell(CellKind kind, Hundredths value) {
    return "<td class=\"number\">" +
           (kind == CellKind::Hours ? hours_text(value)
                                    : money_text(value, kind == CellKind::Money ? cell_thousands : "")) +
           "</td>";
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

}  // namespace

std::string list_html_opening(const ListHeading& heading, std::span<const std::size_t> shown) {
    std::string out = "<!DOCTYPE html>\n<html lang=\"uk\">\n<head>\n<meta charset=\"utf-8\">\n<title>";
    out += "Тарифікаційний список " + html_escaped(heading.school) + "</title>\n<style>\n" + std::string(style) +
           "</style>\n</head>\n<body>\n";
    out += heading_html(heading);
    out += "<table>\n<colgroup>";
    for (const int w : widths(shown))
        out += "<col style=\"width: " + std::to_string(w / 10) + "." + std::to_string(w % 10) + "%\">";
    return out + "</colgroup>\n" + table_head(shown) + "<tbody>\n";
}

void add_list_html_row(std::string& out, const ListRowCells& row, std::span<const std::size_t> shown) {
    const std::span<const ListColumn> columns = list_columns();
    // a person's rows stand on one page, her number, name and total over all of them
    const bool several = row.person_rows > 1;
    if (several) out += "</tbody>\n<tbody style=\"break-inside: avoid\">\n";
    const std::string span = several ? " rowspan=\"" + std::to_string(row.person_rows) + "\"" : "";
    out += "<tr>";
    for (const std::size_t i : shown) {
        const bool once = i <= 1 || i == list_total_column;
        if (once && row.person_rows == 0) continue;
        std::string cell = columns[i].kind == CellKind::Text ? "<td>" + html_escaped(row[i].text) + "</td>"
                                                             : figure_cell(columns[i].kind, row[i].value);
        if (once && several) cell.insert(3, span);
        out += cell;
    }
    out += "</tr>\n";
    if (!row.note.empty())
        out += "<tr class=\"person\"><td colspan=\"" + std::to_string(shown.size()) + "\">" + html_escaped(row.note) +
               "</td></tr>\n</tbody>\n<tbody>\n";
}

std::string list_html_closing(const ListHeading& heading, const ListTable& table, std::span<const std::size_t> shown) {
    const std::span<const ListColumn> columns = list_columns();
    std::string out = "<tr class=\"totals\">";
    for (const std::size_t i : shown)
        out += columns[i].kind != CellKind::Text ? figure_cell(columns[i].kind, table.totals[i])
                                                 : std::string(i == 1 ? "<td>Разом</td>" : "<td></td>");
    out += "</tr>\n</tbody>\n</table>\n";
    if (const std::string note = list_note(table); !note.empty())
        out += "<p class=\"difference\">" + html_escaped(note) + "</p>\n";
    return out + signatures_html(heading) + "</body>\n</html>\n";
}

std::string list_html(const ListHeading& heading, const ListTable& table) {
    const std::vector<std::size_t> shown = shown_list_columns(table);
    std::string out = list_html_opening(heading, shown);
    for (const ListRowCells& row : table.rows) add_list_html_row(out, row, shown);
    out += list_html_closing(heading, table, shown);
    return out;
}

}  // namespace tariff
