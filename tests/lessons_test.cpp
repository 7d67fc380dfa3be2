#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <string_view>

#include "form/form_entry.h"
#include "form/lesson_grid.h"
#include "pay/running_totals.h"
#include "tests/support.h"

namespace tariff::testing {
namespace {

const std::pair<std::string, std::string> teacher{"Text2", "Мельник Олена Петрівна"};

// A row's index in the lesson table, which is its index in LessonPays and CheckingPays.
std::size_t row_of(std::string_view check) {
    return static_cast<std::size_t>(std::ranges::find(lesson_rows(), check, &LessonRow::check) - lesson_rows().begin());
}

FormInput with_teacher(FormInput input) {
    input.texts.insert(input.texts.begin(), teacher);
    return input;
}

std::array<std::string, 3> lesson_totals_of(const Form& form) {
    return {form.text("Label16"), form.text("Label17"), form.text("Label18")};
}

// Every row of the lesson table, the other subject and the primary classes
// ticked, each box with hours of its own.
FormInput every_row() {
    FormInput input;
    int n = 0;
    for (const LessonRow& row : lesson_rows()) {
        ++n;
        input.ticks.emplace_back(row.check);
        input.texts.emplace_back(row.stage_boxes[0], std::to_string(n));
        input.texts.emplace_back(row.stage_boxes[1], std::to_string(n) + ".5");
        input.texts.emplace_back(row.stage_boxes[2], std::to_string(26 - n));
        if (row.has_checking())
            for (int stage = 0; stage < 3; ++stage)
                input.texts.emplace_back(row.checking_boxes[stage], std::to_string(10 * n + stage + 1));
    }
    input.ticks.emplace_back(OtherSubject::check);
    input.texts.insert(
        input.texts.end(),
        {{"Text45", "Німецька мова"}, {"Text104", "2"}, {"Text105", "3"}, {"Text106", "4"}, {"Text102", "20"}});
    input.ticks.emplace_back(PrimaryClasses::check);
    return input;
}

struct LessonCase {
    const char* golden;
    FormInput input;                    // the teacher's name is typed as well
    std::array<std::string, 3> totals;  // Label16 to Label18 afterwards, each "0" at the start
};

void PrintTo(const LessonCase& c, std::ostream* os) { *os << c.golden; }

class LessonBlock : public ::testing::TestWithParam<LessonCase> {};

TEST_P(LessonBlock, WritesTheGoldenBlockAndTheLessonTotals) {
    Desk desk;
    const std::string file = enter_teacher(desk, with_teacher(GetParam().input));
    EXPECT_TRUE(matches_golden(std::string("lessons/") + GetParam().golden, file));
    EXPECT_TRUE(desk.messages.shown.empty());
    EXPECT_EQ(lesson_totals_of(desk.form), GetParam().totals);
}

INSTANTIATE_TEST_SUITE_P(
    Lessons, LessonBlock,
    ::testing::Values(
        // six lines, and every total rewritten although it gains 0
        LessonCase{"empty_row.txt", {{}, {"Check7"}}, {" 0", " 0", " 0"}},
        LessonCase{"history_row.txt", {{{"Text30", "9"}, {"Text32", "4.5"}}, {"Check6"}}, {" 9", " 0", " 4.5"}},
        // 1551 × (5 / 18) = 430.83333333333337
        LessonCase{"second_category_five_hours.txt",
                   {{{"Combo1", "ІІ категорія"}, {"Text36", "5"}}, {"Check8"}},
                   {" 5", " 0", " 0"}},
        // ((29 / 18) × 1397) × 0.2 = 450.144444444444; checking hours add to no total
        LessonCase{"ukrainian_checking_29.txt", {{{"Text13", "29"}}, {"Check2"}}, {" 0", " 0", " 0"}},
        LessonCase{"primary_empty.txt", {{}, {"Check28"}}, {" 0", "0", "0"}},
        LessonCase{"primary_empty_senior.txt", {{}, {"Check28", "Check20"}}, {" 0", "0", "0"}},
        // each subject's checking lines between its stage III pay line and the next row
        LessonCase{"four_checking_subjects.txt",
                   {{{"Text10", "4"}, {"Text12", "5"}, {"Text14", "6"}, {"Text11", "5"}, {"Text13", "3"},
                     {"Text15", "2"}, {"Text24", "1"}, {"Text25", "2"}, {"Text26", "3"}, {"Text51", "1"},
                     {"Text52", "2"}, {"Text53", "3"}, {"Text20", "2"}, {"Text22", "3"}, {"Text23", "4"},
                     {"Text21", "2"}, {"Text49", "3"}, {"Text50", "4"}, {"Text27", "5"}, {"Text28", "4"},
                     {"Text29", "3"}, {"Text54", "5"}, {"Text55", "4"}, {"Text56", "6"}, {"Text30", "1"}},
                    {"Check2", "Check3", "Check4", "Check5", "Check6"}},
                   {" 13", " 14", " 16"}},
        // Text107 to Text109 are never read; an hours text is copied as typed
        LessonCase{"other_subject.txt",
                   {{{"Text45", "Німецька мова"},
                     {"Text104", "2"},
                     {"Text105", " 3 год"},
                     {"Text106", "1.5"},
                     {"Text107", "4"},
                     {"Text108", "5"},
                     {"Text109", "6"}},
                    {"Check35"}},
                   {" 2", " 3", " 1.5"}},
        LessonCase{"other_subject_unnamed.txt",
                   {{{"Text104", "1"}, {"Text105", "2"}, {"Text106", "3"}}, {"Check35"}},
                   {" 1", " 2", " 3"}},
        LessonCase{"every_row.txt", every_row(), {" 347", " 340.5", " 329"}}),
    [](const auto& info) {
        std::string name = info.param.golden;
        return name.substr(0, name.find('.'));
    });

// The totals are texts rounded to 15 digits after every addition: three
// thirds make .999999999999999, where a double kept aside would make 1.
TEST(LessonTotals, AreRoundedTo15DigitsAfterEveryRow) {
    Desk desk;
    const std::string third = "0.3333333333333333333";
    enter_teacher(desk, with_teacher({{{"Text30", third}, {"Text33", third}, {"Text36", third}, {"Text37", third}},
                                      {"Check6", "Check7", "Check8"}}));
    EXPECT_EQ(lesson_totals_of(desk.form),
              (std::array<std::string, 3>{" .999999999999999", " .333333333333333", " 0"}));
}

TEST(LessonTotals, CarryOnFromTeacherToTeacher) {
    Desk desk;
    enter_teacher(desk, with_teacher({{{"Text30", "9"}, {"Text32", "4.5"}}, {"Check6"}}));
    enter_teacher(desk, with_teacher({{{"Text33", "5"}, {"Text102", "2.5"}}, {"Check7", "Check28"}}));
    EXPECT_EQ(lesson_totals_of(desk.form), (std::array<std::string, 3>{" 16.5", " 0", " 4.5"}));
}

// Hours in every box of the grid, nothing ticked: the block is that of a
// teacher with only a name, and the totals keep their very text "0".
TEST(UntickedRows, WriteNothingAndLeaveTheTotalsUntouched) {
    FormInput typed = every_row();
    typed.ticks.clear();
    typed.texts.insert(typed.texts.end(), {{"Text107", "4"}, {"Text108", "5"}, {"Text109", "6"}});
    Desk with_hours;
    Desk without_hours;
    const std::string file = enter_teacher(with_hours, with_teacher(typed));
    EXPECT_EQ(file, enter_teacher(without_hours, with_teacher({})));
    EXPECT_EQ(lesson_totals_of(with_hours.form), (std::array<std::string, 3>{"0", "0", "0"}));
}

TEST(LessonLines, NameTheBoxOfAnHoursTextTheFileCannotCarry) {
    Desk desk;
    enter_teacher(desk, with_teacher({{{"Text31", "2 ✓"}}, {"Check6"}}));
    ASSERT_EQ(desk.messages.shown.size(), 1u);
    EXPECT_NE(desk.messages.shown[0].text.find("(Text31)"), std::string::npos) << desk.messages.shown[0].text;
    EXPECT_EQ(desk.file(), "");
    EXPECT_EQ(lesson_totals_of(desk.form), (std::array<std::string, 3>{"0", "0", "0"}));
}

// The exact doubles of the pay items, where the file's 15 digits cannot tell
// one grouping from another.
Form filled(const FormInput& input) {
    Form form;
    fill_form(form, with_teacher(input));
    return form;
}

TEST(LessonPay, DividesTheHoursBeforeMultiplying) {
    const FormInput input{{{"Combo1", "ІІ категорія"}, {"Text36", "5"}}, {"Check8"}};
    const double pay = compose_teacher_entry(filled(input)).items.lessons.subjects[row_of("Check8")][0];
    EXPECT_EQ(pay, 430.83333333333337);
    EXPECT_NE(pay, 1551.0 * 5 / 18);
}

TEST(LessonPay, OfEighteenHoursIsTheWorkingRate) {
    const TeacherEntry entry = compose_teacher_entry(filled({{{"Text29", "18"}}, {"Check5", "Check20"}}));
    EXPECT_EQ(entry.items.lessons.subjects[row_of("Check5")][2], entry.working_rate);
}

TEST(LessonPay, OfTheOtherSubjectAndThePrimaryClasses) {
    const PayItems items =
        compose_teacher_entry(
            filled({{{"Text104", "5"}, {"Text105", "x"}, {"Text106", "9"}, {"Text102", "5"}}, {"Check35", "Check28"}}))
            .items;
    EXPECT_EQ(items.lessons.other, (std::array<double, 3>{1397 * (5.0 / 18), 0, 698.5}));
    EXPECT_EQ(items.lessons.primary, 1397 * (5.0 / 18));
}

TEST(CheckingPay, DividesThenTakesTheRateThenTheCoefficient) {
    const PayItems items =
        compose_teacher_entry(filled({{{"Text11", "5"}, {"Text13", "29"}, {"Text56", "6"}, {"Text50", "7"}},
                                      {"Check2", "Check4", "Check5"}}))
            .items;
    EXPECT_EQ(items.checking.subjects[row_of("Check2")][0], 58.208333333333336);
    EXPECT_EQ(items.checking.subjects[row_of("Check2")][1], 450.14444444444445);
    EXPECT_NE(items.checking.subjects[row_of("Check2")][1], 29 / 18.0 * (1397 * 0.2));
    EXPECT_EQ(items.checking.subjects[row_of("Check4")][2], ((7 / 18.0) * 1397) * 0.1);
    EXPECT_EQ(items.checking.subjects[row_of("Check5")][2], ((6 / 18.0) * 1397) * 0.15);
}

TEST(CheckingPay, OfThePrimaryClassesIsAShareOfTheWorkingRate) {
    EXPECT_EQ(compose_teacher_entry(filled({{{"Text102", "7"}}, {"Check28"}})).items.checking.primary,
              209.54999999999998);
    EXPECT_EQ(compose_teacher_entry(filled({{}, {"Check28", "Check20"}})).items.checking.primary, 1397 * 1.1 * 0.15);
}

// Both chains take English before world literature, the reverse of the
// block order; these hours make the two orders differ in the last bit.
TEST(PayChains, TakeEnglishBeforeWorldLiterature) {
    const TeacherEntry entry = compose_teacher_entry(filled(
        {{{"Text10", "1"}, {"Text20", "10"}, {"Text24", "2"}, {"Text11", "1"}, {"Text21", "10"}, {"Text51", "2"}},
         {"Check2", "Check3", "Check4"}}));
    const double ukrainian = 1397 * (1 / 18.0), english = 1397 * (10 / 18.0), world = 1397 * (2 / 18.0);
    EXPECT_EQ(entry.base_pay, ukrainian + english + world);
    EXPECT_NE(entry.base_pay, ukrainian + world + english);

    const auto& checking = entry.items.checking.subjects;
    const double ukrainian_checking = checking[row_of("Check2")][0], english_checking = checking[row_of("Check4")][0],
                 world_checking = checking[row_of("Check3")][0];
    const double prestige = entry.items.supplements.prestige;
    EXPECT_EQ(entry.total_accrued, entry.base_pay + ukrainian_checking + english_checking + world_checking + prestige);
    EXPECT_NE(entry.total_accrued, entry.base_pay + ukrainian_checking + world_checking + english_checking + prestige);
}

}  // namespace
}  // namespace tariff::testing
