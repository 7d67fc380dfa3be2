#include "tests/list_teachers.h"

#include <string>
#include <string_view>

#include "number_text/number_text.h"
#include "pay/teacher_block.h"
#include "teacher/posts.h"
#include "tests/duty_names.h"

namespace tariff::testing {

namespace {

// The text after a label on the first line that starts with it.
std::string after_label(const std::vector<std::string>& lines, std::string_view label) {
    for (const std::string& line : lines)
        if (line.starts_with(label)) return line.substr(label.size());
    return {};
}

// The line `after` lines below the `nth` (from 0) that starts with the label.
std::string after_label_at(const std::vector<std::string>& lines, std::string_view label, std::size_t nth,
                           std::size_t after) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].starts_with(label) && nth-- == 0) return i + after < lines.size() ? lines[i + after] : "";
    return {};
}

StageTexts stage_texts(const StagePays& pays) {
    return {num_to_text(pays[0]), num_to_text(pays[1]), num_to_text(pays[2])};
}

}  // namespace

ListTeacher list_teacher_of(const TeacherInput& in, const RateScale& scale) {
    const TeacherBlock b = compose_teacher(in, scale, zero_totals());
    const PayItems& items = b.figures.items;
    ListTeacher t{in, {}, scale.prestige_percent, {}};
    WrittenFigures& f = t.figures;
    f.category_rate = after_label(b.lines.lines(), "Ставка без надбавок: ");
    if (in.senior) f.senior_supplement = after_label(b.lines.lines(), "Надбавка за старшого вчителя: ");
    if (in.methodist) f.methodist_supplement = after_label(b.lines.lines(), "Надбавка за вчителя-методиста: ");
    const std::string raise = after_label(b.lines.lines(), "Підвищення посадового окладу на ");
    if (!raise.empty()) f.raise = raise.substr(raise.find("%: ") + 3);
    f.raised_rate = after_label(b.lines.lines(), "Ставка з надбавками: ");
    if (in.class_teacher) f.class_teacher = num_to_text(items.class_teacher);
    if (in.post && *in.post < posts.size()) {
        f.post_salary = num_to_text(items.post_salary);
        t.post_rate = posts[*in.post].rate == PostRate::Grade15 ? scale.post_rate : num_to_text(b.figures.working_rate);
    }
    for (std::size_t i = 0; i < subject_count; ++i) {
        if (!in.subjects[i].ticked) continue;
        f.lessons[i] = stage_texts(items.lessons.subjects[i]);
        if (subjects[i].checking)
            f.checking[checking_index(i)] = stage_texts(items.checking.subjects[checking_index(i)]);
    }
    if (in.other.ticked) f.other_lessons = stage_texts(items.lessons.other);
    if (in.primary_classes) {
        f.primary_lessons = num_to_text(items.lessons.primary);
        f.primary_checking = num_to_text(items.checking.primary);
    }
    for (std::size_t d = 0; d < duty_count; ++d)
        if (in.duties[d].ticked) f.duties[d] = num_to_text(items.duties[d]);
    std::size_t row = 0;
    for (std::size_t r = 0; r < other_post_rows; ++r) {
        if (!items.other_posts_held[r]) continue;
        const std::string& rate = after_label_at(b.lines.lines(), "Інша посада: ", row, 1);
        f.other_post_rates[row] = rate.substr(std::string_view("Ставка: ").size());
        f.other_post_pays[row++] = num_to_text(items.other_posts[r]);
    }
    f.prestige = num_to_text(items.supplements.prestige);
    f.seniority = num_to_text(items.supplements.seniority);
    f.total_accrued = num_to_text(b.figures.total_accrued);
    return t;
}

std::vector<TeacherInput> varied_teachers(int count) {
    static constexpr std::string_view surnames[] = {"Іваненко", "Остап'юк", "Шевчук", "Ґудзь",    "Коваленко-Бойко",
                                                    "Їжакевич", "Бондар",   "Ющенко", "Марченко", "Єрмоленко"};
    static constexpr std::string_view hours[] = {"4", "9", "4.5", "18", "2", "", "6", "12.5", "1", "3"};
    std::vector<TeacherInput> teachers;
    for (int n = 0; n < count; ++n) {
        const auto i = static_cast<std::size_t>(n);
        TeacherInput t;
        t.name = std::string(surnames[i % 10]) + " Олена Петрівна " + std::to_string(n + 1);
        if (n == 3) t.name = "<b>Гончар & \"Ко\"</b>";
        if (n == 5) t.name = "=СУМ(A1:A9)";
        t.service_date = {"01", "09", "2024"};
        t.service = {std::to_string(i * 7 % 36), std::to_string(i % 12), std::to_string(i * 3 % 30)};
        t.category = std::string(categories[i % categories.size()].text);
        t.senior = n % 3 == 1;
        t.class_teacher = n % 2 == 0;
        t.primary_classes = n % 5 == 4;
        t.primary_hours = hours[(i + 3) % 10];
        if (n % 7 == 6) {
            t.post = i / 7 % posts.size();
            t.administration = true;
            t.post_percent = n % 14 == 6 ? "50" : "25";
        }
        for (std::size_t k = 0; k < 1 + i % 4; ++k) {
            SubjectInput& s = t.subjects[(i * 5 + k * 7) % subject_count];
            s.ticked = true;
            s.hours = {std::string(hours[(i + k) % 10]), std::string(hours[(i + 2 * k + 1) % 10]),
                       std::string(hours[(i + 3 * k + 2) % 10])};
            s.checking = {std::string(hours[(i + k + 4) % 10]), "2", ""};
        }
        if (n % 6 == 2) t.other = {true, n == 8 ? "Хореографія; танець" : "Хореографія", {"2", "3", "1.5"}, {}};
        t.duties[club] = {n % 4 == 1, "2.5"};
        t.club_at_working_rate = n % 8 == 1;
        t.duties[sports] = {n % 5 == 2, "10"};
        t.duties[cabinet] = {n % 3 == 0, "15"};
        t.duties[additional] = {n % 8 == 3, n == 11 ? "-5" : "20"};
        teachers.push_back(std::move(t));
    }
    return teachers;
}

}  // namespace tariff::testing
