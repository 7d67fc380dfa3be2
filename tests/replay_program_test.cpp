// The real program on recorded replays, without a display: the files it
// leaves, the message lines on its standard output and its exit status.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <vector>

#include <QCoreApplication>
#include <QProcess>

#include "encoding/cp1251.h"
#include "encoding/path_text.h"
#include "replay/json_line.h"
#include "tests/consolidation_replay.h"
#include "tests/replay_cases.h"
#include "tests/support.h"

namespace tariff::testing {
namespace {

namespace fs = std::filesystem;

struct RunEnd {
    int status;
    std::string out, err;
};

// Runs the program with neither a display nor a platform named, so that it
// has to pick the offscreen one itself; HOME points away from a real ~/Tar.
RunEnd run_program(const QStringList& args, const fs::path& home, const std::string& input = {}, bool offscreen = false,
                   const fs::path& folder = {}) {
    QProcess process;
    if (!folder.empty()) process.setWorkingDirectory(QString::fromStdString(folder.string()));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) env.remove(name);
    if (offscreen) env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("HOME", QString::fromStdString(home.string()));
    process.setProcessEnvironment(env);
    process.start(TARIFF_PROGRAM, args);
    EXPECT_TRUE(process.waitForStarted());
    process.write(input.data(), static_cast<qint64>(input.size()));
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
}

fs::path golden_replay(const std::string& name) { return fs::path(TARIFF_GOLDEN_DIR) / "replay" / name; }

// tests/golden/replay/CASE holds stdout.jsonl and files/, each left out when
// empty; TAR_UPDATE_GOLDEN=1 writes it from the run.
void record_golden_run(const std::string& name, const std::string& out, const fs::path& data) {
    const fs::path dir = golden_replay(name);
    fs::remove_all(dir);
    if (!out.empty()) {
        fs::create_directories(dir);
        std::ofstream(dir / "stdout.jsonl", std::ios::binary) << out;
    }
    for (const auto& [file, bytes] : files_in(data)) {
        fs::create_directories(dir / "files");
        std::ofstream(dir / "files" / path_from_utf8(file), std::ios::binary) << bytes;
    }
}

class ReplayProgram : public ::testing::TestWithParam<ReplayCase> {};

TEST_P(ReplayProgram, LeavesTheGoldenFilesAndMessages) {
    const ReplayCase& c = GetParam();
    TempFolder data, home;
    const fs::path replay = fs::path(TARIFF_REPLAY_DIR) / (std::string(c.name) + ".jsonl");
    const QString data_arg = QString::fromStdString(data.path().string());
    const RunEnd run =
        c.from_stdin
            ? run_program({"--dir", data_arg, "--replay", "-"}, home.path(), read_bytes(replay))
            : run_program({"--dir", data_arg, "--replay", QString::fromStdString(replay.string())}, home.path());
    if (updating_golden()) record_golden_run(c.name, run.out, data.path());
    const fs::path actual = actual_path("replay") / c.name;
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_TRUE(same_as_file(golden_replay(c.name) / "stdout.jsonl", run.out, actual / "stdout.jsonl"));
    EXPECT_TRUE(same_files(golden_replay(c.name) / "files", files_in(data.path()), actual / "files"));
    if (c.error) {
        EXPECT_NE(run.err.find(std::string(c.error) + "\n"), std::string::npos) << run.err;
    } else {
        EXPECT_EQ(run.err.find("line "), std::string::npos) << run.err;
    }
    EXPECT_TRUE(fs::is_empty(home.path()));
}

INSTANTIATE_TEST_SUITE_P(Replays, ReplayProgram, ::testing::ValuesIn(replay_cases),
                         [](const auto& info) { return std::string(info.param.name); });

struct FolderAnswer {
    const char* name;
    const char* answer;          // the answer's keys after "folder", the new folder's path
    bool moved;                  // the next teacher goes into the new folder
    const char* message;         // what the only message begins with, or nullptr for none
    bool file_in_place = false;  // a file stands where the new folder would
};

void PrintTo(const FolderAnswer& c, std::ostream* out) { *out << c.name; }

class ReplayDataFolder : public ::testing::TestWithParam<FolderAnswer> {};

// "Папка даних…" answered: the next teacher is added where the answer says,
// once the folder is there or made.
TEST_P(ReplayDataFolder, AddsTheNextTeacherWhereTheAnswerSays) {
    const FolderAnswer& c = GetParam();
    TempFolder data, home, root;
    const fs::path other = root.path() / "Нова папка";
    if (c.file_in_place) std::ofstream(other) << "";
    const std::string replay =
        "{\"set\": \"Text2\", \"text\": \"Іваненко Іван\"}\n{\"click\": \"Command2\"}\n"
        "{\"menu\": \"mnuDataFolder\"}\n{\"answer\": {\"folder\": " +
        json_quote(path_to_utf8(other)) + c.answer +
        "}}\n{\"set\": \"Text2\", \"text\": \"Петренко Петро\"}\n{\"click\": \"Command2\"}\n";
    const RunEnd run =
        run_program({"--dir", QString::fromStdString(data.path().string()), "--replay", "-"}, home.path(), replay);
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string first = cp1251_to_utf8(read_bytes(data.path() / "Тарифікація ЗОШ І - ІІІ ст. смт Зорелуг.txt"));
    EXPECT_NE(first.find("Іваненко"), std::string::npos);
    const fs::path moved_to = other / "Тарифікація ЗОШ І - ІІІ ст. смт Зорелуг.txt";
    EXPECT_EQ(fs::exists(moved_to), c.moved);
    EXPECT_EQ(first.find("Петренко") != std::string::npos, !c.moved);
    if (c.message) {
        EXPECT_TRUE(run.out.starts_with(std::string("{\"title\": \"Помилка!\", \"text\": \"") + c.message)) << run.out;
    } else {
        EXPECT_EQ(run.out, "");
    }
    if (c.file_in_place) {
        EXPECT_NE(run.out.find("»: на місці однієї з папок шляху стоїть файл. Виберіть іншу папку."), std::string::npos)
            << run.out;
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, ReplayDataFolder,
                         ::testing::Values(FolderAnswer{"NewFolderMade", ", \"create\": true", true, nullptr},
                                           FolderAnswer{"MissingNotMade", "", false, "Папки «"},
                                           FolderAnswer{"Cancelled", ", \"create\": true, \"button\": \"cancel\"",
                                                        false, nullptr},
                                           FolderAnswer{"FileWhereTheFolderWouldBe", ", \"create\": true", false,
                                                        "Не вдалося створити папку «", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// "Зведення шкіл…" answered with two folders: the district's two files in the
// first, a row for each school, the table's message last.
TEST(ReplayConsolidation, WritesTheTableOfBothFoldersIntoTheFirst) {
    TempFolder north, south, home;
    const RunEnd run = run_program({"--dir", QString::fromStdString(north.path().string()), "--replay", "-"},
                                   home.path(), two_schools_consolidation(north.path(), south.path()));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.out.ends_with(two_schools_written)) << run.out;
    const std::string sheet = read_bytes(north.path() / path_from_utf8("Зведена тарифікація.csv"));
    for (const char* school : {"Школа Північна", "Школа Південна", "Разом"})
        EXPECT_NE(sheet.find(school), std::string::npos) << school;
    EXPECT_TRUE(fs::exists(north.path() / path_from_utf8("Зведена тарифікація.html")));
    EXPECT_FALSE(fs::exists(south.path() / path_from_utf8("Зведена тарифікація.csv")));
}

struct BadReplay {
    const char* name;
    std::string line;   // comes third, after a block that would be written
    std::string error;  // all that standard error says
};

void PrintTo(const BadReplay& c, std::ostream* out) { *out << c.name; }

class ReplayProgramRefuses : public ::testing::TestWithParam<BadReplay> {};

TEST_P(ReplayProgramRefuses, BeforeAnyAction) {
    TempFolder data, home;
    const std::string replay =
        "{\"set\": \"Text2\", \"text\": \"Іваненко Іван\"}\n{\"click\": \"Command2\"}\n" + GetParam().line + "\n";
    const RunEnd run =
        run_program({"--dir", QString::fromStdString(data.path().string()), "--replay", "-"}, home.path(), replay);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, GetParam().error + "\n");
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(fs::is_empty(data.path()));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ReplayProgramRefuses,
    ::testing::Values(BadReplay{"NotAnObject", "[\"click\", \"Command1\"]", "line 3: not a JSON object"},
                      BadReplay{"UnknownAction", "{\"press\": \"Command1\"}", "line 3: unknown action \"press\""},
                      BadReplay{"WrongKind", "{\"tick\": \"Option1\"}",
                                "line 3: \"tick\" needs a check box, not Option1"},
                      BadReplay{"MissingText", "{\"set\": \"Text2\"}", "line 3: \"set\" needs a \"text\""},
                      BadReplay{"ExtraKey", "{\"click\": \"Command1\", \"at\": \"9:00\"}",
                                "line 3: unexpected key \"at\" in a \"click\""}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadArguments {
    const char* name;
    QStringList args;
    std::string error;
};

void PrintTo(const BadArguments& c, std::ostream* out) { *out << c.name; }

class CommandLineRefuses : public ::testing::TestWithParam<BadArguments> {};

TEST_P(CommandLineRefuses, WithOneLineAndStatus2) {
    TempFolder home;
    const RunEnd run = run_program(GetParam().args, home.path(), "{\"click\": \"Command1\"}\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "tarifikatsiya: " + GetParam().error + " (see --help)\n");
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(fs::is_empty(home.path()));
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineRefuses,
    ::testing::Values(BadArguments{"DirWithoutFolder", {"--replay", "-", "--dir"}, "--dir needs an argument"},
                      BadArguments{"ReplayWithoutFile", {"--replay"}, "--replay needs an argument"},
                      BadArguments{"DirTwice", {"--dir", "/tmp", "--dir", "/tmp"}, "--dir is given twice"},
                      BadArguments{"QtOption", {"-platform", "offscreen"}, "unknown option -platform"},
                      BadArguments{"StrayArgument", {"--replay", "-", "extra"}, "unexpected argument extra"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLine, HelpNamesTheOptions) {
    TempFolder home;
    const RunEnd run = run_program({"--help"}, home.path());
    EXPECT_EQ(run.status, 0);
    for (const char* option : {"--dir DIR", "--settings FILE", "--replay FILE", "--help"})
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
    EXPECT_EQ(run.out.find("first-paint"), std::string::npos) << "an option for measuring only";
    EXPECT_EQ(run.err, "");
}

// A replay runs the same wherever it runs: the operator's settings file is not
// read; only one that --settings names is, its damaged lines told first.
TEST(ReplaySettings, ComeOnlyFromTheFileNamedOnTheCommandLine) {
    TempFolder home, chosen;
    fs::create_directories(home.path() / ".config" / "tarifikatsiya");
    fs::create_directory(home.path() / "Tar");  // the built-in default under this HOME
    std::ofstream(home.path() / ".config" / "tarifikatsiya" / "settings.ini")
        << "data_folder=" << chosen.path().string() << "\n";
    const std::string replay = "{\"set\": \"Text2\", \"text\": \"Іваненко\"}\n{\"click\": \"Command2\"}\n";
    const std::string school = "ЗОШ І - ІІІ ст. смт Зорелуг";

    RunEnd run = run_program({"--replay", "-"}, home.path(), replay);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(school_file(home.path() / "Tar", school), "");
    EXPECT_EQ(school_file(chosen.path(), school), "");

    const fs::path named = home.path() / "replay.ini";
    std::ofstream(named) << "# for the replay\ndata_folder=" << chosen.path().string() << "\nпапка\n";
    run = run_program({"--settings", QString::fromStdString(named.string()), "--replay", "-"}, home.path(), replay);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(school_file(chosen.path(), school), "");
    EXPECT_EQ(run.out, "{\"title\": \"Повідомлення!\", \"text\": \"Файл налаштувань «" + named.string() +
                           "», рядок 3: немає знака «=» між назвою і значенням, тому рядок пропущено. Виправте або "
                           "видаліть цей рядок.\"}\n");
}

std::string notice_line(const std::string& text) {
    return "{\"title\": \"Повідомлення!\", \"text\": \"" + text + "\"}\n";
}

// A file of garbage is told in one message, whatever its size, and the run goes on.
TEST(ReplaySettings, DamageIsToldInOneMessage) {
    TempFolder home, data;
    const fs::path named = home.path() / "replay.ini";
    const std::string replay = "{\"set\": \"Text2\", \"text\": \"Іваненко\"}\n{\"click\": \"Command2\"}\n";
    const std::string file = "Файл налаштувань «" + named.string() + "»";
    const auto line = [&](int n) {
        return file + ", рядок " + std::to_string(n) +
               ": немає знака «=» між назвою і значенням, тому рядок пропущено. Виправте або видаліть цей рядок.";
    };
    {
        std::ofstream garbage(named);
        garbage << "data_folder=" << data.path().string() << "\n";
        for (int i = 0; i < 12; ++i) garbage << "garbage\n";
    }
    RunEnd run =
        run_program({"--settings", QString::fromStdString(named.string()), "--replay", "-"}, home.path(), replay);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, notice_line(line(2) + "\\n" + line(3) + "\\n" + line(4) + "\\n" + line(5) + "\\n" + line(6) +
                                   "\\nЗіпсованих рядків далі ще: 7."));
    EXPECT_NE(school_file(data.path(), "ЗОШ І - ІІІ ст. смт Зорелуг"), "");

    {
        std::ofstream garbage(named, std::ios::binary);
        const std::string megabyte(1 << 20, 'x');
        for (int i = 0; i < 100; ++i) garbage << megabyte;
    }
    const auto start = std::chrono::steady_clock::now();
    run = run_program({"--dir", QString::fromStdString(data.path().string()), "--settings",
                       QString::fromStdString(named.string()), "--replay", "-"},
                      home.path(), replay);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              notice_line(file + " не прочитано: файл завеликий (понад 1 МіБ), тож програма працює без нього."));
}

// Start-up never waits on the settings file nor reads through a link.
TEST(ReplaySettings, WhatStandsInTheFilesPlaceIsToldNotWaitedOn) {
    struct Place {
        const char* name;
        std::function<void(const fs::path&)> make;
        std::string reason;
    };
    const std::vector<Place> places{
        {"fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0666), 0); },
         "на місці файлу стоїть канал (FIFO), а не звичайний файл"},
        // a file only read is not refused in the words of a write
        {"zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
         "на місці файлу стоїть символьне посилання, а програма читає лише звичайні файли, не переходячи за "
         "посиланнями"},
        {"folder", [](const fs::path& p) { fs::create_directory(p); }, "на місці файлу стоїть папка"},
    };
    for (const Place& place : places) {
        TempFolder home, data;
        const fs::path named = home.path() / "replay.ini";
        place.make(named);
        const auto start = std::chrono::steady_clock::now();
        const RunEnd run = run_program({"--dir", QString::fromStdString(data.path().string()), "--settings",
                                        QString::fromStdString(named.string()), "--replay", "-"},
                                       home.path(), "{\"click\": \"Command1\"}\n");
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10)) << place.name;
        EXPECT_EQ(run.status, 0) << place.name << run.err;
        EXPECT_EQ(run.out, notice_line("Файл налаштувань «" + named.string() + "» не прочитано: " + place.reason +
                                       ", тож програма працює без нього."))
            << place.name;
        EXPECT_NE(school_file(data.path(), "ЗОШ І - ІІІ ст. смт Зорелуг"), "") << place.name;
    }
}

// One file in two minds is told at start-up, naming its lines, and the value
// the message says is used is the one the grid dialog fills the boxes with.
TEST(ReplaySettings, DisagreeingLinesAreToldAndTheLastGoodOneCounts) {
    TempFolder home, data;
    const fs::path named = home.path() / "replay.ini";
    std::ofstream(named) << "first_rank.2027-01-01=3744\nfirst_rank.2027-01-01=3800\nFIRST_RANK.2028-01-01=4018\n"
                            "first_rank=9999\ncolour=red\ncolour=blue\n";
    const std::string file = "Файл налаштувань «" + named.string() + "», ";
    const std::string skipped = ", тому рядок пропущено. Виправте або видаліть цей рядок.";
    const RunEnd run = run_program({"--dir", QString::fromStdString(data.path().string()), "--settings",
                                    QString::fromStdString(named.string()), "--replay", "-"},
                                   home.path(), "{\"menu\": \"mnuRates\"}\n{\"answer\": {\"date\": \"01.03.2028\"}}\n");
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string told = notice_line(
        file +
        "рядки 1 і 2: «first_rank.2027-01-01» задано двічі з різними значеннями («3744» і «3800»), тож програма "
        "бере останнє — «3800» з рядка 2. Залиште один із цих рядків.\\n" +
        file +
        "рядок 3: назва «FIRST_RANK.2028-01-01» відрізняється від назви «first_rank.2028-01-01», яку читає "
        "програма, лише великими літерами" +
        skipped + "\\n" + file +
        "рядок 4: «first_rank=9999» не каже, з якої дати діє оклад першого розряду: назва має бути "
        "first_rank.РРРР-ММ-ДД (наприклад, first_rank.2027-01-01=3744)" +
        skipped);
    EXPECT_TRUE(run.out.starts_with(told)) << run.out;
    EXPECT_NE(run.out.find("Розряди заповнено за тарифною сіткою на 01.03.2028 (оклад першого розряду 3800 грн)"),
              std::string::npos)
        << run.out;
}

// The heading answered in a run heads the summary's list of that run, though
// the settings that were to keep it could not be written.
TEST(ReplaySettings, TheSummaryKeepsTheHeadingAnsweredInTheRun) {
    TempFolder home, data;
    std::ofstream(home.path() / "blocker") << "a file where the settings' folder would be";
    const fs::path named = home.path() / "blocker" / "settings.ini";
    const RunEnd run = run_program(
        {"--dir", QString::fromStdString(data.path().string()), "--settings", QString::fromStdString(named.string()),
         "--replay", "-"},
        home.path(),
        "{\"set\": \"Text1\", \"text\": \"ЗОШ № 5\"}\n{\"click\": \"Command1\"}\n"
        "{\"set\": \"Text2\", \"text\": \"Петренко Ольга Іванівна\"}\n{\"click\": \"Command2\"}\n"
        "{\"menu\": \"mnuList\"}\n"
        "{\"answer\": {\"head\": \"Коваленко Марія Петрівна\", \"chair\": \"Сидоренко С. С.\", \"commission\": "
        "[\"Кравченко Н. П.\", \"Левченко І. М.\"]}}\n"
        "{\"click\": \"Command3\"}\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Шапку списку взято лише до кінця цього запуску."), std::string::npos) << run.out;
    const std::string html = read_bytes(data.path() / path_from_utf8("Тарифікаційний список ЗОШ № 5.html"));
    EXPECT_NE(html.find("Петренко"), std::string::npos) << "the list holds the summary's run";
    for (const char* name : {"Коваленко Марія Петрівна", "Сидоренко С. С.", "Кравченко Н. П.", "Левченко І. М."})
        EXPECT_NE(html.find(name), std::string::npos) << name;
}

// A bare name is a file of the current folder.
TEST(ReplaySettings, ABareFileNameIsWrittenInTheCurrentFolder) {
    TempFolder home, data;
    const RunEnd run = run_program(
        {"--dir", QString::fromStdString(data.path().string()), "--settings", "s.ini", "--replay", "-"}, home.path(),
        "{\"set\": \"Text1\", \"text\": \"ЗОШ № 5\"}\n{\"menu\": \"mnuRemember\"}\n", false, home.path());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("запам'ятовано у файлі «s.ini»"), std::string::npos) << run.out;
    EXPECT_NE(read_bytes(home.path() / "s.ini").find("school=ЗОШ № 5\n"), std::string::npos);
}

// What the start-up benchmark measures: the window shown, painted once, ended.
TEST(CommandLine, QuitsAfterTheFirstPaintWhenAsked) {
    TempFolder home;
    const RunEnd run = run_program({"--quit-after-first-paint"}, home.path(), {}, true);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
}

}  // namespace
}  // namespace tariff::testing

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
