#include <gtest/gtest.h>

#include "tests/support.h"

namespace tariff::testing {
namespace {

const Message no_school{"Помилка!", "Задайте школу!"};
const Message no_teacher{"Помилка!", "Задайте дані вчителя!"};

struct BlockCase {
    const char* golden;
    std::vector<std::pair<const char*, const char*>> texts;
    std::vector<const char*> ticks;
};

class TeacherBlock : public ::testing::TestWithParam<BlockCase> {};

TEST_P(TeacherBlock, WritesTheGoldenBlock) {
    Desk desk;
    for (const auto& [box, text] : GetParam().texts) desk.form.set_text(box, text);
    for (const char* check : GetParam().ticks) desk.form.set_ticked(check, true);
    desk.click("Command2");
    EXPECT_TRUE(matches_golden(std::string("teacher/") + GetParam().golden, desk.file()));
    EXPECT_TRUE(desk.messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Driver, TeacherBlock,
    ::testing::Values(BlockCase{"only_name.txt", {{"Text2", "Іваненко Іван Іванович"}}, {}},
                      BlockCase{"senior_second_category.txt",
                                {{"Text2", "Петренко П. П."},
                                 {"Combo1", "ІІ категорія"},
                                 {"Text3", "01"},
                                 {"Text4", "09"},
                                 {"Text5", "2026"},
                                 {"Text6", "12"},
                                 {"Text7", "3"},
                                 {"Text8", "14"}},
                                {"Check20"}},
                      BlockCase{"class_teacher.txt", {{"Text2", "Коваль О. М."}}, {"Check34"}},
                      BlockCase{"class_teacher_primary.txt", {{"Text2", "Коваль О. М."}}, {"Check34", "Check28"}},
                      BlockCase{"mistyped_category.txt", {{"Text2", "Бойко Н. В."}, {"Combo1", "вища категорія"}}, {}}),
    [](const auto& info) {
        std::string name = info.param.golden;
        return name.substr(0, name.find('.'));
    });

}  // namespace
}  // namespace tariff::testing
