#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "form/lesson_grid.h"
#include "number_text/number_text.h"
#include "pay/sections.h"

namespace tariff {

namespace {

using StagePays = std::array<double, 3>;

// Writes the lessons of one teacher block: each part below is called only for
// a ticked row, so an unticked one writes nothing and changes no total.
class LessonLines {
public:
    LessonLines(const Form& form, double working_rate, LineBlock& block, TotalTexts& totals)
        : form_(form), working_rate_(working_rate), block_(block), totals_(totals) {}

    // The three lesson totals first, then a label line and a pay line per stage.
    StagePays lessons(const std::array<std::string_view, 3>& boxes, const std::array<std::string_view, 3>& labels) {
        for (std::size_t stage = 0; stage < 3; ++stage)
            add_to_total(lesson_total(stage), text_to_num(form_.text(boxes[stage])));
        StagePays pays{};
        for (std::size_t stage = 0; stage < 3; ++stage) {
            const std::string& hours = copy(boxes[stage]);
            block_.line(labels[stage], hours);
            pays[stage] = working_rate_ * (text_to_num(hours) / 18);  // the division first
            pay_line(pays[stage]);
        }
        return pays;
    }

    StagePays checking(const std::array<CheckingStage, 3>& stages) {
        StagePays pays{};
        for (std::size_t stage = 0; stage < 3; ++stage) {
            const CheckingStage& c = stages[stage];
            const std::string& hours = copy(c.box);
            block_.line(c.label, hours);
            pays[stage] = ((text_to_num(hours) / 18) * working_rate_) * c.coefficient;  // never rate × coefficient
            pay_line(pays[stage]);
        }
        return pays;
    }

    // Stage I only: Label17 and Label18 stay as they are.
    double primary_lessons() {
        add_to_total(lesson_total(0), text_to_num(form_.text(PrimaryClasses::box)));
        const std::string& hours = copy(PrimaryClasses::box);
        block_.line(PrimaryClasses::lessons_label, hours);
        const double pay = working_rate_ * (text_to_num(hours) / 18);
        pay_line(pay);
        return pay;
    }

    // A flat share of the working rate; no hours are read.
    double primary_checking() {
        const double pay = working_rate_ * PrimaryClasses::checking_coefficient;
        block_.line(PrimaryClasses::checking_label, num_to_text(pay));
        return pay;
    }

    const std::string& copy(std::string_view box) { return block_.copied(box, form_.text(box)); }

private:
    // TotalTexts holds Label15 to Label19: stages I, II, III are Label16 to Label18.
    std::string& lesson_total(std::size_t stage) { return totals_[1 + stage]; }
    void pay_line(double pay) { block_.line("Оплата: ", num_to_text(pay)); }

    const Form& form_;
    double working_rate_;
    LineBlock& block_;
    TotalTexts& totals_;
};

}  // namespace

LessonsAndChecking lessons_section(const Form& form, double working_rate, LineBlock& block, TotalTexts& totals) {
    LessonsAndChecking pays;
    LessonLines lines(form, working_rate, block, totals);

    const std::span<const LessonRow> rows = lesson_rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const LessonRow& row = rows[i];
        if (!form.ticked(row.check)) continue;
        pays.lessons.subjects[i] = lines.lessons(row.stage_boxes, row.stage_labels);
        // The rows with checking are rows 1 to 4, so a row's index is its checking index too.
        if (row.has_checking()) pays.checking.subjects[i] = lines.checking(row.checking);
    }

    if (form.ticked(OtherSubject::check)) {
        const std::string& name = lines.copy(OtherSubject::name_box);
        std::array<std::string, 3> labels;
        for (std::size_t stage = 0; stage < 3; ++stage)
            labels[stage] = "Уроки " + name + std::string(OtherSubject::stage_endings[stage]);
        pays.lessons.other = lines.lessons(OtherSubject::stage_boxes, {labels[0], labels[1], labels[2]});
    }

    if (form.ticked(PrimaryClasses::check)) {
        pays.lessons.primary = lines.primary_lessons();
        pays.checking.primary = lines.primary_checking();
    }
    return pays;
}

}  // namespace tariff
