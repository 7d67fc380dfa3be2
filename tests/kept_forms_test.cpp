// "Повернути введене": the forms that a reset or a take-back replaced come
// back one by one, and no teacher is ever in neither the file nor the form.
#include <gtest/gtest.h>

#include "form/teacher_binding.h"
#include "tests/teacher_forms.h"

namespace tariff::testing {
namespace {

// The form's controls but the hidden labels of the run, which the commands
// change on their own, by name, each with its text.
std::vector<std::string> states_of(const Form& form) {
    std::vector<std::string> states;
    for (std::size_t i = 0; i < controls().size(); ++i) {
        const ControlState& s = form.state(i);
        if (controls()[i].kind == Kind::Label && !controls()[i].visible) continue;
        states.push_back(controls()[i].name + " «" + s.text + "» " + (s.checked ? "ticked " : "") +
                         (s.visible ? "" : "hidden ") + (s.enabled ? "" : "disabled ") +
                         std::to_string(static_cast<int>(s.background)));
    }
    return states;
}

std::vector<std::string> filled_with(const TeacherForm& teacher) {
    Desk desk;
    play(desk, teacher.steps);
    return states_of(desk.form);
}

const Message nothing_kept{"Повідомлення!",
                           "Немає введеного, яке можна повернути: у цьому вікні форму ще не очищено і жодного "
                           "вчителя не скасовано."};

class RestoreAfterReset : public ::testing::TestWithParam<TeacherForm> {};

TEST_P(RestoreAfterReset, BringsBackTheFormTheEmptyNameMessageCleared) {
    Desk desk;
    play(desk, GetParam().steps);
    play(desk, {set("Text2", "")});
    const std::vector<std::string> typed = states_of(desk.form);
    desk.click("Command2");
    ASSERT_EQ(desk.messages.shown.back().text, "Задайте дані вчителя!");
    ASSERT_NE(states_of(desk.form), typed);

    desk.commands.restore_form();
    EXPECT_EQ(states_of(desk.form), typed);
    EXPECT_TRUE(desk.file().empty());
}

TEST_P(RestoreAfterReset, BringsBackTheTeacherJustAddedWithoutTouchingTheFile) {
    Desk desk;
    play(desk, GetParam().steps);
    const std::vector<std::string> typed = states_of(desk.form);
    desk.click("Command2");
    const std::string file = desk.file();

    desk.commands.restore_form();
    EXPECT_EQ(states_of(desk.form), typed);
    EXPECT_EQ(desk.file(), file);
}

INSTANTIATE_TEST_SUITE_P(Teachers, RestoreAfterReset, ::testing::ValuesIn(teacher_forms()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RestoreForm, WithNothingKeptSaysSoAndChangesNothing) {
    Desk desk;
    const std::vector<std::string> before = states_of(desk.form);
    desk.commands.restore_form();
    EXPECT_EQ(desk.messages.shown, std::vector<Message>{nothing_kept});
    EXPECT_EQ(states_of(desk.form), before);
}

// Two teachers taken back in a row: the first one brought back is kept, not
// thrown away, and both come back in turn while neither is in the file.
TEST(RestoreForm, AfterChainedTakeBacksKeepsEveryTeacherTakenBack) {
    Desk desk;
    const TeacherForm& first = teacher_forms()[3];
    const TeacherForm& second = teacher_forms()[8];
    play(desk, first.steps);
    desk.click("Command2");
    play(desk, second.steps);
    desk.click("Command2");
    desk.messages.shown.clear();

    desk.commands.take_back();
    EXPECT_EQ(states_of(desk.form), filled_with(second));
    desk.commands.take_back();
    EXPECT_EQ(states_of(desk.form), filled_with(first));
    EXPECT_TRUE(desk.messages.shown.empty());
    EXPECT_TRUE(desk.file().empty());

    desk.commands.restore_form();
    EXPECT_EQ(states_of(desk.form), filled_with(second));
    desk.commands.restore_form();
    EXPECT_EQ(states_of(desk.form), filled_with(first));
    EXPECT_TRUE(desk.messages.shown.empty());
}

TEST(RestoreForm, KeepsTheTypedFormThatATakeBackReplaces) {
    Desk desk;
    play(desk, teacher_forms()[1].steps);
    desk.click("Command2");
    play(desk, {set("Text2", "Петренко П. П."), tick("Check34")});
    const std::vector<std::string> typed = states_of(desk.form);

    desk.commands.take_back();
    EXPECT_TRUE(desk.messages.shown.empty());
    EXPECT_EQ(states_of(desk.form), filled_with(teacher_forms()[1]));
    desk.commands.restore_form();
    EXPECT_EQ(states_of(desk.form), typed);
}

}  // namespace
}  // namespace tariff::testing
