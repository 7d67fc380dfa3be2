#include "consolidation/district_table.h"

#include <algorithm>
#include <array>
#include <vector>

#include "encoding/path_text.h"
#include "encoding/utf8.h"

namespace tariff {

namespace {

// Where a district cell takes its figures: a count of the school's row, or
// the sum of some of its list's totals, named by the list's columns.
struct ColumnRule {
    DistrictColumn column;
    std::size_t (*count)(const SchoolRow&) = nullptr;
    std::vector<std::size_t> list_columns{};
    Hundredths (*beside)(const SchoolRow&) = nullptr;  // a sum of the list's that no column of it shows
};

constexpr std::string_view by_category = "Кількість вчителів за категоріями";
constexpr std::string_view fund = "Фонд оплати за місяць, грн";

template <std::size_t c>
std::size_t category_count(const SchoolRow& s) {
    return s.categories[c];
}

// The duties' columns, one per heading in the order of their ranks, each
// summing the list's columns of the duties under it.
void add_duty_columns(std::vector<ColumnRule>& rules) {
    std::vector<std::size_t> order(duty_count);
    for (std::size_t d = 0; d < duty_count; ++d) order[d] = d;
    std::ranges::stable_sort(order, {}, [](std::size_t d) { return duties[d].district_rank; });
    for (const std::size_t d : order) {
        const Duty& duty = duties[d];
        auto same = std::ranges::find_if(rules, [&](const ColumnRule& r) {
            return r.column.group == fund && r.column.heading == duty.district_heading;
        });
        if (same == rules.end())
            same = rules.insert(rules.end(), ColumnRule{{fund, duty.district_heading, DistrictKind::Money,
                                                         duty.district_width, false, duty.column_when_paid}});
        same->list_columns.push_back(list_duty_column(d));
    }
}

// clang-format off
std::vector<ColumnRule> build_rules() {
    std::vector<ColumnRule> rules{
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
        ColumnRule{{{}, "Кіль\u00ADкість ставок", DistrictKind::Rates, 36}, nullptr, {list_rates_column}},
        // every raised rate: the categories' and the posts' paid of their own
        ColumnRule{{{}, "Підви\u00ADщення ставок, грн", DistrictKind::Money, 44, true}, nullptr, {list_raise_column},
                   [](const SchoolRow& s) { return s.post_raises; }},
        ColumnRule{{fund, "за години", DistrictKind::Money, 52}, nullptr,
                   {list_stage_pay_columns.begin(), list_stage_pay_columns.end()}},
        ColumnRule{{fund, "посадові оклади", DistrictKind::Money, 46}, nullptr, {list_post_salary_column}},
        ColumnRule{{fund, "класне керів\u00ADництво", DistrictKind::Money, 46}, nullptr, {list_class_teacher_column}},
        ColumnRule{{fund, "пере\u00ADвірка зошитів", DistrictKind::Money, 46}, nullptr, {list_checking_column}},
    };
    add_duty_columns(rules);
    rules.insert(rules.end(), {
        ColumnRule{{fund, "інші посади", DistrictKind::Money, 46, false, true}, nullptr, {list_other_post_columns[1]}},
        ColumnRule{{fund, "прести\u00ADжність", DistrictKind::Money, 46}, nullptr, {list_prestige_column}},
        ColumnRule{{fund, "вислуга років", DistrictKind::Money, 46}, nullptr, {list_seniority_column}},
        ColumnRule{{fund, "усього", DistrictKind::Money, 56}, nullptr, {list_total_column}},
        ColumnRule{{{}, "Стан файлу", DistrictKind::Text, 128}},
    });
    return rules;
}
// clang-format on

const std::vector<ColumnRule>& column_rules() {
    static const std::vector<ColumnRule> rules = build_rules();
    return rules;
}

constexpr std::size_t name_column = 1;
constexpr std::size_t folder_column = 2;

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

std::span<const DistrictColumn> district_columns() {
    static const std::vector<DistrictColumn> columns = [] {
        std::vector<DistrictColumn> c;
        for (const ColumnRule& r : column_rules()) c.push_back(r.column);
        return c;
    }();
    return columns;
}

std::vector<std::size_t> shown_district_columns(const DistrictTable& table) {
    std::vector<std::size_t> shown;
    for (std::size_t c = 0; c < district_columns().size(); ++c) {
        bool paid = !district_columns()[c].when_paid;
        for (std::size_t r = 0; r < table.rows.size() && !paid; ++r)
            paid = table.counted_rows[r] && c < table.rows[r].size() && table.rows[r][c].value != 0;
        if (paid) shown.push_back(c);
    }
    return shown;
}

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
    const std::vector<ColumnRule>& rules = column_rules();
    const std::size_t state_column = rules.size() - 1;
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
            for (const std::size_t i : rules[c].list_columns)
                if (!add_hundredths(row[c].value, s.list_totals.at(i)))
                    table.problem = "сума закладу «" + s.school + "» у стовпці «" +
                                    without_soft_hyphens(rules[c].column.heading) + "» завелика для суми в копійках";
            if (rules[c].beside && !add_hundredths(row[c].value, rules[c].beside(s)))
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
