/*
 * Builds a filled form from a test's plain description of a teacher and a rate scale, and composes
 * the teacher's entry from it. The school, rates and header boxes are written first, then the
 * subjects and the duties by two helpers, and the finished form goes to the pay rules. Each call
 * starts from a new form, so nothing carries over from one teacher to the next.
 */
#include "tests/compose_input.h"

#include <string>

#include "form/form.h"
#include "tests/form_boxes.h"

namespace tariff::testing {

namespace {

void tick(Form& form, std::string_view check, bool ticked) { form.set_ticked(check, ticked); }

void fill_subjects(Form& form, const TeacherInput& input) {
    // The list of boxes drives the loop, and subjects are matched to it by position alone: the
    // input's subjects must stand in the same order and be at least as many.
    const std::vector<SubjectBoxes> boxes = subject_boxes();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        tick(form, boxes[i].check, input.subjects[i].ticked);
        for (std::size_t stage = 0; stage < 3; ++stage) {
            form.set_text(boxes[i].hours[stage], input.subjects[i].hours[stage]);
            // An empty name marks a stage that has no checking box; a value the input gives there
            // is not written to the form.
            if (!boxes[i].checking[stage].empty())
                form.set_text(boxes[i].checking[stage], input.subjects[i].checking[stage]);
        }
    }
    // The texts are written whether or not the box is ticked, so a test can also describe hours
    // left in an unticked row.
    tick(form, "Check35", input.other.ticked);
    form.set_text("Text45", input.other.name);
    const std::array<std::string_view, 3> other_hours{"Text104", "Text105", "Text106"};
    const std::array<std::string_view, 3> other_checking{"Text107", "Text108", "Text109"};
    for (std::size_t stage = 0; stage < 3; ++stage) {
        form.set_text(other_hours[stage], input.other.hours[stage]);
        form.set_text(other_checking[stage], input.other.checking[stage]);
    }
    tick(form, "Check28", input.primary_classes);
    form.set_text("Text102", input.primary_hours);
}

void fill_duties(Form& form, const TeacherInput& input) {
    // The table points into the input instead of copying it, which holds because it does not
    // outlive this call. As with the subjects, the text is written even for an unticked duty.
    const std::array<std::tuple<std::string_view, std::string_view, const DutyInput*>, 4> duties{{
        {"Check29", "Text16", &input.club},
        {"Check30", "Text17", &input.sports},
        {"Check32", "Text18", &input.cabinet},
        {"Check33", "Text19", &input.additional},
    }};
    for (const auto& [check, box, duty] : duties) {
        tick(form, check, duty->ticked);
        form.set_text(box, duty->text);
    }
    tick(form, "Check31", input.club_at_working_rate);
}

}  // namespace

TeacherEntry compose_input(const TeacherInput& input, const RateScale& scale) {
    return compose_teacher_entry(form_of(input, scale));
}

Form form_of(const TeacherInput& input, const RateScale& scale) {
    Form form;
    form.set_text("Text1", "ЗОШ № 1");
    const std::array<std::string_view, 5> rate_boxes{"Text110", "Text111", "Text112", "Text113", "Text114"};
    // Rates go in by position: category_rates[0] into Text110, up to category_rates[4] into
    // Text114.
    for (std::size_t g = 0; g < rate_boxes.size(); ++g) form.set_text(rate_boxes[g], scale.category_rates[g]);
    form.set_text("Text115", scale.post_rate);
    form.set_text("Text116", scale.prestige_percent);

    form.set_text("Text2", input.name);
    const std::array<std::string_view, 6> header{"Text3", "Text4", "Text5", "Text6", "Text7", "Text8"};
    // One pass fills both halves of the header: for i = 1 the date part goes into Text4 and the
    // service part into Text7.
    for (std::size_t i = 0; i < 3; ++i) {
        form.set_text(header[i], input.service_date[i]);
        form.set_text(header[3 + i], input.service[i]);
    }
    form.set_text("Combo1", input.category);
    tick(form, "Check20", input.senior);
    tick(form, "Check34", input.class_teacher);
    tick(form, "Check1", input.administration);
    // The post counts from 0 and the option names from 1, so post 0 chooses Option1. Without a
    // post no option is chosen, and the form keeps its initial state.
    if (input.post) form.choose("Option" + std::to_string(*input.post + 1));
    form.set_text("Text9", input.post_percent);
    fill_subjects(form, input);
    fill_duties(form, input);
    return form;
}

}  // namespace tariff::testing
