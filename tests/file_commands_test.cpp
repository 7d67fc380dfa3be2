#include <gtest/gtest.h>

#include "tests/steps.h"

namespace tariff::testing {
namespace {

const std::string school = "ЗОШ І - ІІІ ст. смт Зорелуг";
const Message no_school{"Помилка!", "Задайте школу!"};
const Message no_teacher{"Помилка!", "Задайте дані вчителя!"};
const Message no_file{"Повідомлення!", "Файл з тарифікацією не знайдено!"};

struct Flow {
    const char* name;
    std::vector<Step> steps;
    std::string file_school;  // whose file is compared with the golden
    const char* golden;       // nullptr: that file must not exist
    std::vector<Message> messages;
    const char* file_flag;
};

class FileFlow : public ::testing::TestWithParam<Flow> {};

TEST_P(FileFlow, WritesTheGoldenFileAndMessages) {
    const Flow& flow = GetParam();
    Desk desk;
    play(desk, flow.steps);
    const auto file = tariffication_path(desk.folder.path(), flow.file_school);
    if (flow.golden)
        EXPECT_TRUE(matches_golden(std::string("file/") + flow.golden, desk.file(flow.file_school)));
    else
        EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(desk.messages.shown, flow.messages);
    EXPECT_EQ(desk.form.text("Label20"), flow.file_flag);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, FileFlow,
    ::testing::Values(
        Flow{"TitleBlock", {click("Command1")}, school, "title_block.txt", {}, "!"},
        Flow{"CreateNewTwice", {click("Command1"), click("Command1")}, school, "title_block.txt", {}, "!"},
        Flow{"CreateNewAfterATeacher",
             {set("Text2", "Іваненко І. І."), click("Command2"), click("Command1")},
             school,
             "title_block.txt",
             {},
             "!"},
        Flow{"TitleAndTwoTeachers",
             {click("Command1"), set("Text2", "Іваненко І. І."), click("Command2"), set("Text2", "Петренко П. П."),
              tick("Check20"), click("Command2")},
             school,
             "title_and_two_teachers.txt",
             {},
             "!"},
        Flow{"SchoolOfOneBlank", {set("Text1", " "), click("Command1")}, " ", "school_of_one_blank.txt", {}, "!"},
        Flow{"SchoolEmptyNameGiven",
             {set("Text1", ""), set("Text2", "Іваненко І. І."), click("Command2")},
             "",
             "school_empty.txt",
             {no_school},
             "!"},
        Flow{"NameEmpty", {click("Command2")}, school, nullptr, {no_teacher}, "!"},
        Flow{"BothEmpty", {set("Text1", ""), click("Command2")}, "", nullptr, {no_school, no_teacher}, ""},
        Flow{"CreateNewWithoutSchool", {set("Text1", ""), click("Command1")}, "", nullptr, {no_school}, ""},
        Flow{"SummaryAfterCreateNew", {click("Command1"), click("Command3")}, school, "summary_untouched.txt", {}, "!"},
        Flow{"SummaryWithoutFlag", {click("Command3")}, school, nullptr, {no_file}, ""},
        Flow{"SummaryAfterOneTeacher",
             {set("Text2", "Іваненко І. І."), click("Command2"), click("Command3")},
             school,
             "summary_after_one_teacher.txt",
             {},
             "!"},
        Flow{"SummaryOfTwoSeniorTeachers",
             {set("Text2", "Петренко П. П."), set("Combo1", "ІІ категорія"), tick("Check20"), click("Command2"),
              set("Text2", "Коваль О. М."), set("Combo1", "І категорія"), tick("Check20"), click("Command2"),
              click("Command3")},
             school,
             "summary_two_senior_teachers.txt",
             {},
             "!"},
        // one person in two blocks: the summary adds up what each block
        // writes, her rate twice, as the blocks' "Ставка" lines stand
        Flow{
            "SummaryOfOnePersonInTwoBlocks",
            {set("Text2", "Петренко П. П."), tick("Check2"), set("Text10", "18"), click("Command2"),
             set("Text2", "Петренко П. П. "), tick("Check2"), set("Text10", "4"), click("Command2"), click("Command3")},
            school,
            "summary_person_in_two_blocks.txt",
            {},
            "!"},
        Flow{"SummaryToTheSchoolNowTyped",
             {set("Text2", "Іваненко І. І."), click("Command2"), set("Text1", "Інша школа"), click("Command3")},
             "Інша школа",
             "summary_in_other_school.txt",
             {},
             "!"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RunningTotals, RatesAndSalariesAreRoundedThroughTheirTexts) {
    Desk desk;
    play(desk, {set("Text2", "Петренко П. П."), set("Combo1", "ІІ категорія"), tick("Check20"), click("Command2")});
    EXPECT_EQ(desk.form.text("Label15"), " 1706.1");
    play(desk, {set("Text2", "Коваль О. М."), set("Combo1", "І категорія"), tick("Check20"), click("Command2")});
    EXPECT_EQ(desk.form.text("Label15"), " 3551.9");

    // class-teacher pay alone makes the totals accrued 402 × 0.25 and 801 × 0.25
    play(desk, {set("Text110", "402"), set("Text2", "А"), tick("Check34"), click("Command2")});
    play(desk, {set("Text110", "801"), set("Text2", "Б"), tick("Check34"), click("Command2")});
    EXPECT_EQ(desk.form.text("Label19"), " 300.75");
    EXPECT_EQ(desk.form.text("Label16"), "0");
}

TEST(RunningTotals, StayAsTheyWereWhenNoBlockIsWritten) {
    Desk desk;
    play(desk, {set("Text2", "Іваненко І. І."), click("Command2"), click("Command2")});
    EXPECT_EQ(desk.form.text("Label15"), " 1397");
    EXPECT_EQ(desk.form.text("Label19"), " 0");
}

}  // namespace
}  // namespace tariff::testing
