#include "form/subject_search.h"

#include <algorithm>
#include <vector>

#include "encoding/utf8.h"
#include "form/control_table.h"
#include "form/lesson_grid.h"
#include "form/mnemonics.h"

namespace tariff {

namespace {

struct SubjectCaption {
    std::string_view check;
    std::u32string letters;  // as the keys type them
};

std::u32string key_letters(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) out += key_letter(next_character(text, i));
    return out;
}

const std::vector<SubjectCaption>& subject_captions() {
    static const std::vector<SubjectCaption> captions = [] {
        std::vector<std::string_view> checks;
        for (const LessonRow& r : lesson_rows()) checks.push_back(r.check);
        checks.insert(checks.end(), {PrimaryClasses::check, OtherSubject::check});
        std::vector<SubjectCaption> out;
        for (std::string_view name : focus_order())
            if (std::ranges::find(checks, name) != checks.end())
                out.push_back({name, key_letters(control(name).caption)});
        return out;
    }();
    return captions;
}

// The first subject from `from` on, round the column, whose caption begins with `letters`.
std::optional<std::string_view> first_beginning(const std::u32string& letters, std::size_t from) {
    const auto& captions = subject_captions();
    for (std::size_t n = 0; n < captions.size(); ++n) {
        const SubjectCaption& c = captions[(from + n) % captions.size()];
        if (c.letters.starts_with(letters)) return c.check;
    }
    return std::nullopt;
}

}  // namespace

bool is_subject_check(std::string_view name) {
    return std::ranges::find(subject_captions(), name, &SubjectCaption::check) != subject_captions().end();
}

bool SubjectSearch::is_search_letter(char32_t typed) {
    const char32_t c = key_letter(typed);
    return (c >= U'а' && c <= U'я') || c == U'є' || c == U'і' || c == U'ї' || c == U'ґ';
}

std::optional<std::string_view> SubjectSearch::type(char32_t typed, std::string_view focused) {
    const auto& captions = subject_captions();
    const auto at = std::ranges::find(captions, focused, &SubjectCaption::check);
    if (at == captions.end() || !is_search_letter(typed)) return std::nullopt;
    const auto here = static_cast<std::size_t>(at - captions.begin());
    const char32_t letter = key_letter(typed);
    // the letters go on from those that led here; anywhere else they start again
    if (focused != led_to_) letters_.clear();
    std::optional<std::string_view> found;
    if (!letters_.empty()) found = first_beginning(letters_ + letter, here);
    if (found) {
        letters_ += letter;
    } else {
        // one letter again and again walks the subjects it begins
        const bool repeated = std::ranges::all_of(letters_, [&](char32_t c) { return c == letter; });
        letters_ = repeated ? letters_ + letter : std::u32string(1, letter);
        found = first_beginning(std::u32string(1, letter), here + 1);
    }
    led_to_ = found ? *found : std::string_view();
    if (!found) letters_.clear();
    return found;
}

}  // namespace tariff
