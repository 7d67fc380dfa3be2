#include "consolidation/district_table.h"

#include <array>
#include <stdexcept>

#include "encoding/path_text.h"

namespace tariff {

namespace {

// Where a district cell takes its figures: a count of the school's row, or
// the sum of some of its list's totals, named by their list headings.
struct ColumnRule {
    DistrictColumn column;
    std::size_t (*count)(const SchoolRow&) = nullptr;
    std::array<std::string_view, 3> list_headings{};
};

constexpr std::string_view by_category = "Кількість вчителів за категоріями";
constexpr std::string_view fund = "Фонд оплати за місяць, грн";

template <std::size_t c>
std::size_t category_count(const SchoolRow& s) {
    return s.categories[c];
}

// clang-format off
const std::array rules{
    ColumnRule{{{}, "№", DistrictKind::Text, 18}},
    ColumnRule{{{}, "Заклад освіти", DistrictKind::Text, 110}},
    ColumnRule{{{}, "Папка", DistrictKind::Text, 70}},
    ColumnRule{{{}, "Вчителів", DistrictKind::Count, 30}, [](const SchoolRow& s) { return s.teachers; }},
    ColumnRule{{by_category, categories[0].text, DistrictKind::Count, 32}, category_count<0>},
    ColumnRule{{by_category, categories[1].text, DistrictKind::Count, 32}, category_count<1>},
    ColumnRule{{by_category, categories[2].text, DistrictKind::Count, 32}, category_count<2>},
    ColumnRule{{by_category, categories[3].text, DistrictKind::Count, 32}, category_count<3>},
    ColumnRule{{by_category, categories[4].text, DistrictKind::Count, 32}, category_count<4>},
    ColumnRule{{by_category, "інша", DistrictKind::Count, 28}, category_count<other_category>},
    ColumnRule{{{}, "Старших вчителів", DistrictKind::Count, 32}, [](const SchoolRow& s) { return s.senior; }},
    ColumnRule{{{}, "Кіль\u00ADкість ставок", DistrictKind::Rates, 36}, nullptr, {"Кількість ставок"}},
    ColumnRule{{{}, "Підви\u00ADщення ставок, грн", DistrictKind::Money, 44, true}, nullptr, {"підвищення"}},
    ColumnRule{{fund, "за години", DistrictKind::Money, 52}, nullptr, {"1–4 кл., грн", "5–9 кл., грн", "10–11 кл., грн"}},
    ColumnRule{{fund, "посадові оклади", DistrictKind::Money, 46}, nullptr, {"Посадовий оклад, грн"}},
    ColumnRule{{fund, "класне керів\u00ADництво", DistrictKind::Money, 46}, nullptr, {"класне керівництво"}},
    ColumnRule{{fund, "пере\u00ADвірка зошитів", DistrictKind::Money, 46}, nullptr, {"перевірка зошитів"}},
    ColumnRule{{fund, "кабінет", DistrictKind::Money, 44}, nullptr, {"кабінет"}},
    ColumnRule{{fund, "гуртки", DistrictKind::Money, 44}, nullptr, {"гуртки"}},
    ColumnRule{{fund, "спортивна і додаткова робота", DistrictKind::Money, 46}, nullptr, {"спортивна робота", "додаткова робота"}},
    ColumnRule{{fund, "прести\u00ADжність", DistrictKind::Money, 46}, nullptr, {"престижність"}},
    ColumnRule{{fund, "вислуга років", DistrictKind::Money, 46}, nullptr, {"вислуга років"}},
    ColumnRule{{fund, "усього", DistrictKind::Money, 56}, nullptr, {"Всього на місяць, грн"}},
    ColumnRule{{{}, "Стан файлу", DistrictKind::Text, 128}},
};
// clang-format on

constexpr std::size_t name_column = 1;
constexpr std::size_t folder_column = 2;
constexpr std::size_t state_column = rules.size() - 1;

const std::array<DistrictColumn, rules.size()> columns = [] {
    std::array<DistrictColumn, rules.size()> c{};
    for (std::size_t i = 0; i < rules.size(); ++i) c[i] = rules[i].column;
    return c;
}();

std::string without_soft_hyphens(std::string_view text) {
    constexpr std::string_view soft_hyphen = "\u00AD";
    std::string plain(text);
    for (std::size_t at = plain.find(soft_hyphen); at != std::string::npos; at = plain.find(soft_hyphen, at))
        plain.erase(at, soft_hyphen.size());
    return plain;
}

// The list's columns a district column sums, found once by their headings.
const std::array<std::vector<std::size_t>, rules.size()>& list_sources() {
    static const auto sources = [] {
        std::array<std::vector<std::size_t>, rules.size()> found;
        const std::span<const ListColumn> list = list_columns();
        for (std::size_t c = 0; c < rules.size(); ++c)
            for (const std::string_view heading : rules[c].list_headings) {
                if (heading.empty()) continue;
                std::size_t i = 0;
                while (i < list.size() && without_soft_hyphens(list[i].heading) != heading) ++i;
                if (i == list.size()) throw std::logic_error("the list has no column " + std::string(heading));
                found[c].push_back(i);
            }
        return found;
    }();
    return sources;
}

std::string quoted_names(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& n : names) text += (text.empty() ? "«" : ", «") + n + "»";
    return text;
}

std::string quoted_paths(const std::vector<std::filesystem::path>& files) {
    std::string text;
    for (const auto& f : files) text += (text.empty() ? "«" : ", «") + path_to_utf8(f) + "»";
    return text;
}

std::string line_of(const SchoolRow& s) { return s.error ? "рядок " + std::to_string(s.error->line) : ""; }

}  // namespace

