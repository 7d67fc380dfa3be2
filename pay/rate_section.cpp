#include "number_text/number_text.h"
#include "pay/raise.h"
#include "pay/sections.h"
#include "teacher/categories.h"

namespace tariff {

double rate_section(const TeacherInput& teacher, const RateScale& scale, LineBlock& block) {
    auto copy = [&](FieldKind kind, const std::string& text, std::size_t index = 0) -> const std::string& {
        return block.copied(field(kind, index), text);
    };
    const auto& date = teacher.service_date;
    const auto& service = teacher.service;
    block.line("Вчитель: " + copy(FieldKind::Name, teacher.name));
    block.line("Стаж роботи на " + copy(FieldKind::ServiceDate, date[0], 0) + "." +
               copy(FieldKind::ServiceDate, date[1], 1) + "." + copy(FieldKind::ServiceDate, date[2], 2) + ":");
    block.line(copy(FieldKind::Service, service[0], 0) + " років " + copy(FieldKind::Service, service[1], 1) +
               " місяців " + copy(FieldKind::Service, service[2], 2) + " днів");
    const std::string& category = copy(FieldKind::Category, teacher.category);
    block.line("Категорія: " + category);

    const Category* matched = category_of(category);
    const double category_rate = matched ? text_to_num(scale.category_rates[matched->grade]) : 0;
    block.line("Ставка без надбавок: " + num_to_text(category_rate));

    const double percent = raise_percent(scale);
    const double working = working_rate(category_rate, teacher.senior, percent);
    if (!teacher.senior && percent == 0) return working;
    if (teacher.senior) {
        block.line("Звання: старший вчитель");
        block.line("Надбавка за старшого вчителя: " + num_to_text(category_rate * 0.1));
    }
    if (percent > 0) {
        const std::string& typed = block.copied(field(FieldKind::RaisePercent), scale.raise_percent);
        block.line("Підвищення посадового окладу на " + typed + "%: " + num_to_text(raise_of(percent, category_rate)));
    }
    block.line("Ставка з надбавками: " + num_to_text(working));
    return working;
}

double class_teacher_section(const TeacherInput& teacher, double working_rate, LineBlock& block) {
    if (!teacher.class_teacher) return 0;
    block.line("Класний керівник");
    const double pay = working_rate * (teacher.primary_classes ? 0.2 : 0.25);
    block.line("Оплата кл. кер. " + num_to_text(pay));
    return pay;
}

}  // namespace tariff
