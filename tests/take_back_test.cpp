// "Скасувати останнього вчителя": the files and the form as they were before
// the teachers taken back, and refusals that change nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "commands/command_messages.h"
#include "official_list/read_list.h"
#include "sheet/sheet_columns.h"
#include "tests/teacher_forms.h"

namespace tariff::testing {
namespace {

// The states stand in the order of controls(), which lets differences() name a control by its
// position. They are copies, so later changes to the form do not reach them.
std::vector<ControlState> states_of(const Form& form) {
    std::vector<ControlState> states;
    for (std::size_t i = 0; i < controls().size(); ++i) states.push_back(form.state(i));
    return states;
}

// The controls whose states differ, by name; empty when none does.
std::string differences(const std::vector<ControlState>& a, const std::vector<ControlState>& b) {
    std::string names;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i]) names += controls()[i].name + " «" + a[i].text + "»/«" + b[i].text + "» ";
    return names;
}

// read_bytes gives an empty string for a missing file too, so the flag is needed to tell a
// spreadsheet that is absent from one that is empty.
struct Files {
    std::string statement, spreadsheet;
    bool has_spreadsheet;
    bool operator==(const Files&) const = default;
};

// The school is taken from Text1 at the time of the call. A test that changed Text1 between two
// snapshots would compare the files of two schools.
Files files_of(const Desk& desk) {
    const auto sheet = spreadsheet_path(desk.folder.path(), desk.form.text("Text1"));
    return {desk.file(desk.form.text("Text1")), read_bytes(sheet), std::filesystem::exists(sheet)};
}

// The steps are played over whatever the form holds at that moment; nothing is cleared here first.
void add(Desk& desk, const TeacherForm& teacher) {
    play(desk, teacher.steps);
    play(desk, {click("Command2")});
}

// A list begun anew with one teacher, which no take-back reaches.
void begin_list(Desk& desk) {
    play(desk, {click("Command1")});
    add(desk, teacher_forms()[0]);
}

class TakeBackOne : public ::testing::TestWithParam<TeacherForm> {};

// Three snapshots fix what a take-back must restore: the files before the add, the form as filled
// in just before the click, and the files with the teacher, used to check a second add.
TEST_P(TakeBackOne, LeavesTheFilesAndTheFormAsBeforeTheAdd) {
    Desk desk;
    begin_list(desk);
    const Files before = files_of(desk);
    play(desk, GetParam().steps);
    const std::vector<ControlState> filled = states_of(desk.form);
    play(desk, {click("Command2")});
    const Files with_teacher = files_of(desk);
    // Without this check an add that wrote nothing would let the comparison after the take-back
    // pass for no reason.
    ASSERT_NE(with_teacher, before);

    desk.commands.take_back();
    EXPECT_TRUE(desk.messages.shown.empty());
    EXPECT_EQ(files_of(desk), before);
    // The form has to return to the filled state and not to a blank one, so that the operator can
    // correct the teacher and add them again.
    EXPECT_EQ(differences(states_of(desk.form), filled), "");

    // added again as it stands, the teacher comes back byte for byte
    play(desk, {click("Command2")});
    // Nothing is typed between the take-back and this click, so equal bytes also show that what
    // the add depends on has been put back.
    EXPECT_EQ(files_of(desk), with_teacher);
}

// begin() and end() come from two separate calls, so teacher_forms() must hand out the same
// container each time.
INSTANTIATE_TEST_SUITE_P(Forms, TakeBackOne, ::testing::ValuesIn(teacher_forms().begin(), teacher_forms().end()),
                         [](const auto& info) { return std::string(info.param.name); });

struct SeveralCase {
    const char* name;
    std::vector<std::size_t> teachers;  // indices into teacher_forms()
};

// Without a printer of its own GoogleTest would show the case as raw bytes; the name is enough to
// find it.
void PrintTo(const SeveralCase& c, std::ostream* out) { *out << c.name; }

class TakeBackSeveral : public ::testing::TestWithParam<SeveralCase> {};