std::span<const DistrictColumn> district_columns() { return columns; }

std::string state_text(const SchoolRow& s) {
    std::string text;
    switch (s.state) {
        case FileState::Summed: text = "цілий, з підсумком"; break;
        case FileState::NoSummary: text = "без підсумку після останнього вчителя"; break;
        case FileState::NoTeachers: text = "немає вчителів після останнього заголовка"; break;
        case FileState::TornTail:
            text = "обірваний кінець (" + line_of(s) + "): враховано лише цілі блоки вчителів";
            break;
        case FileState::NotStatement:
            text = "не такий, який могла записати ця програма (" + s.reason + "): не враховано";
            break;
        case FileState::Duplicate:
            text = (s.same_file ? "той самий файл, що й «" : "ті самі байти, що й у «") + path_to_utf8(s.same_as) +
                   "»: враховано там";
            break;
        case FileState::Busy: text = "зайнятий іншою програмою (" + s.reason + "): не враховано"; break;
        case FileState::Unreadable: text = "не прочитано (" + s.reason + "): не враховано"; break;
    }
    if (!s.namesakes.empty()) text += "; та сама назва школи в інших файлах: " + quoted_paths(s.namesakes);
    if (!s.edited.empty()) text += "; виправлено вручну, суми взято як записано: " + quoted_names(s.edited);
    return text;
}

DistrictTable district_table(std::span<const SchoolRow> schools) {
    const auto& sources = list_sources();
    DistrictTable table;
    table.totals.assign(rules.size(), 0);
    for (std::size_t n = 0; n < schools.size(); ++n) {
        const SchoolRow& s = schools[n];
        std::vector<ListCell>& row = table.rows.emplace_back(rules.size());
        row[0].text = std::to_string(n + 1);
        row[name_column].text = s.school;
        row[folder_column].text = path_to_utf8(s.file.parent_path());
        row[state_column].text = state_text(s);
        table.counted_rows.push_back(s.counted());
        if (!s.counted()) continue;
        ++table.counted;
        for (std::size_t c = 0; c < rules.size(); ++c) {
            if (rules[c].count) row[c].value = static_cast<Hundredths>(rules[c].count(s));
            for (const std::size_t i : sources[c])
                if (!add_hundredths(row[c].value, s.list_totals.at(i)))
                    table.problem = "сума закладу «" + s.school + "» у стовпці «" +
                                    without_soft_hyphens(rules[c].column.heading) + "» завелика для суми в копійках";
            if (rules[c].column.kind != DistrictKind::Text && !add_hundredths(table.totals[c], row[c].value))
                table.problem = "підсумок стовпця «" + without_soft_hyphens(rules[c].column.heading) +
                                "» завеликий для суми в копійках";
        }
    }
    return table;
}

}  // namespace tariff
