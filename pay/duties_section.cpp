#include "number_text/number_text.h"
#include "pay/raise.h"
#include "pay/sections.h"
#include "teacher/block_labels.h"
#include "teacher/duties.h"

namespace tariff {

namespace {

// Without its own tick club hours are paid at grade 8, whatever the teacher's
// category, the raised grade-8 rate on a line of its own.
double club_rate(const TeacherInput& teacher, const RateScale& scale, double working_rate, LineBlock& block) {
    if (teacher.club_at_working_rate) return working_rate;
    const double grade_8 = text_to_num(scale.category_rates[0]);
    const double percent = raise_percent(scale);
    if (percent == 0) return grade_8;
    const double raised = raised_rate(percent, grade_8);
    block.line(club_rate_label, num_to_text(raised));
    return raised;
}

}  // namespace

DutyPays duties_section(const TeacherInput& teacher, const RateScale& scale, double working_rate, LineBlock& block) {
    DutyPays pays{};
    for (std::size_t d = 0; d < duty_count; ++d) {
        const Duty& duty = duties[d];
        const DutyInput& input = teacher.duties[d];
        if (!duty_paid(d, input)) continue;
        static const std::string nothing_typed;
        const std::string& typed =
            duty.box == DutyBox::Tick ? nothing_typed : block.copied(field(FieldKind::DutyText, d), input.text);
        switch (duty.rule) {
            case DutyRule::ClubHours:
                pays[d] = club_pay(text_to_num(typed), club_rate(teacher, scale, working_rate, block));
                break;
            case DutyRule::PercentOfWorkingRate: pays[d] = text_to_num(typed) / 100 * working_rate; break;
            case DutyRule::FixedSum: pays[d] = text_to_num(typed); break;
            case DutyRule::HoursAtShare: pays[d] = text_to_num(typed) / 18 * working_rate * duty.share; break;
            case DutyRule::ShareOfWorkingRate: pays[d] = working_rate * duty.share; break;
        }
        block.line(std::string(duty.label) + typed + std::string(duty.end));
        block.line(labels::pay, num_to_text(pays[d]));
    }
    return pays;
}

}  // namespace tariff
