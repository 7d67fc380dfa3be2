// A replace or a remove writes the statement anew under another name and
// renames it into place: the real program gives the new file the statement's
// mode, owner and group, and the numbered copy of the old bytes its mode. The
// files made from a statement (its spreadsheet, the list's files, the copies)
// are never more open than it: a private statement's pay stays private.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "encoding/path_text.h"
#include "files/atomic_file.h"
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

// The runs of a test make their files under umask 022, as a login shell would.
struct Umask022 {
    mode_t before = ::umask(022);
    ~Umask022() { ::umask(before); }
};

struct Derived {
    const char* name;
    const char* command;  // after the school is set
    std::vector<const char*> made;
    bool sheet_there = false;  // a spreadsheet of mode 0644 stands beside the statement before the command
};

struct DerivedCase {
    Derived derived;
    mode_t mode;
};

std::ostream& operator<<(std::ostream& out, const DerivedCase& c) { return out << c.derived.name; }

class DerivedFiles : public ::testing::TestWithParam<DerivedCase> {};

TEST_P(DerivedFiles, AreNoMoreOpenThanTheStatement) {
    const Derived& d = GetParam().derived;
    const mode_t mode = GetParam().mode;
    const Umask022 under_022;
    TempFolder root;
    const fs::path data = root.path() / "data";
    fs::create_directory(data);
    ASSERT_EQ(run(root.path(), data,
                  std::string("{\"set\": \"Text1\", \"text\": \"ЗОШ № 5\"}\n{\"click\": \"Command1\"}\n"
                              "{\"set\": \"Text2\", \"text\": \"Коваль Марія\"}\n{\"click\": \"Command2\"}\n"
                              "{\"set\": \"Text2\", \"text\": \"Мороз Ольга\"}\n{\"click\": \"Command2\"}\n") +
                      (d.sheet_there ? "{\"menu\": \"mnuSaveSheet\"}\n" : ""))
                  .status,
              0);
    const fs::path statement = tariffication_path(data, school);
    ASSERT_EQ(::chmod(statement.c_str(), mode), 0);
    constexpr gid_t group = 4242;
    const bool may_chown = ::chown(statement.c_str(), ::getuid(), group) == 0;
    const RunEnd end = run(root.path(), data, std::string("{\"set\": \"Text1\", \"text\": \"ЗОШ № 5\"}\n") + d.command);
    ASSERT_EQ(end.status, 0) << end.err;
    for (const char* name : d.made) {
        const fs::path file = data / path_from_utf8(name);
        struct stat st {};
        ASSERT_EQ(::stat(file.c_str(), &st), 0) << name << "\n" << end.out;
        EXPECT_EQ(st.st_mode & 07777, mode) << name;
        // a file there before keeps its own group; only its permissions narrow
        const bool kept_own = d.sheet_there && std::string_view(name).ends_with("ЗОШ № 5.csv");
        if (may_chown && !kept_own) {
            EXPECT_EQ(st.st_gid, group) << name;
        }
    }
}

const Derived derived[] = {
    {"SavedSheet", "{\"menu\": \"mnuSaveSheet\"}\n", {"Тарифікація ЗОШ № 5.csv"}},
    {"List",
     "{\"menu\": \"mnuList\"}\n{\"answer\": {}}\n",
     {"Тарифікаційний список ЗОШ № 5.html", "Тарифікаційний список ЗОШ № 5.csv"}},
    {"Summary",
     "{\"menu\": \"mnuContinue\"}\n{\"click\": \"Command3\"}\n",
     {"Тарифікація ЗОШ № 5.csv", "Тарифікаційний список ЗОШ № 5.html", "Тарифікаційний список ЗОШ № 5.csv"}},
    {"Rerate",
     "{\"set\": \"Text110\", \"text\": \"6315\"}\n{\"menu\": \"mnuRerate\"}\n",
     {"Тарифікація ЗОШ № 5.csv", "Тарифікація ЗОШ № 5 (копія 1).txt"}},
    // a sheet made under the umask before the statement was made private is narrowed to it
    {"ReplaceWithAnOpenSheet",
     "{\"menu\": \"mnuTeachers\"}\n{\"pick\": 1}\n{\"set\": \"Text2\", \"text\": \"Коваль Марія Іванівна\"}\n"
     "{\"menu\": \"mnuReplace\"}\n",
     {"Тарифікація ЗОШ № 5.csv", "Тарифікація ЗОШ № 5 (копія 1).txt"},
     true},
    {"SavedOverAnOpenSheet", "{\"menu\": \"mnuSaveSheet\"}\n", {"Тарифікація ЗОШ № 5.csv"}, true},
};

