#include "official_list/list_table.h"

#include <array>

#include "number_text/number_text.h"
#include "teacher/posts.h"

namespace tariff {

namespace {

using Figures = std::vector<std::string>;

std::string posts_and_subjects(const ListTeacher& t) {
    const TeacherInput& in = t.input;
    std::string subjects_taught;
    const auto add = [&](std::string_view subject) {
        if (!subjects_taught.empty()) subjects_taught += ", ";
        subjects_taught += subject;
    };
    for (std::size_t i = 0; i < subject_count; ++i)
        if (in.subjects[i].ticked) add(subjects[i].caption);
    if (in.other.ticked) add(in.other.name.empty() ? std::string_view("Інше") : std::string_view(in.other.name));
    if (in.primary_classes) add("Початкові класи");
    if (!in.post || *in.post >= posts.size()) return subjects_taught;
    const std::string post(posts[*in.post].caption);
    return subjects_taught.empty() ? post : post + "; " + subjects_taught;
}

std::string service_text(const ListTeacher& t) {
    static constexpr std::array<std::string_view, 3> units{" р.", " міс.", " дн."};
    std::string text;
    for (std::size_t i = 0; i < 3; ++i) {
        if (t.input.service[i].empty()) continue;
        if (!text.empty()) text += ' ';
        text += t.input.service[i];
        text += units[i];
    }
    return text;
}

std::string category_and_title(const ListTeacher& t) {
    return t.input.category + (t.input.senior ? ", старший вчитель" : "");
}

// The hours of one stage over every subject taught, as the block copies them.
Figures stage_hours(const ListTeacher& t, std::size_t stage) {
    const TeacherInput& in = t.input;
    Figures hours;
    for (const SubjectInput& s : in.subjects)
        if (s.ticked) hours.push_back(num_to_text(text_to_num(s.hours[stage])));
    if (in.other.ticked) hours.push_back(num_to_text(text_to_num(in.other.hours[stage])));
    if (in.primary_classes && stage == 0) hours.push_back(num_to_text(text_to_num(in.primary_hours)));
    return hours;
}

Figures lesson_pay(const ListTeacher& t) {
    const ListFigures& f = t.figures;
    Figures pay;
    for (const StageTexts& s : f.lessons) pay.insert(pay.end(), s.begin(), s.end());
    pay.insert(pay.end(), f.other_lessons.begin(), f.other_lessons.end());
    pay.push_back(f.primary_lessons);
    return pay;
}

Figures checking_pay(const ListTeacher& t) {
    Figures pay;
    for (const StageTexts& s : t.figures.checking) pay.insert(pay.end(), s.begin(), s.end());
    pay.push_back(t.figures.primary_checking);
    return pay;
}

struct ColumnRule {
    ListColumn column;
    std::string (*text)(const ListTeacher&);
    Figures (*figures)(const ListTeacher&);
};

constexpr std::string_view load = "Тижневе навантаження, годин";
constexpr std::string_view monthly = "Оплата за місяць, грн";
constexpr std::string_view extra = "Доплати й надбавки, грн";

// clang-format off
const std::array<ColumnRule, list_column_count> rules{{
    {{{}, "№", CellKind::Text}, nullptr, nullptr},
    {{{}, "Прізвище, ім'я, по батькові", CellKind::Text}, [](const ListTeacher& t) { return t.input.name; }, nullptr},
    {{{}, "Посада, предмети", CellKind::Text}, posts_and_subjects, nullptr},
    {{{}, "Освіта", CellKind::Text}, [](const ListTeacher&) { return std::string(); }, nullptr},
    {{{}, "Педагогіч\u00ADний стаж", CellKind::Text}, service_text, nullptr},
    {{{}, "Категорія, звання", CellKind::Text}, category_and_title, nullptr},
    {{{}, "Ставка, грн", CellKind::Money}, nullptr, [](const ListTeacher& t) {
        return Figures{t.figures.working_rate.empty() ? t.figures.category_rate : t.figures.working_rate}; }},
    {{load, "1–4 кл.", CellKind::Hours}, nullptr, [](const ListTeacher& t) { return stage_hours(t, 0); }},
    {{load, "5–9 кл.", CellKind::Hours}, nullptr, [](const ListTeacher& t) { return stage_hours(t, 1); }},
    {{load, "10–11 кл.", CellKind::Hours}, nullptr, [](const ListTeacher& t) { return stage_hours(t, 2); }},
    {{monthly, "за години", CellKind::Money, true}, nullptr, lesson_pay},
    {{monthly, "посадо\u00ADвий оклад", CellKind::Money, true}, nullptr,
     [](const ListTeacher& t) { return Figures{t.figures.post_salary}; }},
    {{extra, "пере\u00ADвірка зошитів", CellKind::Money, true}, nullptr, checking_pay},
    {{extra, "класне керів\u00ADництво", CellKind::Money, true}, nullptr,
     [](const ListTeacher& t) { return Figures{t.figures.class_teacher}; }},
    {{extra, "кабінет", CellKind::Money, true}, nullptr, [](const ListTeacher& t) { return Figures{t.figures.cabinet}; }},
    {{extra, "гуртки", CellKind::Money, true}, nullptr, [](const ListTeacher& t) { return Figures{t.figures.club}; }},
    {{extra, "інша робота", CellKind::Money, true}, nullptr,
     [](const ListTeacher& t) { return Figures{t.figures.sports, t.figures.additional}; }},
    {{extra, "прести\u00ADжність", CellKind::Money, true}, nullptr, [](const ListTeacher& t) { return Figures{t.figures.prestige}; }},
    {{extra, "вислуга років", CellKind::Money, true}, nullptr,
     [](const ListTeacher& t) { return Figures{t.figures.seniority}; }},
    {{{}, "Всього на місяць, грн", CellKind::Money}, nullptr, nullptr},  // the sum of the accrued cells
}};
// clang-format on

const std::array<ListColumn, rules.size()> columns = [] {
    std::array<ListColumn, rules.size()> c{};
    for (std::size_t i = 0; i < rules.size(); ++i) c[i] = rules[i].column;
    return c;
}();

std::string refusal(const std::string& why) { return "Тарифікаційний список не складено: " + why; }

// The sum of a cell's figures, each rounded to kopecks; the refusal otherwise.
std::optional<std::string> cell_value(const ListTeacher& t, const Figures& figures, Hundredths& value) {
    for (const std::string& figure : figures) {
        if (figure.empty()) continue;  // an item the block does not write
        const std::optional<Hundredths> rounded = hundredths_of(figure);
        if (!rounded)
            return refusal("число «" + figure + "» у блоці вчителя «" + t.input.name +
                           "» не вдалося прочитати або воно завелике для суми в копійках. Виправте цей рядок "
                           "у файлі тарифікації і складіть список ще раз.");
        if (!add_hundredths(value, *rounded))
            return refusal("сума в блоці вчителя «" + t.input.name + "» завелика для суми в копійках.");
    }
    return std::nullopt;
}

}  // namespace

std::span<const ListColumn> list_columns() { return columns; }

ListTable empty_list_table() {
    ListTable table;
    table.totals.assign(rules.size(), 0);
    table.statement_total = num_to_text(0);
    return table;
}

bool add_list_row(ListTable& table, const ListTeacher& t, std::size_t number) {
    const auto refused = [&](std::string why) {
        table.problem = std::move(why);
        return false;
    };
    add_to_total(table.statement_total, text_to_num(t.figures.total_accrued));
    std::vector<ListCell>& row = table.rows.emplace_back(rules.size());
    row[0].text = std::to_string(number);
    for (std::size_t c = 1; c < rules.size(); ++c) {
        if (rules[c].text) row[c].text = rules[c].text(t);
        if (rules[c].figures)
            if (auto problem = cell_value(t, rules[c].figures(t), row[c].value)) return refused(std::move(*problem));
        if (rules[c].column.accrued && !add_hundredths(row[list_total_column].value, row[c].value))
            return refused(refusal("сума в блоці вчителя «" + t.input.name + "» завелика для суми в копійках."));
    }
    for (std::size_t c = 1; c < rules.size(); ++c)
        if (!add_hundredths(table.totals[c], row[c].value))
            return refused(refusal("підсумок стовпця «" + std::string(rules[c].column.heading) +
                                   "» завеликий для суми в копійках."));
    return true;
}

ListTable list_in_kopecks(const std::vector<ListTeacher>& teachers) {
    ListTable table = empty_list_table();
    for (std::size_t n = 0; n < teachers.size(); ++n)
        if (!add_list_row(table, teachers[n], n + 1)) return {{}, {}, {}, table.problem};
    return table;
}

std::optional<TotalsDifference> totals_difference(const ListTable& table) {
    const Hundredths list = table.totals[list_total_column];
    if (hundredths_of(table.statement_total) == list) return std::nullopt;
    std::string statement = table.statement_total;
    while (statement.starts_with(' ')) statement.erase(0, 1);
    if (const std::size_t point = statement.find('.'); point != std::string::npos) {
        statement[point] = ',';
        if (point == 0 || statement[point - 1] == '-') statement.insert(point, "0");
    }
    return TotalsDifference{statement, list};
}

}  // namespace tariff
