// A school's name is as long as its longest file may be: the statement, its
// numbered copies, the spreadsheet and the list's two files. A name at the
// limit makes every file; one past it is refused before any is touched.
#include <gtest/gtest.h>

#include <fstream>

#include "files/school_file_names.h"
#include "tests/steps.h"

namespace tariff::testing {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kharkiv =
    "Комунальний заклад Харківська загальноосвітня школа І-ІІІ ступенів № 5 Харківської міської ради";

// One unit of the system's own each: a Cyrillic letter is 2 bytes on Linux.
// On Windows every letter is one UTF-16 unit; Latin ones there, as wine keeps
// the names on a host whose file system counts UTF-8 bytes.
std::string letters(std::size_t n) {
    std::string s;
#ifdef _WIN32
    s.assign(n, 'z');
#else
    for (std::size_t i = 0; i < n; ++i) s += "ж";
#endif
    return s;
}

// the longest school of letters() the system keeps in this folder
std::size_t most_letters(const fs::path& folder) {
#ifdef _WIN32
    // 255 UTF-16 units a name, 259 a path: less "Тарифікація " and " (копія 100000).txt"
    const std::size_t by_path = 259 - fs::absolute(folder).native().size() - 1 - 31;
    return std::min<std::size_t>(255 - 31, by_path);
#else
    (void)folder;
    return (255 - 47) / 2;  // two bytes a letter
#endif
}

std::vector<fs::path> files_in(const fs::path& folder) {
    std::vector<fs::path> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
}

const std::vector<Step> one_teacher = {set("Text2", "Коваль Марія Іванівна"), tick("Check2"), set("Text11", "18")};

void play_list(Desk& desk, const std::string& school) {
    play(desk, {set("Text1", school), click("Command1")});
    play(desk, one_teacher);
    play(desk, {click("Command2"), click("Command1"), click("Command3")});
}

TEST(LongSchoolName, OfAKharkivSchoolMakesEveryFile) {
    Desk desk;
    const std::string school(kharkiv);
    play_list(desk, school);
    EXPECT_TRUE(desk.messages.shown.empty()) << desk.messages.shown.front().text;
    for (const SchoolFileName& row : school_file_names)
        EXPECT_TRUE(fs::is_regular_file(school_file_path(desk.folder.path(), school, row.file))) << row.after;
    EXPECT_TRUE(fs::is_regular_file(desk.folder.path() / path_from_utf8("Тарифікація " + school + " (копія 1).txt")));
}

TEST(LongSchoolName, AtTheLimitMakesEveryFile) {
    Desk desk;
    const std::string school = letters(most_letters(desk.folder.path()));
    play_list(desk, school);
    EXPECT_TRUE(desk.messages.shown.empty()) << desk.messages.shown.front().text;
    for (const SchoolFileName& row : school_file_names)
        EXPECT_TRUE(fs::is_regular_file(school_file_path(desk.folder.path(), school, row.file))) << row.after;
#ifndef _WIN32
    // the file system itself keeps the longest name the program may give: the last copy's
    const fs::path last_copy = desk.folder.path() / path_from_utf8("Тарифікація " + school + " (копія 100000).txt");
    EXPECT_TRUE(std::ofstream(last_copy).good());
    const fs::path past =
        desk.folder.path() / path_from_utf8("Тарифікація " + school + letters(1) + " (копія 100000).txt");
    EXPECT_FALSE(std::ofstream(past).good());
#endif
}

struct Refused {
    const char* name;
    std::size_t past;  // letters past the limit
};

std::ostream& operator<<(std::ostream& out, const Refused& r) { return out << r.name; }

class LongSchoolNameRefused : public ::testing::TestWithParam<Refused> {};

// create-new, add and summary, each refused with nothing written and the form kept
TEST_P(LongSchoolNameRefused, AtCreateNewAddAndSummary) {
    Desk desk;
    const std::string school = letters(most_letters(desk.folder.path()) + GetParam().past);
    play(desk, {set("Text1", school), click("Command1")});
    play(desk, one_teacher);
    play(desk, {click("Command2")});
    EXPECT_EQ(desk.form.text("Text2"), "Коваль Марія Іванівна");
    // a summary of a run that named a file, asked under the long name: the window stays for a shorter one
    play(desk, {set("Text1", "ЗОШ № 5"), click("Command1"), set("Text1", school)});
    EXPECT_NE(desk.click("Command3"), AfterCommand::EndProgram);

    ASSERT_EQ(desk.messages.shown.size(), 3u);
    for (const Message& m : desk.messages.shown) {
        EXPECT_EQ(m.title, "Помилка!");
        EXPECT_TRUE(m.text.starts_with("Поле «назва школи» (Text1) задовге: з цією назвою школи ")) << m.text;
        EXPECT_NE(m.text.find("Нічого не записано."), std::string::npos) << m.text;
    }
    EXPECT_EQ(files_in(desk.folder.path()), std::vector<fs::path>{tariffication_path({}, "ЗОШ № 5")});
}

INSTANTIATE_TEST_SUITE_P(Names, LongSchoolNameRefused,
                         ::testing::Values(Refused{"OneLetterPast", 1}, Refused{"Of226Letters", 226}));

TEST(LongSchoolName, IsToldWithTheLimitInWords) {
    Desk desk;
    play(desk, {set("Text1", letters(most_letters(desk.folder.path()) + 1)), click("Command1")});
    ASSERT_EQ(desk.messages.shown.size(), 1u);
#ifdef _WIN32
    // a test's folder is deeper than three characters, so the path decides
    EXPECT_NE(desk.messages.shown[0].text.find("а Windows приймає шлях щонайбільше з 259 знаків. У цій папці даних "
                                               "назва школи може мати щонайбільше "),
              std::string::npos)
        << desk.messages.shown[0].text;
#else
    EXPECT_EQ(desk.messages.shown[0].text,
              "Поле «назва школи» (Text1) задовге: з цією назвою школи назва файлу «Тарифікація … (копія "
              "100000).txt» мала б 257 байтів, а файлова система приймає назву файлу щонайбільше з 255 байтів (у "
              "UTF-8 українська літера займає 2 байти, латинська літера, цифра, пропуск чи розділовий знак — 1). "
              "Назва школи може мати щонайбільше 208 байтів (104 українські літери): скоротіть її і натисніть "
              "кнопку ще раз. Нічого не записано.");
#endif
}

#ifdef _WIN32
TEST(LongSchoolName, InAFolderTooDeepForAnyIsToldSo) {
    Desk desk;
    desk.commands.set_folder(desk.folder.path() / std::string(230, 'a'));
    play(desk, {set("Text1", "ЗОШ № 5"), click("Command1")});
    ASSERT_EQ(desk.messages.shown.size(), 1u);
    EXPECT_NE(desk.messages.shown[0].text.find("а Windows приймає шлях щонайбільше з 259 знаків. У цій папці даних "
                                               "не поміститься жодна назва школи"),
              std::string::npos)
        << desk.messages.shown[0].text;
}
#endif

}  // namespace
}  // namespace tariff::testing
