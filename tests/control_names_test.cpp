// The names a screen reader gives the form's controls: each box and list
// named in words, capital first, whatever letter its words begin with.
#include <gtest/gtest.h>

#include "form/control_names.h"

namespace tariff::testing {
namespace {

struct CapitalCase {
    const char* name;
    const char* text;
    const char* capital;
};

class CapitalFirst : public ::testing::TestWithParam<CapitalCase> {};

TEST_P(CapitalFirst, RaisesTheFirstLetterOnly) { EXPECT_EQ(capital_first(GetParam().text), GetParam().capital); }

INSTANTIATE_TEST_SUITE_P(
    Cases, CapitalFirst,
    ::testing::Values(CapitalCase{"FirstHalfOfTheAlphabet", "назва школи", "Назва школи"},
                      CapitalCase{"SecondHalf", "роки стажу", "Роки стажу"}, CapitalCase{"LastLetter", "я", "Я"},
                      CapitalCase{"UkrainianI", "іноземна мова", "Іноземна мова"},
                      CapitalCase{"Yi", "їдальня", "Їдальня"}, CapitalCase{"Ye", "єдність", "Єдність"},
                      CapitalCase{"Ghe", "ґанок", "Ґанок"}, CapitalCase{"Latin", "a", "A"},
                      CapitalCase{"AlreadyCapital", "ПІП вчителя", "ПІП вчителя"},
                      CapitalCase{"CapitalUkrainianI", "Інше", "Інше"},
                      CapitalCase{"NoLetter", "% ставки посади", "% ставки посади"}, CapitalCase{"Empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A box or list a reader would meet without a name, or named in small
// letters, is a field whose words were never written.
TEST(ControlNames, EveryBoxAndListIsNamedCapitalFirst) {
    const Form form;
    for (std::size_t i = 0; i < controls().size(); ++i) {
        const Control& c = controls()[i];
        if (c.kind != Kind::TextBox && c.kind != Kind::ComboBox) continue;
        const std::string name = control_name(form, i);
        ASSERT_FALSE(name.empty()) << c.name;
        EXPECT_EQ(name, capital_first(name)) << c.name;
    }
}

}  // namespace
}  // namespace tariff::testing
