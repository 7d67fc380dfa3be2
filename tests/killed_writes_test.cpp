// The real program killed while it writes a numbered copy or starts a list
// anew leaves no lie behind: a copy's name means a whole copy, the statement
// holds the old list or the new title, and the temporary file of the kill goes
// at the next write in the folder. The kills come from tests/fault_shim.c.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "encoding/cp1251.h"
#include "encoding/path_text.h"
#include "files/data_folder.h"
#include "tests/killed_replays.h"
#include "tests/program_run.h"
#include "tests/support.h"

namespace tariff::testing {
namespace {

namespace fs = std::filesystem;
using Env = std::vector<std::pair<std::string, std::string>>;

RunEnd run(const fs::path& root, const fs::path& data, const std::string& replay, const Env& env = {}) {
    std::ofstream(root / "replay.jsonl", std::ios::binary) << replay;
    return ProgramRun({"--dir", data.string(), "--replay", (root / "replay.jsonl").string()}, root, env)
        .wait(std::chrono::seconds(30));
}

Env shim(const fs::path& data, const std::vector<std::pair<std::string, std::string>>& more) {
    Env env{{"LD_PRELOAD", TARIFF_FAULT_SHIM},
            {"FAULT_DIR", data.string()},
            {"ASAN_OPTIONS", "verify_asan_link_order=0:detect_leaks=0"}};
    env.insert(env.end(), more.begin(), more.end());
    return env;
}

// The program killed at a call of the folder, inside it, before the call is made.
Env kill_at(const fs::path& data, const std::string& call) {
    return shim(data, {{"FAULT_RUN", "kill -9 $PPID"}, {"FAULT_RUN_AT", call}, {"FAULT_RUN_WAIT_MS", "5000"}});
}

std::vector<fs::path> named(const fs::path& data, std::string_view part) {
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(data))
        if (path_to_utf8(e.path().filename()).find(part) != std::string::npos) found.push_back(e.path());
    return found;
}

struct Kill {
    const char* name;
    std::string command;  // after the list of two teachers
    std::string at;
};

std::ostream& operator<<(std::ostream& out, const Kill& k) { return out << k.name; }

class KilledWrite : public ::testing::TestWithParam<Kill> {};

TEST_P(KilledWrite, LeavesTheOldListOrTheNewOneAndWholeCopiesOnly) {
    const Kill& k = GetParam();
    TempFolder root;
    const fs::path data = root.path() / "data";
    fs::create_directory(data);
    ASSERT_EQ(run(root.path(), data, two_teachers).status, 0);
    const fs::path statement = tariffication_path(data, school);
    const std::string list = read_bytes(statement);
    const std::string title = to_cp1251("Тарифікація ЗОШ № 5\r\n-----------\r\n").bytes;

    const RunEnd killed = run(root.path(), data, opening + k.command, kill_at(data, k.at));
    EXPECT_EQ(killed.signal, 9) << "the kill never came: " << killed.out;
    const std::string left = read_bytes(statement);
    EXPECT_TRUE(left == list || left == title) << cp1251_to_utf8(left);
    for (const fs::path& copy : named(data, " (копія ")) EXPECT_EQ(read_bytes(copy), list) << copy;

    // the next add removes the temporary file of the kill and nothing else
    const RunEnd next = run(root.path(), data, add_teacher);
    ASSERT_EQ(next.status, 0) << next.err;
    EXPECT_TRUE(named(data, "~tar-").empty()) << named(data, "~tar-")[0];
    EXPECT_TRUE(read_bytes(statement).starts_with(left));
}

const std::string replace = "{\"menu\": \"mnuTeachers\"}\n{\"pick\": 1}\n{\"menu\": \"mnuReplace\"}\n";
const std::string create = "{\"click\": \"Command1\"}\n";

INSTANTIATE_TEST_SUITE_P(Kills, KilledWrite,
                         ::testing::Values(Kill{"ReplaceWhileTheCopyIsWritten", replace, "write:1"},
                                           Kill{"ReplaceWhileTheCopyIsFlushed", replace, "fsync:1"},
                                           Kill{"CreateNewWhileTheCopyIsWritten", create, "write:1"},
                                           Kill{"CreateNewWhileTheTitleIsWritten", create, "write:2"},
                                           Kill{"CreateNewWhileTheTitleIsFlushed", create, "fsync:3"},
                                           Kill{"CreateNewAsTheTitleIsRenamed", create, "rename:1"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A statement whose name cannot be renamed over (an append-only file) stays
// whole, and the message says no more than that nothing was written.
TEST(CreateNew, ThatCannotReplaceTheStatementLeavesItWholeAndSaysSo) {
    TempFolder root;
    const fs::path data = root.path() / "data";
    fs::create_directory(data);
    ASSERT_EQ(run(root.path(), data, two_teachers).status, 0);
    const std::string list = read_bytes(tariffication_path(data, school));
    const RunEnd end = run(root.path(), data, opening + create, shim(data, {{"FAULT_CALLS", "rename:1:1"}}));
    ASSERT_EQ(end.status, 0) << end.err;
    EXPECT_NE(
        end.out.find("\"text\": \"Не вдалося записати файл «" + path_to_utf8(tariffication_path(data, school)) + "»: "),
        std::string::npos)
        << end.out;
    EXPECT_EQ(end.out.find("не вдалося"), std::string::npos) << end.out;
    EXPECT_EQ(read_bytes(tariffication_path(data, school)), list);
    EXPECT_TRUE(named(data, " (копія ").empty());
    EXPECT_TRUE(named(data, "~tar-").empty());
}

// An empty statement is told before the teacher goes into it.
TEST(Add, ToAnEmptyStatementSaysWhatItFound) {
    TempFolder root;
    const fs::path data = root.path() / "data";
    fs::create_directory(data);
    std::ofstream(tariffication_path(data, school), std::ios::binary).flush();
    const RunEnd end = run(root.path(), data, add_teacher);
    ASSERT_EQ(end.status, 0) << end.err;
    EXPECT_NE(end.out.find("» був порожній (0 байтів): у ньому не було ні заголовка, ні вчителів"), std::string::npos)
        << end.out;
    EXPECT_TRUE(read_bytes(tariffication_path(data, school)).starts_with(to_cp1251("Вчитель: Гнатюк Степан").bytes));
}

}  // namespace
}  // namespace tariff::testing
