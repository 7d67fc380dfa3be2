#include <array>
#include <string_view>

#include "number_text/number_text.h"
#include "pay/raise.h"
#include "pay/sections.h"

namespace tariff {

namespace {

// The duties paid as a percentage of the working rate, in block order.
struct PercentDuty {
    DutyInput TeacherInput::*input;
    FieldKind field;
    std::string_view label;
    double DutyPays::*pay;
};

constexpr std::array<PercentDuty, 3> percent_duties{{
    {&TeacherInput::sports, FieldKind::SportsPercent, "Спортмас. робота: ", &DutyPays::sports},
    {&TeacherInput::cabinet, FieldKind::CabinetPercent, "Кабінет: ", &DutyPays::cabinet},
    {&TeacherInput::additional, FieldKind::AdditionalPercent, "Додаткова робота: ", &DutyPays::additional},
}};

}  // namespace

DutyPays duties_section(const TeacherInput& teacher, const RateScale& scale, double working_rate, LineBlock& block) {
    DutyPays pays;
    if (teacher.club.ticked) {
        // Without its own tick club hours are paid at grade 8, whatever the teacher's category.
        double rate = working_rate;
        if (!teacher.club_at_working_rate) {
            rate = text_to_num(scale.category_rates[0]);
            if (const double percent = raise_percent(scale); percent > 0) {
                rate = raised_rate(percent, rate);
                block.line("Ставка 8 розряду з підвищенням: " + num_to_text(rate));
            }
        }
        const std::string& hours = block.copied(field(FieldKind::ClubHours), teacher.club.text);
        pays.club = club_pay(text_to_num(hours), rate);
        block.line("Гурткова робота: " + hours);
        block.line("Оплата: " + num_to_text(pays.club));
    }
    for (const PercentDuty& duty : percent_duties) {
        const DutyInput& input = teacher.*duty.input;
        if (!input.ticked) continue;
        const std::string& percent = block.copied(field(duty.field), input.text);
        const double pay = text_to_num(percent) / 100 * working_rate;
        pays.*duty.pay = pay;
        block.line(std::string(duty.label) + percent + "%");
        block.line("Оплата: " + num_to_text(pay));
    }
    return pays;
}

}  // namespace tariff
