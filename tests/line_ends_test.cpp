// One rule of line ends for every command that reads the statement: a bare
// LF or CR anywhere, or a file of one line that begins no block, is refused
// with the line named and nothing moved or copied; only a last line without
// its CR LF is a torn tail. Add, continue, re-rate and the district, through
// the real program.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "encoding/cp1251.h"
#include "encoding/path_text.h"
#include "files/data_folder.h"
#include "files/line_ends.h"
#include "tests/program_run.h"
#include "tests/support.h"

namespace tariff::testing {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view school = "Школа № 7";
constexpr std::string_view other_school = "Гімназія № 2";

// built anew rather than replaced in place, which GCC 12 at -O2 takes for an
// overlapping copy (-Wrestrict)
std::string replaced(const std::string& bytes, std::string_view from, std::string_view to) {
    std::string out;
    std::size_t start = 0;
    for (std::size_t at = bytes.find(from); at != std::string::npos; at = bytes.find(from, start)) {
        out.append(bytes, start, at - start).append(to);
        start = at + from.size();
    }
    return out.append(bytes, start);
}

// Where line `line` (from 1) of whole lines starts.
std::size_t line_start(const std::string& bytes, std::size_t line) {
    std::size_t start = 0;
    for (std::size_t n = 1; n < line; ++n) start = bytes.find("\r\n", start) + 2;
    return start;
}

// Its bytes without CR LF.
std::size_t line_length(const std::string& bytes, std::size_t line) {
    const std::size_t start = line_start(bytes, line);
    return bytes.find("\r\n", start) - start;
}

// The bytes with `what` put `at` bytes into the line.
std::string put_into_line(const std::string& bytes, std::size_t line, std::size_t at, std::string_view what) {
    const std::size_t start = line_start(bytes, line);
    return bytes.substr(0, start + at) + std::string(what) + bytes.substr(start + at);
}

std::string random_bytes(std::size_t n) {
    std::mt19937 random(31);
    std::string bytes;
    while (bytes.size() < n)
        if (const char c = static_cast<char>(random() & 0xFF); c != '\r' && c != '\n') bytes += c;
    return bytes;
}

constexpr const char* only_lf = "очікувано CR LF у кінці рядка, а не лише LF";
constexpr const char* only_cr = "очікувано CR LF у кінці рядка, а не лише CR";
constexpr const char* one_foreign_line =
    "очікувано «Тарифікація …» і CR LF у кінці рядка: файл — один рядок, якого ця програма не пише";
constexpr const char* torn = "очікувано CR LF у кінці рядка: файл обривається посеред рядка";

// What stands in the statement, made from a whole one of two teachers.
struct Bytes {
    const char* name;
    std::string (*make)(const std::string& whole);
    std::size_t line;      // of the fault
    const char* expected;  // none: a torn tail, which add heals and the district counts
};

std::ostream& operator<<(std::ostream& out, const Bytes& b) { return out << b.name; }

const std::vector<Bytes> cases{
    {"LfOnly", [](const std::string& w) { return replaced(w, "\r\n", "\n"); }, 1, only_lf},
    {"CrOnly", [](const std::string& w) { return replaced(w, "\r\n", "\r"); }, 1, only_cr},
    // a whole last block, so that only a look at every line finds it
    {"OneBareLfInside",
     [](const std::string& w) {
         return w.substr(0, w.find("\r\n", w.find("\r\n") + 2)) + "\n" +
                w.substr(w.find("\r\n", w.find("\r\n") + 2) + 2);
     },
     2, only_lf},
    {"OneBareCrInside", [](const std::string& w) { return w.substr(0, 5) + "\r" + w.substr(5); }, 1,
     "очікувано CR лише перед LF у кінці рядка"},
    // past the first line, where a line's bytes are looked at whole rather than byte by byte
    {"OneBareCrInALaterLine", [](const std::string& w) { return put_into_line(w, 3, 5, "\r"); }, 3,
     "очікувано CR лише перед LF у кінці рядка"},
    {"CrBeforeTheCrLfOfALaterLine", [](const std::string& w) { return put_into_line(w, 4, line_length(w, 4), "\r"); },
     4, "очікувано CR лише перед LF у кінці рядка"},
    {"OneLongLine", [](const std::string&) { return std::string(20000, 'x'); }, 1, one_foreign_line},
    {"RandomBytes", [](const std::string&) { return random_bytes(20000); }, 1, one_foreign_line},
    {"Nuls", [](const std::string&) { return std::string(5000, '\0'); }, 1, one_foreign_line},
    {"TornLastLine", [](const std::string& w) { return w + to_cp1251("Вчитель: Обірв").bytes; }, 0, nullptr},
    {"TornFirstWrite", [](const std::string&) { return to_cp1251("Тарифіка").bytes; }, 0, nullptr},
};

class LineEndsOfTheStatement : public ::testing::TestWithParam<Bytes> {
protected:
    void SetUp() override {
        fs::create_directories(data_);
        for (const std::string_view s : {school, other_school}) {
            std::ofstream(work_.path() / "setup.jsonl")
                << "{\"set\": \"Text1\", \"text\": \"" << s << "\"}\n{\"click\": \"Command1\"}\n"
                << "{\"set\": \"Text2\", \"text\": \"Антоненко Анна\"}\n{\"click\": \"Command2\"}\n"
                << "{\"set\": \"Text2\", \"text\": \"Бондаренко Богдан\"}\n{\"click\": \"Command2\"}\n";
            ProgramRun({"--dir", data_.string(), "--replay", (work_.path() / "setup.jsonl").string()}, work_.path())
                .wait();
        }
        bytes_ = GetParam().make(read_bytes(statement()));
        std::ofstream(statement(), std::ios::binary) << bytes_;
    }

