#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tariff {

// The check boxes of the lesson grid's subject column, «Початкові класи» and
// «Інше» among them, in the focus order.
bool is_subject_check(std::string_view name);

// Letters typed while a subject's check box has the keyboard move it to the
// subject whose caption begins with them: "ф" reaches «Фізика», "фіз." «Фіз.
// вих.», the same letter again the next subject it begins. Either layout
// types the same letters (`key_letter`). Space still ticks; the letters are
// kept only while the keyboard stays where they led it.
class SubjectSearch {
public:
    // Where a letter typed on `focused` leads: a subject's check box, or nothing
    // when `focused` is not one of them, `typed` is no letter or no caption begins so.
    std::optional<std::string_view> type(char32_t typed, std::string_view focused);

    // Whether a character typed on a subject's check box is taken as a letter of the search.
    static bool is_search_letter(char32_t typed);

private:
    std::u32string letters_;
    std::string_view led_to_;
};

}  // namespace tariff
