// Malformed replays and wrong command lines given to the real program: one
// line on standard error that names the problem, status 2, and not a byte
// written anywhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tests/program_run.h"
#include "tests/support.h"

namespace tariff::testing {
namespace {

// Would write a teacher block if the program ran the replay up to its fault.
const std::string good_start =
    "{\"set\": \"Text2\", \"text\": \"Іваненко Іван\"}\n"
    "{\"click\": \"Command2\"}\n";

// A line of a megabyte holding nothing but keys, each one new.
std::string line_of_keys() {
    std::string line = "{";
    for (int n = 0; line.size() < (1 << 20) - 32; ++n) line += "\"k" + std::to_string(n) + "\": \"\", ";
    return line + "\"end\": \"\"}\n";
}

struct BadUse {
    std::string name;
    std::string replay;             // the content of {root}/replay.jsonl
    std::vector<std::string> args;  // "{root}" stands for the test's folder
    std::string says;
};

const std::vector<std::string> usual_args{"--dir", "{root}/data", "--replay", "{root}/replay.jsonl"};

std::ostream& operator<<(std::ostream& out, const BadUse& use) { return out << use.name; }

// Every file and folder under the root with its bytes.
std::map<std::string, std::string> tree(const std::filesystem::path& root) {
    std::map<std::string, std::string> entries;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root))
        entries[e.path().string()] = e.is_directory() ? "(folder)" : read_bytes(e.path());
    return entries;
}

class BadInput : public ::testing::TestWithParam<BadUse> {};

TEST_P(BadInput, IsNamedOnOneLineWithStatus2AndWritesNothing) {
    const BadUse& use = GetParam();
    TempFolder root, logs;
    std::filesystem::create_directory(root.path() / "data");
    std::filesystem::create_directory(root.path() / "home");  // where the default data folder would go
    std::ofstream(root.path() / "replay.jsonl", std::ios::binary) << use.replay;
    const auto before = tree(root.path());

    std::vector<std::string> args = use.args;
    for (std::string& arg : args)
        if (const auto at = arg.find("{root}"); at != std::string::npos) arg.replace(at, 6, root.path().string());
    const RunEnd end =
        ProgramRun(args, logs.path(), {{"HOME", (root.path() / "home").string()}}).wait(std::chrono::seconds(10));

    EXPECT_EQ(end.status, 2) << "signal " << end.signal;
    EXPECT_NE(end.err.find(use.says), std::string::npos) << end.err;
    EXPECT_TRUE(end.err.ends_with('\n') && std::ranges::count(end.err, '\n') == 1) << end.err;
    EXPECT_EQ(end.out, "");
    EXPECT_EQ(tree(root.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    ReplaysAndArguments, BadInput,
    ::testing::Values(
        BadUse{"not_utf8", good_start + "{\"set\": \"Text2\", \"text\": \"\xC2\xE0\"}\n", usual_args,
               "line 3: not UTF-8"},
        BadUse{"truncated_json", good_start + "{\"set\": \"Text2\", \"te", usual_args,
               "line 3: a string is not closed"},
        BadUse{"number_for_a_text", good_start + "{\"set\": \"Text2\", \"text\": 5}\n", usual_args,
               "line 3: the value of \"text\" is not a string"},
        BadUse{"unknown_control", good_start + "{\"click\": \"Command9\"}\n", usual_args,
               "line 3: unknown control \"Command9\""},
        BadUse{"duplicate_key", good_start + "{\"set\": \"Text2\", \"text\": \"a\", \"text\": \"b\"}\n", usual_args,
               "line 3: duplicate key \"text\""},
        BadUse{"huge_line", good_start + "{\"set\": \"Text2\", \"text\": \"" + std::string(10 << 20, 'a') + "\"}\n",
               usual_args, "line 3: longer than 1048576 bytes"},
        // read in seconds when every key was looked for among the ones before
        BadUse{"line_of_many_keys", good_start + line_of_keys(), usual_args, "line 3: unknown action \"k0\""},
        BadUse{"empty_file", "", usual_args, "holds no actions"},
        BadUse{"dir_missing",
               good_start,
               {"--dir", "{root}/absent", "--replay", "{root}/replay.jsonl"},
               "/absent: no such folder"},
        BadUse{"dir_is_a_file",
               good_start,
               {"--dir", "{root}/replay.jsonl", "--replay", "{root}/replay.jsonl"},
               "/replay.jsonl: not a folder"},
        BadUse{"replay_missing",
               good_start,
               {"--dir", "{root}/data", "--replay", "{root}/absent.jsonl"},
               "cannot read the replay"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tariff::testing
