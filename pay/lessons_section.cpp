#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "number_text/number_text.h"
#include "pay/sections.h"
#include "teacher/block_labels.h"
#include "teacher/subjects.h"

namespace tariff {

namespace {

using StagePays = std::array<double, 3>;

// Writes the lessons of one teacher block: each part below is called only for
// a ticked row, so an unticked one writes nothing and changes no total.
class LessonLines {
public:
    LessonLines(double working_rate, LineBlock& block, TotalTexts& totals)
        : working_rate_(working_rate), block_(block), totals_(totals) {}

    // The three lesson totals first, then a label line and a pay line per stage.
    StagePays lessons(const StageTexts& hours, FieldKind kind, std::size_t subject,
                      const std::array<std::string_view, 3>& labels) {
        for (std::size_t stage = 0; stage < 3; ++stage)
            add_to_total(totals_[first_lessons_total + stage], text_to_num(hours[stage]));
        StagePays pays{};
        for (std::size_t stage = 0; stage < 3; ++stage) {
            const std::string& copied = block_.copied(field(kind, subject, stage), hours[stage]);
            block_.line(labels[stage], copied);
            pays[stage] = working_rate_ * (text_to_num(copied) / 18);  // the division first
            pay_line(pays[stage]);
        }
        return pays;
    }

    StagePays checking(const StageTexts& hours, std::size_t subject, const std::array<CheckingStage, 3>& stages) {
        StagePays pays{};
        for (std::size_t stage = 0; stage < 3; ++stage) {
            const CheckingStage& c = stages[stage];
            const std::string& copied = block_.copied(field(FieldKind::SubjectChecking, subject, stage), hours[stage]);
            block_.line(c.label, copied);
            pays[stage] = ((text_to_num(copied) / 18) * working_rate_) * c.coefficient;  // never rate × coefficient
            pay_line(pays[stage]);
        }
        return pays;
    }

    // Stage I only: the totals of stages II and III stay as they are.
    double primary_lessons(const std::string& hours) {
        add_to_total(totals_[first_lessons_total], text_to_num(hours));
        const std::string& copied = block_.copied(field(FieldKind::PrimaryHours), hours);
        block_.line(PrimaryClassesLabels::lessons, copied);
        const double pay = working_rate_ * (text_to_num(copied) / 18);
        pay_line(pay);
        return pay;
    }

    // A flat share of the working rate; no hours are read.
    double primary_checking() {
        const double pay = working_rate_ * PrimaryClassesLabels::checking_coefficient;
        block_.line(PrimaryClassesLabels::checking, num_to_text(pay));
        return pay;
    }

private:
    void pay_line(double pay) { block_.line(labels::pay, num_to_text(pay)); }

    double working_rate_;
    LineBlock& block_;
    TotalTexts& totals_;
};

}  // namespace

LessonsAndChecking lessons_section(const TeacherInput& teacher, double working_rate, LineBlock& block,
                                   TotalTexts& totals) {
    LessonsAndChecking pays;
    LessonLines lines(working_rate, block, totals);

    for (std::size_t i = 0; i < subject_count; ++i) {
        const Subject& subject = subjects[i];
        const SubjectInput& input = teacher.subjects[i];
        if (!input.ticked) continue;
        pays.lessons.subjects[i] = lines.lessons(input.hours, FieldKind::SubjectHours, i, subject.stage_labels);
        if (subject.checking)
            pays.checking.subjects[checking_index(i)] = lines.checking(input.checking, i, *subject.checking);
    }

    if (teacher.other.ticked) {
        const std::string& name = block.copied(field(FieldKind::OtherName), teacher.other.name);
        std::array<std::string, 3> labels;
        for (std::size_t stage = 0; stage < 3; ++stage)
            labels[stage] = std::string(labels::lessons) + name + std::string(OtherSubjectLabels::stage_endings[stage]);
        pays.lessons.other =
            lines.lessons(teacher.other.hours, FieldKind::OtherHours, 0, {labels[0], labels[1], labels[2]});
    }

    if (teacher.primary_classes) {
        pays.lessons.primary = lines.primary_lessons(teacher.primary_hours);
        pays.checking.primary = lines.primary_checking();
    }
    return pays;
}

}  // namespace tariff
