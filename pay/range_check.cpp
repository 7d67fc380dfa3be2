#include "pay/range_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "form/categories.h"
#include "number_text/number_text.h"

namespace tariff {

namespace {

// Boxes whose texts a block repeats but never reads as numbers.
constexpr std::array<std::string_view, 8> words_only{"Text2", "Text3", "Text4",  "Text5",
                                                     "Text7", "Text8", "Combo1", "Text45"};

bool finite(const TeacherEntry& e) {
    return std::isfinite(e.working_rate) && std::isfinite(e.base_pay) && std::isfinite(e.total_accrued) &&
           all_finite(e.items) && std::ranges::all_of(e.totals, [](const std::string& t) { return is_finite_text(t); });
}

std::string_view largest_number_box(const Form& form, const LineBlock& block) {
    std::vector<std::string_view> read;
    for (const LineBlock::Copied& c : block.copied_boxes())
        if (std::ranges::find(words_only, c.box) == words_only.end()) read.push_back(c.box);
    if (const Category* category = category_of(form.text("Combo1"))) read.push_back(category->rate_box);
    if (form.ticked("Check29") && !form.ticked("Check31")) read.push_back("Text110");

    std::string_view largest = "Text110";
    double magnitude = -1;
    for (const std::string_view box : read) {
        const double m = std::fabs(text_to_num(form.text(box)));
        if (m > magnitude || std::isnan(m)) {
            largest = box;
            magnitude = m;
        }
    }
    return largest;
}

}  // namespace

std::optional<Message> out_of_range_message(const Form& form, const LineBlock& block, const TeacherEntry& entry) {
    if (finite(entry)) return std::nullopt;
    const Control& box = control(largest_number_box(form, block));
    return Message{error_title, "Число в полі «" + box.what + "» (" + box.name +
                                    ") завелике: суми тарифікації з ним не обчислити. Виправте його і натисніть "
                                    "кнопку ще раз."};
}

}  // namespace tariff
