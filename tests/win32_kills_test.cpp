// The Windows program killed while create-new replaces the statement leaves the
// old list or the new title, never an empty or torn file, and another window
// that adds meanwhile writes after the new title, never into the list being
// replaced. Wine, as every system that renames nothing over an open file,
// replaces the statement only once no handle is left on it: a holder that
// keeps one open stops the program right there, its lock already let go, the
// title whole under its temporary name.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "encoding/cp1251.h"
#include "encoding/path_text.h"
#include "files/data_folder.h"
#include "tests/killed_replays.h"
#include "tests/support.h"
#include "tests/windows_process.h"

namespace tariff::testing {
namespace {

namespace fs = std::filesystem;

const fs::path program = fs::absolute(TARIFF_WINDOWS_PROGRAM);
const fs::path holder_program = fs::absolute(TARIFF_LOCK_HOLDER);

const std::string create = opening + "{\"click\": \"Command1\"}\n";

std::vector<fs::path> named(const fs::path& data, std::string_view part) {
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(data))
        if (path_to_utf8(e.path().filename()).find(part) != std::string::npos) found.push_back(e.path());
    return found;
}

std::vector<std::wstring> replay_args(const fs::path& data, const fs::path& replay) {
    return {L"--dir", data.wstring(), L"--replay", replay.wstring()};
}

// A school's folder with a list of two teachers, the replays beside it.
struct School {
    TempFolder work;
    fs::path data = work.path() / "data";
    fs::path statement = tariffication_path(data, school);
    std::string list;

    School() {
        fs::create_directory(data);
        for (const auto& [name, replay] : {std::pair{"list", two_teachers}, {"create", create}, {"add", add_teacher}})
            std::ofstream(work.path() / (std::string(name) + ".jsonl"), std::ios::binary) << replay;
        const ProcessEnd made = run_windows_program(program, args("list"));
        EXPECT_EQ(made.status, 0) << made.err;
        list = read_bytes(statement);
    }
    std::vector<std::wstring> args(const char* replay) const {
        return replay_args(data, work.path() / (std::string(replay) + ".jsonl"));
    }
    // The list is kept in its copy and the title waits, whole, under its temporary name.
    bool title_waits() const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (named(data, " (копія ").empty() || named(data, "~tar-").empty()) {
            if (std::chrono::steady_clock::now() >= deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }
};

const std::string title = to_cp1251("Тарифікація ЗОШ № 5\r\n-----------\r\n").bytes;

TEST(CreateNew, KilledWhileItsTitleWaitsToReplaceTheStatementLeavesTheOldList) {
    School s;
    ASSERT_FALSE(s.list.empty());
    WindowsProgram holder(holder_program, {s.statement.wstring(), L"open"});
    ASSERT_TRUE(holder.shows("ready\n")) << holder.end().err;
    WindowsProgram creating(program, s.args("create"));
    ASSERT_TRUE(s.title_waits()) << creating.end().out;
    creating.kill();
    EXPECT_EQ(creating.end().status, 9);
    EXPECT_EQ(holder.end().status, 0);

    EXPECT_EQ(read_bytes(s.statement), s.list) << cp1251_to_utf8(read_bytes(s.statement));
    for (const fs::path& copy : named(s.data, " (копія ")) EXPECT_EQ(read_bytes(copy), s.list) << copy;
    // the next add is not held up by the temporary of the kill, removes it and adds after the old list
    const ProcessEnd next = run_windows_program(program, s.args("add"));
    ASSERT_EQ(next.status, 0) << next.err;
    EXPECT_EQ(next.out.find("зараз змінює"), std::string::npos) << next.out;
    EXPECT_TRUE(named(s.data, "~tar-").empty());
    EXPECT_TRUE(read_bytes(s.statement).starts_with(s.list));
    EXPECT_NE(read_bytes(s.statement).find(to_cp1251("Вчитель: Гнатюк Степан\r\n").bytes), std::string::npos);
}

TEST(CreateNew, ThatAnotherWindowAddsToMeanwhileTakesTheTeacherAfterTheNewTitle) {
    School s;
    WindowsProgram holder(holder_program, {s.statement.wstring(), L"open"});
    ASSERT_TRUE(holder.shows("ready\n")) << holder.end().err;
    WindowsProgram creating(program, s.args("create"));
    ASSERT_TRUE(s.title_waits()) << creating.end().out;
    WindowsProgram adding(program, s.args("add"));
    // the add reaches the statement, free of its lock, while the title still waits
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    EXPECT_EQ(holder.end().status, 0);
    const ProcessEnd created = creating.end(), added = adding.end();
    EXPECT_EQ(created.status, 0) << created.err;
    EXPECT_EQ(created.out.find("Не вдалося"), std::string::npos) << created.out;
    EXPECT_EQ(added.status, 0) << added.err;

    const std::string now = read_bytes(s.statement);
    EXPECT_TRUE(now.starts_with(title)) << cp1251_to_utf8(now);
    EXPECT_NE(now.find(to_cp1251("Вчитель: Гнатюк Степан\r\n").bytes), std::string::npos) << cp1251_to_utf8(now);
    ASSERT_EQ(named(s.data, " (копія ").size(), 1u);
    EXPECT_EQ(read_bytes(named(s.data, " (копія ")[0]), s.list);
    EXPECT_TRUE(named(s.data, "~tar-").empty());
}

}  // namespace
}  // namespace tariff::testing
