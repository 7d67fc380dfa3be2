#include "frontend/reading_texts.h"

#include <string>
#include <utility>

#include "frontend/operator_guide.h"

namespace tariff {

Message operator_guide() {
    std::string guide;
    for (const char* piece : operator_guide_pieces) guide += piece;
    return {"Як працювати", std::move(guide)};
}

Message about_program() {
    return {"Про програму", std::string("Тарифікація, версія ") + program_version +
                                "\n\nПрограма, якою школа складає тарифікаційний список.\n\n"
                                "Ліцензія MIT: програму можна вільно використовувати, змінювати й поширювати;\n"
                                "вона надається «як є», без жодних гарантій."};
}

}  // namespace tariff
