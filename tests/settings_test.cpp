// The settings files: lines kept through a rewrite, damaged lines told and
// left out, the atomic write, where the files lie and the data folder's order.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "encoding/path_text.h"
#include "files/data_folder.h"
#include "settings/data_folder_choice.h"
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

}  // namespace
}  // namespace tariff