// Both desks begin with the same teacher, and only one of them goes on to add and take back
// others. The desk that never saw those teachers supplies the expected files, run and totals.
TEST_P(TakeBackSeveral, StepsBackToTheFilesMadeWithoutThem) {
    Desk with, without;
    begin_list(with);
    begin_list(without);
    // The lambda also types the first teacher into the form, so it is more than a snapshot: the
    // click below adds what it typed. The state kept is the one just before that add.
    const std::vector<ControlState> before_first = [&] {
        play(with, teacher_forms()[GetParam().teachers.front()].steps);
        return states_of(with.form);
    }();
    play(with, {click("Command2")});
    // Starts at 1 because the first teacher of the case has already been added above.
    for (std::size_t k = 1; k < GetParam().teachers.size(); ++k) add(with, teacher_forms()[GetParam().teachers[k]]);

    // One take-back for each add. In the case Three the teachers 2, 10 and 13 go in and three
    // calls must leave only the one from begin_list.
    for (std::size_t k = 0; k < GetParam().teachers.size(); ++k) with.commands.take_back();
    EXPECT_TRUE(with.messages.shown.empty());
    EXPECT_EQ(files_of(with), files_of(without));
    EXPECT_EQ(with.commands.run(), without.commands.run());
    for (std::string_view total : {"Label15", "Label16", "Label17", "Label18", "Label19"})
        EXPECT_EQ(with.form.text(total), without.form.text(total)) << total;
    // The other desk cannot serve here, because the first teacher of the case was never typed into
    // its form. The last take-back must bring that teacher's text back.
    EXPECT_EQ(differences(states_of(with.form), before_first), "");
}

INSTANTIATE_TEST_SUITE_P(Teachers, TakeBackSeveral,
                         ::testing::Values(SeveralCase{"One", {7}}, SeveralCase{"Two", {1, 9}},
                                           SeveralCase{"Three", {2, 10, 13}}),
                         [](const auto& info) { return std::string(info.param.name); });

// With no Command1 the add itself makes the statement, so taking it back has to remove the file
// and not leave an empty one behind.
TEST(TakeBack, OfTheOnlyTeacherWithoutCreateNewLeavesNoFiles) {
    Desk desk;
    const std::vector<ControlState> blank = states_of(desk.form);
    play(desk, {set("Text2", "Іваненко І. І.")});
    const std::vector<ControlState> filled = states_of(desk.form);
    play(desk, {click("Command2")});
    desk.commands.take_back();
    EXPECT_TRUE(desk.messages.shown.empty());
    EXPECT_TRUE(std::filesystem::is_empty(desk.folder.path()));
    EXPECT_EQ(differences(states_of(desk.form), filled), "");
    // The label is compared with the form as it was before anything was typed. Dereferencing
    // control_index relies on a control of that name existing.
    EXPECT_EQ(desk.form.text("Label20"), blank[*control_index("Label20")].text);
}

// After the take-back only Text6 is typed again. The files can match those of the desk that typed
// 9 from the start only if the take-back restored the teacher's other boxes and the state behind
// the form.
TEST(TakeBack, AfterMendingOneBoxAddsTheMendedTeacher) {
    Desk mended, direct;
    const TeacherForm& teacher = teacher_forms()[1];
    begin_list(mended);
    add(mended, teacher);
    mended.commands.take_back();
    play(mended, {set("Text6", "9"), click("Command2")});

    begin_list(direct);
    play(direct, teacher.steps);
    play(direct, {set("Text6", "9"), click("Command2")});
    EXPECT_EQ(files_of(mended), files_of(direct));
    EXPECT_TRUE(mended.messages.shown.empty());
}

std::string quoted(const std::filesystem::path& file) { return "«" + path_to_utf8(file) + "»"; }

// Worked out from Text1 on each call, like the snapshots of files_of(), so it follows the form and
// not a path remembered earlier.
std::filesystem::path statement_of(const Desk& desk) {
    return tariffication_path(desk.folder.path(), desk.form.text("Text1"));
}
std::filesystem::path spreadsheet_of(const Desk& desk) {
    return spreadsheet_path(desk.folder.path(), desk.form.text("Text1"));
}

// The teacher's name is fixed in the text, so this fits only tests that add «Іваненко І. І.», as
// TakeBackRefusal does.
std::string changed(const std::filesystem::path& file) {
    return "Вчителя «Іваненко І. І.» не скасовано: файл " + quoted(file) +
           " змінився після того, як це вікно дописало до нього вчителя (до файлу дописала інша програма чи інше вікно "
           "або тарифікацію утворено заново). Файли і форму не змінено.";
}

