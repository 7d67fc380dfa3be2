/*
 * Checks the seniority and prestige amounts that supplements_section returns, together with the
 * lines it writes into a LineBlock. Amounts are compared as exact doubles, so even a reordered
 * multiplication or division in the section can fail a test. The seniority line is expected last
 * in the block.
 */
#include <gtest/gtest.h>

#include "number_text/number_text.h"
#include "pay/sections.h"

namespace tariff {
namespace {

struct Band {
    const char* years;
    double base_pay;
    double seniority;
};

class SeniorityBand : public ::testing::TestWithParam<Band> {};

TEST_P(SeniorityBand, TakesItsShareOfTheBasePay) {
    TeacherInput teacher;
    teacher.service = {GetParam().years, "11", ""};  // months never count
    LineBlock block;
    const Supplements s = supplements_section(teacher, RateScale{}, GetParam().base_pay, block);
    EXPECT_EQ(s.seniority, GetParam().seniority);
    EXPECT_EQ(block.lines().back(), "Стаж: " + num_to_text(GetParam().seniority));
}

// The bounds belong to the upper band: 3 years give 10%, 10 give 20% and 20 give 30% of the base
// pay. Years are not rounded, so 9.99 still earns 100 of 1000. Empty and negative years earn
// nothing.
INSTANTIATE_TEST_SUITE_P(Bounds, SeniorityBand,
                         ::testing::Values(Band{"", 1000, 0}, Band{"2", 1000, 0}, Band{"2.99", 1000, 0},
                                           Band{"3", 1000, 100}, Band{"9.99", 1000, 100}, Band{"10", 1000, 200},
                                           Band{"19.5", 1000, 200}, Band{"20", 1000, 300}, Band{"35", 1000, 300},
                                           Band{"-4", 1000, 0},
                                           // one multiplication by 0.2; dividing by 5 would end in ...444
                                           Band{"10", 1552.2222222222224, 310.4444444444445}));

// The default 20 becomes 0.2 first and is then multiplied by the base pay. The returned amount
// keeps the full double, while the printed line is cut to 15 significant digits. The second space
// before the 0 is put there by num_to_text.
TEST(Prestige, DividesThePercentageBeforeTakingItOfTheBasePay) {
    LineBlock block;
    const Supplements s = supplements_section(TeacherInput{}, RateScale{}, 1241.7777777777776, block);
    EXPECT_EQ(s.prestige, 248.35555555555553);
    EXPECT_EQ(block.lines(), (std::vector<std::string>{"Престиж: 20%", "Оплата:  248.355555555556", "Стаж:  0"}));
}

// The space after 25 stays in the printed line but does not disturb the number: 1000 * 0.25 = 250.
TEST(Prestige, RepeatsThePercentageAsTyped) {
    RateScale scale;
    scale.prestige_percent = "25 ";
    LineBlock block;
    EXPECT_EQ(supplements_section(TeacherInput{}, scale, 1000, block).prestige, 250);
    EXPECT_EQ(block.lines()[0], "Престиж: 25 %");
}

}  // namespace
}  // namespace tariff
