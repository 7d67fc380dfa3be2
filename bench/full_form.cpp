#include "bench/full_form.h"

#include <string>

#include "form/lesson_grid.h"

namespace tariff::bench {

Form full_form() {
    Form form;
    form.set_text("Text2", "Шевченко Тарас Григорович");
    form.set_text("Combo1", "Вища категорія");
    for (const auto& [box, text] : {std::pair{"Text3", "01"},
                                    {"Text4", "09"},
                                    {"Text5", "2024"},
                                    {"Text6", "23"},
                                    {"Text7", "4"},
                                    {"Text8", "17"}})
        form.set_text(box, text);
    int n = 0;
    for (const LessonRow& row : lesson_rows()) {
        ++n;
        form.set_ticked(row.check, true);
        form.set_text(row.stage_boxes[0], std::to_string(n % 4 + 1));
        form.set_text(row.stage_boxes[1], std::to_string(n % 6) + ".5");
        form.set_text(row.stage_boxes[2], std::to_string(n % 3 + 2));
        if (row.has_checking())
            for (std::string_view box : row.checking_boxes) form.set_text(box, std::to_string(n + 3));
    }
    form.set_ticked(OtherSubject::check, true);
    form.set_text(OtherSubject::name_box, "Німецька мова");
    for (std::string_view box : OtherSubject::stage_boxes) form.set_text(box, "2");
    form.set_ticked(PrimaryClasses::check, true);
    form.set_text(PrimaryClasses::box, "20");
    form.set_ticked("Check1", true);
    form.choose("Option2");
    form.set_text("Text9", "25");
    for (const auto& [check, box, hours] : {std::tuple{"Check29", "Text16", "6"},
                                            {"Check30", "Text17", "10"},
                                            {"Check32", "Text18", "5"},
                                            {"Check33", "Text19", "15"}}) {
        form.set_ticked(check, true);
        form.set_text(box, hours);
    }
    form.set_ticked("Check31", true);
    form.set_ticked("Check20", true);
    form.set_ticked("Check34", true);
    return form;
}

}  // namespace tariff::bench
