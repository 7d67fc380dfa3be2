#include <array>
#include <string_view>

#include "number_text/number_text.h"
#include "pay/sections.h"

namespace tariff {

namespace {

// The duties paid as a percentage of the working rate, in block order.
struct PercentDuty {
    std::string_view check;
    std::string_view box;
    std::string_view label;
    double DutyPays::*pay;
};

constexpr std::array<PercentDuty, 3> percent_duties{{
    {"Check30", "Text17", "Спортмас. робота: ", &DutyPays::sports},
    {"Check32", "Text18", "Кабінет: ", &DutyPays::cabinet},
    {"Check33", "Text19", "Додаткова робота: ", &DutyPays::additional},
}};

}  // namespace

DutyPays duties_section(const Form& form, double working_rate, LineBlock& block) {
    DutyPays pays;
    if (form.ticked("Check29")) {
        // Without Check31 club hours are paid at grade 8, whatever the teacher's category.
        const double rate = form.ticked("Check31") ? working_rate : text_to_num(form.text("Text110"));
        const std::string& hours = block.copied("Text16", form.text("Text16"));
        // the product first, then the 18-hour week: lessons go the other way round
        pays.club = text_to_num(hours) * rate / 18;
        block.line("Гурткова робота: " + hours);
        block.line("Оплата: " + num_to_text(pays.club));
    }
    for (const PercentDuty& duty : percent_duties) {
        if (!form.ticked(duty.check)) continue;
        const std::string& percent = block.copied(duty.box, form.text(duty.box));
        const double pay = text_to_num(percent) / 100 * working_rate;
        pays.*duty.pay = pay;
        block.line(std::string(duty.label) + percent + "%");
        block.line("Оплата: " + num_to_text(pay));
    }
    return pays;
}

}  // namespace tariff
