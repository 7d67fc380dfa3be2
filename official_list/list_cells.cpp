#include "official_list/list_cells.h"

#include <limits>

#include "number_text/number_text.h"
#include "teacher/categories.h"
#include "teacher/other_posts.h"
#include "teacher/posts.h"

namespace tariff {

namespace {

const Post* post_of(const TeacherInput& in) { return in.post && *in.post < posts.size() ? &posts[*in.post] : nullptr; }

bool has_lessons(const TeacherInput& in) {
    for (const SubjectInput& s : in.subjects)
        if (s.ticked) return true;
    return in.other.ticked || in.primary_classes;
}

// A typed number as the block copies it, in hundredths; 0 when it does not fit.
Hundredths typed_hundredths(const std::string& typed) {
    return hundredths_of(num_to_text(text_to_num(typed))).value_or(0);
}

Hundredths hours_over_stages(const std::array<std::string, 3>& hours) {
    Hundredths sum = 0;
    for (const std::string& h : hours) add_hundredths(sum, typed_hundredths(h));
    return sum;
}

}  // namespace

std::string post_text(const ListTeacher& t) {
    const Post* post = post_of(t.input);
    if (!post) return "вчитель";
    const std::string caption(post->caption);
    return has_lessons(t.input) ? caption + ", вчитель" : caption;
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

std::string category_text(const ListTeacher& t) {
    if (t.input.methodist) return t.input.category + ", вчитель-методист";
    return t.input.category + (t.input.senior ? ", старший вчитель" : "");
}

std::string grade_text(const ListTeacher& t, const RateGrades& grades) {
    std::string text;
    if (const Category* c = category_of(t.input.category)) text = std::to_string(grades[c->grade]);
    const Post* post = post_of(t.input);
    if (post && post->rate == PostRate::Grade15) text += (text.empty() ? "" : ", ") + std::to_string(grades.back());
    return text;
}

std::string subjects_text(const ListTeacher& t) {
    const TeacherInput& in = t.input;
    std::string text;
    const auto add = [&](std::string_view subject, Hundredths hours) {
        if (!text.empty()) text += "; ";
        text += subject;
        text += ' ';
        text += hours_text(hours);
    };
    for (std::size_t i = 0; i < subject_count; ++i)
        if (in.subjects[i].ticked) add(subjects[i].caption, hours_over_stages(in.subjects[i].hours));
    if (in.other.ticked) add(in.other.name.empty() ? "Інше" : in.other.name, hours_over_stages(in.other.hours));
    if (in.primary_classes) add("Початкові класи", typed_hundredths(in.primary_hours));
    return text;
}

Figures stage_hours(const ListTeacher& t, std::size_t stage) {
    const TeacherInput& in = t.input;
    Figures hours;
    for (const SubjectInput& s : in.subjects)
        if (s.ticked) hours.push_made(num_to_text(text_to_num(s.hours[stage])));
    if (in.other.ticked) hours.push_made(num_to_text(text_to_num(in.other.hours[stage])));
    if (in.primary_classes && stage == 0) hours.push_made(num_to_text(text_to_num(in.primary_hours)));
    return hours;
}

Figures stage_pay(const ListTeacher& t, std::size_t stage) {
    const WrittenFigures& f = t.figures;
    Figures pay;
    for (const StageTexts& s : f.lessons) pay.push_back(s[stage]);
    pay.push_back(f.other_lessons[stage]);
    if (stage == 0) pay.push_back(f.primary_lessons);
    return pay;
}

Figures checking_pay(const ListTeacher& t) {
    Figures pay;
    for (const StageTexts& s : t.figures.checking)
        for (const std::string& text : s) pay.push_back(text);
    pay.push_back(t.figures.primary_checking);
    return pay;
}

std::optional<Hundredths> post_share(const ListTeacher& t) {
    if (!post_of(t.input)) return 0;
    const std::optional<Hundredths> percent = hundredths_of(num_to_text(text_to_num(t.input.post_percent)));
    if (!percent) return std::nullopt;
    // hundredths of a percentage are ten-thousandths of a rate: halves go up
    const Hundredths magnitude = (*percent < 0 ? -*percent : *percent) + 50;
    return (*percent < 0 ? -1 : 1) * (magnitude / 100);
}

std::optional<Hundredths> post_raise(const ListTeacher& t) {
    if (!post_of(t.input) || t.figures.raised_post_rate.empty()) return 0;
    const std::optional<Hundredths> raised = hundredths_of(t.figures.raised_post_rate);
    const std::optional<Hundredths> rate = hundredths_of(t.post_rate);
    const std::optional<Hundredths> percent = hundredths_of(num_to_text(text_to_num(t.input.post_percent)));
    if (!raised || !rate || !percent) return std::nullopt;
    const Hundredths raise = *raised - *rate;
    const Hundredths raise_size = raise < 0 ? -raise : raise, share = *percent < 0 ? -*percent : *percent;
    if (share != 0 && raise_size > std::numeric_limits<Hundredths>::max() / share) return std::nullopt;
    // the percentage in hundredths: ten-thousandths of the raise, halves up
    const Hundredths kopecks = (raise_size * share + 5000) / 10000;
    return (raise < 0) != (*percent < 0) ? -kopecks : kopecks;
}

std::string other_posts_text(const ListTeacher& t) {
    std::string text;
    for (const OtherPostInput& row : t.input.other_posts) {
        if (!row.filled()) continue;
        if (!text.empty()) text += "; ";
        const auto known = other_post_of(row.post);
        text += known ? std::string(other_posts[*known].title) : row.post;
        const bool hours = known && other_posts[*known].load == OtherPostLoad::Hours;
        text += ", " + hours_text(typed_hundredths(row.load)) + (hours ? " год." : known ? " ст." : "");
    }
    return text;
}

Figures other_post_pay(const ListTeacher& t) {
    Figures pay;
    for (const std::string& text : t.figures.other_post_pays) pay.push_back(text);
    return pay;
}

Hundredths other_post_rates(const ListTeacher& t) {
    Hundredths rates = 0;
    for (const OtherPostInput& row : t.input.other_posts) {
        const auto known = row.filled() ? other_post_of(row.post) : std::nullopt;
        if (!known) continue;
        const Hundredths load = typed_hundredths(row.load);
        if (other_posts[*known].load == OtherPostLoad::Share) {
            add_hundredths(rates, load);
            continue;
        }
        const Hundredths norm = other_posts[*known].norm;
        const Hundredths magnitude = load < 0 ? -load : load;
        const Hundredths of_hours = magnitude / norm + (magnitude % norm * 2 >= norm ? 1 : 0);
        add_hundredths(rates, load < 0 ? -of_hours : of_hours);
    }
    return rates;
}

Hundredths rates_of_hours(Hundredths hours) {
    const Hundredths magnitude = hours < 0 ? -hours : hours;
    const Hundredths rates = magnitude / 18 + (magnitude % 18 >= 9 ? 1 : 0);
    return hours < 0 ? -rates : rates;
}

}  // namespace tariff
