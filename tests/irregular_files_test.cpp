// What stands in the place of the statement or the spreadsheet when it is not
// a regular file of its own: the real program refuses it, names the file,
// does not hang, and changes nothing outside the data folder.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "encoding/path_text.h"
#include "files/data_folder.h"
#include "tests/program_run.h"
#include "tests/support.h"

namespace tariff::testing {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view school = "ЗОШ І - ІІІ ст. смт Зорелуг";
const std::string outside_bytes = "a file outside the data folder\n";

struct InPlace {
    const char* name;
    bool spreadsheet;  // in the place of the .csv, not the .txt
    std::function<void(const fs::path& place, const fs::path& outside)> make;
    const char* reason;  // none: the spreadsheet, written whole anew, takes the place
};

std::ostream& operator<<(std::ostream& out, const InPlace& p) { return out << p.name; }

class NotARegularFile : public ::testing::TestWithParam<InPlace> {};

TEST_P(NotARegularFile, IsRefusedNamingTheFileWithoutHanging) {
    const InPlace& p = GetParam();
    TempFolder root;
    const fs::path data = root.path() / "data", outside = root.path() / "outside.txt";
    fs::create_directory(data);
    std::ofstream(outside, std::ios::binary) << outside_bytes;
    const fs::path place = p.spreadsheet ? spreadsheet_path(data, school) : tariffication_path(data, school);
    p.make(place, outside);
    std::ofstream(root.path() / "replay.jsonl", std::ios::binary)
        << "{\"set\": \"Text2\", \"text\": \"Іваненко Іван\"}\n{\"click\": \"Command2\"}\n"
        << (p.spreadsheet ? "{\"menu\": \"mnuSaveSheet\"}\n" : "{\"click\": \"Command1\"}\n");

    const RunEnd end =
        ProgramRun({"--dir", data.string(), "--replay", (root.path() / "replay.jsonl").string()}, root.path())
            .wait(std::chrono::seconds(20));
    ASSERT_EQ(end.status, 0) << "signal " << end.signal << " " << end.err;
    EXPECT_EQ(read_bytes(outside), outside_bytes);
    if (!p.spreadsheet) {
        const std::string says = "Не вдалося записати файл «" + path_to_utf8(place) + "»: " + p.reason;
        EXPECT_NE(end.out.find(says), std::string::npos) << end.out << "\nwanted: " << says;
        return;
    }
    // the spreadsheet is derived: the teacher stays in the statement whatever stands beside it
    EXPECT_NE(read_bytes(tariffication_path(data, school)).find("\r\n-----------\r\n"), std::string::npos);
    if (p.reason) {
        const std::string says = "Таблицю «" + path_to_utf8(place.filename()) + "» не збережено: " + p.reason;
        EXPECT_NE(end.out.find(says), std::string::npos) << end.out << "\nwanted: " << says;
    } else {
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(place)));
        EXPECT_EQ(fs::hard_link_count(place), 1u);
        EXPECT_EQ(end.out.find("Таблицю"), std::string::npos) << end.out;
    }
}

const auto symlink_to = [](const fs::path& place, const fs::path& outside) { fs::create_symlink(outside, place); };
const auto hard_link_to = [](const fs::path& place, const fs::path& outside) { fs::create_hard_link(outside, place); };
const auto fifo = [](const fs::path& place, const fs::path&) { ASSERT_EQ(::mkfifo(place.c_str(), 0666), 0); };
const auto folder = [](const fs::path& place, const fs::path&) { fs::create_directory(place); };
// bound under a short name (a socket's path has a hundred bytes at most), then renamed into the place
const auto socket_at = [](const fs::path& place, const fs::path&) {
    TempFolder short_home;
    const fs::path bound = short_home.path() / "s";
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(bound.string().size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, bound.c_str());
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
    fs::rename(bound, place);
};

