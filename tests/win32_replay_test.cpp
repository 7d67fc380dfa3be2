// The Windows program on the recorded replays under wine: the same message
// lines, files and exit statuses as the Linux program's goldens.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include "encoding/path_text.h"
#include "files/data_folder.h"
#include "files/locked_file.h"
#include "replay/json_line.h"
#include "tests/consolidation_replay.h"
#include "tests/replay_cases.h"
#include "tests/support.h"
#include "tests/windows_process.h"

namespace tariff::testing {
namespace {

namespace fs = std::filesystem;

const fs::path program = fs::absolute(TARIFF_WINDOWS_PROGRAM);

// The same goldens as the Linux program's: a school's name that Windows
// cannot hold in a file name is refused on every system.
fs::path golden_folder(const std::string& name) { return fs::path(TARIFF_GOLDEN_DIR) / "replay" / name; }

class WindowsReplay : public ::testing::TestWithParam<ReplayCase> {};

TEST_P(WindowsReplay, LeavesTheGoldenFilesAndMessages) {
    const ReplayCase& c = GetParam();
    TempFolder data;
    const fs::path replay = fs::absolute(fs::path(TARIFF_REPLAY_DIR) / (std::string(c.name) + ".jsonl"));
    const std::wstring file = c.from_stdin ? L"-" : replay.wstring();
    const ProcessEnd run = run_windows_program(program, {L"--dir", data.path().wstring(), L"--replay", file},
                                               c.from_stdin ? read_bytes(replay) : std::string());
    const fs::path golden = golden_folder(c.name);
    EXPECT_EQ(run.status, c.status) << run.err;
    const fs::path actual = actual_path("replay") / c.name;
    EXPECT_TRUE(same_as_file(golden / "stdout.jsonl", run.out, actual / "stdout.jsonl"));
    EXPECT_TRUE(same_files(golden / "files", files_in(data.path()), actual / "files"));
    if (c.error) {
        EXPECT_EQ(run.err, std::string(c.error) + "\n");
    } else {
        EXPECT_EQ(run.err, "");
    }
}

INSTANTIATE_TEST_SUITE_P(Replays, WindowsReplay, ::testing::ValuesIn(replay_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WindowsReplays, EveryRecordedReplayIsACase) {
    std::set<std::string> cases;
    for (const ReplayCase& c : replay_cases) cases.insert(c.name);
    for (const auto& e : fs::directory_iterator(TARIFF_REPLAY_DIR))
        if (e.path().extension() == ".jsonl") {
            EXPECT_TRUE(cases.contains(e.path().stem().string())) << e.path();
        }
}

struct BadStart {
    const char* name;
    std::vector<std::wstring> args;
    std::string input;
    std::string error;  // all that standard error says
};

void PrintTo(const BadStart& c, std::ostream* out) { *out << c.name; }

class WindowsProgramRefuses : public ::testing::TestWithParam<BadStart> {};

TEST_P(WindowsProgramRefuses, WithOneLineAndStatus2) {
    TempFolder data;
    std::vector<std::wstring> args = GetParam().args;
    args.insert(args.begin(), {L"--dir", data.path().wstring()});
    const ProcessEnd run = run_windows_program(program, args, GetParam().input);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, GetParam().error + "\n");
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(fs::is_empty(data.path()));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, WindowsProgramRefuses,
    ::testing::Values(
        BadStart{"BadLine", {L"--replay", L"-"}, "{\"click\": \"Command1\"}\n[1]\n", "line 2: not a JSON object"},
        BadStart{"UnknownControl",
                 {L"--replay", L"-"},
                 "{\"set\": \"Text103\", \"text\": \"1\"}\n",
                 "line 1: unknown control \"Text103\""},
        BadStart{
            "UnknownOption", {L"--replay", L"-", L"/S"}, "", "tarifikatsiya: unexpected argument /S (see --help)"}),
    [](const auto& info) { return std::string(info.param.name); });

// "Зведення шкіл…" answered with two folders, as on Linux: the district's
// two files in the first, a row for each school, the table's message last.
TEST(WindowsProgram, ConsolidatesTheTwoFoldersAnswered) {
    TempFolder north, south;
    const ProcessEnd run = run_windows_program(program, {L"--dir", north.path().wstring(), L"--replay", L"-"},
                                               two_schools_consolidation(north.path(), south.path()));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.out.ends_with(two_schools_written)) << run.out;
    const std::map<std::string, std::string> files = files_in(north.path());
    ASSERT_TRUE(files.contains("Зведена тарифікація.csv"));
    for (const char* school : {"Школа Північна", "Школа Південна", "Разом"})
        EXPECT_NE(files.at("Зведена тарифікація.csv").find(school), std::string::npos) << school;
    EXPECT_TRUE(files.contains("Зведена тарифікація.html"));
    EXPECT_FALSE(files_in(south.path()).contains("Зведена тарифікація.csv"));
}

// A drive letter with no drive behind it, none of those the machine has.
std::wstring missing_drive() {
    const DWORD drives = GetLogicalDrives();
    for (wchar_t letter = L'Q'; letter <= L'Y'; ++letter)
        if (!(drives & (1u << (letter - L'A'))) &&
            GetDriveTypeW((std::wstring(1, letter) + L":\\").c_str()) == DRIVE_NO_ROOT_DIR)
            return std::wstring(1, letter) + L":";
    return L"";
}

struct UnmadeFolder {
    const char* name;
    std::function<fs::path(const fs::path& data)> folder;  // the folder answered, made ready for the case
    std::string reason;                                    // as the message gives it, after "«folder»: "
};

void PrintTo(const UnmadeFolder& c, std::ostream* out) { *out << c.name; }

class WindowsDataFolderNotMade : public ::testing::TestWithParam<UnmadeFolder> {};

// "Папка даних…" asked to make a folder it cannot says truly why, not that
// a folder stands in a file's place.
TEST_P(WindowsDataFolderNotMade, SaysWhy) {
    TempFolder data;
    const fs::path folder = GetParam().folder(data.path());
    ASSERT_FALSE(folder.empty()) << "every drive letter has a drive";
    const std::string replay =
        "{\"menu\": \"mnuDataFolder\"}\n{\"answer\": {\"folder\": " + json_quote(path_to_utf8(folder)) +
        ", \"create\": true}}\n";
    const ProcessEnd run = run_windows_program(program, {L"--dir", data.path().wstring(), L"--replay", L"-"}, replay);
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string text =
        "Не вдалося створити папку «" + path_to_utf8(folder) + "»: " + GetParam().reason + ". Виберіть іншу папку.";
    EXPECT_EQ(run.out, "{\"title\": \"Помилка!\", \"text\": " + json_quote(text) + "}\n");
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, WindowsDataFolderNotMade,
    ::testing::Values(UnmadeFolder{"MissingDrive",
                                   [](const fs::path&) {
                                       const std::wstring drive = missing_drive();
                                       return drive.empty() ? fs::path() : fs::path(drive + L"\\Tar\\Школа");
                                   },
                                   "диска " + path_to_utf8(missing_drive()) +
                                       " на цьому комп'ютері немає (його не під'єднано, або флешку чи диск вийнято)"},
                      UnmadeFolder{"FileOnThePath",
                                   [](const fs::path& data) {
                                       std::ofstream(data / "Дані") << "";
                                       return data / "Дані" / "Tar";
                                   },
                                   "на місці однієї з папок шляху стоїть файл"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WindowsProgram, HelpNamesTheOptions) {
    const ProcessEnd run = run_windows_program(program, {L"--help"});
    EXPECT_EQ(run.status, 0);
    for (const char* option : {"--dir DIR", "--replay FILE", "D:\\Tar"})
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
}

// Whatever the replay, the window ends when its summary is written.
TEST(WindowsProgram, EndsAfterTheSummaryWithActionsLeft) {
    TempFolder data;
    const ProcessEnd run = run_windows_program(
        program, {L"--dir", data.path().wstring(), L"--replay", L"-"},
        "{\"click\": \"Command1\"}\n{\"click\": \"Command3\"}\n{\"set\": \"Text9\", \"text\": \"1\"}\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // the statement, and the spreadsheet and the list's three files the summary derives from it
    EXPECT_EQ(files_in(data.path()).size(), 5u);
}

// The district's workbook of one school's statement is the Linux program's,
// byte for byte (consolidation_test records it).
TEST(WindowsProgram, WritesTheDistrictWorkbookOfTheLinuxProgram) {
    TempFolder folder;
    const fs::path statement = path_from_utf8("Тарифікація ЗОШ № 5.txt");
    fs::copy_file(fs::path(TARIFF_GOLDEN_DIR) / "replay" / "create_add_summary" / "files" / statement,
                  folder.path() / statement);
    // the folder named as "." in both programs, so that the column "Папка" is the same
    const fs::path before = fs::current_path();
    fs::current_path(folder.path());
    const ProcessEnd run = run_windows_program(program, {L"--consolidate", L"."});
    fs::current_path(before);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(matches_golden("district/one_school.xlsx",
                               read_bytes(folder.path() / path_from_utf8("Зведена тарифікація.xlsx"))));
}

// Create-new puts a new file in the statement's place: it keeps the old one's
// attributes, as the other rewrites do.
TEST(WindowsProgram, CreateNewKeepsTheStatementsAttributes) {
    TempFolder data;
    const fs::path statement = tariffication_path(data.path(), "ЗОШ І - ІІІ ст. смт Зорелуг");
    const std::string create = "{\"click\": \"Command1\"}\n";
    ASSERT_EQ(
        run_windows_program(program, {L"--dir", data.path().wstring(), L"--replay", L"-"},
                            create + "{\"set\": \"Text2\", \"text\": \"Іваненко Іван\"}\n{\"click\": \"Command2\"}\n")
            .status,
        0);
    const std::string title = read_bytes(statement).substr(0, read_bytes(statement).find("\r\n-----------\r\n") + 15);
    ASSERT_TRUE(SetFileAttributesW(statement.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
    const ProcessEnd run = run_windows_program(program, {L"--dir", data.path().wstring(), L"--replay", L"-"}, create);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(read_bytes(statement), title);
    EXPECT_EQ(GetFileAttributesW(statement.c_str()) & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE),
              DWORD{FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE});
}

struct HeldCommand {
    const char* name;
    std::string replay;
};

void PrintTo(const HeldCommand& c, std::ostream* out) { *out << c.name; }

class WindowsHeldLock : public ::testing::TestWithParam<HeldCommand> {};

// Another process holds the statement's lock, as another window would: the
// program gives up after the bounded wait, writes nothing and says why.
TEST_P(WindowsHeldLock, GivesUpAfterTheBoundedWaitWithNothingWritten) {
    TempFolder data;
    const fs::path statement = tariffication_path(data.path(), "ЗОШ І - ІІІ ст. смт Зорелуг");
    ASSERT_EQ(run_windows_program(program, {L"--dir", data.path().wstring(), L"--replay", L"-"},
                                  "{\"click\": \"Command1\"}\n{\"set\": \"Text2\", \"text\": \"Антоненко Анна\"}\n"
                                  "{\"click\": \"Command2\"}\n")
                  .status,
              0);
    const std::map<std::string, std::string> before = files_in(data.path());
    ASSERT_FALSE(read_bytes(statement).empty());
    WindowsProgram holder(fs::absolute(TARIFF_LOCK_HOLDER), {statement.wstring(), L"lock"});
    ASSERT_TRUE(holder.shows("ready\n")) << holder.end().err;

    const auto start = std::chrono::steady_clock::now();
    const ProcessEnd run =
        run_windows_program(program, {L"--dir", data.path().wstring(), L"--replay", L"-"}, GetParam().replay);
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(holder.end().status, 0);

    EXPECT_EQ(run.status, 0) << run.err;
    // the message line is JSON, so the folder's backslashes are doubled there: the name and the words suffice
    EXPECT_NE(run.out.find(path_to_utf8(statement.filename()) +
                           "» зараз змінює інша програма або інше вікно цієї програми. Нічого не записано: закрийте те "
                           "вікно чи програму (або зачекайте) і натисніть кнопку ще раз."),
              std::string::npos)
        << run.out;
    // no copy kept, no temporary left
    EXPECT_EQ(files_in(data.path()), before);
    EXPECT_GE(waited, lock_wait);
    EXPECT_LT(waited, lock_wait + std::chrono::seconds(20));
}

INSTANTIATE_TEST_SUITE_P(
    Commands, WindowsHeldLock,
    ::testing::Values(HeldCommand{"Add",
                                  "{\"set\": \"Text2\", \"text\": \"Іваненко Іван\"}\n{\"click\": \"Command2\"}\n"},
                      HeldCommand{"CreateNew", "{\"click\": \"Command1\"}\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tariff::testing