    fs::path statement() const { return tariffication_path(data_, school); }

    RunEnd run(const std::string& replay) {
        std::ofstream(work_.path() / "run.jsonl") << "{\"set\": \"Text1\", \"text\": \"" << school << "\"}\n" << replay;
        return ProgramRun({"--dir", data_.string(), "--replay", (work_.path() / "run.jsonl").string()}, work_.path())
            .wait();
    }

    std::size_t files_in_data() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(data_), fs::directory_iterator()));
    }

    TempFolder work_;
    fs::path data_ = work_.path() / "data";
    std::string bytes_;
};

TEST_P(LineEndsOfTheStatement, EveryReaderTakesTheSameRule) {
    const Bytes& b = GetParam();
    const std::string named = b.expected ? "(рядок " + std::to_string(b.line) + ": " + b.expected + ")" : "";
    const std::size_t files_before = files_in_data();

    for (const char* command : {"{\"menu\": \"mnuContinue\"}\n", "{\"menu\": \"mnuRerate\"}\n"}) {
        const RunEnd end = run(command);
        EXPECT_EQ(end.status, 0) << command << end.err;
        if (b.expected) {
            EXPECT_NE(end.out.find(named), std::string::npos) << command << end.out;
        }
        EXPECT_NE(end.out.find("«Тарифікація " + std::string(school) + ".txt»"), std::string::npos)
            << command << end.out;
        EXPECT_EQ(read_bytes(statement()), bytes_) << command;
        EXPECT_EQ(files_in_data(), files_before) << command;
    }

    const RunEnd district =
        ProgramRun({"--consolidate", data_.string(), "--out", work_.path().string()}, work_.path()).wait();
    EXPECT_EQ(district.status, 0) << district.err;
    if (b.expected) {
        EXPECT_NE(district.out.find(named + ", тож школу «" + std::string(school) + "» не враховано"),
                  std::string::npos)
            << district.out;
        EXPECT_NE(district.out.find("закладів освіти 2, враховано в підсумку 1"), std::string::npos) << district.out;
    } else {
        EXPECT_NE(district.out.find(torn), std::string::npos) << district.out;
        EXPECT_NE(district.out.find("закладів освіти 2, враховано в підсумку 2"), std::string::npos) << district.out;
    }

    const RunEnd add = run("{\"set\": \"Text2\", \"text\": \"Нова Ніна\"}\n{\"click\": \"Command2\"}\n");
    EXPECT_EQ(add.status, 0) << add.err;
    const std::string added = to_cp1251("Вчитель: Нова Ніна\r\n").bytes;
    if (b.expected) {
        EXPECT_NE(add.out.find("Файл «" + path_to_utf8(statement()) + "» не такий, який могла записати ця програма " +
                               named + ", тож до нього нічого не дописано, а сам файл не змінено й не скопійовано."),
                  std::string::npos)
            << add.out;
        EXPECT_EQ(read_bytes(statement()), bytes_);
        EXPECT_EQ(files_in_data(), files_before) << "nothing is copied";
    } else {
        // the torn tail is kept whole in a copy and cut off, and the teacher follows the whole blocks
        EXPECT_NE(add.out.find("(копія 1).txt»"), std::string::npos) << add.out;
        const std::string now = read_bytes(statement());
        EXPECT_TRUE(now.ends_with("-----------\r\n")) << now;
        EXPECT_NE(now.find(added), std::string::npos);
        EXPECT_EQ(read_bytes(tariffication_path(data_, std::string(school) + " (копія 1)")), bytes_);
    }
}

INSTANTIATE_TEST_SUITE_P(Statements, LineEndsOfTheStatement, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

// The rule reads the same whatever pieces the bytes come in.
TEST(LineEnds, TheFaultDoesNotDependOnThePieces) {
    const std::string whole = to_cp1251("Тарифікація Школа\r\n-----------\r\n").bytes;
    const std::vector<std::string> files{
        whole,
        whole + "Вчит",
        whole + "Вчитель\r",
        replaced(whole, "\r\n", "\n"),
        replaced(whole, "\r\n", "\r"),
        whole.substr(0, 5) + "\r\r\n" + whole.substr(5),
        std::string(3000, '\0'),
        to_cp1251("Сума всіх ст").bytes,
        "\r",
        "",
    };
    for (const std::string& file : files) {
        const auto at_once = line_end_fault(file);
        LineEnds by_byte;
        for (const char c : file) by_byte.feed(std::string_view(&c, 1));
        by_byte.end();
        ASSERT_EQ(at_once.has_value(), by_byte.fault().has_value()) << file;
        if (!at_once) continue;
        EXPECT_EQ(at_once->line, by_byte.fault()->line) << file;
        EXPECT_EQ(at_once->expected, by_byte.fault()->expected) << file;
        EXPECT_EQ(at_once->torn, by_byte.fault()->torn) << file;
    }
}

}  // namespace
}  // namespace tariff::testing
