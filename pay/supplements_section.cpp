#include "number_text/number_text.h"
#include "pay/sections.h"
#include "teacher/block_labels.h"

namespace tariff {

namespace {

// The band of the years of service; each bound belongs to the band above it.
double seniority_factor(double years) {
    if (years < 3) return 0;
    if (years < 10) return 0.1;
    if (years < 20) return 0.2;
    return 0.3;
}

}  // namespace

Supplements supplements_section(const TeacherInput& teacher, const RateScale& scale, double base_pay,
                                LineBlock& block) {
    const std::string& percent = block.copied(field(FieldKind::PrestigePercent), scale.prestige_percent);
    const double prestige = text_to_num(percent) / 100 * base_pay;
    block.line(std::string(labels::prestige) + percent + "%");
    block.line(labels::pay, num_to_text(prestige));

    const double factor = seniority_factor(text_to_num(teacher.service[0]));
    const double seniority = factor == 0 ? 0 : base_pay * factor;
    block.line(labels::seniority, num_to_text(seniority));
    return {prestige, seniority};
}

}  // namespace tariff
