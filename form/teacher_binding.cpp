#include "form/teacher_binding.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <string>
#include <vector>

#include "form/lesson_grid.h"

namespace tariff {

namespace {

// An index out of its table's range is a fault of the tables, never of what
// was typed: it stops a debug build instead of naming another box.
std::size_t checked(std::size_t index, [[maybe_unused]] std::size_t size) {
    assert(index < size);
    return index;
}

std::vector<TextBinding> build_texts() {
    std::vector<TextBinding> t{{"Text2", field(FieldKind::Name)},
                               {"Text3", field(FieldKind::ServiceDate, 0)},
                               {"Text4", field(FieldKind::ServiceDate, 1)},
                               {"Text5", field(FieldKind::ServiceDate, 2)},
                               {"Text6", field(FieldKind::Service, 0)},
                               {"Text7", field(FieldKind::Service, 1)},
                               {"Text8", field(FieldKind::Service, 2)},
                               {"Text9", field(FieldKind::PostPercent)},
                               {"Text16", field(FieldKind::DutyText, 0)},
                               {"Text17", field(FieldKind::DutyText, 1)},
                               {"Text18", field(FieldKind::DutyText, 2)},
                               {"Text19", field(FieldKind::DutyText, 3)},
                               {"Text118", field(FieldKind::ClassPupils)},
                               {"Text119", field(FieldKind::DutyText, 4)},
                               {"Text120", field(FieldKind::DutyText, 6)},
                               {OtherSubject::name_box, field(FieldKind::OtherName)},
                               {PrimaryClasses::box, field(FieldKind::PrimaryHours)}};
    for (std::size_t i = 0; i < lesson_rows().size(); ++i) {
        const LessonRow& r = lesson_rows()[i];
        for (std::size_t s = 0; s < 3; ++s) t.push_back({r.stage_boxes[s], field(FieldKind::SubjectHours, i, s)});
        if (r.has_checking())
            for (std::size_t s = 0; s < 3; ++s)
                t.push_back({r.checking_boxes[s], field(FieldKind::SubjectChecking, i, s)});
    }
    for (std::size_t s = 0; s < 3; ++s) {
        t.push_back({OtherSubject::stage_boxes[s], field(FieldKind::OtherHours, 0, s)});
        t.push_back({OtherSubject::checking_boxes[s], field(FieldKind::OtherChecking, 0, s)});
    }
    t.push_back({"Combo1", field(FieldKind::Category)});
    t.push_back({"Combo2", field(FieldKind::OtherPost, 0)});
    t.push_back({"Text121", field(FieldKind::OtherPostLoad, 0)});
    t.push_back({"Combo3", field(FieldKind::OtherPost, 1)});
    t.push_back({"Text122", field(FieldKind::OtherPostLoad, 1)});
    t.push_back({"Text1", field(FieldKind::School)});
    constexpr std::array<std::string_view, 5> rate_boxes{"Text110", "Text111", "Text112", "Text113", "Text114"};
    for (std::size_t g = 0; g < rate_boxes.size(); ++g) t.push_back({rate_boxes[g], field(FieldKind::CategoryRate, g)});
    t.push_back({"Text115", field(FieldKind::PostRate)});
    t.push_back({"Text116", field(FieldKind::PrestigePercent)});
    t.push_back({"Text117", field(FieldKind::RaisePercent)});
    t.push_back({"Text123", field(FieldKind::DeputiesRate)});
    return t;
}

std::vector<TickBinding> build_ticks() {
    std::vector<TickBinding> t{{"Check1", TickKind::Administration},  {"Check20", TickKind::Senior},
                               {"Check28", TickKind::PrimaryClasses}, {"Check29", TickKind::Duty, 0},
                               {"Check30", TickKind::Duty, 1},        {"Check31", TickKind::ClubAtWorkingRate},
                               {"Check32", TickKind::Duty, 2},        {"Check33", TickKind::Duty, 3},
                               {"Check34", TickKind::ClassTeacher},   {OtherSubject::check, TickKind::Other},
                               {"Check36", TickKind::Methodist},      {"Check37", TickKind::Duty, 5}};
    for (std::size_t i = 0; i < lesson_rows().size(); ++i) t.push_back({lesson_rows()[i].check, TickKind::Subject, i});
    return t;
}

constexpr std::array<std::string_view, 5> options{"Option1", "Option2", "Option3", "Option4", "Option5"};
static_assert(options.size() == posts.size(), "every post has its option");
static_assert(duties[4].rule == DutyRule::HoursAtShare && duties[4].box == DutyBox::Text &&
                  duties[5].rule == DutyRule::ShareOfWorkingRate && duties[5].box == DutyBox::Tick &&
                  duties[6].rule == DutyRule::FixedSum && duties[6].box == DutyBox::Text,
              "Text119 holds the inclusive classes' hours, Check37 ticks the certificate, Text120 the monthly sum");

std::string* teacher_text(TeacherInput& t, Field f) {
    switch (f.kind) {
        case FieldKind::Name: return &t.name;
        case FieldKind::ServiceDate: return &t.service_date[checked(f.index, 3)];
        case FieldKind::Service: return &t.service[checked(f.index, 3)];
        case FieldKind::Category: return &t.category;
        case FieldKind::PostPercent: return &t.post_percent;
        case FieldKind::SubjectHours: return &t.subjects[checked(f.index, subject_count)].hours[checked(f.stage, 3)];
        case FieldKind::SubjectChecking:
            return &t.subjects[checked(f.index, subject_count)].checking[checked(f.stage, 3)];
        case FieldKind::OtherName: return &t.other.name;
        case FieldKind::OtherHours: return &t.other.hours[checked(f.stage, 3)];
        case FieldKind::OtherChecking: return &t.other.checking[checked(f.stage, 3)];
        case FieldKind::PrimaryHours: return &t.primary_hours;
        case FieldKind::DutyText: return &t.duties[checked(f.index, duty_count)].text;
        case FieldKind::ClassPupils: return &t.class_pupils;
        case FieldKind::OtherPost: return &t.other_posts[checked(f.index, other_post_rows)].post;
        case FieldKind::OtherPostLoad: return &t.other_posts[checked(f.index, other_post_rows)].load;
        default: return nullptr;
    }
}

std::string* scale_text(RateScale& r, Field f) {
    switch (f.kind) {
        case FieldKind::CategoryRate: return &r.category_rates[checked(f.index, r.category_rates.size())];
        case FieldKind::PostRate: return &r.post_rate;
        case FieldKind::DeputiesRate: return &r.deputies_rate;
        case FieldKind::PrestigePercent: return &r.prestige_percent;
        case FieldKind::RaisePercent: return &r.raise_percent;
        default: return nullptr;
    }
}

bool& tick_of(TeacherInput& t, const TickBinding& b) {
    switch (b.tick) {
        case TickKind::Senior: return t.senior;
        case TickKind::Methodist: return t.methodist;
        case TickKind::ClassTeacher: return t.class_teacher;
        case TickKind::PrimaryClasses: return t.primary_classes;
        case TickKind::Administration: return t.administration;
        case TickKind::Subject: return t.subjects[checked(b.index, subject_count)].ticked;
        case TickKind::Other: return t.other.ticked;
        case TickKind::Duty: return t.duties[checked(b.index, duty_count)].ticked;
        case TickKind::ClubAtWorkingRate: return t.club_at_working_rate;
    }
    return t.senior;
}

const std::array<std::string_view, field_key_count>& boxes_by_field() {
    static const auto boxes = [] {
        std::array<std::string_view, field_key_count> b{};
        for (const TextBinding& t : text_bindings()) b[field_key(t.field)] = t.box;
        return b;
    }();
    return boxes;
}

}  // namespace

std::span<const TextBinding> text_bindings() {
    static const std::vector<TextBinding> texts = build_texts();
    return texts;
}

std::span<const TickBinding> tick_bindings() {
    static const std::vector<TickBinding> ticks = build_ticks();
    return ticks;
}

std::span<const std::string_view> post_options() { return options; }

std::string_view box_of(Field f) { return boxes_by_field()[field_key(f)]; }

std::optional<Field> field_of(std::string_view box) {
    const auto found = std::ranges::find(text_bindings(), box, &TextBinding::box);
    if (found == text_bindings().end()) return std::nullopt;
    return found->field;
}

// The controls of the bindings, found once.
template <typename Binding, auto name>
const std::vector<std::size_t>& controls_of(std::span<const Binding> bindings) {
    static const std::vector<std::size_t> at = [&] {
        std::vector<std::size_t> v;
        for (const Binding& b : bindings) v.push_back(*control_index(b.*name));
        return v;
    }();
    return at;
}

TeacherInput teacher_input(const Form& form) {
    TeacherInput t;
    const std::span<const TextBinding> texts = text_bindings();
    const auto& text_at = controls_of<TextBinding, &TextBinding::box>(texts);
    for (std::size_t k = 0; k < texts.size(); ++k)
        if (std::string* text = teacher_text(t, texts[k].field)) *text = form.state(text_at[k]).text;
    const std::span<const TickBinding> ticks = tick_bindings();
    const auto& tick_at = controls_of<TickBinding, &TickBinding::check>(ticks);
    for (std::size_t k = 0; k < ticks.size(); ++k) tick_of(t, ticks[k]) = form.state(tick_at[k]).checked;
    for (std::size_t p = 0; p < options.size(); ++p)
        if (form.ticked(options[p])) t.post = p;
    return t;
}

RateScale rate_scale(const Form& form) {
    RateScale r;
    const std::span<const TextBinding> texts = text_bindings();
    const auto& text_at = controls_of<TextBinding, &TextBinding::box>(texts);
    for (std::size_t k = 0; k < texts.size(); ++k)
        if (std::string* text = scale_text(r, texts[k].field)) *text = form.state(text_at[k]).text;
    return r;
}

void fill_rate_scale(Form& form, const RateScale& scale) {
    RateScale r = scale;
    for (const TextBinding& b : text_bindings())
        if (std::string* text = scale_text(r, b.field)) form.set_text(b.box, *text);
}

void fill_teacher(Form& form, const TeacherInput& teacher) {
    TeacherInput t = teacher;
    for (const TickBinding& b : tick_bindings()) form.set_ticked(b.check, tick_of(t, b));
    for (const TextBinding& b : text_bindings())
        if (std::string* text = teacher_text(t, b.field)) form.set_text(b.box, *text);
    if (t.post)
        form.choose(options[checked(*t.post, options.size())]);
    else
        form.choose({});
}

}  // namespace tariff
