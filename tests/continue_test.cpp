// "Продовжити тарифікацію": a list added over several sittings, each a window
// of its own, ends with the summary one sitting would have written.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>

#include "commands/continue_command.h"
#include "encoding/cp1251.h"
#include "files/data_folder.h"
#include "form/teacher_binding.h"
#include "tests/random_teacher.h"
#include "tests/support.h"

namespace tariff::testing {
namespace {

namespace fs = std::filesystem;

// Checks that a list resumed in a fresh window goes on where the earlier window left it. A Sitting
// owns its form, recorded messages and commands, so a later one can recover the running totals
// only from the files in the folder; the school and the rates are set again by its constructor.
// Random lists are written once in a single sitting and once split over several, and the two
// results must be equal. The other tests cover a second title, a block edited by hand and files
// that continue_list refuses.
constexpr const char* school = "ЗОШ № 3";

void set_scale(Form& form, const RateScale& scale) {
    for (const TextBinding& b : text_bindings()) {
        if (b.field.kind == FieldKind::CategoryRate) form.set_text(b.box, scale.category_rates[b.field.index]);
        if (b.field.kind == FieldKind::PostRate) form.set_text(b.box, scale.post_rate);
        if (b.field.kind == FieldKind::DeputiesRate) form.set_text(b.box, scale.deputies_rate);
        if (b.field.kind == FieldKind::PrestigePercent) form.set_text(b.box, scale.prestige_percent);
        if (b.field.kind == FieldKind::RaisePercent) form.set_text(b.box, scale.raise_percent);
    }
}

// One window on a folder: opened, its teachers added, closed.
struct Sitting {
    Form form;
    RecordingMessenger messages;
    // Declared after form and messages because its constructor takes both, and members are
    // initialized in the order of declaration.
    Commands commands;

