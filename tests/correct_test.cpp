// "Вчителі списку…", "Замінити вчителя", "Вилучити вчителя": a teacher of a
// list written earlier corrected or removed, the file rewritten as if the list
// had been added that way.
#include <gtest/gtest.h>

#include <fstream>

#include "commands/correct_command.h"
#include "encoding/cp1251.h"
#include "encoding/path_text.h"
#include "files/data_folder.h"
#include "form/control_table.h"
#include "form/teacher_binding.h"
#include "tests/list_teachers.h"
#include "tests/support.h"

namespace tariff::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* school = "ЗОШ № 7";

// One window on a folder.
struct Sitting {
    Form form;
    RecordingMessenger messages;
    Commands commands;

    explicit Sitting(const fs::path& folder) : commands(form, folder, messages, Flush::No) {
        form.set_text("Text1", school);
    }
    void add(const TeacherInput& teacher) {
        fill_teacher(form, teacher);
        commands.click("Command2");
    }
    // The list started anew and the teachers added.
    void add_list(const std::vector<TeacherInput>& teachers) {
        commands.click("Command1");
        for (const TeacherInput& t : teachers) add(t);
    }
    std::string file() const { return school_file(commands.folder(), school); }
    std::string sheet() const { return read_bytes(spreadsheet_path(commands.folder(), school)); }
    std::vector<std::string> totals() const {
        std::vector<std::string> labels;
        for (const char* l : {"Label15", "Label16", "Label17", "Label18", "Label19", "Label20"})
            labels.push_back(form.text(l));
        return labels;
    }
};

// Every box of the rate scale other than the form's default, so that a block
// composed with the form's own rates could not match.
void change_scale(Form& form) {
    for (const TextBinding& b : text_bindings()) {
        const FieldKind k = b.field.kind;
        if (k == FieldKind::CategoryRate || k == FieldKind::PostRate) form.set_text(b.box, "3000");
        if (k == FieldKind::PrestigePercent) form.set_text(b.box, "35");
    }
}

std::vector<ControlState> form_state(const Form& form) {
    std::vector<ControlState> states;
    for (std::size_t i = 0; i < controls().size(); ++i) states.push_back(form.state(i));
    return states;
}

std::vector<TeacherInput> five_teachers() { return varied_teachers(5); }

TeacherInput corrected(TeacherInput t) {
    t.name += " (виправлено)";
    t.class_teacher = !t.class_teacher;
    return t;
}

struct Correction {
    const char* name;
    bool replace;
};

class CorrectTeacher : public ::testing::TestWithParam<Correction> {};

// The 2nd of 5 teachers corrected (or removed) after a summary: the file and
// the run are those of adding the list that way, the summary dropped and said so.
TEST_P(CorrectTeacher, GivesTheFileAndTotalsOfTheListAddedThatWay) {
    const bool replace = GetParam().replace;
    std::vector<TeacherInput> teachers = five_teachers();
    std::vector<TeacherInput> expected_list = teachers;
    if (replace)
        expected_list[1] = corrected(teachers[1]);
    else
        expected_list.erase(expected_list.begin() + 1);
    TempFolder reference_folder, folder;
    Sitting reference(reference_folder.path());
    reference.add_list(expected_list);

    {
        Sitting first(folder.path());
        first.add_list(teachers);
        first.commands.click("Command3");
    }
    Sitting later(folder.path());
    const std::string before = later.file();
    const ListedStatement* listed = later.commands.list_teachers();
    ASSERT_NE(listed, nullptr);
    ASSERT_EQ(listed->teachers.size(), 5U);
    later.commands.pick(2);
    ASSERT_EQ(later.messages.shown.size(), 1U);
    EXPECT_EQ(later.form.text("Text2"), teachers[1].name);
    EXPECT_EQ(teacher_input(later.form), std::get<ReadTeacher>(listed_block(*listed, 2)).input);
    change_scale(later.form);  // the block's own rates compose it, not the form's
    if (replace) fill_teacher(later.form, corrected(teachers[1]));
    later.messages.shown.clear();
    replace ? later.commands.replace_teacher() : later.commands.remove_teacher();

    EXPECT_EQ(later.file(), reference.file());
    // the spreadsheet is a snapshot of the statement: the one its teachers give
    reference.commands.save_sheet();
    reference.messages.shown.clear();
    EXPECT_EQ(later.sheet(), reference.sheet());
    EXPECT_EQ(later.totals(), reference.totals());
    EXPECT_EQ(read_bytes(folder.path() / path_from_utf8("Тарифікація ЗОШ № 7 (копія 1).txt")), before);
    ASSERT_EQ(later.messages.shown.size(), 1U);
    const std::string name = teachers[1].name;
    EXPECT_EQ(later.messages.shown[0],
              (Message{"Повідомлення!",
                       "Вчителя «" + name + "» " + (replace ? "замінено у файлі" : "вилучено з файлу") +
                           " «Тарифікація ЗОШ № 7.txt». Попередній вміст файлу збережено як «Тарифікація ЗОШ № 7 "
                           "(копія 1).txt». Підсумок, записаний після цього вчителя, вилучено з файлу: його суми "
                           "вже не відповідають списку. Запишіть підсумок ще раз, коли закінчите."}));
    // the form is cleared after either, as after an add, and what it held comes back
    EXPECT_EQ(later.form.text("Text2"), "");
    later.commands.restore_form();
    EXPECT_EQ(later.form.text("Text2"), replace ? corrected(teachers[1]).name : teachers[1].name);

    // the summary written now is the one the list added that way writes
    later.form.set_text("Text110", reference.form.text("Text110"));
    reference.commands.click("Command3");
    later.commands.click("Command3");
    EXPECT_EQ(later.file(), reference.file());
}

