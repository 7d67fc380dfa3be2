// "Перерахувати список за розрядами форми": a list written at last year's
// rates rewritten as if its teachers had been added at the rates the form
// shows now, hand-edited blocks left as written and named.
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "commands/rerate_command.h"
#include "encoding/cp1251.h"
#include "encoding/path_text.h"
#include "files/data_folder.h"
#include "form/teacher_binding.h"
#include "tests/compose_input.h"
#include "tests/list_teachers.h"
#include "tests/random_teacher.h"
#include "tests/support.h"

namespace tariff::testing {
namespace {

namespace fs = std::filesystem;

// The same name is spelled out in the expected file names and messages below, so a change here has
// to be made there too.
constexpr const char* school = "ЗОШ № 8";

// One run of the program over a folder. Two of them on one folder share nothing but the files,
// which is how a later year is played. Members are built in declaration order, so form and
// messages must stay above commands, which is constructed from them.
struct Sitting {
    Form form;
    RecordingMessenger messages;
    Commands commands;

    explicit Sitting(const fs::path& folder) : commands(form, folder, messages, Flush::No) {
        form.set_text("Text1", school);
    }
    // Command1 is clicked even when there are no teachers, so an empty vector still leaves a file
    // with a heading and no block. The NoTeacher case rests on that.
    void add_list(const std::vector<TeacherInput>& teachers) {
        commands.click("Command1");
        for (const TeacherInput& t : teachers) {
            fill_teacher(form, t);
            commands.click("Command2");
        }
    }
    // The rate strip of 2026: the grid's salaries of grades 10 to 15 and the raise.
    void new_rates() {
        const std::pair<const char*, const char*> rates[] = {
            {"Text110", "6315"}, {"Text111", "6836"}, {"Text112", "7374"}, {"Text113", "7877"},
            {"Text114", "8397"}, {"Text115", "8953"}, {"Text116", "25"},   {"Text117", "40"}};
        // Only the boxes change here. The list on disk keeps its old amounts until rerate() is
        // called.
        for (const auto& [box, text] : rates) form.set_text(box, text);
    }
    std::string file() const { return school_file(commands.folder(), school); }
    // The names are Cyrillic UTF-8. A path made straight from a narrow string would be read in the
    // system code page on Windows, hence the conversion.
    fs::path path(const char* name) const { return commands.folder() / path_from_utf8(name); }
    std::vector<std::string> totals() const {
        std::vector<std::string> labels;
        for (const char* l : {"Label15", "Label16", "Label17", "Label18", "Label19", "Label20"})
            labels.push_back(form.text(l));
        return labels;
    }
};

TEST(RerateList, GivesTheListAddedAtTheNewRatesAndKeepsTheOldOne) {
    const std::vector<TeacherInput> teachers = varied_teachers(12);
    // Both lists are of the same school and so have the same file name; in one folder they would
    // overwrite each other.
    TempFolder folder, reference_folder;
    {
        // This sitting ends with Command3, so the old file also carries a summary, and the rerate
        // has one to take out.
        Sitting first(folder.path());
        first.add_list(teachers);
        first.commands.click("Command3");
    }
    Sitting later(folder.path());
    // Taken before the rerate: the copy must match these bytes, the old summary included.
    const std::string before = later.file();
    later.new_rates();
    later.commands.rerate();

    Sitting reference(reference_folder.path());
    // The rates are set before the first teacher is added, so every block here is composed at them
    // from the start.
    reference.new_rates();
    reference.add_list(teachers);
    // The reference has no summary yet, so equal files also show that the old summary was removed.
    EXPECT_EQ(later.file(), reference.file());
    EXPECT_EQ(read_bytes(later.path("Тарифікація ЗОШ № 8 (копія 1).txt")), before);
    EXPECT_EQ(later.totals(), reference.totals());
    // Adding teachers writes no spreadsheet, so the reference has to save its own. The later
    // sitting is not told to, and the comparison shows that the rerate brought its spreadsheet up
    // to date by itself.
    reference.commands.save_sheet();
    EXPECT_EQ(read_bytes(spreadsheet_path(folder.path(), school)),
              read_bytes(spreadsheet_path(reference_folder.path(), school)));
    ASSERT_EQ(later.messages.shown.size(), 1U);
    EXPECT_EQ(later.messages.shown[0],
              (Message{"Повідомлення!",
                       "Список «Тарифікація ЗОШ № 8.txt» перераховано за розрядами форми: змінено "
                       "вчителів — 12 з 12. Сума всіх зарплат тепер" +
                           reference.form.text("Label19") +
                           ". Попередній вміст файлу збережено як «Тарифікація ЗОШ № 8 (копія "
                           "1).txt». Підсумок списку вилучено з файлу: його суми вже не "
                           "відповідають списку. Запишіть підсумок ще раз, коли закінчите."}));
    // the summary written now is the one of the list added at the new rates
    reference.commands.click("Command3");
    later.commands.click("Command3");
    EXPECT_EQ(later.file(), reference.file());
}

// Teachers of every kind, each added at rates of its own (club hours at a
// grade-8 rate that no line shows among them): re-rated at new rates, every
// block composes again at its own and changes, and none is taken for one
// edited by hand.
TEST(RerateList, TakesNoBlockTheProgramWroteForOneEditedByHand) {
    std::mt19937 random(20260101);
    std::string statement = to_cp1251("Тарифікація ЗОШ № 8\r\n-----------\r\n").bytes;
    std::size_t teachers = 0;
    while (teachers < 600) {
        const RandomTeacher r = random_teacher(random);
        const TeacherEntry entry = compose_input(r.input, r.scale);
        if (!entry.writes_block()) continue;
        statement += entry.bytes;
        ++teachers;
    }
    // a prestige percentage no random teacher has, so that every block changes:
    // one of unknown category with 25 % and a raise of 40 % would compose the same
    RateScale scale;
    scale.category_rates = {"6315", "6836", "7374", "7877", "8397"};
    scale.post_rate = "8953";
    scale.prestige_percent = "27";
    scale.raise_percent = "40";
    std::string error;
    const auto list = rerated_bytes(statement, scale, error);
    ASSERT_TRUE(list) << error;
    EXPECT_EQ(list->teachers, teachers);
    EXPECT_EQ(list->kept, std::vector<std::string>{});
    EXPECT_EQ(list->changed, teachers);
}

TEST(RerateList, LeavesAHandEditedBlockAsWrittenAndNamesIt) {
    TeacherInput edited;
    edited.name = "Бойко Ігор";
    // The teacher to be edited stands last, so that his block runs to the end of the file. Both
    // rfind and ends_with below depend on this order.
    const std::vector<TeacherInput> teachers{varied_teachers(1)[0], edited};
    TempFolder folder;
    Sitting s(folder.path());
    s.add_list(teachers);
    const fs::path file = tariffication_path(folder.path(), school);
    std::string bytes = read_bytes(file);
    // The file is in CP1251, so the searched text is converted before its bytes are looked for.
    // With only a name filled in, this teacher's total is 0.
    const std::string total = to_cp1251("Всього нараховано:  0").bytes;
    const std::size_t at = bytes.rfind(total);
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, total.size(), to_cp1251("Всього нараховано:  100.5").bytes);
    // The stream is a temporary and closes at the end of this statement, so the edit is on disk
    // before the rerate reads it. Binary mode keeps the CRLF line ends as they are.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    const std::string edited_block = bytes.substr(bytes.find(to_cp1251("Вчитель: Бойко Ігор").bytes));