std::vector<DerivedCase> derived_cases() {
    std::vector<DerivedCase> cases;
    for (const mode_t mode : {mode_t{0600}, mode_t{0640}})
        for (const Derived& d : derived) cases.push_back({d, mode});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(UnderUmask022, DerivedFiles, ::testing::ValuesIn(derived_cases()), [](const auto& info) {
    return std::string(info.param.derived.name) +
           (info.param.mode == 0600 ? "OfAnOwnersStatement" : "OfAGroupsStatement");
});

// A writer who may not give the new file the statement's group leaves that
// group's permissions out, so that a group of its own reads nothing the
// statement's group alone was to read. Run as another user, forked off.
TEST(DerivedFiles, LeaveOutTheGroupsPermissionsWhereTheGroupCannotBeTheStatements) {
    if (::getuid() != 0) GTEST_SKIP() << "needs root to become another user";
    constexpr uid_t nobody = 65534;
    struct GroupCase {
        const char* name;
        gid_t statement_group;
        mode_t expected;
    };
    for (const GroupCase& c :
         {GroupCase{"AGroupTheWriterIsNotIn", 4242, 0600}, GroupCase{"TheWritersOwn", nobody, 0640}}) {
        TempFolder root;
        ASSERT_EQ(::chown(root.path().c_str(), nobody, nobody), 0);
        const fs::path statement = root.path() / "statement.txt", sheet = root.path() / "sheet.csv";
        std::ofstream(statement) << "pay\r\n";
        ASSERT_EQ(::chown(statement.c_str(), nobody, c.statement_group), 0);
        ASSERT_EQ(::chmod(statement.c_str(), 0640), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const bool became = ::setgroups(0, nullptr) == 0 && ::setgid(nobody) == 0 && ::setuid(nobody) == 0;
            ::_exit(became && !write_derived_file(sheet, "rows\r\n", statement) ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.name;
        struct stat st {};
        ASSERT_EQ(::stat(sheet.c_str(), &st), 0) << c.name;
        EXPECT_EQ(st.st_mode & 07777, c.expected) << c.name;
        EXPECT_EQ(st.st_uid, nobody) << c.name;
        EXPECT_EQ(st.st_gid, nobody) << c.name;
    }
}

// The district's table written beside the schools' statements is no more open
// than the most private of them; written into a folder of its own, it has the umask's mode.
TEST(DerivedFiles, TheDistrictsTableBesideStatementsIsNoMoreOpenThanTheMostPrivate) {
    struct DistrictCase {
        const char* name;
        mode_t first, second;
        bool out_elsewhere;
        mode_t expected;
    };
    const Umask022 under_022;
    for (const DistrictCase& c : {DistrictCase{"OneOwnersOneGroups", 0600, 0640, false, 0600},
                                  DistrictCase{"BothTheGroups", 0640, 0640, false, 0640},
                                  DistrictCase{"InAFolderOfItsOwn", 0600, 0600, true, 0644}}) {
        TempFolder root;
        const fs::path schools = root.path() / "schools", out = root.path() / "out";
        fs::create_directory(schools);
        fs::create_directory(out);
        for (const char* name : {"ЗОШ № 5", "ЗОШ № 7"})
            ASSERT_EQ(run(root.path(), schools,
                          std::string("{\"set\": \"Text1\", \"text\": \"") + name +
                              "\"}\n{\"click\": \"Command1\"}\n{\"set\": \"Text2\", \"text\": \"Коваль Марія\"}\n"
                              "{\"click\": \"Command2\"}\n")
                          .status,
                      0);
        ASSERT_EQ(::chmod(tariffication_path(schools, "ЗОШ № 5").c_str(), c.first), 0);
        ASSERT_EQ(::chmod(tariffication_path(schools, "ЗОШ № 7").c_str(), c.second), 0);
        std::vector<std::string> args{"--consolidate", schools.string()};
        if (c.out_elsewhere) args.insert(args.end(), {"--out", out.string()});
        const RunEnd end = ProgramRun(args, root.path()).wait(std::chrono::seconds(30));
        ASSERT_EQ(end.status, 0) << c.name << end.out << end.err;
        for (const char* name : {"Зведена тарифікація.html", "Зведена тарифікація.csv"}) {
            const fs::path file = (c.out_elsewhere ? out : schools) / path_from_utf8(name);
            struct stat st {};
            ASSERT_EQ(::stat(file.c_str(), &st), 0) << c.name << " " << name;
            EXPECT_EQ(st.st_mode & 07777, c.expected) << c.name << " " << name;
        }
    }
}

}  // namespace
}  // namespace tariff::testing
