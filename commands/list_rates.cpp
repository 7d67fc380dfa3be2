#include "commands/list_rates.h"

#include "number_text/number_text.h"
#include "teacher/categories.h"
#include "teacher/field_words.h"
#include "teacher/posts.h"

namespace tariff {

namespace {

constexpr std::size_t post_box = 5, prestige_box = 6, raise_box = 7, deputies_box = 8;

Field rate_field(std::size_t box) {
    if (box < post_box) return field(FieldKind::CategoryRate, box);
    if (box == post_box) return field(FieldKind::PostRate);
    if (box == deputies_box) return field(FieldKind::DeputiesRate);
    return field(box == prestige_box ? FieldKind::PrestigePercent : FieldKind::RaisePercent);
}

template <typename Scale>
auto& rate_text(Scale& scale, std::size_t box) {
    if (box < post_box) return scale.category_rates[box];
    if (box == post_box) return scale.post_rate;
    if (box == deputies_box) return scale.deputies_rate;
    return box == prestige_box ? scale.prestige_percent : scale.raise_percent;
}

// The rate a box pays at: the deputies' box left empty pays the director's.
const std::string& rate_in_force(const RateScale& scale, std::size_t box) {
    return box == deputies_box ? deputies_rate_in_force(scale) : rate_text(scale, box);
}

// A category's rate is written as the number text writes it, so it is the
// same rate whatever its typing; the others are copied into the lines as
// typed, and a raise of 0 or less is no raise at all.
bool same_rate(std::size_t box, const std::string& a, const std::string& b) {
    if (box < post_box) return text_to_num(a) == text_to_num(b);
    if (box == raise_box) {
        const auto raised = [](const std::string& t) { return text_to_num(t) > 0; };
        if (!raised(a) || !raised(b)) return raised(a) == raised(b);
    }
    return a == b;
}

std::string without_blank(const std::string& amount) { return amount.starts_with(' ') ? amount.substr(1) : amount; }

}  // namespace

void ListRates::add(const ReadTeacher& block) {
    bool other = false;
    const auto show = [&](std::size_t box, const std::string& text) {
        if (!shown_[box])
            shown_[box] = text;
        else if (!same_rate(box, *shown_[box], text))
            other = true;
    };
    if (block.rates.category_grade) show(*block.rates.category_grade, without_blank(block.figures.category_rate));
    if (block.rates.club_grade_rate) show(0, *block.rates.club_grade_rate);
    if (block.rates.post_rate) {
        const bool deputy = block.input.post && posts[*block.input.post].deputy;
        show(deputy ? deputies_box : post_box, *block.rates.post_rate);
    }
    show(prestige_box, block.rates.prestige_percent);
    show(raise_box, block.rates.raise_percent);
    if (other) other_scales_.push_back(block.input.name);
}

std::vector<std::size_t> ListRates::differences(const RateScale& form) const {
    std::vector<std::size_t> boxes;
    RateScale scale = form;
    // the director's box comes before the deputies', which is told apart from the director's as the list has it
    for (std::size_t box = 0; box < rate_box_count; ++box)
        if (shown_[box] && !same_rate(box, *shown_[box], rate_in_force(scale, box))) {
            rate_text(scale, box) = *shown_[box];
            boxes.push_back(box);
        }
    return boxes;
}

RateScale ListRates::over(RateScale form) const {
    for (const std::size_t box : differences(form)) rate_text(form, box) = *shown_[box];
    return form;
}

ListRates block_rates(const ReadTeacher& block) {
    ListRates rates;
    rates.add(block);
    return rates;
}

std::string rate_differences_text(const ListRates& list, const RateScale& form, const std::vector<std::size_t>& boxes,
                                  BoxOf box_of) {
    const RateScale listed = list.over(form);
    const RateScale& typed = form;
    const auto shown = [](const std::string& text) { return text.empty() ? std::string("порожньо") : text; };
    std::string text;
    for (const std::size_t box : boxes) {
        const Field f = rate_field(box);
        text += (text.empty() ? "«" : "; «") + field_words(f) + "» (" + std::string(box_of(f)) + ") — " +
                shown(rate_in_force(listed, box)) + ", на формі " + shown(rate_text(typed, box));
    }
    return text;
}

std::vector<std::string> unshown_categories(const ListRates& list) {
    std::vector<std::string> texts;
    for (const Category& c : categories)
        if (!list.shown(c.grade)) texts.emplace_back(c.text);
    return texts;
}

}  // namespace tariff