    Sitting(const fs::path& folder, const RateScale& scale) : commands(form, folder, messages, Flush::No) {
        form.set_text("Text1", school);
        set_scale(form, scale);
    }
    void add(const TeacherInput& teacher) {
        fill_teacher(form, teacher);
        commands.click("Command2");
    }
};

// A random teacher whose block reads back and composes to the same bytes,
// as every block of the add command does unless its texts are ambiguous.
TeacherInput plain_teacher(std::mt19937& random, const RateScale& scale, const fs::path& scratch) {
    // Draws again until a candidate passes, so the caller gets a teacher whose block cannot itself
    // make continue_list show a message.
    for (;;) {
        TeacherInput t = random_teacher(random).input;
        // Without this the blocks of rejected candidates would stay in the scratch file and be
        // read along with the new one.
        fs::remove_all(scratch);
        fs::create_directories(scratch);
        Sitting one(scratch, scale);
        one.add(t);
        // Any message at all from the add rejects the candidate.
        if (!one.messages.shown.empty()) continue;
        const auto read = continued_run(tariffication_path(scratch, school), scale);
        // get_if gives null when continued_run returned something other than a run, so an
        // unreadable file is rejected too. A non-empty as_written means that a block did not
        // compose back to its own bytes.
        if (const auto* run = std::get_if<ContinuedRun>(&read); run && run->as_written.empty()) return t;
    }
}

// A thousand random lists in four quarters of 250, each quarter from a seed
// of its own, so that the quarters run side by side (under wine a quarter
// alone takes a minute on a small machine).
constexpr int lists_per_quarter = 250;

class ContinueQuarter : public ::testing::TestWithParam<int> {};

TEST_P(ContinueQuarter, OverRandomSittingsWritesTheSummaryOfOneSitting) {
    std::mt19937 random(20261224 + GetParam());
    TempFolder work;
    for (int list = 0; list < lists_per_quarter; ++list) {
        const RateScale scale = random_teacher(random).scale;
        const int count = std::uniform_int_distribution<int>(0, 6)(random);
        std::vector<TeacherInput> teachers;
        for (int k = 0; k < count; ++k) teachers.push_back(plain_teacher(random, scale, work.path() / "scratch"));

        const fs::path whole = work.path() / "whole", split = work.path() / "split";
        for (const fs::path& f : {whole, split}) {
            fs::remove_all(f);
            fs::create_directories(f);
        }
        {
            Sitting one(whole, scale);
            one.commands.click("Command1");
            for (const TeacherInput& t : teachers) one.add(t);
            one.commands.click("Command3");
        }
        {
            auto sitting = std::make_unique<Sitting>(split, scale);
            sitting->commands.click("Command1");
            for (const TeacherInput& t : teachers) {
                if (std::bernoulli_distribution(0.4)(random)) {
                    sitting = std::make_unique<Sitting>(split, scale);
                    sitting->commands.continue_list();
                    ASSERT_TRUE(sitting->messages.shown.empty()) << sitting->messages.shown[0].text;
                }
                sitting->add(t);
            }
            sitting->commands.click("Command3");
        }
        ASSERT_EQ(school_file(split, school), school_file(whole, school))
            << "list " << GetParam() * lists_per_quarter + list;
    }
}

INSTANTIATE_TEST_SUITE_P(ContinueList, ContinueQuarter, ::testing::Range(0, 4),
                         [](const ::testing::TestParamInfo<int>& quarter) {
                             return "Quarter" + std::to_string(quarter.param + 1);
                         });

// Day two in a new window, its rate strip at the built-in rates: continuing
// the list puts on the form the rates day one was composed with, so the same
// teacher is paid the same.
TEST(ContinueList, TakesTheRatesTheListWasComposedWith) {
    RateScale grid;
    grid.category_rates = {"6315", "6836", "7356", "7877", "8397"};
    grid.post_rate = "8953";
    grid.raise_percent = "40";
    TeacherInput teacher;
    teacher.name = "Коваль Марія";
    teacher.category = "І категорія";
    teacher.subjects[3] = {true, {"", "18", ""}, {}};
    TempFolder folder;
    {
        Sitting day_one(folder.path(), grid);
        day_one.commands.click("Command1");
        day_one.add(teacher);
    }
    Sitting day_two(folder.path(), RateScale{});
    day_two.commands.continue_list();
    ASSERT_EQ(day_two.messages.shown.size(), 1U);
    EXPECT_EQ(day_two.messages.shown[0].text,
              "Розряди форми взято з тарифікації «Тарифікація ЗОШ № 3.txt», щоб нових вчителів оплатити так, як і "
              "записаних: «тарифікаційний розряд 11» (Text113) — 7877, на формі 1678; «підвищення, %» (Text117) — "
              "40, на формі порожньо. Ставок категорій «спеціаліст(1)», «спеціаліст(2)», «ІІ категорія», «Вища "
              "категорія» список не показує, тож їх лишено, як на формі.");
    EXPECT_EQ(day_two.form.text("Text113"), "7877");
    EXPECT_EQ(day_two.form.text("Text117"), "40");
    EXPECT_EQ(day_two.form.text("Text110"), "1397");
    day_two.add(teacher);
    const std::string file = school_file(folder.path(), school);
    const std::string opening = to_cp1251("Вчитель: ").bytes;
    const std::size_t first = file.find(opening), second = file.find(opening, first + 1);
    ASSERT_NE(second, std::string::npos);
    EXPECT_EQ(cp1251_to_utf8(file.substr(second)), cp1251_to_utf8(file.substr(first, second - first)));
}

// The deputies' own rate comes back to Text123 only where a deputy was paid
// at another rate than the director: a list written before the deputies had
// a rate of their own leaves Text123 empty, so a new deputy is paid as before.
struct DeputiesCase {
    const char* name;
    const char* director_rate;  // Text115 on day one
    const char* deputies_rate;  // Text123 on day one
    const char* director_box;   // Text115 after the continue
    const char* deputies_box;   // Text123 after the continue
    const char* told;           // what the message says of Text123; "" where it names it not
};

void PrintTo(const DeputiesCase& c, std::ostream* out) { *out << c.name; }

class ContinueDeputies : public ::testing::TestWithParam<DeputiesCase> {};

TEST_P(ContinueDeputies, PutsTheDeputiesRateOfTheListOnTheForm) {
    const DeputiesCase& c = GetParam();
    RateScale day_one_scale;
    day_one_scale.post_rate = c.director_rate;
    day_one_scale.deputies_rate = c.deputies_rate;
    TeacherInput director, deputy;
    director.name = "Олійник Петро";
    director.post = 0;
    director.post_percent = "100";
    deputy.name = "Ткачук Ольга";
    deputy.post = 2;
    deputy.post_percent = "50";
    TempFolder folder;
    {
        Sitting day_one(folder.path(), day_one_scale);
        day_one.commands.click("Command1");
        day_one.add(director);
        day_one.add(deputy);
    }
    Sitting day_two(folder.path(), RateScale{});
    day_two.commands.continue_list();
    EXPECT_EQ(day_two.form.text("Text115"), c.director_box);
    EXPECT_EQ(day_two.form.text("Text123"), c.deputies_box);
    const std::string said = day_two.messages.shown.empty() ? "" : day_two.messages.shown[0].text;
    if (*c.told == '\0') {
        EXPECT_EQ(said.find("Text123"), std::string::npos) << said;
    } else {
        EXPECT_NE(said.find(c.told), std::string::npos) << said;
    }
    // the same deputy on day two is paid as on day one
    day_two.add(deputy);
    const std::string file = school_file(folder.path(), school);
    const std::string opening = to_cp1251("Вчитель: Ткачук").bytes;
    const std::size_t first = file.find(opening), second = file.find(opening, first + 1);
    ASSERT_NE(second, std::string::npos);
    EXPECT_EQ(cp1251_to_utf8(file.substr(second)), cp1251_to_utf8(file.substr(first, second - first)));
}

INSTANTIATE_TEST_SUITE_P(ContinueList, ContinueDeputies,
                         ::testing::Values(DeputiesCase{"OwnRate", "8953", "8058", "8953", "8058",
                                                        "«ставка заступників» (Text123) — 8058, на формі порожньо"},
                                           DeputiesCase{"OwnRateAtTheFormsDirector", "2062", "1960", "2062", "1960",
                                                        "«ставка заступників» (Text123) — 1960, на формі порожньо"},
                                           DeputiesCase{"DirectorsRateBeforeTheirOwn", "8953", "", "8953", "", ""},
                                           DeputiesCase{"OwnRateTypedAsTheDirectors", "8953", "8953", "8953", "", ""}),
                         [](const ::testing::TestParamInfo<DeputiesCase>& info) {
                             return std::string(info.param.name);
                         });

// Blocks of two rate scales in one list: the form keeps its own, and the
// message names the blocks that differ from the first.
TEST(ContinueList, KeepsTheFormsRatesForAListOfSeveralScales) {
    TempFolder folder;
    TeacherInput teacher;
    teacher.name = "Коваль Марія";
    RateScale raised;
    raised.raise_percent = "40";
    {
        Sitting first(folder.path(), RateScale{});
        first.commands.click("Command1");
        first.add(teacher);
        set_scale(first.form, raised);
        teacher.name = "Гнатюк Степан";
        first.add(teacher);
    }
    Sitting later(folder.path(), RateScale{});
    later.commands.continue_list();
    ASSERT_EQ(later.messages.shown.size(), 1U);
    EXPECT_EQ(later.messages.shown[0].text,
              "Розряди форми лишено, як були: блоки тарифікації «Тарифікація ЗОШ № 3.txt» складено за різними "
              "розрядами (від розрядів першого вчителя відрізняються блоки «Гнатюк Степан»). Щоб усі вчителі стали "
              "за одними розрядами, виберіть «Правка → Перерахувати список за розрядами форми».");
    EXPECT_EQ(later.form.text("Text117"), "");
}

TEST(ContinueList, CountsOnlyTheTeachersAfterTheLastTitle) {
    TempFolder folder;
    const RateScale scale;
    TeacherInput first;
    first.name = "Перша";
    // The same 18 is entered for both teachers, so a run that also counted the first would show 36
    // in Label17 instead of 18.
    first.subjects[3] = {true, {"", "18", ""}, {}};
    TeacherInput second = first;
    second.name = "Друга";
    {
        Sitting s(folder.path(), scale);
        s.commands.click("Command1");
        s.add(first);
        // The second click starts the list anew in the same file; the teacher added before it must
        // drop out of the totals.
        s.commands.click("Command1");
        s.add(second);
    }
    Sitting later(folder.path(), scale);
    later.commands.continue_list();
    EXPECT_TRUE(later.messages.shown.empty());
    EXPECT_EQ(later.form.text("Label15"), " 1397");
    EXPECT_EQ(later.form.text("Label17"), " 18");
    EXPECT_EQ(later.form.text("Label20"), "!");
}

// A block edited by hand is read as written, and its teacher named.
TEST(ContinueList, ReadsAnEditedBlockAsWrittenAndNamesItsTeacher) {
    TempFolder folder;
    TeacherInput t;
    t.name = "Бойко Ігор";
    {
        Sitting s(folder.path(), RateScale{});
        s.add(t);
    }
    const fs::path file = tariffication_path(folder.path(), school);
    std::string bytes = read_bytes(file);
    const std::string total = to_cp1251("Всього нараховано:  0").bytes;
    // replace throws when given npos as its position, so the test stops here if the block's
    // wording has changed.
    ASSERT_NE(bytes.find(total), std::string::npos);
    bytes.replace(bytes.find(total), total.size(), to_cp1251("Всього нараховано:  100.5").bytes);
    // The temporary stream is closed at the end of this statement, so the edited bytes are in the
    // file before the next window reads it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;

    Sitting later(folder.path(), RateScale{});
    later.commands.continue_list();
    ASSERT_EQ(later.messages.shown.size(), 1u);
    EXPECT_NE(later.messages.shown[0].text.find("«Бойко Ігор»"), std::string::npos);
    // The teacher has only a name and composes to a total of 0; 100.5 shows that the written sum
    // was taken, not a recomputed one.
    EXPECT_EQ(later.form.text("Label19"), " 100.5");
}

struct Refusal {
    const char* name;
    std::string bytes;  // the file as it stands; none for a missing one
    bool exists;
    const char* says;
};

class ContinueRefusal : public ::testing::TestWithParam<Refusal> {};

// A refusal must give exactly one message containing the expected words, and leave both the run
// and an existing file as they were.
TEST_P(ContinueRefusal, SaysWhyAndChangesNothing) {
    TempFolder folder;
    const fs::path file = tariffication_path(folder.path(), school);
    if (GetParam().exists) std::ofstream(file, std::ios::binary) << GetParam().bytes;
    Sitting s(folder.path(), RateScale{});
    const RunState before = s.commands.run();
    s.commands.continue_list();
    ASSERT_EQ(s.messages.shown.size(), 1u);
    EXPECT_NE(s.messages.shown[0].text.find(GetParam().says), std::string::npos) << s.messages.shown[0].text;
    EXPECT_EQ(s.commands.run(), before);
    if (GetParam().exists) {
        EXPECT_EQ(read_bytes(file), GetParam().bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, ContinueRefusal,
    ::testing::Values(Refusal{"Missing", "", false, "не знайдено"},
                      Refusal{"NotAStatement", "Hello\r\n", true, "рядок 1"},
                      Refusal{"Torn", "\xD2\xE0\xF0\xE8\xF4\xB3\xEA\xE0\xF6\xB3\xFF \xC7\xCE\xD8 \xB9 3\r\n---", true,
                              "рядок 2"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tariff::testing
