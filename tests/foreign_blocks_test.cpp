// A summary closes the blocks that stand in the file: a window continues a
// list, another process adds a teacher before the summary, and the summary
// the window writes is the one a single window adding all three would write,
// with the other process's teacher named.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "files/data_folder.h"
#include "tests/program_run.h"
#include "tests/support.h"

namespace tariff::testing {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view school = "ЗОШ І - ІІІ ст. смт Зорелуг";

std::string teacher(std::string_view name, std::string_view hours) {
    return "{\"set\": \"Text2\", \"text\": \"" + std::string(name) +
           "\"}\n{\"tick\": \"Check2\"}\n{\"set\": \"Text11\", \"text\": \"" + std::string(hours) +
           "\"}\n{\"click\": \"Command2\"}\n";
}

const std::string first_two = teacher("Антоненко Анна", "18") + teacher("Коваленко Катерина", "7.5");
const std::string foreign = teacher("Бондаренко Богдан", "12");

std::string quoted(const fs::path& p) { return "'" + p.string() + "'"; }

RunEnd run(const fs::path& work, const fs::path& data, const std::string& name, const std::string& replay,
           const std::vector<std::pair<std::string, std::string>>& env = {}) {
    std::ofstream(work / (name + ".jsonl")) << replay;
    return ProgramRun({"--dir", data.string(), "--replay", (work / (name + ".jsonl")).string()}, work, env).wait();
}

TEST(ForeignBlock, AddedAfterAContinueIsSummedAndNamed) {
    TempFolder work, data, alone;
    ASSERT_EQ(run(work.path(), data.path(), "setup", "{\"click\": \"Command1\"}\n" + first_two).status, 0);
    std::ofstream(work.path() / "other.jsonl") << foreign;
    const fs::path done = work.path() / "other.done";
    const std::string other = "env -u LD_PRELOAD -u FAULT_RUN " + quoted(TARIFF_PROGRAM) + " --dir " +
                              quoted(data.path()) + " --replay " + quoted(work.path() / "other.jsonl") +
                              " > /dev/null; echo $? > " + quoted(work.path() / "other.status") + " && mv " +
                              quoted(work.path() / "other.status") + " " + quoted(done);
    // the other process starts as the continue closes the statement it read, and adds its teacher meanwhile
    const RunEnd window =
        run(work.path(), data.path(), "window", "{\"menu\": \"mnuContinue\"}\n{\"click\": \"Command3\"}\n",
            {{"LD_PRELOAD", TARIFF_FAULT_SHIM},
             {"FAULT_DIR", data.path().string()},
             {"FAULT_RUN", other},
             {"FAULT_RUN_AT", "close:1"},
             {"FAULT_RUN_WAIT_MS", "3000"},
             {"ASAN_OPTIONS", "verify_asan_link_order=0:detect_leaks=0"}});
    ASSERT_TRUE(fs::exists(done)) << "the other process did not end while the window waited";
    EXPECT_EQ(read_bytes(done), "0\n");
    EXPECT_EQ(window.status, 0) << window.err;
    EXPECT_NE(window.out.find("блок вчителя «Бондаренко Богдан» дописало не це вікно"), std::string::npos)
        << window.out;
    EXPECT_EQ(window.out.find("у файлі вже немає"), std::string::npos) << "the continued blocks are the window's own";

    ASSERT_EQ(run(work.path(), alone.path(), "alone",
                  "{\"click\": \"Command1\"}\n" + first_two + foreign + "{\"click\": \"Command3\"}\n")
                  .status,
              0);
    EXPECT_EQ(school_file(data.path(), school), school_file(alone.path(), school));
}

}  // namespace
}  // namespace tariff::testing
