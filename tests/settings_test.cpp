// The settings files: lines kept through a rewrite, damaged lines told and
// left out, the atomic write, where the files lie and the data folder's order.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>

#include "commands/list_heading_settings.h"
#include "encoding/path_text.h"
#include "files/data_folder.h"
#include "form/remembered_form.h"
#include "settings/data_folder_choice.h"
#include "settings/grid_settings.h"
#include "settings/setting_keys.h"
#include "settings/settings_file.h"
#include "settings/settings_paths.h"
#include "tests/support.h"

namespace tariff {
namespace {

using testing::read_bytes;
using testing::TempFolder;

TEST(SettingsFile, KeepsCommentsAndUnknownKeysWhenAKeyIsSet) {
    SettingsProblems problems;
    Settings s = Settings::parse(
        "\xEF\xBB\xBF# written by the installer\r\nschool = ЗОШ № 5\r\n\r\ndata_folder=/old\nrate_8=1397\n",
        "settings.ini", problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(s.value("school"), "ЗОШ № 5");
    EXPECT_EQ(s.value("data_folder"), "/old");
    EXPECT_EQ(s.value("absent"), std::nullopt);
    s.set("data_folder", "/home/оператор/Tar");
    s.set("list_heading", "Тарифікаційний список");
    EXPECT_EQ(s.text(),
              "# written by the installer\nschool = ЗОШ № 5\n\ndata_folder=/home/оператор/Tar\nrate_8=1397\n"
              "list_heading=Тарифікаційний список\n");
}

TEST(SettingsFile, TellsAndSkipsDamagedLinesByNumber) {
    SettingsProblems problems;
    const Settings s = Settings::parse("data_folder=/a\nпапка /b\n=/c\nschool=\xC0\xE1\xE2\ndata_folder=/d\n",
                                       "/etc/tarifikatsiya/settings.ini", problems);
    const std::string file = "Файл налаштувань «/etc/tarifikatsiya/settings.ini», рядок ";
    const std::string tail = ", тому рядок пропущено. Виправте або видаліть цей рядок.";
    EXPECT_EQ(problems.first(), (std::vector<std::string>{
                                    file + "2: немає знака «=» між назвою і значенням" + tail,
                                    file + "3: немає назви перед знаком «=»" + tail,
                                    file + "4: текст не в кодуванні UTF-8" + tail,
                                }));
    EXPECT_EQ(s.value("data_folder"), "/d");  // the last line of a key counts
    EXPECT_EQ(s.value("school"), std::nullopt);
    // kept for the rewrite: the operator's own text is not lost
    EXPECT_EQ(s.text(), "data_folder=/a\nпапка /b\n=/c\nschool=\xC0\xE1\xE2\ndata_folder=/d\n");
}

TEST(SettingsFile, IsWrittenWholeIntoAFolderMadeForIt) {
    TempFolder root;
    const auto file = root.path() / "config" / "tarifikatsiya" / "settings.ini";
    Settings s;
    s.set("data_folder", "/x");
    ASSERT_EQ(write_settings(file, s), std::nullopt);
    s.set("data_folder", "/y");
    ASSERT_EQ(write_settings(file, s), std::nullopt);
    EXPECT_EQ(read_bytes(file), "data_folder=/y\n");
    // the temporary file is gone
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(file.parent_path()))
        names.push_back(path_to_utf8(e.path().filename()));
    EXPECT_EQ(names, std::vector<std::string>{"settings.ini"});
    EXPECT_EQ(read_settings(file).settings.value("data_folder"), "/y");
}

TEST(SettingsFile, SaysWhyItCannotBeWritten) {
    TempFolder root;
    std::ofstream(root.path() / "config") << "a file where the folder would be";
    const auto file = root.path() / "config" / "settings.ini";
    EXPECT_EQ(write_settings(file, Settings{}), "Не вдалося записати файл налаштувань «" + path_to_utf8(file) +
                                                    "»: не вдалося створити папку «" +
                                                    path_to_utf8(file.parent_path()) + "».");
}

TEST(SettingsFile, MissingIsEmpty) {
    TempFolder root;
    const SettingsRead read = read_settings(root.path() / "none.ini");
    EXPECT_TRUE(read.problems.empty());
    EXPECT_EQ(read.settings.text(), "");
}

#ifndef _WIN32
struct PathCase {
    const char* name;
    std::map<std::string, std::string> environment;
    const char* expected;
};

void PrintTo(const PathCase& c, std::ostream* out) { *out << c.name; }

class UserSettingsPath : public ::testing::TestWithParam<PathCase> {};

TEST_P(UserSettingsPath, FollowsTheBaseDirectories) {
    const auto& env = GetParam().environment;
    const Environment lookup = [&](const char* name) -> std::optional<std::string> {
        const auto found = env.find(name);
        return found == env.end() ? std::nullopt : std::optional(found->second);
    };
    EXPECT_EQ(user_settings_path(lookup), std::filesystem::path(GetParam().expected));
    EXPECT_EQ(machine_settings_path(lookup), std::filesystem::path("/etc/tarifikatsiya/settings.ini"));
}

INSTANTIATE_TEST_SUITE_P(Environments, UserSettingsPath,
                         ::testing::Values(PathCase{"ConfigHome",
                                                    {{"XDG_CONFIG_HOME", "/cfg"}, {"HOME", "/home/o"}},
                                                    "/cfg/tarifikatsiya/settings.ini"},
                                           PathCase{"RelativeConfigHome",
                                                    {{"XDG_CONFIG_HOME", "cfg"}, {"HOME", "/home/o"}},
                                                    "/home/o/.config/tarifikatsiya/settings.ini"},
                                           PathCase{"EmptyConfigHome",
                                                    {{"XDG_CONFIG_HOME", ""}, {"HOME", "/home/o"}},
                                                    "/home/o/.config/tarifikatsiya/settings.ini"},
                                           PathCase{"NoHome", {}, ""}),
                         [](const auto& info) { return std::string(info.param.name); });
#endif

struct FolderCase {
    const char* name;
    FolderSources sources;
    const char* expected;  // nullptr: the built-in default
};

void PrintTo(const FolderCase& c, std::ostream* out) { *out << c.name; }

class DataFolderOrder : public ::testing::TestWithParam<FolderCase> {};

TEST_P(DataFolderOrder, TakesTheFirstSourceThatNamesOne) {
    const auto& c = GetParam();
    EXPECT_EQ(choose_data_folder(c.sources), c.expected ? path_from_utf8(c.expected) : default_data_folder());
}

INSTANTIATE_TEST_SUITE_P(
    Sources, DataFolderOrder,
    ::testing::Values(FolderCase{"DirFirst", {std::filesystem::path("/dir"), "/user", "/machine"}, "/dir"},
                      FolderCase{"ThenTheOperators", {std::nullopt, "/user", "/machine"}, "/user"},
                      FolderCase{"ThenTheMachines", {std::nullopt, std::nullopt, "/machine"}, "/machine"},
                      FolderCase{"EmptyCountsAsNone", {std::nullopt, "", "/machine"}, "/machine"},
                      FolderCase{"ThenTheDefault", {std::nullopt, std::nullopt, std::nullopt}, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// What one file says in two minds: each case a file and the problems told, in order.
struct KeyCase {
    const char* name;
    const char* text;
    std::vector<std::string> told;
};

void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

class KeyProblems : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyProblems, AreToldNamingTheLines) {
    SettingsProblems problems;
    const Settings s = Settings::parse(GetParam().text, "s.ini", problems);
    grid_problems(s, "s.ini", problems);
    key_problems(s, "s.ini", problems);
    EXPECT_EQ(problems.first(), GetParam().told);
}

const std::string file = "Файл налаштувань «s.ini», ";
const std::string skipped = ", тому рядок пропущено. Виправте або видаліть цей рядок.";

INSTANTIATE_TEST_SUITE_P(
    Files, KeyProblems,
    ::testing::Values(
        KeyCase{"TwoAmountsForADate",
                "first_rank.2027-01-01=3744\n# bis\nfirst_rank.2027-01-01=3800\n",
                {file + "рядки 1 і 3: «first_rank.2027-01-01» задано двічі з різними значеннями («3744» і «3800»), "
                        "тож програма бере останнє — «3800» з рядка 3. Залиште один із цих рядків."}},
        KeyCase{"TheSameValueTwiceIsNoProblem", "grades=8,9,10,11,12,15\nschool=ЗОШ\ngrades=8,9,10,11,12,15\n", {}},
        KeyCase{"ThreeLinesTwoValues",
                "grades=10,11,12,13,14,15\ngrades=8,9,10,11,12,15\ngrades=10,11,12,13,14,15\n",
                {file + "рядки 1, 2 і 3: «grades» задано кілька разів з різними значеннями "
                        "(«10,11,12,13,14,15» і «8,9,10,11,12,15»), тож програма бере останнє — "
                        "«10,11,12,13,14,15» з рядка 3. Залиште один із цих рядків."}},
        // a damaged line is told as such and passed over: the good one before it counts, and disagrees with none
        KeyCase{"ADamagedRepeatIsPassedOver",
                "grades=8,9,10,11,12,15\ngrades=8,9\n",
                {file +
                 "рядок 2: «grades=8,9» — це не шість розрядів сітки від 1 до 25 через кому (наприклад, "
                 "grades=10,11,12,13,14,15)" +
                 skipped}},
        KeyCase{"OtherCapitals",
                "FIRST_RANK.2027-01-01=3744\nSchool=ЗОШ\n",
                {file +
                     "рядок 1: назва «FIRST_RANK.2027-01-01» відрізняється від назви «first_rank.2027-01-01», "
                     "яку читає програма, лише великими літерами" +
                     skipped,
                 file +
                     "рядок 2: назва «School» відрізняється від назви «school», яку читає програма, лише "
                     "великими літерами" +
                     skipped}},
        KeyCase{"FirstRankWithoutItsDate",
                "first_rank=3744\n",
                {file +
                 "рядок 1: «first_rank=3744» не каже, з якої дати діє оклад першого розряду: назва має бути "
                 "first_rank.РРРР-ММ-ДД (наприклад, first_rank.2027-01-01=3744)" +
                 skipped}},
        // a key of another version is not the program's to judge, repeated or not
        KeyCase{"UnknownKeysStaySilent", "colour=red\ncolour=blue\nlist_heading=x\nFolders=y\n", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Every key the program writes is one it reads, so that none is taken for another version's.
TEST(SettingKeys, AreEveryKeyTheProgramWrites) {
    Settings s;
    remember_form(Form(), s);
    keep_list_heading(s, ListHeading{});
    s.set(grades_key, "10,11,12,13,14,15");
    s.set(data_folder_key, "/x");
    std::vector<std::string> written;
    for (const Settings::Numbered& line : s.starting_with("")) {
        EXPECT_TRUE(known_setting_key(line.key)) << line.key;
        written.push_back(line.key);
    }
    for (const std::string_view key : known_setting_keys())
        EXPECT_NE(std::find(written.begin(), written.end(), key), written.end()) << key << " is read but never written";
}

}  // namespace
}  // namespace tariff