struct RefusalCase {
    const char* name;
    std::function<void(Desk&)> before;  // what happens after one teacher is added
    // A function and not a ready message, because the text may hold a path inside the temporary
    // folder, which exists only once the desk is made.
    std::function<Message(const Desk&)> message;
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class TakeBackRefusal : public ::testing::TestWithParam<RefusalCase> {};

// One teacher is added, the case then spoils the take-back in its own way, and the refusal must
// show exactly one message and leave both files and form as the case left them.
TEST_P(TakeBackRefusal, SaysWhyAndChangesNothing) {
    Desk desk;
    play(desk, {click("Command1"), set("Text2", "Іваненко І. І."), tick("Check34"), click("Command2")});
    GetParam().before(desk);
    // The case's own action may have shown messages; they are dropped so that the comparison sees
    // the refusal alone.
    desk.messages.shown.clear();
    // Taken after the case's action, so a foreign block or a summary written by it must also
    // survive the refusal.
    const Files files = files_of(desk);
    const std::vector<ControlState> states = states_of(desk.form);

    desk.commands.take_back();
    EXPECT_EQ(desk.messages.shown, std::vector<Message>{GetParam().message(desk)});
    EXPECT_EQ(files_of(desk), files);
    EXPECT_EQ(differences(states_of(desk.form), states), "");
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, TakeBackRefusal,
    ::testing::Values(RefusalCase{"AllTakenBack", [](Desk& d) { d.commands.take_back(); },
                                  [](const Desk&) {
                                      // Having nothing to take back is a notice, with its own
                                      // title; the cases below, where the file stands in the way,
                                      // are titled as errors.
                                      return Message{"Повідомлення!",
                                                     "Немає вчителя, якого можна скасувати: усіх вчителів, "
                                                     "доданих у цьому вікні, уже скасовано."};
                                  }},
                      RefusalCase{"AfterCreateNew", [](Desk& d) { play(d, {click("Command1")}); },
                                  [](const Desk& d) {
                                      return Message{"Помилка!", changed(statement_of(d))};
                                  }},
                      RefusalCase{"AfterAForeignBlock",
                                  [](Desk& d) {
                                      // append_to_file returns an empty optional on success. A
                                      // failed ASSERT inside the lambda leaves only the lambda,
                                      // and the test body would still go on.
                                      ASSERT_EQ(append_to_file(statement_of(d), "\xC2\r\n", Flush::No), std::nullopt);
                                  },
                                  [](const Desk& d) {
                                      return Message{"Помилка!", changed(statement_of(d))};
                                  }},
                      RefusalCase{"AfterTheSummary", [](Desk& d) { play(d, {click("Command3")}); },
                                  [](const Desk& d) {
                                      // The summary is written after the teacher, so the statement
                                      // no longer ends as the add left it. The window's own
                                      // writing is refused with the same text as a foreign one.
                                      return Message{"Помилка!", changed(statement_of(d))};
                                  }},
                      RefusalCase{"StatementGone", [](Desk& d) { std::filesystem::remove(statement_of(d)); },
                                  [](const Desk& d) {
                                      // With the statement gone both snapshots hold an empty
                                      // string for it, so their equality also shows that the
                                      // refusal wrote no teachers back.
                                      return Message{"Помилка!",
                                                     "Вчителя «Іваненко І. І.» не скасовано: файл " +
                                                         quoted(statement_of(d)) +
                                                         " не знайдено або його не вдалося прочитати. Файли і форму не "
                                                         "змінено."};
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

// A window that never added anyone gets another reason than one whose teachers are all taken back,
// so an empty history alone does not decide the text.
TEST(TakeBackRefusal, NamesAWindowThatAddedNoOne) {
    Desk desk;
    desk.commands.take_back();
    EXPECT_EQ(desk.messages.shown, (std::vector<Message>{{"Повідомлення!",
                                                          "Немає вчителя, якого можна скасувати: у цьому вікні ще не "
                                                          "додано жодного вчителя."}}));
    EXPECT_TRUE(std::filesystem::is_empty(desk.folder.path()));
}

// Gives the file name only, unlike quoted(), which gives the whole path. The reason goes in
// without a full stop, since one is added after it.
std::string sheet_message(const Desk& desk, const std::string& why) {
    return "Таблицю «" + path_to_utf8(spreadsheet_of(desk).filename()) + "» не збережено: " + why +
           ". Файл тарифікації від цього не змінився. Якщо таблицю відкрито в іншій програмі, закрийте її й "
           "збережіть ще раз («Файл → Зберегти таблицю»).";
}

// A folder where the spreadsheet should be fails to open even for root: the
// teacher and the summary are written all the same, the spreadsheet is told.
TEST(UnwritableSpreadsheet, NeverUndoesTheSummary) {
    Desk desk;
    play(desk, {click("Command1")});
    // The folder is put there before the add, and the check after the add shows that adding a
    // teacher raises no complaint about the spreadsheet. Only the summary does.
    std::filesystem::create_directory(spreadsheet_of(desk));
    play(desk, teacher_forms()[1].steps);
    play(desk, {click("Command2")});
    EXPECT_TRUE(desk.messages.shown.empty());
    const std::string with_teacher = desk.file();

    play(desk, {click("Command3")});
    ASSERT_FALSE(desk.messages.shown.empty());
    EXPECT_EQ(desk.messages.shown.front(), (Message{"Помилка!", sheet_message(desk, "на місці файлу стоїть папка")}));
    // The summary must be appended: the statement with the teacher has to remain as the untouched
    // beginning of the file.
    EXPECT_TRUE(desk.file().starts_with(with_teacher));
    EXPECT_GT(desk.file().size(), with_teacher.size()) << "the summary stays written";
    EXPECT_TRUE(std::filesystem::is_directory(spreadsheet_of(desk)));

    // the cause mended, the menu command writes it from the statement
    std::filesystem::remove(spreadsheet_of(desk));
    desk.messages.shown.clear();
    desk.commands.save_sheet();
    EXPECT_TRUE(desk.messages.shown.empty());
    // The expected bytes are built from the statement as it now stands, so the saved spreadsheet
    // must hold nothing that the statement does not.
    EXPECT_EQ(read_bytes(spreadsheet_of(desk)), statement_sheet(read_list(desk.file())));
}

// The spreadsheet is a snapshot of the statement: a take-back and a
// create-new change the statement alone, and the next save follows it.
TEST(DerivedSpreadsheet, FollowsTheStatementThroughTakeBackAndCreateNew) {
    Desk desk;
    play(desk, {click("Command1")});
    add(desk, teacher_forms()[0]);
    desk.commands.save_sheet();
    const std::string one_row = read_bytes(spreadsheet_of(desk));
    // One line break ends the opening line and one ends the teacher's row.
    EXPECT_EQ(std::ranges::count(one_row, '\n'), 2);
    // The extra line makes the spreadsheet differ from what a save would write, so a command that
    // rewrote it by mistake would show.
    ASSERT_EQ(append_to_file(spreadsheet_of(desk), "x\r\n", Flush::No), std::nullopt);
    const std::string touched = read_bytes(spreadsheet_of(desk));

    desk.commands.take_back();  // a row written by hand does not hold the teacher
    EXPECT_EQ(read_bytes(spreadsheet_of(desk)), touched);
    desk.commands.save_sheet();
    EXPECT_TRUE(desk.messages.shown.empty());
    // The save replaces the whole file: the line added by hand goes along with the row of the
    // teacher taken back.
    EXPECT_EQ(read_bytes(spreadsheet_of(desk)), sheet_opening());

    // This teacher reaches the statement but is never saved to the spreadsheet, which therefore
    // still holds only the opening after the create-new.
    add(desk, teacher_forms()[0]);
    play(desk, {click("Command1")});
    EXPECT_EQ(read_bytes(spreadsheet_of(desk)), sheet_opening()) << "create-new leaves the spreadsheet";
    desk.commands.save_sheet();
    EXPECT_EQ(read_bytes(spreadsheet_of(desk)), sheet_opening()) << "only the list after the last title counts";
    add(desk, teacher_forms()[0]);
    desk.commands.save_sheet();
    // The statement now holds earlier lists as well, yet the bytes equal those of the first save,
    // because the one teacher after the last title is all that counts.
    EXPECT_EQ(read_bytes(spreadsheet_of(desk)), one_row);
}

// Command1 does not write the spreadsheet, so a folder in its place must neither raise a message
// nor be removed.
TEST(CreateNew, IgnoresWhatStandsInTheSpreadsheetsPlace) {
    Desk desk;
    std::filesystem::create_directory(spreadsheet_of(desk));
    play(desk, {click("Command1")});
    EXPECT_TRUE(desk.messages.shown.empty());
    EXPECT_TRUE(std::filesystem::is_directory(spreadsheet_of(desk)));
}

// The window keeps the last teachers only, so its memory does not grow
// with a season's list; the older ones are named as out of reach.
TEST(TakeBack, ReachesTheLastHundredTeachersOnly) {
    Desk desk;
    begin_list(desk);
    // The remainder goes round the forms again when there are fewer of them than teachers to add.
    // With the one from begin_list this makes kept + 1 adds.
    for (std::size_t k = 0; k < TeacherHistory::kept; ++k) add(desk, teacher_forms()[k % teacher_forms().size()]);
    for (std::size_t k = 0; k < TeacherHistory::kept; ++k) desk.commands.take_back();
    // No message so far means that all the kept teachers could be taken back. The next call asks
    // for the one from begin_list, which is still in the file but no longer in the history.
    EXPECT_TRUE(desk.messages.shown.empty());
    desk.commands.take_back();
    ASSERT_EQ(desk.messages.shown.size(), 1u);
    // The number is written out here and not taken from TeacherHistory::kept, so a change of that
    // limit has to be matched in this text.
    EXPECT_NE(desk.messages.shown[0].text.find("лише 100 останніх"), std::string::npos) << desk.messages.shown[0].text;
}

}  // namespace
}  // namespace tariff::testing
