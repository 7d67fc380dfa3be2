// What each command says on the line under the form, and where the keyboard
// goes after it. The main day's commands are the behaviour table's
// (tests/behaviour_table.h), played on both windows; these are the rest.
#include <gtest/gtest.h>

#include "encoding/path_text.h"
#include "form/status_line.h"
#include "tests/steps.h"

namespace tariff::testing {
namespace {

constexpr const char* school_file_name = "Тарифікація ЗОШ І - ІІІ ст. смт Зорелуг.txt";

// A command of the menu, by what a test calls it.
enum class Menu { None, TakeBack, SaveSheet };

struct CommandCase {
    const char* name;
    std::vector<Step> steps;  // what the operator did first
    Menu menu = Menu::None;   // run after the steps
    std::string status;
    std::string focus;
};

std::vector<CommandCase> command_cases() {
    const std::string file = school_file_name;
    return {
        {"create_new_without_school", {set("Text1", ""), click("Command1")}, Menu::None, not_created_status, "Text1"},
        {"add",
         {click("Command1"), set("Text2", "Іваненко І. І."), click("Command2")},
         Menu::None,
         "Додано вчителя «Іваненко І. І.» у файл «" + file + "»: у файлі 1 вчитель, підсумку ще немає",
         "Text2"},
        {"second_add",
         {click("Command1"), set("Text2", "Іваненко"), click("Command2"), set("Text2", "Петренко"), click("Command2")},
         Menu::None,
         "Додано вчителя «Петренко» у файл «" + file + "»: у файлі 2 вчителі, підсумку ще немає",
         "Text2"},
        {"add_to_a_new_file",
         {set("Text2", "Іваненко"), click("Command2")},
         Menu::None,
         "Додано вчителя «Іваненко» у файл «" + file + "»: у файлі 1 вчитель, підсумку ще немає",
         "Text2"},
        {"add_without_school",
         {set("Text1", ""), set("Text2", "Іваненко"), click("Command2")},
         Menu::None,
         "Додано вчителя «Іваненко» у файл «Тарифікація .txt», бо назву школи не задано: у файлі 1 вчитель, "
         "підсумку ще немає",
         "Text2"},
        {"control_character_in_a_box",
         {set("Text2", "Іваненко"), set("Text4", "1\r2"), click("Command2")},
         Menu::None,
         not_added_status,
         "Text4"},
        {"nothing_to_take_back", {}, Menu::TakeBack, unchanged_status, ""},
        {"sheet_without_a_file", {}, Menu::SaveSheet, sheet_not_saved_status, ""},
    };
}

class StatusAndFocus : public ::testing::TestWithParam<CommandCase> {};

TEST(StatusAndFocus, ASavedSheetIsNamedWithItsFolder) {
    Desk desk;
    play(desk, {click("Command1"), set("Text2", "Іваненко"), click("Command2")});
    desk.commands.save_sheet();
    EXPECT_EQ(desk.commands.status(), "Таблицю «Тарифікація ЗОШ І - ІІІ ст. смт Зорелуг.csv» збережено в папці «" +
                                          path_to_utf8(desk.commands.folder()) + "».");
}

TEST_P(StatusAndFocus, SaysWhatItDidAndPutsTheFocusWhereTheNextWordGoes) {
    Desk desk;
    play(desk, GetParam().steps);
    if (GetParam().menu == Menu::TakeBack) desk.commands.take_back();
    if (GetParam().menu == Menu::SaveSheet) desk.commands.save_sheet();
    EXPECT_EQ(desk.commands.status(), GetParam().status);
    EXPECT_EQ(desk.commands.take_focus(), GetParam().focus);
    EXPECT_EQ(desk.commands.take_focus(), "") << "asked once";
}

INSTANTIATE_TEST_SUITE_P(Commands, StatusAndFocus, ::testing::ValuesIn(command_cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StatusCount, CountsTheFileAsItStandsWithAnotherWindowWritingToIt) {
    Desk one;
    play(one, {click("Command1"), set("Text2", "Іваненко"), click("Command2")});
    Commands other(one.form, one.folder.path(), one.messages, Flush::No);
    one.form.set_text("Text2", "Петренко");
    other.click("Command2");
    one.form.set_text("Text2", "Сидоренко");
    one.click("Command2");
    EXPECT_EQ(one.commands.status(), "Додано вчителя «Сидоренко» у файл «" + std::string(school_file_name) +
                                         "»: у файлі 3 вчителі, підсумку ще немає");
    // a summary after the title, then a new title: the count starts again
    one.click("Command3");
    Desk again;
    const std::filesystem::path statement = path_from_utf8(school_file_name);  // not the system's code page
    std::filesystem::copy(one.folder.path() / statement, again.folder.path() / statement);
    play(again, {set("Text2", "Коваль"), click("Command2")});
    EXPECT_EQ(again.commands.status(), "Додано вчителя «Коваль» у файл «" + std::string(school_file_name) +
                                           "»: у файлі 4 вчителі, підсумок уже записано");
}

TEST(StatusCount, AgreesTheNounWithTheNumber) {
    const std::pair<std::size_t, const char*> counts[] = {
        {0, "вчителів"},  {1, "вчитель"},   {2, "вчителі"},  {4, "вчителі"},  {5, "вчителів"},
        {11, "вчителів"}, {12, "вчителів"}, {21, "вчитель"}, {22, "вчителі"}, {111, "вчителів"}};
    for (const auto& [n, noun] : counts)
        EXPECT_EQ(count_words(StatementCount{n, false}),
                  "у файлі " + std::to_string(n) + " " + noun + ", підсумку ще немає");
}

}  // namespace
}  // namespace tariff::testing