INSTANTIATE_TEST_SUITE_P(
    InPlaceOfTheFile, NotARegularFile,
    ::testing::Values(
        InPlace{"StatementSymlink", false, symlink_to,
                "на місці файлу стоїть символьне посилання, а програма пише лише у звичайні файли папки даних"},
        InPlace{"StatementHardLink", false, hard_link_to, "у файлу є ще одна назва (жорстке посилання)"},
        InPlace{"StatementFifo", false, fifo, "на місці файлу стоїть канал (FIFO), а не звичайний файл"},
        InPlace{"StatementFolder", false, folder, "на місці файлу стоїть папка"},
        InPlace{"StatementSocket", false, socket_at, "на місці файлу стоїть сокет, а не звичайний файл"},
        InPlace{"SpreadsheetSymlink", true, symlink_to, "на місці файлу стоїть символьне посилання"},
        // renamed over the other name, the outside file keeps its bytes
        InPlace{"SpreadsheetHardLink", true, hard_link_to, nullptr},
        // renamed over, never opened: nothing waits for a reader
        InPlace{"SpreadsheetFifo", true, fifo, nullptr},
        InPlace{"SpreadsheetFolder", true, folder, "на місці файлу стоїть папка"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ReadInPlace {
    std::string name;
    const char* command;  // the menu command that reads the statement
    std::function<void(const fs::path& place, const fs::path& outside)> make;
    const char* reason;
};

std::ostream& operator<<(std::ostream& out, const ReadInPlace& r) { return out << r.name; }

class ReadOfNotARegularFile : public ::testing::TestWithParam<ReadInPlace> {};

// A command that only reads refuses what the writes refuse, at once: a FIFO
// is not waited on, /dev/zero not read without end, a link not followed.
TEST_P(ReadOfNotARegularFile, IsRefusedAtOnceNamingTheReason) {
    const ReadInPlace& r = GetParam();
    TempFolder root;
    const fs::path data = root.path() / "data", outside = root.path() / "outside";
    fs::create_directories(data);
    fs::create_directories(outside);
    // a statement of another folder, which a link must not bring in
    std::ofstream(root.path() / "setup.jsonl", std::ios::binary)
        << "{\"click\": \"Command1\"}\n{\"set\": \"Text2\", \"text\": \"Чужий Учитель\"}\n{\"click\": \"Command2\"}\n";
    ProgramRun({"--dir", outside.string(), "--replay", (root.path() / "setup.jsonl").string()}, root.path()).wait();
    const fs::path other = tariffication_path(outside, school);
    const std::string other_bytes = read_bytes(other);
    ASSERT_FALSE(other_bytes.empty());
    r.make(tariffication_path(data, school), other);
    std::ofstream(root.path() / "replay.jsonl", std::ios::binary) << "{\"menu\": \"" << r.command << "\"}\n";

    const auto start = std::chrono::steady_clock::now();
    const RunEnd end =
        ProgramRun({"--dir", data.string(), "--replay", (root.path() / "replay.jsonl").string()}, root.path())
            .wait(std::chrono::seconds(20));
    ASSERT_EQ(end.status, 0) << "signal " << end.signal << " " << end.err;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_NE(end.out.find(r.reason), std::string::npos) << end.out << "\nwanted: " << r.reason;
    // a read is refused in the words of a read
    EXPECT_EQ(end.out.find("програма пише"), std::string::npos) << end.out;
    EXPECT_EQ(end.out.find("запис змінив би"), std::string::npos) << end.out;
    EXPECT_EQ(end.out.find("Чужий Учитель"), std::string::npos) << end.out;
    EXPECT_EQ(read_bytes(other), other_bytes);
    for (const auto& e : fs::directory_iterator(data))
        EXPECT_EQ(e.path(), tariffication_path(data, school)) << "nothing is made from it";
}

const auto symlink_to_zero = [](const fs::path& place, const fs::path&) { fs::create_symlink("/dev/zero", place); };

std::vector<ReadInPlace> read_cases() {
    constexpr const char* link = "на місці файлу стоїть символьне посилання";
    constexpr const char* channel = "на місці файлу стоїть канал (FIFO), а не звичайний файл";
    std::vector<ReadInPlace> cases;
    const std::vector<std::pair<const char*, const char*>> commands{
        {"Continue", "mnuContinue"}, {"Teachers", "mnuTeachers"}, {"Sheet", "mnuSaveSheet"}, {"List", "mnuList"}};
    for (const auto& [what, command] : commands)
        for (const auto& [kind, make, reason] :
             {std::tuple{"Fifo", std::function<void(const fs::path&, const fs::path&)>(fifo), channel},
              std::tuple{"SymlinkToZero", std::function<void(const fs::path&, const fs::path&)>(symlink_to_zero), link},
              std::tuple{"SymlinkElsewhere", std::function<void(const fs::path&, const fs::path&)>(symlink_to), link},
              std::tuple{"Socket", std::function<void(const fs::path&, const fs::path&)>(socket_at),
                         "на місці файлу стоїть сокет, а не звичайний файл"},
              std::tuple{"HardLink", std::function<void(const fs::path&, const fs::path&)>(hard_link_to),
                         "у файлу є ще одна назва (жорстке посилання), а програма читає тарифікацію лише з файлу "
                         "однієї назви"}}) {
            cases.push_back({std::string(what) + kind, command, make, reason});
        }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(InPlaceOfTheStatement, ReadOfNotARegularFile, ::testing::ValuesIn(read_cases()),
                         [](const auto& info) { return info.param.name; });

// A CR LF pasted into a box would forge lines inside the block.
TEST(PastedLineBreak, IsRefusedAndNothingIsWritten) {
    TempFolder root;
    const fs::path data = root.path() / "data";
    fs::create_directory(data);
    std::ofstream(root.path() / "replay.jsonl", std::ios::binary)
        << "{\"set\": \"Text2\", \"text\": \"a\\r\\nВчитель: FAKE\\r\\n-----------\"}\n{\"click\": \"Command2\"}\n";
    const RunEnd end =
        ProgramRun({"--dir", data.string(), "--replay", (root.path() / "replay.jsonl").string()}, root.path())
            .wait(std::chrono::seconds(20));
    ASSERT_EQ(end.status, 0) << end.err;
    EXPECT_NE(end.out.find("Поле «ПІП вчителя» (Text2) містить керівний символ U+000D (повернення каретки)"),
              std::string::npos)
        << end.out;
    EXPECT_TRUE(fs::is_empty(data));
}

}  // namespace
}  // namespace tariff::testing
