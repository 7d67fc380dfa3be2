// A replace or a remove writes the statement anew under another name and
// renames it into place: the real program gives the new file the statement's
// mode, owner and group, and the numbered copy of the old bytes its mode.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "encoding/path_text.h"
#include "files/data_folder.h"
#include "tests/program_run.h"
#include "tests/support.h"

namespace tariff::testing {
namespace {

namespace fs = std::filesystem;

// Builds a list of two teachers with the real program, changes the statement's mode and group from
// outside, then runs the program again to replace or remove a teacher and reads the result with
// stat. The change falls between two separate processes, so the second can learn the values only
// from the file itself.
constexpr std::string_view school = "ЗОШ № 5";

struct Kept {
    const char* name;
    mode_t mode;
    gid_t group;  // another group than the runner's: kept where the system lets the program
    const char* command;
};

std::ostream& operator<<(std::ostream& out, const Kept& k) { return out << k.name; }

class KeptOnRewrite : public ::testing::TestWithParam<Kept> {};

// The replay file is written over on each call, and the temporary stream closes at the end of its
// statement, so the program finds the whole text when it starts.
RunEnd run(const fs::path& root, const fs::path& data, const std::string& replay) {
    std::ofstream(root / "replay.jsonl", std::ios::binary) << replay;
    return ProgramRun({"--dir", data.string(), "--replay", (root / "replay.jsonl").string()}, root)
        .wait(std::chrono::seconds(30));
}

TEST_P(KeptOnRewrite, AreTheStatementsModeOwnerAndGroup) {
    const Kept& k = GetParam();
    TempFolder root;
    const fs::path data = root.path() / "data";
    fs::create_directory(data);
    ASSERT_EQ(run(root.path(), data,
                  "{\"set\": \"Text1\", \"text\": \"ЗОШ № 5\"}\n{\"click\": \"Command1\"}\n"
                  "{\"set\": \"Text2\", \"text\": \"Коваль Марія\"}\n{\"click\": \"Command2\"}\n"
                  "{\"set\": \"Text2\", \"text\": \"Мороз Ольга\"}\n{\"click\": \"Command2\"}\n")
                  .status,
              0);
    const fs::path statement = tariffication_path(data, school);
    ASSERT_EQ(::chmod(statement.c_str(), k.mode), 0);
    // Giving a file to a foreign group needs privilege or membership. A failure is no error here;
    // it only turns off the group check below.
    const bool may_chown = ::chown(statement.c_str(), ::getuid(), k.group) == 0;
    // A new process starts with a fresh form, so the school has to be set again before the list is
    // opened.
    const RunEnd end =
        run(root.path(), data,
            std::string("{\"set\": \"Text1\", \"text\": \"ЗОШ № 5\"}\n{\"menu\": \"mnuTeachers\"}\n{\"pick\": 1}\n") +
                k.command);
    ASSERT_EQ(end.status, 0) << end.err;
    // Proves that the rewrite took place; an untouched statement would pass all the mode checks
    // below.
    ASSERT_NE(end.out.find(" файлу збережено як «Тарифікація ЗОШ № 5 (копія 1).txt»."), std::string::npos) << end.out;

    struct stat now {
    }, copy{};
    ASSERT_EQ(::stat(statement.c_str(), &now), 0);
    // The mask drops the file type bits: 0100600 becomes 0600.
    EXPECT_EQ(now.st_mode & 07777, k.mode);
    EXPECT_EQ(now.st_uid, ::getuid());
    if (may_chown) {
        EXPECT_EQ(now.st_gid, k.group);
    }
    const fs::path kept = data / path_from_utf8("Тарифікація ЗОШ № 5 (копія 1).txt");
    ASSERT_EQ(::stat(kept.c_str(), &copy), 0);
    EXPECT_EQ(copy.st_mode & 07777, k.mode);
}

// Under the common umask 022 a file created with 0666 gets 0644, which matches neither 0600 nor
// 0664, so a mode that is not carried over fails in both directions.
INSTANTIATE_TEST_SUITE_P(
    Rewrites, KeptOnRewrite,
    ::testing::Values(Kept{"OwnerOnlyThroughReplace", 0600, ::getgid(),
                           "{\"set\": \"Text2\", \"text\": \"Коваль Марія Іванівна\"}\n"
                           "{\"menu\": \"mnuReplace\"}\n"},
                      Kept{"OwnerOnlyThroughRemove", 0600, ::getgid(), "{\"menu\": \"mnuRemove\"}\n"},
                      Kept{"SharedWithTheGroupThroughReplace", 0664, 4242,
                           "{\"set\": \"Text2\", \"text\": \"Коваль Марія Іванівна\"}\n"
                           "{\"menu\": \"mnuReplace\"}\n"},
                      Kept{"SharedWithTheGroupThroughRemove", 0664, 4242, "{\"menu\": \"mnuRemove\"}\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tariff::testing
