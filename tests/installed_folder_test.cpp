// The data folder that the installer names for the whole machine, read from
// the text of its settings file.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "statement/installed_folder.h"

namespace tariff::testing {
namespace {

// Passes whole settings texts to data_folder_setting and compares the optional string it returns
// with the expected one. Every case runs through the one parameterized test below, and no file is
// read, so line ends and leading bytes reach the function exactly as written here.
struct SettingCase {
    const char* name;
    std::string settings;
    std::optional<std::string> folder;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SettingCase; failures then show the case name.
void PrintTo(const SettingCase& c, std::ostream* out) { *out << c.name; }

class DataFolderSetting : public ::testing::TestWithParam<SettingCase> {};

TEST_P(DataFolderSetting, IsTheValueOfItsLine) {
    EXPECT_EQ(data_folder_setting(GetParam().settings), GetParam().folder);
}

// A value runs up to the line end, without the CR but with its trailing blank. An empty value
// gives nullopt, the same as no line.
INSTANTIATE_TEST_SUITE_P(
    Texts, DataFolderSetting,
    ::testing::Values(SettingCase{"AsTheInstallerWritesIt", "data_folder=D:\\Tar\r\n", "D:\\Tar"},
                      SettingCase{"CyrillicAndBlanksKept", "data_folder=E:\\Шкільні дані \r\n", "E:\\Шкільні дані "},
                      SettingCase{"AfterAByteOrderMark",
                                  "\xEF\xBB\xBF"
                                  "data_folder=C:\\Tar\n",
                                  "C:\\Tar"},
                      SettingCase{"AmongOtherLines", "[main]\r\nother=1\r\ndata_folder=C:\\Tar", "C:\\Tar"},
                      SettingCase{"FirstLineCounts", "data_folder=C:\\A\ndata_folder=C:\\B\n", "C:\\A"},
                      SettingCase{"EmptyValue", "data_folder=\r\n", std::nullopt},
                      SettingCase{"NotAtTheLineStart", "# data_folder=C:\\Tar\n", std::nullopt},
                      SettingCase{"NoLine", "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tariff::testing
