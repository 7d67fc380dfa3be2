// Letters typed on a subject's check box of the lesson grid: where each one
// takes the keyboard.
#include <gtest/gtest.h>

#include <string>

#include "encoding/utf8.h"
#include "form/subject_search.h"

namespace tariff::testing {
namespace {

struct SearchCase {
    const char* name;
    const char* from;
    const char* typed;  // UTF-8, one letter a key
    const char* stops;  // where the keyboard is after each letter
};

constexpr SearchCase search_cases[] = {
    {"first_letter", "Check2", "м", "Check5"},
    {"letters_go_on_where_they_led", "Check2", "фіз.", "Check9 Check9 Check9 Check11"},
    {"one_letter_again_walks_and_comes_round", "Check2", "ффф", "Check9 Check11 Check9"},
    {"letter_again_from_the_right_half", "Check2", "мм", "Check5 Check22"},
    {"latin_layout_same_keys", "Check2", "vf", "Check5 Check5"},
    {"a_new_letter_starts_again", "Check5", "мх", "Check22 Check10"},
    {"primary_classes", "Check2", "поч", "Check24 Check28 Check28"},
    {"the_other_row", "Check2", "інш", "Check6 Check13 Check35"},
    {"no_subject_begins_so", "Check2", "ь", "Check2"},
    {"digits_are_no_letters", "Check2", "1", "Check2"},
    {"a_box_of_the_grid_takes_none", "Text10", "м", "Text10"},
    {"nor_a_check_box_outside_it", "Check34", "м", "Check34"},
};

class Search : public ::testing::TestWithParam<SearchCase> {};

TEST_P(Search, MovesToTheSubjectTheLettersBegin) {
    SubjectSearch search;
    std::string focus = GetParam().from, stops;
    const std::string_view typed = GetParam().typed;
    for (std::size_t i = 0; i < typed.size();) {
        if (const auto found = search.type(next_character(typed, i), focus)) focus = *found;
        stops += (stops.empty() ? "" : " ") + focus;
    }
    EXPECT_EQ(stops, GetParam().stops);
}

INSTANTIATE_TEST_SUITE_P(Letters, Search, ::testing::ValuesIn(search_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Letters that led elsewhere are forgotten once the keyboard has moved.
TEST(SubjectSearch, StartsAgainAfterTheKeyboardLeftWhereItLed) {
    SubjectSearch search;
    ASSERT_EQ(search.type(U'ф', "Check2"), "Check9");
    EXPECT_EQ(search.type(U'і', "Check2"), "Check6") << "not «фі»";
}

}  // namespace
}  // namespace tariff::testing
