// What an add asks about before it writes, and what the operator's answer does.
#include <gtest/gtest.h>

#include "commands/slips.h"
#include "encoding/cp1251.h"
#include "files/data_folder.h"
#include "form/status_line.h"
#include "form/teacher_binding.h"
#include "tests/support.h"

namespace tariff::testing {
namespace {

struct SlipCase {
    const char* name;
    void (*fill)(TeacherInput&);
    std::vector<std::string_view> boxes;  // the boxes named, in order
    void (*rates)(RateScale&) = nullptr;  // the rate strip, when not the default one
};

void PrintTo(const SlipCase& c, std::ostream* out) { *out << c.name; }

const SlipCase slip_cases[] = {
    {"PlainTeacher", [](TeacherInput&) {}, {}},
    {"TickedHours",
     [](TeacherInput& t) {
         t.subjects[0] = {true, {"18", "", ""}, {"2", "", ""}};
     },
     {}},
    {"ZeroHoursOfAnUntickedSubject",
     [](TeacherInput& t) {
         t.subjects[0].hours = {"0", "", " "};
     },
     {}},
    {"FreeTypedCategory", [](TeacherInput& t) { t.category = "Вища"; }, {"Combo1"}},
    {"EmptyCategory", [](TeacherInput& t) { t.category.clear(); }, {"Combo1"}},
    {"UntickedSubject",
     [](TeacherInput& t) {
         t.subjects[1].hours[1] = "2";
         t.subjects[0].checking[2] = "1,5";
     },
     {"Text15", "Text25"}},
    {"UntickedPrimaryAndOther",
     [](TeacherInput& t) {
         t.primary_hours = "4";
         t.other.hours[0] = "1";
     },
     {"Text102", "Text104"}},
    {"PostWithoutPercent",
     [](TeacherInput& t) {
         t.post = 0;
         t.category = "";
     },
     {"Combo1", "Text9"}},
    {"PostAtZeroPercent",
     [](TeacherInput& t) {
         t.post = 3;
         t.post_percent = "0";
     },
     {"Text9"}},
    {"PostWithPercent",
     [](TeacherInput& t) {
         t.post = 1;
         t.post_percent = "50";
     },
     {}},
    {"DeputyWithBothRatesEmpty",
     [](TeacherInput& t) {
         t.post = 1;
         t.post_percent = "50";
     },
     {"Text115"},
     [](RateScale& r) { r.post_rate.clear(); }},
    {"DeputysOwnRateReadsAsZero",
     [](TeacherInput& t) {
         t.post = 2;
         t.post_percent = "50";
     },
     {"Text123"},
     [](RateScale& r) { r.deputies_rate = "абв"; }},
    {"DeputyAtItsOwnRateWithTheDirectorsEmpty",
     [](TeacherInput& t) {
         t.post = 2;
         t.post_percent = "50";
     },
     {},
     [](RateScale& r) {
         r.post_rate.clear();
         r.deputies_rate = "8058";
     }},
    {"DirectorWithNeitherRateNorPercent",
     [](TeacherInput& t) { t.post = 0; },
     {"Text9", "Text115"},
     [](RateScale& r) { r.post_rate = "0"; }},
    {"OtherPostsOfTheTable",
     [](TeacherInput& t) {
         t.other_posts = {{{"Вихователь ГПД", "10"}, {"Практичний психолог", "0.5"}}};
     },
     {}},
    // the other posts' rows stand before the other subject's hours in the focus order
    {"OtherPostNotInTheTableAndAShareOverOne",
     [](TeacherInput& t) {
         t.other_posts = {{{"Сторож", "1"}, {"Соціальний педагог", "1.5"}}};
         t.other.hours[0] = "1";
     },
     {"Combo2", "Text122", "Text104"}},
};

class Slips : public ::testing::TestWithParam<SlipCase> {};

TEST_P(Slips, NameTheBoxesThatWouldPayInSilence) {
    TeacherInput teacher;
    teacher.name = "Коваль";
    GetParam().fill(teacher);
    RateScale scale;
    if (GetParam().rates) GetParam().rates(scale);
    std::vector<std::string_view> named;
    for (const Slip& s : slips_of(teacher, scale)) named.push_back(box_of(s.field));
    EXPECT_EQ(named, GetParam().boxes);
}

INSTANTIATE_TEST_SUITE_P(Form, Slips, ::testing::ValuesIn(slip_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Slips, SayWhatThePayWouldBe) {
    TeacherInput teacher;
    teacher.category = "Вища";
    teacher.post = 0;
    teacher.subjects[1].hours[1] = "2";
    const Message question = slips_question(slips_of(teacher, RateScale{}), &box_of);
    EXPECT_EQ(question.title, question_title);
    EXPECT_EQ(question.text,
              "Перевірте, перш ніж записати вчителя:\n\n"
              "— Поле «категорія» (Combo1): «Вища» — не категорія зі списку (спеціаліст(1), спеціаліст(2), ІІ "
              "категорія, І категорія, Вища категорія), тож ставка без надбавок буде 0 грн.\n"
              "— Поле «% ставки посади» (Text9): посаду «Директор» вибрано, а відсоток ставки не вписано, тож оклад "
              "посади буде 0 грн.\n"
              "— Поле «Світова літ., уроки ІІ ст.» (Text25): «2»: предмет не позначено, тож ці години не "
              "оплачуються.\n\n"
              "Записати вчителя так? «Ні» нічого не записує й ставить курсор у перше назване поле.");
}

constexpr const char* school = "ЗОШ № 7";

struct Window {
    Form form;
    RecordingMessenger messages;
    Commands commands;

    explicit Window(const std::filesystem::path& folder) : commands(form, folder, messages, Flush::No) {
        form.set_text("Text1", school);
        commands.click("Command1");
    }
};

// «Ні» writes nothing and keeps the form; «Так» writes what a form without the question writes.
TEST(SlipQuestion, NoKeepsTheFormAndTheFileAndYesWritesAsBefore) {
    TempFolder folder;
    Window window(folder.path());
    const std::string created = school_file(folder.path(), school);
    window.form.set_text("Text2", "Коваль");
    window.form.set_text("Combo1", "Вища");
    window.messages.reply = Reply::No;
    window.commands.click("Command2");
    ASSERT_EQ(window.messages.asked.size(), 1u);
    EXPECT_TRUE(window.messages.shown.empty());
    EXPECT_EQ(school_file(folder.path(), school), created);
    EXPECT_EQ(window.form.text("Text2"), "Коваль");
    EXPECT_EQ(window.commands.status(), not_written_status);
    EXPECT_EQ(window.commands.take_focus(), "Combo1");

    window.messages.reply = Reply::Yes;
    window.commands.click("Command2");
    EXPECT_EQ(window.messages.asked.size(), 2u);
    EXPECT_NE(school_file(folder.path(), school).find(to_cp1251("Вчитель: Коваль\r\n").bytes), std::string::npos);
}

// A teacher picked to correct and added by «Додати» is asked about; a
// refused form is not asked about: its own message says why.
TEST(SlipQuestion, AsksAboutAPickedTeacherAddedAgainAndNeverBeforeARefusal) {
    TempFolder folder;
    Window window(folder.path());
    window.form.set_text("Text2", "Коваль");
    window.commands.click("Command2");
    ASSERT_NE(window.commands.list_teachers(), nullptr);
    window.commands.pick(1);
    window.messages.shown.clear();
    window.messages.reply = Reply::No;
    window.commands.click("Command2");
    ASSERT_EQ(window.messages.asked.size(), 1u);
    EXPECT_NE(window.messages.asked[0].text.find("(Text2): " + std::string(picked_again_text)), std::string::npos);
    // a replace of the same teacher is what the pick is for
    window.messages.reply = Reply::Yes;
    window.commands.replace_teacher();
    EXPECT_EQ(window.messages.asked.size(), 1u);

    window.form.set_text("Combo1", "Вища");
    window.form.set_text("Text2", "");
    window.messages.shown.clear();
    window.commands.click("Command2");
    EXPECT_EQ(window.messages.asked.size(), 1u);
    ASSERT_EQ(window.messages.shown.size(), 1u);
    EXPECT_EQ(window.messages.shown[0].text, "Задайте дані вчителя!");
}

}  // namespace
}  // namespace tariff::testing
