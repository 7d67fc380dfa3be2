// The real program's appends under SIGKILL and beside a second instance: the
// school's file holds whole teacher blocks only.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "encoding/cp1251.h"
#include "encoding/path_text.h"
#include "files/data_folder.h"
#include "sheet/sheet_columns.h"
#include "support/teacher_replay.h"
#include "tests/csv_reader.h"
#include "tests/program_run.h"
#include "tests/support.h"

namespace tariff::testing {
namespace {

constexpr std::string_view dash_line = "-----------\r\n";
constexpr std::string_view school = "ЗОШ І - ІІІ ст. смт Зорелуг";  // Text1 as the form opens

// Linux stops a write that a SIGKILL meets between two pages of the file
// (the kernel looks for a fatal signal before each page it copies), so one
// write of a block that spans a page boundary can be cut there, and nothing
// in the program can prevent it. Such a cut is told from the faults the
// tests look for (more than one write to a block) by where it ends.
constexpr std::size_t page_size = 4096;

enum class Tail { MustBeWhole, MayBeCutAtAPage };

// The blocks of a school's file, each up to and with its dash line, as far
// as the first fault: a block not opening with its teacher, a torn line, or
// a tail without a dash line. A fault fails the test.
std::vector<std::string_view> whole_blocks(std::string_view file, Tail tail = Tail::MustBeWhole) {
    static const std::string opening = to_cp1251("Вчитель: ").bytes;
    const bool cut_at_a_page = tail == Tail::MayBeCutAtAPage && file.size() % page_size == 0;
    std::vector<std::string_view> blocks;
    while (!file.empty()) {
        const auto end = file.find(dash_line);
        if (end == std::string_view::npos) {
            if (!cut_at_a_page || !file.starts_with(opening))
                ADD_FAILURE() << "a tail of " << file.size() << " bytes without a dash line";
            break;
        }
        const std::string_view block = file.substr(0, end + dash_line.size());
        file.remove_prefix(block.size());
        if (!block.starts_with(opening)) {
            ADD_FAILURE() << "block " << blocks.size() << " opens with " << cp1251_to_utf8(block.substr(0, 40));
            break;
        }
        // the block ends with CR LF, so every line finds its own
        for (std::string_view rest = block; !rest.empty();) {
            const auto eol = rest.find("\r\n");
            if (rest.substr(0, eol).find_first_of("\r\n") != std::string_view::npos) {
                ADD_FAILURE() << "a lone CR or LF in block " << blocks.size();
                return blocks;
            }
            rest.remove_prefix(eol + 2);
        }
        blocks.push_back(block);
    }
    return blocks;
}

// The teachers of the spreadsheet's rows, after its one header row.
std::vector<std::string> sheet_teachers(const std::filesystem::path& data, Tail tail = Tail::MustBeWhole) {
    std::string bytes = read_bytes(spreadsheet_path(data, school));
    if (tail == Tail::MayBeCutAtAPage && bytes.size() % page_size == 0 && !bytes.ends_with("\r\n"))
        bytes.erase(bytes.rfind("\r\n") == std::string::npos ? 0 : bytes.rfind("\r\n") + 2);
    std::vector<std::string> teachers;
    if (bytes.empty()) return teachers;
    const std::vector<CsvRecord> rows = read_csv(bytes);
    EXPECT_TRUE(!rows.empty() && rows[0] == sheet_header()) << "no header row first";
    for (std::size_t r = 1; r < rows.size(); ++r) {
        EXPECT_NE(rows[r], sheet_header()) << "a second header row at " << r;
        teachers.push_back(rows[r].empty() ? std::string() : rows[r][0]);
    }
    return teachers;
}

// The teachers of the spreadsheet that "Файл → Зберегти таблицю" makes from
// the statement as it stands.
std::vector<std::string> saved_sheet_teachers(const TempFolder& work, const std::filesystem::path& data) {
    const std::filesystem::path replay = work.path() / "save_sheet.jsonl";
    std::ofstream(replay, std::ios::binary) << "{\"menu\": \"mnuSaveSheet\"}\n";
    const RunEnd end = ProgramRun({"--dir", data.string(), "--replay", replay.string()}, work.path()).wait();
    EXPECT_EQ(end.status, 0) << end.err;
    EXPECT_EQ(end.out, "") << "the spreadsheet is saved without a word";
    return sheet_teachers(data);
}

std::filesystem::path school_file_path(const std::filesystem::path& data) { return tariffication_path(data, school); }

std::string opening_of(std::string_view prefix, int n) {
    return to_cp1251("Вчитель: " + teacher_name(prefix, n) + "\r\n").bytes;
}

std::filesystem::path write_replay(const std::filesystem::path& folder, std::string_view prefix, int count) {
    const auto file = folder / (std::string(prefix) + ".jsonl");
    std::ofstream(file, std::ios::binary) << teachers_replay(prefix, count);
    return file;
}

std::vector<std::string> replay_args(const std::filesystem::path& data, const std::filesystem::path& replay) {
    return {"--dir", data.string(), "--replay", replay.string()};
}

// The file a whole run writes, checked block by block against its teachers.
std::string full_run(const TempFolder& work, const std::filesystem::path& replay, std::string_view prefix, int count) {
    TempFolder data;
    const RunEnd end = ProgramRun(replay_args(data.path(), replay), work.path()).wait();
    EXPECT_EQ(end.status, 0) << end.err;
    const std::string file = school_file(data.path(), school);
    const auto blocks = whole_blocks(file);
    EXPECT_EQ(blocks.size(), static_cast<std::size_t>(count));
    for (std::size_t n = 0; n < blocks.size(); ++n)
        EXPECT_TRUE(blocks[n].starts_with(opening_of(prefix, static_cast<int>(n)))) << "block " << n;
    return file;
}

// One more teacher after a kill: a torn tail is kept in a copy and cut off,
// its teacher named, and the new block follows the last whole one.
void one_more_teacher_reads_whole(const TempFolder& work, const std::filesystem::path& data, const std::string& left) {
    const auto replay = write_replay(work.path(), "Останній", 1);
    const RunEnd end = ProgramRun(replay_args(data, replay), work.path()).wait();
    ASSERT_EQ(end.status, 0) << end.err;
    const std::string file = school_file(data, school);
    const auto blocks = whole_blocks(file);
    ASSERT_FALSE(blocks.empty());
    EXPECT_TRUE(blocks.back().starts_with(opening_of("Останній", 0)));
    if (left.empty() || left.ends_with(dash_line)) {
        EXPECT_EQ(file.substr(0, left.size()), left);
        return;
    }
    const std::string opening = to_cp1251("Вчитель: ").bytes;
    const std::string torn = left.substr(left.rfind(dash_line) == std::string::npos ? 0 : left.rfind(dash_line) + 13);
    const std::string name_line = torn.substr(torn.rfind(opening) + opening.size());
    const std::string name = cp1251_to_utf8(name_line.substr(0, name_line.find("\r\n")));
    EXPECT_NE(end.out.find("неповний блок вчителя «" + name + "»"), std::string::npos) << end.out;
    EXPECT_EQ(read_bytes(data / path_from_utf8("Тарифікація " + std::string(school) + " (копія 1).txt")), left);
}

TEST(TornTail, IsKeptInACopyCutOffAndItsTeacherNamed) {
    TempFolder work;
    const auto replay = write_replay(work.path(), "Шевченко", 3);
    const std::string whole = full_run(work, replay, "Шевченко", 3);
    // cuts inside the last block: within its name, after a line, one byte short of the end
    const std::size_t last = whole.rfind(opening_of("Шевченко", 2));
    for (const std::size_t cut : {last + 12, whole.find("\r\n", last) + 2, whole.size() - 1}) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        TempFolder data;
        std::ofstream(school_file_path(data.path()), std::ios::binary) << whole.substr(0, cut);
        one_more_teacher_reads_whole(work, data.path(), whole.substr(0, cut));
    }
}

TEST(KilledReplay, LeavesWholeBlocksOfTheFirstTeachers) {
    constexpr int teachers = 2000;
    TempFolder work;
    const auto replay = write_replay(work.path(), "Шевченко", teachers);
    const std::string whole = full_run(work, replay, "Шевченко", teachers);
    ASSERT_FALSE(HasFailure());

    std::mt19937 random(std::random_device{}());
    // kills while the file grows: a clock measured on one run says little of
    // the next when the machine's load changes between them
    std::uniform_real_distribution<double> share(0.1, 0.9);
    // a block torn by a kill needs the kill to land between the write calls
    // of one block rather than in a flush, so the kills are many
    int mid_run = 0;
    for (int run = 0; run < 10; ++run) {
        const auto target = static_cast<std::uintmax_t>(static_cast<double>(whole.size()) * share(random));
        SCOPED_TRACE("killed once the file held " + std::to_string(target) + " bytes");
        TempFolder data;
        const auto file = school_file_path(data.path());
        ProgramRun program(replay_args(data.path(), replay), work.path());
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        std::error_code error;
        while (std::filesystem::file_size(file, error) < target || error) {
            if (std::chrono::steady_clock::now() > deadline) break;
            std::this_thread::sleep_for(std::chrono::microseconds(20));
        }
        program.kill();
        program.wait();
        const std::string left = school_file(data.path(), school);
        // the first teachers' blocks, byte for byte, and nothing after the last dash line
        EXPECT_TRUE(std::string_view(whole).starts_with(left)) << left.size() << " bytes differ from the whole run's";
        const auto blocks = whole_blocks(left, Tail::MayBeCutAtAPage);
        // an add writes no row: the spreadsheet is made from the statement alone
        EXPECT_FALSE(std::filesystem::exists(spreadsheet_path(data.path(), school)));
        if (!left.empty() && left.size() < whole.size()) ++mid_run;
        one_more_teacher_reads_whole(work, data.path(), left);
        // a row for every whole block after the kill, in the statement's order
        const std::string healed_file = school_file(data.path(), school);
        const auto healed = whole_blocks(healed_file);
        const std::vector<std::string> rows = saved_sheet_teachers(work, data.path());
        ASSERT_EQ(rows.size(), healed.size());
        for (std::size_t n = 0; n < rows.size(); ++n)
            EXPECT_TRUE(healed[n].starts_with(to_cp1251("Вчитель: " + rows[n] + "\r\n").bytes)) << "row " << n;
    }
    // blocks kept back until the end would leave none
    EXPECT_GT(mid_run, 0) << "no kill landed while the blocks were being written";
}

TEST(TwoInstances, AppendWholeBlocksOfBothToOneFile) {
    constexpr int teachers = 500;
    TempFolder work_a, work_b;
    const auto replay_a = write_replay(work_a.path(), "Коваленко", teachers);
    const auto replay_b = write_replay(work_b.path(), "Бондаренко", teachers);
    const std::string alone_a = full_run(work_a, replay_a, "Коваленко", teachers);
    const std::string alone_b = full_run(work_b, replay_b, "Бондаренко", teachers);
    ASSERT_FALSE(HasFailure());

    // on a busy machine one run may end before the other starts: then again
    int switches = 0;
    for (int attempt = 0; attempt < 3 && switches < 2 && !HasFailure(); ++attempt) {
        TempFolder data;
        {
            ProgramRun a(replay_args(data.path(), replay_a), work_a.path());
            ProgramRun b(replay_args(data.path(), replay_b), work_b.path());
            const RunEnd end_a = a.wait(), end_b = b.wait();
            EXPECT_EQ(end_a.status, 0) << end_a.err;
            EXPECT_EQ(end_b.status, 0) << end_b.err;
        }
        const std::string file = school_file(data.path(), school);
        const auto blocks = whole_blocks(file);
        ASSERT_EQ(blocks.size(), 2u * teachers);
        // each instance's blocks, taken out in order, are what it writes alone
        const std::string a_opening = to_cp1251("Вчитель: Коваленко ").bytes;
        std::string of_a, of_b;
        switches = 0;
        for (std::size_t n = 0; n < blocks.size(); ++n) {
            const bool from_a = blocks[n].starts_with(a_opening);
            (from_a ? of_a : of_b) += blocks[n];
            if (n > 0 && from_a != blocks[n - 1].starts_with(a_opening)) ++switches;
        }
        EXPECT_TRUE(of_a == alone_a) << "the first instance's blocks differ from its run alone";
        EXPECT_TRUE(of_b == alone_b) << "the second instance's blocks differ from its run alone";
        // saved from the statement: one header, and a row for every block in its order
        const std::vector<std::string> rows = saved_sheet_teachers(work_a, data.path());
        ASSERT_EQ(rows.size(), 2u * teachers);
        for (std::size_t n = 0; n < rows.size(); ++n)
            EXPECT_TRUE(blocks[n].starts_with(to_cp1251("Вчитель: " + rows[n] + "\r\n").bytes)) << "row " << n;
    }
    EXPECT_GT(switches, 1) << "the two runs did not overlap";
}

// A third instance adds and takes back its teacher again and again while two
// others append: a take-back cuts only its own block, at a length it looked at
// under the lock, so none of the others' blocks vanish.
TEST(ThreeInstances, TakingBackLosesNoBlockOfTheOthers) {
    constexpr int teachers = 300, rounds = 100;
    TempFolder work_a, work_b, work_c;
    const auto replay_a = write_replay(work_a.path(), "Коваленко", teachers);
    const auto replay_b = write_replay(work_b.path(), "Бондаренко", teachers);
    const auto replay_c = work_c.path() / "c.jsonl";
    {
        std::ofstream c(replay_c, std::ios::binary);
        for (int n = 0; n < rounds; ++n)
            c << "{\"set\": \"Text2\", \"text\": \"Скасований " << n
              << "\"}\n{\"click\": \"Command2\"}\n{\"menu\": \"mnuTakeBack\"}\n{\"set\": \"Text2\", \"text\": \"\"}\n";
    }
    TempFolder data;
    RunEnd end_c;
    {
        ProgramRun a(replay_args(data.path(), replay_a), work_a.path());
        ProgramRun b(replay_args(data.path(), replay_b), work_b.path());
        ProgramRun c(replay_args(data.path(), replay_c), work_c.path());
        EXPECT_EQ(a.wait().status, 0);
        EXPECT_EQ(b.wait().status, 0);
        end_c = c.wait();
        EXPECT_EQ(end_c.status, 0);
    }
    const std::string file = school_file(data.path(), school);
    const auto blocks = whole_blocks(file);
    const std::string kept_opening = to_cp1251("Вчитель: Скасований ").bytes;
    std::size_t of_a = 0, of_b = 0, of_c = 0;
    for (const std::string_view block : blocks) {
        of_a += block.starts_with(to_cp1251("Вчитель: Коваленко ").bytes);
        of_b += block.starts_with(to_cp1251("Вчитель: Бондаренко ").bytes);
        of_c += block.starts_with(kept_opening);
    }
    EXPECT_EQ(of_a, static_cast<std::size_t>(teachers));
    EXPECT_EQ(of_b, static_cast<std::size_t>(teachers));
    // a take-back refused because another appended after it (found before the cut or under
    // the lock) leaves its block, and says so
    std::size_t refused = 0;
    for (auto at = end_c.out.find("не скасовано: "); at != std::string::npos;
         at = end_c.out.find("не скасовано: ", at + 1))
        ++refused;
    EXPECT_EQ(of_c, refused) << end_c.out.substr(0, 2000);
}

}  // namespace
}  // namespace tariff::testing
