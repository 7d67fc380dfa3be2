// What stands in the spreadsheet's place, for each command that writes the
// sheet: a symlink or a folder stops the command before it changes a file,
// in one message for all four; a FIFO or a hard link is renamed over by the
// sheet made from the statement, the other name's file left as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "encoding/path_text.h"
#include "files/data_folder.h"
#include "tests/program_run.h"
#include "tests/support.h"

namespace tariff::testing {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view school = "ЗОШ № 5";
const std::string outside_bytes = "a file outside the data folder\n";
const std::string opening = "{\"set\": \"Text1\", \"text\": \"ЗОШ № 5\"}\n";

using Make = std::function<void(const fs::path& place, const fs::path& outside)>;

struct Fault {
    const char* name;
    Make make;
    const char* refused;  // the reason the command stops for; none: the sheet is renamed over
};

struct Command {
    const char* name;
    std::string replay;
    bool rewrites;  // the statement changes when the command goes on
};

struct SheetCase {
    std::string name;
    Fault fault;
    Command command;
};

std::ostream& operator<<(std::ostream& out, const SheetCase& c) { return out << c.name; }

RunEnd run(const fs::path& root, const fs::path& data, const std::string& replay) {
    std::ofstream(root / "replay.jsonl", std::ios::binary | std::ios::trunc) << replay;
    return ProgramRun({"--dir", data.string(), "--replay", (root / "replay.jsonl").string()}, root)
        .wait(std::chrono::seconds(20));
}

class SheetPlace : public ::testing::TestWithParam<SheetCase> {};

TEST_P(SheetPlace, IsOneRuleForEveryCommandThatWritesTheSheet) {
    const SheetCase& c = GetParam();
    TempFolder root;
    const fs::path data = root.path() / "data", outside = root.path() / "outside.csv";
    fs::create_directory(data);
    std::ofstream(outside, std::ios::binary) << outside_bytes;
    ASSERT_EQ(run(root.path(), data,
                  opening + "{\"click\": \"Command1\"}\n{\"set\": \"Text2\", \"text\": \"Коваль Марія\"}\n"
                            "{\"click\": \"Command2\"}\n{\"set\": \"Text2\", \"text\": \"Мороз Ольга\"}\n"
                            "{\"click\": \"Command2\"}\n")
                  .status,
              0);
    const fs::path statement = tariffication_path(data, school), sheet = spreadsheet_path(data, school);
    const std::string before = read_bytes(statement);
    fs::remove(sheet);
    c.fault.make(sheet, outside);

    const auto start = std::chrono::steady_clock::now();
    const RunEnd end = run(root.path(), data, opening + c.command.replay);
    ASSERT_EQ(end.status, 0) << "signal " << end.signal << " " << end.err;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_EQ(read_bytes(outside), outside_bytes);
    const fs::path copy = data / path_from_utf8("Тарифікація ЗОШ № 5 (копія 1).txt");
    if (c.fault.refused) {
        const std::string says =
            "{\"title\": \"Помилка!\", \"text\": \"Таблицю «Тарифікація ЗОШ № 5.csv» не збережено: " +
            std::string(c.fault.refused) +
            ". Ні файл тарифікації, ні таблицю не змінено: приберіть це з папки даних і виберіть команду "
            "ще раз.\"}\n";
        // the command's last word, after what picking the teacher said
        EXPECT_TRUE(end.out.ends_with(says)) << end.out;
        EXPECT_EQ(read_bytes(statement), before);
        EXPECT_FALSE(fs::exists(copy));
        EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(sheet)));
        return;
    }
    EXPECT_EQ(end.out.find("Помилка!"), std::string::npos) << end.out;
    EXPECT_EQ(read_bytes(statement) != before, c.command.rewrites);
    EXPECT_EQ(fs::exists(copy), c.command.rewrites);
    ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(sheet)));
    EXPECT_EQ(fs::hard_link_count(sheet), 1u);
    // the sheet is the one the statement gives now, as "Зберегти таблицю" makes it
    const std::string made = read_bytes(sheet);
    ASSERT_EQ(run(root.path(), data, opening + "{\"menu\": \"mnuSaveSheet\"}\n").status, 0);
    EXPECT_EQ(made, read_bytes(sheet));
}

const Make symlink_to = [](const fs::path& place, const fs::path& outside) { fs::create_symlink(outside, place); };
const Make dangling = [](const fs::path& place, const fs::path& outside) {
    fs::create_symlink(outside.parent_path() / "nowhere.csv", place);
};
const Make folder = [](const fs::path& place, const fs::path&) { fs::create_directory(place); };
const Make fifo = [](const fs::path& place, const fs::path&) { ASSERT_EQ(::mkfifo(place.c_str(), 0666), 0); };
const Make hard_link_to = [](const fs::path& place, const fs::path& outside) { fs::create_hard_link(outside, place); };

std::vector<SheetCase> sheet_cases() {
    constexpr const char* link =
        "на місці файлу стоїть символьне посилання, а програма пише лише у звичайні файли папки даних";
    const std::vector<Fault> faults{
        {"Symlink", symlink_to, link},
        {"DanglingSymlink", dangling, link},
        {"Folder", folder, "на місці файлу стоїть папка"},
        {"Fifo", fifo, nullptr},
        {"HardLink", hard_link_to, nullptr},
    };
    const std::string picked = "{\"menu\": \"mnuTeachers\"}\n{\"pick\": 1}\n";
    const std::vector<Command> commands{
        {"SaveSheet", "{\"menu\": \"mnuSaveSheet\"}\n", false},
        {"Replace", picked + "{\"set\": \"Text2\", \"text\": \"Коваль Марія Іванівна\"}\n{\"menu\": \"mnuReplace\"}\n",
         true},
        {"Remove", picked + "{\"menu\": \"mnuRemove\"}\n", true},
        {"Rerate",
         "{\"set\": \"Text110\", \"text\": \"6315\"}\n{\"set\": \"Text116\", \"text\": \"25\"}\n"
         "{\"menu\": \"mnuRerate\"}\n",
         true},
    };
    std::vector<SheetCase> cases;
    for (const Fault& f : faults)
        for (const Command& c : commands) cases.push_back({std::string(c.name) + f.name, f, c});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(InPlaceOfTheSpreadsheet, SheetPlace, ::testing::ValuesIn(sheet_cases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tariff::testing