INSTANTIATE_TEST_SUITE_P(Both, CorrectTeacher,
                         ::testing::Values(Correction{"Replace", true}, Correction{"Remove", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A deputy head replaced is paid at the rate the block shows, whichever box
// held it then and whatever the form's boxes hold now.
struct DeputyReplace {
    const char* name;
    const char* director_then;
    const char* deputies_then;
    const char* director_now;
    const char* deputies_now;
};

void PrintTo(const DeputyReplace& c, std::ostream* out) { *out << c.name; }

class ReplaceDeputy : public ::testing::TestWithParam<DeputyReplace> {};

TEST_P(ReplaceDeputy, KeepsTheRateTheDeputyWasPaidAt) {
    const DeputyReplace& c = GetParam();
    TeacherInput teacher = varied_teachers(1)[0], deputy;
    deputy.name = "Ткачук Ольга";
    deputy.post = 1;
    deputy.administration = true;
    deputy.post_percent = "100";
    const auto at_then = [&](Sitting& s) {
        s.form.set_text("Text115", c.director_then);
        s.form.set_text("Text123", c.deputies_then);
    };
    TempFolder reference_folder, folder;
    Sitting reference(reference_folder.path());
    at_then(reference);
    reference.add_list({teacher, corrected(deputy)});
    {
        Sitting first(folder.path());
        at_then(first);
        first.add_list({teacher, deputy});
    }
    Sitting later(folder.path());
    ASSERT_NE(later.commands.list_teachers(), nullptr);
    later.commands.pick(2);
    later.form.set_text("Text115", c.director_now);
    later.form.set_text("Text123", c.deputies_now);
    fill_teacher(later.form, corrected(deputy));
    later.commands.replace_teacher();
    EXPECT_EQ(cp1251_to_utf8(later.file()), cp1251_to_utf8(reference.file()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceDeputy,
    ::testing::Values(DeputyReplace{"AtTheDeputiesRateWithTheBoxEmptiedSince", "8953", "8058", "8953", ""},
                      DeputyReplace{"AtTheDeputiesRateWithAnotherSince", "8953", "8058", "8953", "7500"},
                      DeputyReplace{"AtTheDirectorsRateWithBothChangedSince", "8953", "", "9681", "8713"}),
    [](const ::testing::TestParamInfo<DeputyReplace>& info) { return std::string(info.param.name); });

TEST(CorrectTeacher, KeepsEveryOtherByteOfAFileWithTwoTitles) {
    TempFolder folder;
    std::vector<TeacherInput> teachers = five_teachers();
    Sitting s(folder.path());
    s.add_list({teachers[0], teachers[1]});
    s.add_list({teachers[2], teachers[3]});
    const std::string before = s.file();
    ASSERT_NE(s.commands.list_teachers(), nullptr);
    s.commands.pick(1);  // teachers[2]: the first after the last title
    fill_teacher(s.form, corrected(teachers[2]));
    s.commands.replace_teacher();

    TempFolder other;
    Sitting reference(other.path());
    reference.add_list({teachers[0], teachers[1]});
    reference.add_list({corrected(teachers[2]), teachers[3]});
    EXPECT_EQ(s.file(), reference.file());
    EXPECT_EQ(s.sheet(), reference.sheet());
    Sitting continued(other.path());  // the run counts the teachers after the last title
    continued.commands.continue_list();
    EXPECT_EQ(s.totals(), continued.totals());
}

// A sheet with a row more than the list has teachers: no row is known to be
// the teacher's, so the sheet stays as it is and the message says so.
TEST(CorrectTeacher, LeavesASheetThatDoesNotMatchTheListAndSaysSo) {
    TempFolder folder;
    Sitting s(folder.path());
    s.add_list(five_teachers());
    const fs::path sheet = spreadsheet_path(folder.path(), school);
    std::ofstream(sheet, std::ios::binary | std::ios::app) << "extra;row\r\n";
    const std::string rows = read_bytes(sheet), before = s.file();
    ASSERT_NE(s.commands.list_teachers(), nullptr);
    s.commands.pick(3);
    s.messages.shown.clear();
    s.commands.remove_teacher();
    EXPECT_EQ(read_bytes(sheet), rows);
    EXPECT_NE(s.file(), before);
    ASSERT_EQ(s.messages.shown.size(), 1U);
    EXPECT_NE(s.messages.shown[0].text.find("Таблицю поруч із файлом не змінено"), std::string::npos);
}

// A block edited by hand elsewhere in the list keeps its written sums in the
// run, and the message names its teacher.
TEST(CorrectTeacher, NamesTheTeachersWhoseSumsAreTakenAsWritten) {
    TempFolder folder;
    TeacherInput edited;
    edited.name = "Бойко Ігор";
    Sitting s(folder.path());
    s.add_list({five_teachers()[0], edited});
    const fs::path file = tariffication_path(folder.path(), school);
    std::string bytes = read_bytes(file);
    const std::string total = to_cp1251("Всього нараховано:  0").bytes;
    ASSERT_NE(bytes.rfind(total), std::string::npos);
    bytes.replace(bytes.rfind(total), total.size(), to_cp1251("Всього нараховано:  100.5").bytes);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    ASSERT_NE(s.commands.list_teachers(), nullptr);
    s.commands.pick(1);
    s.messages.shown.clear();
    s.commands.remove_teacher();
    ASSERT_EQ(s.messages.shown.size(), 1U);
    EXPECT_TRUE(
        s.messages.shown[0].text.ends_with(" Суми вчителів «Бойко Ігор» взято так, як їх записано: їхні "
                                           "блоки не складаються знову з того, що в них показано."))
        << s.messages.shown[0].text;
    EXPECT_EQ(s.form.text("Label19"), " 100.5");
}

// What a refusal finds: the file made unreadable or changed after the list
// was read, or a list that cannot be read at all.
struct Refusal {
    const char* name;
    bool after_pick;  // the file changes between the pick and the rewrite
    void (*spoil)(const fs::path& file);
    const char* says;
};

void append_line(const fs::path& file) { std::ofstream(file, std::ios::binary | std::ios::app) << "\r\n"; }
void remove(const fs::path& file) { fs::remove(file); }
void garble(const fs::path& file) { std::ofstream(file, std::ios::binary | std::ios::trunc) << "Hello\r\n"; }
void tear(const fs::path& file) { fs::resize_file(file, fs::file_size(file) - 9); }

class RefuseCorrection : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefuseCorrection, LeavesFilesAndFormUnchangedWithAMessage) {
    const Refusal& c = GetParam();
    TempFolder folder;
    Sitting s(folder.path());
    s.add_list(five_teachers());
    const fs::path file = tariffication_path(folder.path(), school);
    if (c.after_pick) {
        ASSERT_NE(s.commands.list_teachers(), nullptr);
        s.commands.pick(2);
        fill_teacher(s.form, corrected(five_teachers()[1]));
    }
    c.spoil(file);
    const bool existed = fs::exists(file);
    const std::string bytes = existed ? read_bytes(file) : std::string();
    const std::vector<std::string> totals = s.totals();
    const std::string sheet = read_bytes(spreadsheet_path(folder.path(), school));
    const auto form = form_state(s.form);
    s.messages.shown.clear();
    if (c.after_pick)
        s.commands.replace_teacher();
    else
        EXPECT_EQ(s.commands.list_teachers(), nullptr);

    ASSERT_EQ(s.messages.shown.size(), 1U);
    EXPECT_EQ(s.messages.shown[0].title, "Помилка!");
    EXPECT_NE(s.messages.shown[0].text.find(c.says), std::string::npos) << s.messages.shown[0].text;
    EXPECT_EQ(fs::exists(file), existed);
    if (existed) {
        EXPECT_EQ(read_bytes(file), bytes);
    }
    EXPECT_EQ(read_bytes(spreadsheet_path(folder.path(), school)), sheet);
    EXPECT_FALSE(fs::exists(folder.path() / path_from_utf8("Тарифікація ЗОШ № 7 (копія 1).txt")));
    EXPECT_EQ(form_state(s.form), form);
    EXPECT_EQ(s.totals(), totals);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefuseCorrection,
    ::testing::Values(Refusal{"ChangedSinceRead", true, append_line, "змінився після того, як його прочитала"},
                      Refusal{"RemovedSinceRead", true, remove, "змінився після того, як його прочитала"},
                      Refusal{"NotAStatement", false, garble, "не файл, який могла записати ця програма (рядок 1"},
                      Refusal{"TornTail", false, tear, "обривається"},
                      Refusal{"NoSuchFile", false, remove, "не знайдено"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PickTeacher, NamesTheInputsItsBlockCannotGiveBack) {
    TempFolder folder;
    Sitting s(folder.path());
    TeacherInput t = five_teachers()[0];
    t.service_date = {"1.5", "09", "2001"};
    s.add_list({t});
    ASSERT_NE(s.commands.list_teachers(), nullptr);
    s.messages.shown.clear();
    s.commands.pick(1);
    ASSERT_EQ(s.messages.shown.size(), 1U);
    EXPECT_NE(s.messages.shown[0].text.find("перевірте у формі: дату стажу"), std::string::npos)
        << s.messages.shown[0].text;
}

TEST(PickTeacher, RefusesANumberOutsideTheListAndAPickWithoutAList) {
    TempFolder folder;
    Sitting s(folder.path());
    s.add_list(five_teachers());
    const auto form = form_state(s.form);
    s.commands.pick(1);
    s.commands.remove_teacher();
    ASSERT_NE(s.commands.list_teachers(), nullptr);
    s.commands.pick(6);
    s.commands.replace_teacher();
    const std::string not_picked =
        "Вчителя не вибрано: спершу виберіть «Правка → Вчителі списку…», а в списку — вчителя, якого треба "
        "виправити. Нічого не змінено.";
    EXPECT_EQ(s.messages.shown,
              (std::vector<Message>{{"Помилка!", not_picked},
                                    {"Помилка!", not_picked},
                                    {"Помилка!", "Вчителя № 6 у списку немає: їх там 5. Нічого не змінено."},
                                    {"Помилка!", not_picked}}));
    EXPECT_EQ(form_state(s.form), form);
}

// The list keeps no teacher's block: a pick reads it again from its place,
// and a file that changed since it was listed (by a byte of the same size, too)
// puts nothing on the form and leaves no teacher picked.
TEST(PickTeacher, RefusesAFileChangedSinceItWasListed) {
    const struct {
        const char* name;
        void (*spoil)(const fs::path& file);
    } cases[] = {
        {"appended", append_line},
        {"removed", remove},
        {"a byte changed",
         [](const fs::path& file) {
             std::string bytes = read_bytes(file);
             bytes[bytes.size() / 2] ^= 1;
             std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        Sitting s(folder.path());
        s.add_list(five_teachers());
        ASSERT_NE(s.commands.list_teachers(), nullptr);
        c.spoil(tariffication_path(folder.path(), school));
        const auto form = form_state(s.form);
        s.messages.shown.clear();
        s.commands.pick(2);
        s.commands.replace_teacher();
        ASSERT_EQ(s.messages.shown.size(), 2U);
        EXPECT_EQ(s.messages.shown[0],
                  (Message{"Помилка!",
                           "Вчителя № 2 не внесено у форму: файл «Тарифікація ЗОШ № 7.txt» змінився після того, як "
                           "його прочитала команда «Вчителі списку…» (його, мабуть, змінило інше вікно чи інша "
                           "програма). Виберіть «Правка → Вчителі списку…» ще раз і знову виберіть вчителя. Нічого "
                           "не змінено."}));
        EXPECT_NE(s.messages.shown[1].text.find("Вчителя не вибрано"), std::string::npos);
        EXPECT_EQ(form_state(s.form), form);
    }
}

}  // namespace
}  // namespace tariff::testing
