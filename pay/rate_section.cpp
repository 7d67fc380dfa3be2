#include "form/categories.h"
#include "number_text/number_text.h"
#include "pay/sections.h"

namespace tariff {

double rate_section(const Form& form, LineBlock& block) {
    auto copy = [&](std::string_view box) -> const std::string& { return block.copied(box, form.text(box)); };
    block.line("Вчитель: " + copy("Text2"));
    block.line("Стаж роботи на " + copy("Text3") + "." + copy("Text4") + "." + copy("Text5") + ":");
    block.line(copy("Text6") + " років " + copy("Text7") + " місяців " + copy("Text8") + " днів");
    const std::string& category = copy("Combo1");
    block.line("Категорія: " + category);

    const Category* matched = category_of(category);
    const double category_rate = matched ? text_to_num(form.text(matched->rate_box)) : 0;
    block.line("Ставка без надбавок: " + num_to_text(category_rate));

    if (!form.ticked("Check20")) return category_rate;
    block.line("Звання: старший вчитель");
    block.line("Надбавка за старшого вчителя: " + num_to_text(category_rate * 0.1));
    // one multiplication, not the rate plus its supplement
    const double working_rate = category_rate * 1.1;
    block.line("Ставка з надбавками: " + num_to_text(working_rate));
    return working_rate;
}

double class_teacher_section(const Form& form, double working_rate, LineBlock& block) {
    if (!form.ticked("Check34")) return 0;
    block.line("Класний керівник");
    const double pay = working_rate * (form.ticked("Check28") ? 0.2 : 0.25);
    block.line("Оплата кл. кер. " + num_to_text(pay));
    return pay;
}

}  // namespace tariff
