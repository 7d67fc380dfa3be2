// The Windows form's controls and the model: the six toggles, the reset after
// a teacher, the options kept exclusive, and the messages in boxes with one OK.
#include <gtest/gtest.h>

#include "commands/slips.h"
#include "encoding/path_text.h"
#include "tests/support.h"
#include "tests/win32_desk.h"
#include "win32/control_windows.h"
#include "win32/wide_text.h"

namespace tariff::testing {
namespace {

struct Toggle {
    const char* box;
    std::vector<const char*> shown;    // visible only while the box is ticked
    std::vector<const char*> enabled;  // enabled only while the box is ticked
};

void PrintTo(const Toggle& t, std::ostream* out) { *out << t.box; }

class WindowToggle : public ::testing::TestWithParam<Toggle> {};

TEST_P(WindowToggle, ShowsOrEnablesItsControlsWhileTicked) {
    WindowDesk desk;
    const Toggle& t = GetParam();
    for (bool ticked : {true, false, true}) {
        desk.click(t.box);
        EXPECT_EQ(is_ticked(desk[t.box]), ticked);
        for (const char* name : t.shown) EXPECT_EQ(is_visible(desk[name]), ticked) << name;
        for (const char* name : t.enabled) EXPECT_EQ(IsWindowEnabled(desk[name]) != FALSE, ticked) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, WindowToggle,
    ::testing::Values(Toggle{"Check1", {"Label5", "Text9"}, {"Option1", "Option2", "Option3", "Option4", "Option5"}},
                      Toggle{"Check29", {"Label11", "Text16", "Check31"}, {}},
                      Toggle{"Check30", {"Text17", "Label12"}, {}}, Toggle{"Check32", {"Text18", "Label13"}, {}},
                      Toggle{"Check33", {"Text19", "Label14"}, {}},
                      Toggle{
                          "Check35", {}, {"Text45", "Text104", "Text105", "Text106", "Text107", "Text108", "Text109"}}),
    [](const auto& info) { return std::string(info.param.box); });

TEST(WindowOptions, OneIsChosenAtATimeAndStaysChosenWhenDisabled) {
    WindowDesk desk;
    desk.click("Check1");
    desk.click("Option1");
    desk.click("Option4");
    for (const char* option : {"Option1", "Option2", "Option3", "Option5"}) EXPECT_FALSE(is_ticked(desk[option]));
    EXPECT_TRUE(is_ticked(desk["Option4"]));
    EXPECT_TRUE(desk.window.form().ticked("Option4"));
    desk.click("Check1");
    EXPECT_TRUE(is_ticked(desk["Option4"]));
    EXPECT_FALSE(IsWindowEnabled(desk["Option4"]));
}

TEST(WindowReset, AfterATeacherTheFormIsReadyForTheNext) {
    WindowDesk desk;
    BoxAnswerer answerer;
    desk.type("Text1", "ЗОШ № 5");
    desk.type("Text110", "1500");
    desk.type("Text2", "Іваненко Іван");
    desk.type("Combo1", "свій текст");
    for (const char* box : {"Check1", "Option2", "Check29", "Check31", "Check35", "Check5"}) desk.click(box);
    desk.type("Text28", "18");
    desk.type("Text45", "Хореографія");
    desk.click("Command2");
    // the category typed and the post without its percentage are asked about, and «Так» writes them
    ASSERT_EQ(answerer.answered().size(), 1u);
    EXPECT_EQ(answerer.answered()[0].title, question_title);
    for (const char* box : {"(Combo1)", "(Text9)"})
        EXPECT_NE(answerer.answered()[0].text.find(box), std::string::npos) << box;
    EXPECT_NE(school_file(desk.folder.path(), "ЗОШ № 5").find("\xf1\xe2\xB3\xe9 \xf2\xe5\xea\xf1\xf2"),
              std::string::npos)
        << "the typed category reached the model";
    EXPECT_FALSE(school_file(desk.folder.path(), "ЗОШ № 5").empty());
    for (const char* kept : {"Text1", "Text110"})
        EXPECT_EQ(win32::narrow(win32::window_text(desk[kept])), desk.window.form().text(kept)) << kept;
    EXPECT_EQ(win32::narrow(win32::window_text(desk["Text1"])), "ЗОШ № 5");
    for (const char* cleared : {"Text2", "Text28", "Text45"})
        EXPECT_EQ(GetWindowTextLengthW(desk[cleared]), 0) << cleared;
    EXPECT_EQ(win32::narrow(win32::window_text(desk["Combo1"])), "спеціаліст(1)");
    for (const char* unticked : {"Check1", "Option2", "Check29", "Check31", "Check35", "Check5"})
        EXPECT_FALSE(is_ticked(desk[unticked])) << unticked;
    for (const char* hidden : {"Text9", "Check31", "Text16"}) EXPECT_FALSE(is_visible(desk[hidden])) << hidden;
    for (const char* disabled : {"Option2", "Text45"}) EXPECT_FALSE(IsWindowEnabled(desk[disabled])) << disabled;
}

TEST(WindowMessages, AreBoxesWithTheTitleTheTextAndOneOk) {
    WindowDesk desk;
    BoxAnswerer answerer;
    desk.type("Text1", "");
    desk.click("Command2");  // no school and no teacher: two messages, and the form reset
    const std::vector<Message> expected{{"Помилка!", "Задайте школу!"}, {"Помилка!", "Задайте дані вчителя!"}};
    EXPECT_EQ(answerer.answered(), expected);
    EXPECT_EQ(answerer.buttons_seen(), 2);
    desk.click("Command3");  // no list yet: a notice, and the program ends
    EXPECT_EQ(answerer.answered().back(), (Message{"Повідомлення!", "Файл з тарифікацією не знайдено!"}));
    EXPECT_TRUE(desk.window.ended());
}

// Alt+F4 on a window whose teachers wait for their summary asks first, in a
// box of «Так» and «Ні»; «Так» closes it, and nothing is written.
TEST(WindowClose, AsksWhileTheSummaryOfItsTeachersIsDue) {
    WindowDesk desk;
    desk.type("Text2", "Іваненко");
    desk.click("Command2");
    const std::string file =
        read_bytes(desk.folder.path() / path_from_utf8("Тарифікація ЗОШ І - ІІІ ст. смт Зорелуг.txt"));
    BoxAnswerer answerer;  // presses the first button, «Так»
    SendMessageW(desk.window.handle(), WM_CLOSE, 0, 0);
    ASSERT_EQ(answerer.answered().size(), 1u);
    EXPECT_EQ(answerer.answered()[0].title, "Тарифікація");
    EXPECT_TRUE(answerer.answered()[0].text.starts_with(
        "Підсумок ще не записано: у файл «Тарифікація ЗОШ І - ІІІ ст. смт Зорелуг.txt» це вікно додало вчителів: 1"));
    EXPECT_EQ(answerer.buttons_seen(), 2);
    EXPECT_FALSE(IsWindow(desk.window.handle()));
    EXPECT_EQ(read_bytes(desk.folder.path() / path_from_utf8("Тарифікація ЗОШ І - ІІІ ст. смт Зорелуг.txt")), file);
}

}  // namespace
}  // namespace tariff::testing
