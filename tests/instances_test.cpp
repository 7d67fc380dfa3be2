// Two instances of the real program on one school's file, the second one
// started by the shim at the worst moment of the first: inside its lock,
// right before the call that changes the file. No block is lost, torn or
// written twice.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "encoding/cp1251.h"
#include "files/data_folder.h"
#include "tests/program_run.h"
#include "tests/support.h"

namespace tariff::testing {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view school = "ЗОШ І - ІІІ ст. смт Зорелуг";

std::string teacher(std::string_view name) {
    return "{\"set\": \"Text2\", \"text\": \"" + std::string(name) + "\"}\n{\"click\": \"Command2\"}\n";
}

std::string block_of(std::string_view name) { return to_cp1251("Вчитель: " + std::string(name) + "\r\n").bytes; }

std::size_t count(const std::string& file, const std::string& part) {
    std::size_t n = 0;
    for (auto at = file.find(part); at != std::string::npos; at = file.find(part, at + 1)) ++n;
    return n;
}

std::string quoted(const fs::path& p) { return "'" + p.string() + "'"; }

struct Overlap {
    const char* name;
    std::string first;                        // the replay of the instance that holds the lock
    std::string at;                           // the call of the first at which the second starts
    std::string expected_title_and_teachers;  // the statement's teacher lines in order, "|"-separated
};

std::ostream& operator<<(std::ostream& out, const Overlap& o) { return out << o.name; }

class SecondInstance : public ::testing::TestWithParam<Overlap> {};

TEST_P(SecondInstance, WaitsForTheFirstAndLosesNothing) {
    const Overlap& o = GetParam();
    TempFolder work, data;
    {
        std::ofstream(work.path() / "setup.jsonl") << "{\"click\": \"Command1\"}\n" + teacher("Антоненко Анна");
        ProgramRun({"--dir", data.path().string(), "--replay", (work.path() / "setup.jsonl").string()}, work.path())
            .wait();
    }
    std::ofstream(work.path() / "first.jsonl") << o.first;
    std::ofstream(work.path() / "second.jsonl") << teacher("Бондаренко Богдан");
    // the status is written beside and renamed into place, so it is never seen half-written
    const fs::path done = work.path() / "second.done";
    fs::create_directory(work.path() / "second");
    const std::string second =
        "env -u LD_PRELOAD -u FAULT_RUN " + quoted(TARIFF_PROGRAM) + " --dir " + quoted(data.path()) + " --replay " +
        quoted(work.path() / "second.jsonl") + " > " + quoted(work.path() / "second" / "out") + "; echo $? > " +
        quoted(work.path() / "second.status") + " && mv " + quoted(work.path() / "second.status") + " " + quoted(done);
    const RunEnd first =
        ProgramRun({"--dir", data.path().string(), "--replay", (work.path() / "first.jsonl").string()}, work.path(),
                   {{"LD_PRELOAD", TARIFF_FAULT_SHIM},
                    {"FAULT_DIR", data.path().string()},
                    {"FAULT_RUN", second},
                    {"FAULT_RUN_AT", o.at},
                    {"ASAN_OPTIONS", "verify_asan_link_order=0:detect_leaks=0"}})
            .wait();
    EXPECT_EQ(first.status, 0) << first.err;
    for (int i = 0; i < 6000 && !fs::exists(done); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(fs::exists(done)) << "the second instance was not started, or did not end";
    EXPECT_EQ(read_bytes(done), "0\n");

    const std::string file = school_file(data.path(), school);
    std::string teachers;
    for (std::size_t at = 0; at < file.size();) {
        const auto end = file.find("\r\n", at);
        ASSERT_NE(end, std::string::npos) << "a torn last line";
        const std::string line = cp1251_to_utf8(file.substr(at, end - at));
        if (line.starts_with("Вчитель: ") || line.starts_with("Тарифікація "))
            teachers += (teachers.empty() ? "" : "|") + line;
        at = end + 2;
    }
    EXPECT_EQ(teachers, o.expected_title_and_teachers)
        << "first: " << first.out << "\nsecond: " << read_bytes(work.path() / "second" / "out");
    EXPECT_TRUE(file.ends_with("-----------\r\n"));
    EXPECT_EQ(count(file, block_of("Бондаренко Богдан")), 1u);
}

const std::string title = "Тарифікація " + std::string(school);

INSTANTIATE_TEST_SUITE_P(
    AtTheWorstMoment, SecondInstance,
    ::testing::Values(Overlap{"AddWhileAdding", teacher("Коваленко Катерина"), "write:1",
                              title +
                                  "|Вчитель: Антоненко Анна|Вчитель: Коваленко Катерина|Вчитель: Бондаренко Богдан"},
                      // the take-back cuts to a length it looked at under the lock, not before
                      Overlap{"AddWhileTakingBack", teacher("Коваленко Катерина") + "{\"menu\": \"mnuTakeBack\"}\n",
                              "ftruncate:1", title + "|Вчитель: Антоненко Анна|Вчитель: Бондаренко Богдан"},
                      // the title goes to the end of a file the first instance keeps to itself
                      Overlap{"AddWhileCreatingAnew", "{\"click\": \"Command1\"}\n", "write:2",
                              title + "|Вчитель: Бондаренко Богдан"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tariff::testing
