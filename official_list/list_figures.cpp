#include "official_list/list_figures.h"

#include "number_text/number_text.h"
#include "teacher/posts.h"

namespace tariff {

namespace {

StagePays stage_pays(const StageTexts& texts) {
    return {text_to_num(texts[0]), text_to_num(texts[1]), text_to_num(texts[2])};
}

PayItems pay_items(const WrittenFigures& f) {
    PayItems items;
    items.class_teacher = text_to_num(f.class_teacher);
    items.post_salary = text_to_num(f.post_salary);
    for (std::size_t i = 0; i < subject_count; ++i) items.lessons.subjects[i] = stage_pays(f.lessons[i]);
    items.lessons.other = stage_pays(f.other_lessons);
    items.lessons.primary = text_to_num(f.primary_lessons);
    for (std::size_t k = 0; k < checking_subject_count; ++k) items.checking.subjects[k] = stage_pays(f.checking[k]);
    items.checking.primary = text_to_num(f.primary_checking);
    for (std::size_t d = 0; d < duty_count; ++d) items.duties[d] = text_to_num(f.duties[d]);
    for (std::size_t r = 0; r < other_post_rows; ++r) {
        items.other_posts_held[r] = !f.other_post_pays[r].empty();
        items.other_posts[r] = text_to_num(f.other_post_pays[r]);
    }
    items.supplements = {text_to_num(f.prestige), text_to_num(f.seniority)};
    return items;
}

// The fields a block copies, under the same conditions as its lines.
std::vector<ShownText> shown_texts(const ListTeacher& t) {
    const TeacherInput& in = t.input;
    std::vector<ShownText> shown;
    const auto show = [&](FieldKind kind, const std::string& text, std::size_t index = 0, std::size_t stage = 0) {
        shown.push_back({field(kind, index, stage), text});
    };
    show(FieldKind::Name, in.name);
    for (std::size_t i = 0; i < 3; ++i) show(FieldKind::ServiceDate, in.service_date[i], i);
    for (std::size_t i = 0; i < 3; ++i) show(FieldKind::Service, in.service[i], i);
    show(FieldKind::Category, in.category);
    if (in.class_teacher && !in.class_pupils.empty()) show(FieldKind::ClassPupils, in.class_pupils);
    if (in.post && *in.post < posts.size()) {
        if (posts[*in.post].rate == PostRate::Grade15) show(FieldKind::PostRate, t.post_rate);
        show(FieldKind::PostPercent, in.post_percent);
    }
    for (std::size_t r = 0; r < other_post_rows; ++r) {
        if (!in.other_posts[r].filled()) continue;
        show(FieldKind::OtherPost, in.other_posts[r].post, r);
        show(FieldKind::OtherPostLoad, in.other_posts[r].load, r);
    }
    for (std::size_t i = 0; i < subject_count; ++i) {
        if (!in.subjects[i].ticked) continue;
        for (std::size_t s = 0; s < 3; ++s) show(FieldKind::SubjectHours, in.subjects[i].hours[s], i, s);
        if (!subjects[i].checking) continue;
        for (std::size_t s = 0; s < 3; ++s) show(FieldKind::SubjectChecking, in.subjects[i].checking[s], i, s);
    }
    if (in.other.ticked) {
        show(FieldKind::OtherName, in.other.name);
        for (std::size_t s = 0; s < 3; ++s) show(FieldKind::OtherHours, in.other.hours[s], 0, s);
    }
    if (in.primary_classes) show(FieldKind::PrimaryHours, in.primary_hours);
    for (std::size_t d = 0; d < duty_count; ++d)
        if (duty_paid(d, in.duties[d]) && duties[d].box != DutyBox::Tick)
            show(FieldKind::DutyText, in.duties[d].text, d);
    show(FieldKind::PrestigePercent, t.prestige_percent);
    return shown;
}

}  // namespace

RowFigures teacher_figures(const ListTeacher& teacher) {
    const WrittenFigures& f = teacher.figures;
    RowFigures figures;
    figures.working_rate = text_to_num(f.working_rate());
    figures.items = pay_items(f);
    figures.base_pay = base_pay(figures.items);
    figures.total_accrued = text_to_num(f.total_accrued);
    figures.shown = shown_texts(teacher);
    return figures;
}

}  // namespace tariff
