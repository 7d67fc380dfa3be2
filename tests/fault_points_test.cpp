// Each command of the real program with one of its system calls on the data
// folder made to fail, call by call: the files end as a run without the fault
// leaves them, once the operator presses again, and the message says what
// happened. The faults come from tests/fault_shim.c.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "encoding/path_text.h"
#include "tests/program_run.h"
#include "tests/support.h"

namespace tariff::testing {
namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;
using Env = std::vector<std::pair<std::string, std::string>>;

Files files_in(const fs::path& folder) {
    Files files;
    for (const auto& e : fs::directory_iterator(folder))
        files[path_to_utf8(e.path().filename())] = read_bytes(e.path());
    return files;
}

std::string line(std::string_view action, std::string_view name, std::string_view text = {}) {
    std::string l = "{\"" + std::string(action) + "\": \"" + std::string(name) + "\"";
    if (!text.empty()) l += ", \"text\": \"" + std::string(text) + "\"";
    return l + "}\n";
}

const std::string teacher_b = line("set", "Text2", "Бойко Богдан") + line("tick", "Check5") +
                              line("set", "Text28", "6") + line("click", "Command2");
const std::string create = line("click", "Command1");
const std::string summary = line("click", "Command3");
const std::string take_back = line("menu", "mnuTakeBack");
// the first teacher of the list corrected through "Вчителі списку…"
const std::string replace_first = line("menu", "mnuTeachers") + "{\"pick\": 1}\n" +
                                  line("set", "Text2", "Антоненко Ганна") + line("menu", "mnuReplace");

// A folder with a title, one teacher and the spreadsheet's row: what the faulty runs start from.
const std::string before = create + line("set", "Text2", "Антоненко Анна") + line("click", "Command2");

Env shim_env(const fs::path& data, const std::string& faults, const fs::path& log) {
    return {{"LD_PRELOAD", TARIFF_FAULT_SHIM},
            {"FAULT_DIR", data.string()},
            {"FAULT_CALLS", faults},
            {"FAULT_LOG", log.string()},
            {"ASAN_OPTIONS", "verify_asan_link_order=0:detect_leaks=0"}};
}

struct Outcome {
    Files files;
    std::string out;
};

RunEnd run_in(const fs::path& data, const fs::path& work, const std::string& replay, const Env& env = {}) {
    std::ofstream(work / "replay.jsonl", std::ios::binary) << replay;
    const RunEnd end = ProgramRun({"--dir", data.string(), "--replay", (work / "replay.jsonl").string()}, work, env)
                           .wait(std::chrono::seconds(30));
    EXPECT_EQ(end.status, 0) << end.err << " signal " << end.signal;
    return end;
}

// Runs the replay on a copy of the starting folder.
Outcome run(const fs::path& start, const std::string& replay, const std::string& faults = {},
            const fs::path& log = "/dev/null") {
    TempFolder work;
    const fs::path data = work.path() / "data";
    fs::copy(start, data, fs::copy_options::recursive);
    const bool shimmed = !faults.empty() || log != "/dev/null";
    const RunEnd end = run_in(data, work.path(), replay, shimmed ? shim_env(data, faults, log) : Env{});
    return {files_in(data), end.out};
}

// How many calls of a kind the replay makes on the data folder.
int calls(const fs::path& start, const std::string& replay, const std::string& kind) {
    if (replay.empty()) return 0;
    TempFolder logs;
    run(start, replay, {}, logs.path() / "calls");
    std::ifstream in(logs.path() / "calls");
    int n = 0;
    for (std::string l; std::getline(in, l);) n += l == kind;
    return n;
}

struct Command {
    const char* name;
    std::string setup;      // run before the command, without a fault; its calls are not faulted
    std::string pressed;    // the command, pressed once
    std::string retried;    // the command pressed again (or what follows it)
    std::string failed;     // the message of a failure starts with this
    std::string also = {};  // or with this, when not empty
};

const Command commands[] = {
    {"Add", "", teacher_b, line("click", "Command2") + summary, "{\"title\": \"Помилка!\", \"text\": \"Не вдалося"},
    {"CreateNew", "", create, create + summary, "{\"title\": \"Помилка!\", \"text\": \"Не вдалося"},
    {"TakeBack", teacher_b, take_back, take_back + summary, "{\"title\": \"Помилка!\", \"text\": \"Вчителя"},
    // pressed again after it went through, the replace finds no teacher picked
    {"Replace", teacher_b, replace_first, line("menu", "mnuReplace") + summary,
     "{\"title\": \"Помилка!\", \"text\": \"Не вдалося", "{\"title\": \"Помилка!\", \"text\": \"Вчителя не вибрано"},
};

struct Case {
    Command command;
    std::string call;
};

std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.command.name << "_" << c.call; }

class FaultPoint : public ::testing::TestWithParam<Case> {};

