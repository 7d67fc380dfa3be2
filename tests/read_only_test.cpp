// Statements the program may only read: on a read-only mount, and another
// user's files of mode 644. Every reading command and the district read them
// through the real program; what they cannot write is told as a write, never
// as a read. Skipped where the machine lets no private mount or no other user.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "encoding/path_text.h"
#include "files/data_folder.h"
#include "tests/program_run.h"
#include "tests/support.h"

namespace tariff::testing {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view school = "Ліцей № 5";

std::string quoted(const fs::path& p) { return "'" + p.string() + "'"; }

// How the program is started so that it may only read the data folder.
enum class Access { ReadOnlyMount, OtherUser };

constexpr const char* nobody = "setpriv --reuid=65534 --regid=65534 --clear-groups";

bool permitted(Access access) {
    const std::string probe = access == Access::ReadOnlyMount ? "unshare -m true" : std::string(nobody) + " true";
    return std::system((probe + " > /dev/null 2>&1").c_str()) == 0;
}

// A data folder with a school's statement of two teachers, and a folder
// anyone may write the district's files and the logs into.
class ReadOnly : public ::testing::Test {
protected:
    void SetUp() override {
        fs::permissions(root_.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                          fs::perms::others_read | fs::perms::others_exec);
        fs::create_directories(data_);
        fs::create_directories(view_);
        fs::create_directories(out_);
        fs::permissions(out_, fs::perms::all);
        std::ofstream(root_.path() / "setup.jsonl")
            << "{\"set\": \"Text1\", \"text\": \"" << school << "\"}\n{\"click\": \"Command1\"}\n"
            << "{\"set\": \"Text2\", \"text\": \"Антоненко Анна\"}\n{\"click\": \"Command2\"}\n"
            << "{\"set\": \"Text2\", \"text\": \"Бондаренко Богдан\"}\n{\"click\": \"Command2\"}\n";
        ProgramRun({"--dir", data_.string(), "--replay", (root_.path() / "setup.jsonl").string()}, root_.path()).wait();
        before_ = read_bytes(statement());
        ASSERT_FALSE(before_.empty());
        fs::permissions(statement(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                         fs::perms::others_read);
    }

    fs::path statement() const { return tariffication_path(data_, school); }

    // The program's output, run with the arguments after its folder ones.
    std::string run(Access access, const std::string& name, const std::string& replay, bool district) {
        const fs::path script = out_ / (name + ".jsonl");
        std::ofstream(script) << "{\"set\": \"Text1\", \"text\": \"" << school << "\"}\n" << replay;
        fs::permissions(script, fs::perms::all);
        const fs::path folder = access == Access::ReadOnlyMount ? view_ : data_;
        const std::string args = district ? "--consolidate " + quoted(folder) + " --out " + quoted(out_)
                                          : "--dir " + quoted(folder) + " --replay " + quoted(script);
        const std::string program = "env HOME=" + quoted(out_) + " " + quoted(TARIFF_PROGRAM) + " " + args;
        const std::string command = access == Access::ReadOnlyMount
                                        ? "unshare -m sh -c \"mount --bind " + quoted(data_) + " " + quoted(view_) +
                                              " && mount -o remount,bind,ro " + quoted(view_) + " && exec " + program +
                                              "\""
                                        : std::string(nobody) + " " + program;
        const fs::path said = out_ / (name + ".out");
        status_ = std::system((command + " > " + quoted(said) + " 2> /dev/null").c_str());
        return read_bytes(said);
    }

    TempFolder root_;
    fs::path data_ = root_.path() / "data", view_ = root_.path() / "view", out_ = root_.path() / "out";
    std::string before_;
    int status_ = -1;
};

struct ReadingCommand {
    const char* name;
    std::string replay;  // none: the district of the data folder
    std::string says;    // what shows that the statement was read
};

TEST_F(ReadOnly, EveryReadingCommandAndTheDistrictReadWhatTheyMayOnlyRead) {
    const std::vector<ReadingCommand> commands{
        // the summary after a continue is a write: refused as one, with the totals that were read
        {"Continue", "{\"menu\": \"mnuContinue\"}\n{\"click\": \"Command3\"}\n",
         "Підсумок не записано, перепишіть його"},
        {"Teachers", "{\"menu\": \"mnuTeachers\"}\n", "2. Бондаренко Богдан"},
        {"List", "{\"menu\": \"mnuList\"}\n", "Тарифікаційний список " + std::string(school) + ".html»"},
        {"Sheet", "{\"menu\": \"mnuSaveSheet\"}\n", "Таблицю «Тарифікація " + std::string(school) + ".csv»"},
        {"District", "", "закладів освіти 1, враховано в підсумку 1"},
    };
    for (const Access access : {Access::ReadOnlyMount, Access::OtherUser}) {
        const char* how = access == Access::ReadOnlyMount ? "read-only mount" : "another user";
        if (!permitted(access)) {
            std::cout << "[  SKIPPED ] " << how << ": not permitted here\n";
            continue;
        }
        for (const ReadingCommand& c : commands) {
            const std::string out = run(access, c.name, c.replay, c.replay.empty());
            EXPECT_EQ(status_, 0) << how << " " << c.name << "\n" << out;
            EXPECT_NE(out.find(c.says), std::string::npos) << how << " " << c.name << "\n" << out;
            EXPECT_EQ(out.find("прочитати"), std::string::npos) << how << " " << c.name << "\n" << out;
            EXPECT_EQ(out.find("не прочитано"), std::string::npos) << how << " " << c.name << "\n" << out;
            EXPECT_EQ(read_bytes(statement()), before_) << how << " " << c.name;
        }
    }
}

// What another user may not read is told as a read: a folder it may not
// list, a statement of mode 600.
TEST_F(ReadOnly, TheDistrictTellsWhatAnotherUserMayNotReadAsARead) {
    if (!permitted(Access::OtherUser)) GTEST_SKIP() << "no other user here";
    const fs::path closed = root_.path() / "closed";
    fs::create_directories(closed);
    fs::copy_file(statement(), closed / statement().filename());
    fs::permissions(closed, fs::perms::owner_all);
    const fs::path other = tariffication_path(data_, "Гімназія № 2");
    fs::copy_file(statement(), other);
    fs::permissions(other, fs::perms::owner_read | fs::perms::owner_write);

    const fs::path said = out_ / "district.out";
    const std::string command = std::string(nobody) + " " + quoted(TARIFF_PROGRAM) + " --consolidate " + quoted(data_) +
                                " " + quoted(closed) + " --out " + quoted(out_);
    EXPECT_EQ(std::system((command + " > " + quoted(said) + " 2> /dev/null").c_str()), 0);
    const std::string out = read_bytes(said);
    EXPECT_NE(out.find("Папку «" + closed.string() + "» не вдалося прочитати (немає дозволу на читання)"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("Файл «" + path_to_utf8(other) + "» не вдалося прочитати (немає дозволу на читання)"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("закладів освіти 2, враховано в підсумку 1"), std::string::npos) << out;
    EXPECT_EQ(out.find("на запис"), std::string::npos) << out;
}

}  // namespace
}  // namespace tariff::testing
