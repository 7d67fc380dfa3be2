#include "form/control_names.h"

#include <array>

#include "form/rates_dialog.h"

namespace tariff {

namespace {

constexpr const char* rate_caption = "Label8";
constexpr std::array<std::string_view, 6> rate_boxes{"Text110", "Text111", "Text112", "Text113", "Text114", "Text115"};

}  // namespace

std::string capital_first(std::string text) {
    if (text.empty()) return text;
    auto& a = reinterpret_cast<unsigned char&>(text[0]);
    if (a >= 'a' && a <= 'z') {
        a = static_cast<unsigned char>(a - 'a' + 'A');
        return text;
    }
    if (text.size() < 2) return text;
    auto& b = reinterpret_cast<unsigned char&>(text[1]);
    if (a == 0xD0 && b >= 0xB0 && b <= 0xBF) {  // а…п
        b = static_cast<unsigned char>(b - 0x20);
    } else if (a == 0xD1 && b >= 0x80 && b <= 0x8F) {  // р…я
        a = 0xD0;
        b = static_cast<unsigned char>(b + 0x20);
    } else if (a == 0xD1 && b >= 0x90 && b <= 0x9F) {  // ѐ…џ: є, і, ї among them
        a = 0xD0;
        b = static_cast<unsigned char>(b - 0x10);
    } else if (a == 0xD2 && b == 0x91) {  // ґ
        b = 0x90;
    }
    return text;
}

std::string control_name(const Form& form, std::size_t control) {
    const Control& c = controls()[control];
    for (std::size_t i = 0; i < rate_boxes.size(); ++i) {
        if (c.name != rate_boxes[i]) continue;
        if (const auto grades = caption_rate_grades(form.text(rate_caption)))
            return "Тарифікаційний розряд " + std::to_string((*grades)[i]) + " — ставка " +
                   std::string(rate_holders[i]) + ", грн";
    }
    return capital_first(c.what);
}

std::span<const std::string_view> named_by(std::string_view control) {
    if (control == rate_caption) return rate_boxes;
    return {};
}

}  // namespace tariff