TEST_P(FaultPoint, LeavesTheFilesAsARunWithoutItOnceRetried) {
    const Command& c = GetParam().command;
    const std::string& kind = GetParam().call;
    TempFolder base, work;
    run_in(base.path(), work.path(), before);
    const Outcome expected = run(base.path(), c.setup + c.pressed + summary);
    const int skipped = calls(base.path(), c.setup, kind);
    const int total = calls(base.path(), c.setup + c.pressed, kind) - skipped;
    if (total == 0) GTEST_SKIP() << c.name << " makes no " << kind;
    for (const int code : {5 /* EIO */, 28 /* ENOSPC */})
        for (int n = 1; n <= total; ++n) {
            SCOPED_TRACE(kind + " #" + std::to_string(n) + " fails with " + std::to_string(code));
            const Outcome faulty = run(base.path(), c.setup + c.pressed + c.retried,
                                       kind + ":" + std::to_string(skipped + n) + ":" + std::to_string(code));
            EXPECT_EQ(faulty.files, expected.files) << faulty.out;
            // a failure says so in its first words; an input message is no failure
            std::istringstream out(faulty.out);
            for (std::string l; std::getline(out, l);) {
                if (l.find("Помилка!") != std::string::npos && l.find("Задайте дані вчителя!") == std::string::npos) {
                    EXPECT_TRUE(l.starts_with(c.failed) || (!c.also.empty() && l.starts_with(c.also))) << l;
                }
            }
        }
}

INSTANTIATE_TEST_SUITE_P(EveryCall, FaultPoint, ::testing::ValuesIn([] {
                             std::vector<Case> cases;
                             for (const Command& c : commands)
                                 for (const char* call : {"write", "fsync", "close", "ftruncate"})
                                     cases.push_back({c, call});
                             return cases;
                         }()),
                         [](const auto& info) { return std::string(info.param.command.name) + "_" + info.param.call; });

// The summary ends the run whatever happens: on a failure its five lines are
// shown and the file is as before it.
TEST(SummaryFaultPoint, ShowsTheFiveLinesAndLeavesTheFileAsBefore) {
    TempFolder base, work;
    run_in(base.path(), work.path(), before);
    const Outcome without_summary = run(base.path(), teacher_b);
    const Outcome with_summary = run(base.path(), teacher_b + summary);
    const int skipped_writes = calls(base.path(), teacher_b, "write");
    const int skipped_syncs = calls(base.path(), teacher_b, "fsync");
    const int skipped_closes = calls(base.path(), teacher_b, "close");
    int failed = 0, derived_failed = 0;
    for (const auto& [kind, skipped] :
         {std::pair{"write", skipped_writes}, std::pair{"fsync", skipped_syncs}, std::pair{"close", skipped_closes}}) {
        const int total = calls(base.path(), teacher_b + summary, kind) - skipped;
        for (int n = 1; n <= total; ++n) {
            SCOPED_TRACE(std::string(kind) + " #" + std::to_string(n));
            const Outcome faulty = run(base.path(), teacher_b + summary, kind + (":" + std::to_string(skipped + n)));
            if (faulty.out.find("Підсумок не записано, перепишіть його:\\nСума всіх ставок:  ") != std::string::npos) {
                EXPECT_EQ(faulty.files, without_summary.files);
                ++failed;
                EXPECT_NE(faulty.out.find("\\nСума всіх зарплат: "), std::string::npos) << faulty.out;
            } else {
                // the summary stands; a derived file the fault met is missing and told, the rest written
                for (const auto& [name, bytes] : with_summary.files) {
                    const auto found = faulty.files.find(name);
                    if (name.ends_with(".txt")) {
                        EXPECT_TRUE(found != faulty.files.end() && found->second == bytes) << name;
                    } else if (found == faulty.files.end()) {
                        ++derived_failed;
                        EXPECT_NE(faulty.out.find(name), std::string::npos) << name << " untold in " << faulty.out;
                    } else {
                        EXPECT_EQ(found->second, bytes) << name;
                    }
                }
                EXPECT_EQ(faulty.files.size() <= with_summary.files.size(), true) << "no temporary file is left";
            }
        }
    }
    EXPECT_GE(failed, 3) << "the summary's write, fsync and close were not all met";
    EXPECT_GE(derived_failed, 3) << "no fault met the spreadsheet and the list";
}

// The fsync fails and so does the cut-back: the block may be in the file, and
// pressing again finds it there instead of writing it twice.
TEST(CutBackFault, IsToldAndTheRetryWritesNoSecondBlock) {
    TempFolder base, work;
    run_in(base.path(), work.path(), before);
    const Outcome expected = run(base.path(), teacher_b + summary);
    const Outcome faulty = run(base.path(), teacher_b + line("click", "Command2") + summary, "fsync:1:5,ftruncate:1:5");
    EXPECT_NE(faulty.out.find("помилка введення-виведення на диску"), std::string::npos) << faulty.out;
    EXPECT_NE(faulty.out.find("тож він, можливо, лишився у файлі"), std::string::npos) << faulty.out;
    EXPECT_EQ(faulty.files, expected.files);
}

}  // namespace
}  // namespace tariff::testing
