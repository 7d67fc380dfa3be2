#include <gtest/gtest.h>

#include "tests/steps.h"

namespace tariff::testing {
namespace {

struct TooLarge {
    const char* name;
    std::vector<Step> steps;
    const char* box;
    const char* what;
};

class NumberOutOfRange : public ::testing::TestWithParam<TooLarge> {};

TEST_P(NumberOutOfRange, IsRefusedNamingTheBoxAndChangesNothing) {
    Desk desk;
    play(desk, {set("Text2", "Іваненко І. І.")});
    play(desk, GetParam().steps);
    const Form before = desk.form;
    desk.click("Command2");
    const Message refusal{"Помилка!", std::string("Число в полі «") + GetParam().what + "» (" + GetParam().box +
                                          ") завелике: суми тарифікації з ним не обчислити. Виправте його і "
                                          "натисніть кнопку ще раз."};
    EXPECT_EQ(desk.messages.shown, std::vector<Message>{refusal});
    EXPECT_TRUE(std::filesystem::is_empty(desk.folder.path()));
    for (std::size_t i = 0; i < controls().size(); ++i) EXPECT_EQ(desk.form.state(i), before.state(i)) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, NumberOutOfRange,
    ::testing::Values(
        TooLarge{"StageHours", {tick("Check6"), set("Text31", "1e308")}, "Text31", "Історія, уроки ІІ ст."},
        TooLarge{"StageHoursBeyondADouble", {tick("Check6"), set("Text30", "1e309")}, "Text30", "Історія, уроки І ст."},
        TooLarge{"HoursTimesRate",
                 {set("Text110", "1e300"), tick("Check5"), set("Text27", "1e300")},
                 "Text27",
                 "Математика, уроки І ст."},
        TooLarge{"CheckingHours",
                 {tick("Check2"), set("Text13", "1e308")},
                 "Text13",
                 "Укр. мова і літ., перевірка зошитів ІІ ст."},
        TooLarge{"CategoryRate", {set("Text110", "1.7e308"), tick("Check20")}, "Text110", "тарифікаційний розряд 8"},
        TooLarge{
            "PostPercentage", {tick("Check1"), choose("Option1"), set("Text9", "1e308")}, "Text9", "% ставки посади"},
        TooLarge{"ClubRate",
                 {tick("Check29"), set("Text16", "1e300"), set("Text110", "1e300")},
                 "Text16",
                 "годин гурткової роботи"},
        TooLarge{"DutyPercentage",
                 {tick("Check30"), set("Text17", "-1e308")},
                 "Text17",
                 "% ставки спортивної масової роботи"},
        TooLarge{"Prestige", {tick("Check6"), set("Text30", "18"), set("Text116", "1e308")}, "Text116", "доплата, %"},
        TooLarge{"RunningTotalOfRates",
                 {set_total(rates_total, " 1.7E308"), set("Text110", "1e308")},
                 "Text110",
                 "тарифікаційний розряд 8"},
        TooLarge{"OtherSubject", {tick("Check35"), set("Text106", "1e308")}, "Text106", "Інше, уроки ІІІ ст."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NumberOutOfRange, YearsBeyondADoubleOnlyChooseTheTopBand) {
    Desk desk;
    play(desk, {set("Text2", "Іваненко І. І."), set("Text6", "1e400"), click("Command2")});
    EXPECT_TRUE(desk.messages.shown.empty());
    EXPECT_EQ(desk.form.text("Label15"), " 1397");
}

}  // namespace
}  // namespace tariff::testing
