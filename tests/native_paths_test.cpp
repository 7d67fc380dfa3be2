/*
 * Checks the default data folder, and the name and bytes of the file that typing a school and
 * pressing Command1 leaves in the desk's folder. Expected paths are compared as wide strings on
 * Windows and as byte strings elsewhere.
 */
#include <gtest/gtest.h>

#include "tests/steps.h"

namespace tariff::testing {
namespace {

TEST(DataFolder, IsTheSystemsOwn) {
#ifdef _WIN32
    EXPECT_EQ(default_data_folder().wstring(), L"D:\\Tar");
#else
    ASSERT_NE(std::getenv("HOME"), nullptr);
    EXPECT_EQ(default_data_folder(), std::filesystem::path(std::getenv("HOME")) / "Tar");
#endif
}

// The name that the file system itself holds: UTF-16 on Windows, UTF-8 bytes elsewhere.
TEST(FileName, ReachesTheSystemWithItsCyrillicLetters) {
    Desk desk;
    play(desk, {set("Text1", "Школа №1 ім. Лесі Українки"), click("Command1")});
    ASSERT_TRUE(desk.messages.shown.empty());
    std::vector<std::filesystem::path> names;
    for (const auto& entry : std::filesystem::directory_iterator(desk.folder.path()))
        names.push_back(entry.path().filename());
    ASSERT_EQ(names.size(), 1u);
#ifdef _WIN32
    EXPECT_EQ(names[0].wstring(), L"Тарифікація Школа №1 ім. Лесі Українки.txt");
#else
    EXPECT_EQ(names[0].string(), "Тарифікація Школа №1 ім. Лесі Українки.txt");
#endif
    // The content is Windows-1251 whatever the platform. The literal is cut after \xB9 because a
    // hex escape takes in every hex digit that follows it, so \xB91 would be read as one number.
    EXPECT_EQ(desk.file("Школа №1 ім. Лесі Українки"),
              "\xD2\xE0\xF0\xE8\xF4\xB3\xEA\xE0\xF6\xB3\xFF \xD8\xEA\xEE\xEB\xE0 \xB9"
              "1 \xB3\xEC. \xCB\xE5\xF1\xB3 "
              "\xD3\xEA\xF0\xE0\xBF\xED\xEA\xE8\r\n-----------\r\n");
}

}  // namespace
}  // namespace tariff::testing
