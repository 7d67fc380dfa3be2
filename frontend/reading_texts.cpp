#include "frontend/reading_texts.h"

#include "frontend/operator_guide.h"

namespace tariff {

Message operator_guide() { return {"Як працювати", operator_guide_markdown}; }

Message about_program() {
    return {"Про програму", std::string("Тарифікація, версія ") + program_version +
                                "\n\nПрограма, якою школа складає тарифікаційний список.\n\n"
                                "Ліцензія MIT: програму можна вільно використовувати, змінювати й поширювати;\n"
                                "вона надається «як є», без жодних гарантій."};
}

}  // namespace tariff
