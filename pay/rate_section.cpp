#include "number_text/number_text.h"
#include "pay/raise.h"
#include "pay/sections.h"
#include "teacher/block_labels.h"
#include "teacher/categories.h"
#include "teacher/rate_rules.h"

namespace tariff {

double rate_section(const TeacherInput& teacher, const RateScale& scale, LineBlock& block) {
    auto copy = [&](FieldKind kind, const std::string& text, std::size_t index = 0) -> const std::string& {
        return block.copied(field(kind, index), text);
    };
    const auto& date = teacher.service_date;
    const auto& service = teacher.service;
    block.line(labels::teacher, copy(FieldKind::Name, teacher.name));
    block.line(std::string(labels::service_date) + copy(FieldKind::ServiceDate, date[0], 0) + labels::date_separator +
               copy(FieldKind::ServiceDate, date[1], 1) + labels::date_separator +
               copy(FieldKind::ServiceDate, date[2], 2) + std::string(labels::service_date_end));
    block.line(copy(FieldKind::Service, service[0], 0) + std::string(labels::years) +
               copy(FieldKind::Service, service[1], 1) + std::string(labels::months) +
               copy(FieldKind::Service, service[2], 2) + std::string(labels::days));
    const std::string& category = copy(FieldKind::Category, teacher.category);
    block.line(labels::category, category);

    const Category* matched = category_of(category);
    const double category_rate = matched ? text_to_num(scale.category_rates[matched->grade]) : 0;
    block.line(labels::category_rate, num_to_text(category_rate));

    const double percent = raise_percent(scale);
    const Title title = title_of(teacher.senior, teacher.methodist);
    const double working = working_rate(category_rate, title, percent);
    if (title == Title::None && percent == 0) return working;
    if (title == Title::Senior) {
        block.line(std::string(labels::senior));
        block.line(labels::senior_supplement, num_to_text(category_rate * 0.1));
    }
    if (title == Title::Methodist) {
        block.line(std::string(labels::methodist));
        block.line(labels::methodist_supplement, num_to_text(category_rate * 0.15));
    }
    if (percent > 0) {
        const std::string& typed = block.copied(field(FieldKind::RaisePercent), scale.raise_percent);
        block.line(std::string(labels::raise) + typed + std::string(labels::raise_end) +
                   num_to_text(raise_of(percent, category_rate)));
    }
    block.line(labels::raised_rate, num_to_text(working));
    return working;
}

// A class of fewer than 12 pupils halves the class teacher's supplement; a
// box without a number of pupils pays it whole, as an empty one does.
double class_teacher_section(const TeacherInput& teacher, double working_rate, LineBlock& block) {
    if (!teacher.class_teacher) return 0;
    double pay = working_rate * (teacher.primary_classes ? 0.2 : 0.25);
    if (teacher.class_pupils.empty()) {
        block.line(std::string(labels::class_teacher));
    } else {
        const std::string& pupils = block.copied(field(FieldKind::ClassPupils), teacher.class_pupils);
        block.line(std::string(labels::class_teacher) + std::string(labels::class_pupils) + pupils);
        if (const double n = text_to_num(pupils); n > 0 && n < 12) pay = pay * 0.5;
    }
    block.line(labels::class_teacher_pay, num_to_text(pay));
    return pay;
}

}  // namespace tariff