    s.new_rates();
    s.messages.shown.clear();
    s.commands.rerate();
    EXPECT_TRUE(s.file().ends_with(edited_block));
    // The first teacher's block did change, so one hand-edited block does not hold back the rest.
    EXPECT_NE(s.file(), bytes);
    ASSERT_EQ(s.messages.shown.size(), 1U);
    EXPECT_NE(s.messages.shown[0].text.find("змінено вчителів — 1 з 2."), std::string::npos)
        << s.messages.shown[0].text;
    EXPECT_TRUE(s.messages.shown[0].text.ends_with(
        " Блоки вчителів «Бойко Ігор» не складаються знову з того, що в них показано (їх, мабуть, виправлено "
        "вручну), тож їх лишено як є: перевірте їх і виправте вручну."))
        << s.messages.shown[0].text;
}

// One digit of a block's total changed by hand: the block still reads, to the
// inputs it was added with, and only its lines against those they compose
// tell it. Wherever it stands: after a longer block or a shorter one, first
// in the list, or before a title that starts the list again, where it is
// neither re-rated nor named.
struct OneDigit {
    const char* name;
    std::vector<int> blocks;  // 0 the long teacher, 1 the short one, -1 a title
    std::size_t edited;       // of the blocks
    bool named;               // in the list after the last title
};

std::ostream& operator<<(std::ostream& out, const OneDigit& c) { return out << c.name; }

class RerateOneDigit : public ::testing::TestWithParam<OneDigit> {};

TEST_P(RerateOneDigit, KeepsTheBlockAsWrittenAndNamesIt) {
    const OneDigit& c = GetParam();
    TeacherInput long_one;
    std::size_t most = 0;
    for (const TeacherInput& t : varied_teachers(8))
        if (const TeacherEntry e = compose_input(t, {}); e.lines.size() > most) {
            most = e.lines.size();
            long_one = t;
        }
    TeacherInput short_one;
    short_one.name = "Бойко Ігор";
    const std::string title = to_cp1251("Тарифікація ЗОШ № 8\r\n-----------\r\n").bytes;
    std::string statement = title;
    std::string edited;
    for (std::size_t i = 0; i < c.blocks.size(); ++i) {
        std::string block = c.blocks[i] < 0 ? title : compose_input(c.blocks[i] == 0 ? long_one : short_one, {}).bytes;
        if (i == c.edited) {
            const std::size_t end = block.find("\r\n", block.find(to_cp1251("Всього нараховано:").bytes));
            char& digit = block[end - 1];
            digit = digit == '9' ? '8' : static_cast<char>(digit + 1);
            edited = block;
        }
        statement += block;
    }
    const std::string name = c.blocks[c.edited] == 0 ? long_one.name : short_one.name;
    RateScale scale;
    scale.category_rates = {"6315", "6836", "7374", "7877", "8397"};
    scale.prestige_percent = "27";
    std::string error;
    const auto list = rerated_bytes(statement, scale, error);
    ASSERT_TRUE(list) << error;
    EXPECT_EQ(list->kept, c.named ? std::vector<std::string>{name} : std::vector<std::string>{});
    EXPECT_EQ(list->changed, list->teachers - list->kept.size());
    EXPECT_NE(list->bytes.find(edited), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Blocks, RerateOneDigit,
                         ::testing::Values(OneDigit{"ShortAfterLong", {0, 1}, 1, true},
                                           OneDigit{"LongAfterShort", {1, 0}, 1, true},
                                           OneDigit{"FirstOfTheList", {0, 1}, 0, true},
                                           OneDigit{"BetweenTwoOfTheOtherLength", {0, 1, 0}, 1, true},
                                           OneDigit{"BeforeTheLastTitle", {0, -1, 1}, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// What leaves the file as it is, and what the message says then.
struct Unchanged {
    const char* name;
    bool add_teacher;
    bool change_rates;
    const char* text;
    bool summed = false;  // the list closed with its summary before the re-rating
};

void PrintTo(const Unchanged& u, std::ostream* out) { *out << u.name; }

class RerateRefusal : public ::testing::TestWithParam<Unchanged> {};

TEST_P(RerateRefusal, WritesNothingAndSaysWhy) {
    TempFolder folder;
    Sitting s(folder.path());
    s.add_list(GetParam().add_teacher ? varied_teachers(2) : std::vector<TeacherInput>{});
    if (GetParam().summed) s.commands.click("Command3");
    if (GetParam().change_rates) s.new_rates();
    const std::string before = s.file();
    s.messages.shown.clear();
    s.commands.rerate();
    EXPECT_EQ(s.file(), before);
    EXPECT_FALSE(fs::exists(s.path("Тарифікація ЗОШ № 8 (копія 1).txt")));
    ASSERT_EQ(s.messages.shown.size(), 1U);
    EXPECT_EQ(s.messages.shown[0].text, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RerateRefusal,
    ::testing::Values(Unchanged{"SameRates", true, false,
                                "Список «Тарифікація ЗОШ № 8.txt» уже складено за розрядами форми: жоден блок "
                                "вчителя не змінився, тож файл не переписано."},
                      // the re-rated bytes never hold the summary: the blocks alone tell that nothing changes
                      Unchanged{"SameRatesWithTheSummary", true, false,
                                "Список «Тарифікація ЗОШ № 8.txt» уже складено за розрядами форми: жоден блок "
                                "вчителя не змінився, тож файл не переписано.",
                                true},
                      Unchanged{"NoTeacher", false, true,
                                "Список не перераховано: у файлі «Тарифікація ЗОШ № 8.txt» немає вчителів після "
                                "останнього заголовка. Нічого не змінено."}),
    [](const auto& info) { return std::string(info.param.name); });

// A list cut off inside a block is told as an interrupted write, and a link in
// the statement's place, even one that leads nowhere, as a link.
TEST(RerateList, TellsATornTailAndALinkForWhatTheyAre) {
    TempFolder folder;
    Sitting s(folder.path());
    s.add_list(varied_teachers(1));
    const fs::path file = tariffication_path(folder.path(), school);
    std::ofstream(file, std::ios::binary | std::ios::app) << to_cp1251("Вчитель: Бойко Ігор\r\nСтаж роб").bytes;
    s.new_rates();
    s.messages.shown.clear();
    s.commands.rerate();
    ASSERT_EQ(s.messages.shown.size(), 1U);
    EXPECT_TRUE(s.messages.shown[0].text.starts_with(
        "Список не перераховано: файл «Тарифікація ЗОШ № 8.txt» обривається посеред запису (рядок "))
        << s.messages.shown[0].text;
    EXPECT_NE(s.messages.shown[0].text.find("програма збереже неповний запис у копії"), std::string::npos);

    fs::remove(file);
    std::error_code no_links;  // wine makes none
    fs::create_symlink(folder.path() / "nowhere.txt", file, no_links);
    if (no_links) return;
    s.messages.shown.clear();
    s.commands.rerate();
    ASSERT_EQ(s.messages.shown.size(), 1U);
    EXPECT_EQ(s.messages.shown[0].text.find("не знайдено"), std::string::npos) << s.messages.shown[0].text;
    EXPECT_NE(s.messages.shown[0].text.find("посилання"), std::string::npos) << s.messages.shown[0].text;
}

}  // namespace
}  // namespace tariff::testing
