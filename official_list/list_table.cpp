#include "official_list/list_table.h"

#include <array>
#include <cmath>
#include <utility>

#include "encoding/utf8.h"
#include "number_text/number_text.h"
#include "official_list/persons.h"

namespace tariff {

namespace {

struct ColumnRule {
    ListColumn column;
    std::string (*text)(const ListTeacher&, const RateGrades&);
    Figures (*figures)(const ListTeacher&);
};

constexpr std::string_view rate = "Ставка, грн";
constexpr std::string_view lessons = "Тижневе навантаження, годин, і оплата за години, грн";
constexpr std::string_view load = "Тижневе навантаження, годин";
constexpr std::string_view monthly = "Оплата за місяць, грн";
constexpr std::string_view extra = "Доплати й надбавки, грн";
constexpr std::string_view others = "Інші посади";

std::string name_text(const ListTeacher& t) { return t.input.name; }

template <std::string (*of)(const ListTeacher&)>
std::string text(const ListTeacher& t, const RateGrades&) {
    return of(t);
}

template <std::size_t stage>
Figures hours_of_stage(const ListTeacher& t) {
    return stage_hours(t, stage);
}

template <std::size_t stage>
Figures pay_of_stage(const ListTeacher& t) {
    return stage_pay(t, stage);
}

template <std::string WrittenFigures::*figure>
Figures one(const ListTeacher& t) {
    return {t.figures.*figure};
}

Figures working_rate(const ListTeacher& t) { return {t.figures.working_rate()}; }

template <std::size_t d>
Figures duty_pay(const ListTeacher& t) {
    return {t.figures.duties[d]};
}

constexpr auto duty_pays = []<std::size_t... d>(std::index_sequence<d...>) {
    return std::array<Figures (*)(const ListTeacher&), duty_count>{&duty_pay<d>...};
}
(std::make_index_sequence<duty_count>{});

// clang-format off
constexpr std::array<ColumnRule, list_columns_before_duties> before_duties{{
    {{.heading = "№", .width = 14}, nullptr, nullptr},
    {{.heading = "Прізвище, ім'я, по батькові", .width = 55}, text<name_text>, nullptr},
    {{.heading = "Посада", .width = 40}, text<post_text>, nullptr},
    {{.heading = "Освіта", .width = 28}, nullptr, nullptr},
    {{.heading = "Педа\u00ADгогіч\u00ADний стаж", .width = 40}, text<service_text>, nullptr},
    {{.heading = "Категорія, звання", .width = 52}, text<category_text>, nullptr},
    {{.heading = "Роз\u00ADряд", .width = 22}, grade_text, nullptr},
    {{rate, "за роз\u00ADрядом", rate, {}, CellKind::Money, false, 34}, nullptr, one<&WrittenFigures::category_rate>},
    {{rate, "підви\u00ADщення", rate, {}, CellKind::Money, false, 34}, nullptr, one<&WrittenFigures::raise>},
    {{rate, "за стар\u00ADшого вчителя", rate, {}, CellKind::Money, false, 34}, nullptr,
     one<&WrittenFigures::senior_supplement>},
    {{rate, "за вчи\u00ADтеля-мето\u00ADдиста", rate, {}, CellKind::Money, false, 34, true}, nullptr,
     one<&WrittenFigures::methodist_supplement>},
    {{rate, "з надбав\u00ADками", rate, {}, CellKind::Money, false, 34}, nullptr, working_rate},
    {{lessons, "1–4 кл., год.", load, "1–4 кл.", CellKind::Hours, false, 20}, nullptr, hours_of_stage<0>},
    {{lessons, "1–4 кл., грн", monthly, "1–4 кл.", CellKind::Money, true, 35}, nullptr, pay_of_stage<0>},
    {{lessons, "5–9 кл., год.", load, "5–9 кл.", CellKind::Hours, false, 20}, nullptr, hours_of_stage<1>},
    {{lessons, "5–9 кл., грн", monthly, "5–9 кл.", CellKind::Money, true, 35}, nullptr, pay_of_stage<1>},
    {{lessons, "10–11 кл., год.", load, "10–11 кл.", CellKind::Hours, false, 20}, nullptr, hours_of_stage<2>},
    {{lessons, "10–11 кл., грн", monthly, "10–11 кл.", CellKind::Money, true, 35}, nullptr, pay_of_stage<2>},
    {{{}, "Посадо\u00ADвий оклад, грн", monthly, "посадовий оклад", CellKind::Money, true, 34}, nullptr,
     one<&WrittenFigures::post_salary>},
    {{.heading = "Кіль\u00ADкість ста\u00ADвок", .kind = CellKind::Rates, .width = 24}, nullptr, nullptr},  // of the hours and the post
    {{.heading = "Предмети, години на тиждень", .width = 76}, text<subjects_text>, nullptr},
    {{extra, "пере\u00ADвірка зоши\u00ADтів", extra, "перевірка зошитів", CellKind::Money, true, 34}, nullptr,
     checking_pay},
    {{extra, "класне керів\u00ADництво", extra, {}, CellKind::Money, true, 34}, nullptr,
     one<&WrittenFigures::class_teacher>},
}};

constexpr std::array<ColumnRule, list_columns_after_duties> after_duties{{
    {{extra, "прести\u00ADжність", extra, {}, CellKind::Money, true, 34}, nullptr, one<&WrittenFigures::prestige>},
    {{extra, "вислуга років", extra, {}, CellKind::Money, true, 34}, nullptr, one<&WrittenFigures::seniority>},
    {{others, "посада, наван\u00ADтаження", others, "посади", CellKind::Text, false, 60, true}, text<other_posts_text>,
     nullptr},
    {{others, "оплата, грн", others, {}, CellKind::Money, true, 34, true}, nullptr, other_post_pay},
    {{.heading = "Всього на місяць, грн", .kind = CellKind::Money, .width = 42}, nullptr, nullptr},  // the sum of the accrued cells
}};
// clang-format on

// Every duty enters a sum, so each has a column of its own, in its list order.
constexpr std::array<ColumnRule, list_column_count> rules = [] {
    std::array<ColumnRule, list_column_count> r{};
    std::size_t at = 0;
    for (const ColumnRule& c : before_duties) r[at++] = c;
    for (std::size_t d = 0; d < duty_count; ++d)
        r[list_duty_column(d)] = {{extra,
                                   duties[d].list_heading,
                                   extra,
                                   {},
                                   CellKind::Money,
                                   true,
                                   duties[d].list_width,
                                   duties[d].column_when_paid},
                                  nullptr,
                                  duty_pays[d]};
    at += duty_count;
    for (const ColumnRule& c : after_duties) r[at++] = c;
    return r;
}();

static_assert(rules[list_rates_column].column.kind == CellKind::Rates);
static_assert(rules[list_raise_column].figures == one<&WrittenFigures::raise>);
static_assert(rules[list_stage_pay_columns[0]].figures == pay_of_stage<0> &&
              rules[list_stage_pay_columns[1]].figures == pay_of_stage<1> &&
              rules[list_stage_pay_columns[2]].figures == pay_of_stage<2>);
static_assert(rules[list_post_salary_column].figures == one<&WrittenFigures::post_salary>);
static_assert(rules[list_checking_column].figures == checking_pay);
static_assert(rules[list_class_teacher_column].figures == one<&WrittenFigures::class_teacher>);
static_assert(rules[list_prestige_column].figures == one<&WrittenFigures::prestige>);
static_assert(rules[list_seniority_column].figures == one<&WrittenFigures::seniority>);
static_assert(rules[list_other_post_columns[1]].figures == other_post_pay &&
              list_other_post_columns[1] == list_other_post_columns[0] + 1 &&
              rules[list_other_post_columns[0]].column.when_paid && rules[list_other_post_columns[1]].column.when_paid);
// every text shown only when paid stands before its pay
static_assert([] {
    for (std::size_t c = 0; c < rules.size(); ++c)
        if (rules[c].column.when_paid && !rules[c].figures &&
            (c + 1 == rules.size() || !rules[c + 1].figures || !rules[c + 1].column.when_paid))
            return false;
    return true;
}());
static_assert([] {
    for (std::size_t d = 0; d < duty_count; ++d)
        if (rules[list_duty_column(d)].figures != duty_pays[d]) return false;
    return true;
}());

const std::array<ListColumn, rules.size()> columns = [] {
    std::array<ListColumn, rules.size()> c{};
    for (std::size_t i = 0; i < rules.size(); ++i) c[i] = rules[i].column;
    return c;
}();

std::string refusal(const std::string& why) { return "Тарифікаційний список не складено: " + why; }

// The sum of a cell's figures, each rounded to kopecks; the refusal otherwise.
std::optional<std::string> cell_value(const ListTeacher& t, const Figures& figures, Hundredths& value) {
    for (const std::string_view figure : figures) {
        if (figure.empty()) continue;  // an item the block does not write
        const std::optional<Hundredths> rounded = hundredths_of(figure);
        if (!rounded)
            return refusal("число «" + std::string(figure) + "» у блоці вчителя «" + t.input.name +
                           "» не вдалося прочитати або воно завелике для суми в копійках. Виправте цей рядок "
                           "у файлі тарифікації і складіть список ще раз.");
        if (!add_hundredths(value, *rounded))
            return refusal("сума в блоці вчителя «" + t.input.name + "» завелика для суми в копійках.");
    }
    return std::nullopt;
}

}  // namespace

std::span<const ListColumn> list_columns() { return columns; }

std::string sheet_header(const ListColumn& column) {
    std::string text = column.group.empty() ? std::string() : std::string(column.group) + ": ";
    return without_soft_hyphens(text +
                                std::string(column.sheet_heading.empty() ? column.heading : column.sheet_heading));
}

namespace {

bool written(const ListTable& table, std::size_t column) {
    return column < table.written.size() && table.written[column];
}

}  // namespace

std::vector<std::size_t> shown_list_columns(const ListTable& table) {
    std::vector<std::size_t> shown;
    for (std::size_t c = 0; c < rules.size(); ++c)
        // a text shown only when paid goes with the pay after it
        if (!rules[c].column.when_paid || written(table, rules[c].figures ? c : c + 1)) shown.push_back(c);
    return shown;
}

ListTable empty_list_table() {
    ListTable table;
    table.totals.assign(rules.size(), 0);
    table.written.assign(rules.size(), false);
    table.statement_total = num_to_text(0);
    return table;
}

namespace {

// A row's cells added to the table's totals; their texts made only for a row
// that is kept.
bool add_cells(ListTable& table, std::vector<ListCell>& row, const ListTeacher& t, const RateGrades& grades,
               bool texts) {
    const auto refused = [&](std::string why) {
        table.problem = std::move(why);
        return false;
    };
    const auto too_big = [&] { return "сума в блоці вчителя «" + t.input.name + "» завелика для суми в копійках."; };
    add_to_total(table.statement_total, text_to_num(t.figures.total_accrued));
    if (!t.composes_again) table.edited.push_back(t.input.name);
    Hundredths hours = 0;
    for (std::size_t c = 1; c < rules.size(); ++c) {
        if (texts && rules[c].text) row[c].text = rules[c].text(t, grades);
        if (rules[c].figures) {
            const Figures figures = rules[c].figures(t);
            if (auto problem = cell_value(t, figures, row[c].value)) return refused(std::move(*problem));
            for (const std::string_view figure : figures)
                if (!figure.empty()) table.written[c] = true;
            if (rules[c].column.accrued)
                for (const std::string_view figure : figures) table.rounded_figures += !figure.empty();
        }
        if (rules[c].column.kind == CellKind::Hours && !add_hundredths(hours, row[c].value))
            return refused(refusal(too_big()));
        if (rules[c].column.accrued && !add_hundredths(row[list_total_column].value, row[c].value))
            return refused(refusal(too_big()));
    }
    const std::optional<Hundredths> share = post_share(t);
    row[list_rates_column].value = rates_of_hours(hours);
    if (!share || !add_hundredths(row[list_rates_column].value, *share)) return refused(refusal(too_big()));
    if (!add_hundredths(row[list_rates_column].value, other_post_rates(t))) return refused(refusal(too_big()));
    if (const std::optional<Hundredths> raise = post_raise(t); !raise || !add_hundredths(table.post_raises, *raise))
        return refused(refusal(too_big()));
    for (std::size_t c = 1; c < rules.size(); ++c)
        if (!add_hundredths(table.totals[c], row[c].value))
            return refused(refusal("підсумок стовпця «" + without_soft_hyphens(std::string(rules[c].column.heading)) +
                                   "» завеликий для суми в копійках."));
    return true;
}

}  // namespace

bool add_list_row(ListTable& table, const ListTeacher& t, std::size_t number, const RateGrades& grades) {
    ListRowCells& row = table.rows.emplace_back(rules.size());
    row[0].text = std::to_string(number);
    return add_cells(table, row, t, grades, true);
}

void join_person_rows(ListTable& table, std::size_t blocks) {
    if (blocks < 2 || blocks > table.rows.size()) return;
    const auto first = table.rows.end() - static_cast<std::ptrdiff_t>(blocks);
    first->person_rows = blocks;
    // the totals row sums the same cells wherever in her rows her total stands
    for (auto row = first + 1; row != table.rows.end(); ++row) {
        row->person_rows = 0;
        (*row)[0].text.clear();
        (*row)[1].text.clear();
        (*first)[list_total_column].value += (*row)[list_total_column].value;
        (*row)[list_total_column].value = 0;
    }
    table.rows.back().note = person_note(person_name((*first)[1].text), blocks);
}

bool add_list_totals(ListTable& table, const ListTeacher& t, const RateGrades& grades) {
    std::vector<ListCell> row(rules.size());
    return add_cells(table, row, t, grades, false);
}

std::optional<Hundredths> monthly_total(const ListTeacher& teacher) {
    ListTable table = empty_list_table();
    std::vector<ListCell> row(rules.size());
    if (!add_cells(table, row, teacher, default_rate_grades, false)) return std::nullopt;
    return row[list_total_column].value;
}

ListTable list_in_kopecks(const std::vector<ListTeacher>& teachers, const RateGrades& grades) {
    ListTable table = empty_list_table();
    std::vector<std::string_view> names;
    names.reserve(teachers.size());
    for (const ListTeacher& t : teachers) names.push_back(t.input.name);
    const std::vector<std::vector<std::size_t>> persons = persons_of(names);
    for (std::size_t p = 0; p < persons.size(); ++p) {
        for (const std::size_t n : persons[p])
            if (!add_list_row(table, teachers[n], p + 1, grades)) {
                ListTable refused;
                refused.problem = std::move(table.problem);
                return refused;
            }
        join_person_rows(table, persons[p].size());
    }
    // the blocks edited by hand in file order, as a list read a block at a time names them
    table.edited.clear();
    for (const ListTeacher& t : teachers)
        if (!t.composes_again) table.edited.push_back(t.input.name);
    return table;
}

std::optional<TotalsDifference> totals_difference(const ListTable& table) {
    const Hundredths list = table.totals[list_total_column];
    if (hundredths_of(table.statement_total) == list) return std::nullopt;
    // hundredths of a kopeck, so that half a kopeck a figure stays whole
    const double apart = std::fabs(text_to_num(table.statement_total) * 100 - static_cast<double>(list));
    const bool by_rounding = apart <= 0.5 * static_cast<double>(table.rounded_figures) + 1e-6;
    std::string statement = table.statement_total;
    while (statement.starts_with(' ')) statement.erase(0, 1);
    if (const std::size_t point = statement.find('.'); point != std::string::npos) {
        statement[point] = ',';
        if (point == 0 || statement[point - 1] == '-') statement.insert(point, "0");
    }
    return TotalsDifference{statement, list, by_rounding};
}

}  // namespace tariff
