// The locked append of the statement, on every system the core is built for:
// writers in threads take turns, a block a failed cut-back may have left is
// not written twice, a torn tail is kept and cut off, and only regular files
// of one name are opened.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "encoding/cp1251.h"
#include "encoding/path_text.h"
#include "files/system_reason.h"
#include "files/whole_append.h"
#include "tests/support.h"

namespace tariff::testing {
namespace {

const std::string block = to_cp1251("Вчитель: Бойко\r\nСтаж: 5\r\n-----------\r\n").bytes;
const std::string title = to_cp1251("Тарифікація Ш\r\n-----------\r\n").bytes;

std::filesystem::path statement_in(const TempFolder& folder) {
    return folder.path() / path_from_utf8("Тарифікація Ш.txt");
}

AppendResult append(const std::filesystem::path& file, std::string_view bytes,
                    std::optional<AppendedBlock>* uncertain = nullptr) {
    return append_whole(file, AppendPlan{bytes, {}, true, Flush::No}, uncertain);
}

TEST(WholeAppend, WritersInThreadsTakeTurns) {
    TempFolder folder;
    const auto file = statement_in(folder);
    std::vector<std::thread> writers;
    for (int t = 0; t < 4; ++t)
        writers.emplace_back([&] {
            for (int n = 0; n < 100; ++n) EXPECT_FALSE(append(file, block).failure);
        });
    for (std::thread& w : writers) w.join();
    std::string all;
    for (int n = 0; n < 400; ++n) all += block;
    EXPECT_TRUE(read_bytes(file) == all);
}

TEST(WholeAppend, FindsABlockThatAFailedCutBackLeftInsteadOfWritingItTwice) {
    TempFolder folder;
    const auto file = statement_in(folder);
    std::ofstream(file, std::ios::binary) << title;
    AppendResult first = append(file, block);
    ASSERT_TRUE(first.block);
    std::optional<AppendedBlock> uncertain = first.block;  // as if its cut-back had failed
    const AppendResult retry = append(file, block, &uncertain);
    ASSERT_TRUE(retry.block);
    EXPECT_EQ(retry.block->length_before, title.size());
    EXPECT_EQ(read_bytes(file), title + block);
    EXPECT_FALSE(uncertain);
    // once the file has moved on, the same bytes are a new block
    uncertain = retry.block;
    std::ofstream(file, std::ios::binary | std::ios::app) << block;
    ASSERT_TRUE(append(file, block, &uncertain).block);
    EXPECT_EQ(read_bytes(file), title + block + block + block);
}

TEST(WholeAppend, KeepsATornTailInACopyAndCutsItOff) {
    TempFolder folder;
    const auto file = statement_in(folder);
    const std::string torn = title + block.substr(0, 20);
    std::ofstream(file, std::ios::binary) << torn;
    const AppendResult result = append(file, block);
    ASSERT_TRUE(result.block && result.healed);
    EXPECT_EQ(result.healed->teacher, "Бойко");
    EXPECT_EQ(result.healed->copy, folder.path() / path_from_utf8("Тарифікація Ш (копія 1).txt"));
    EXPECT_EQ(read_bytes(result.healed->copy), torn);
    EXPECT_EQ(read_bytes(file), title + block);
}

TEST(CutBack, LeavesAFileThatMovedOnAsItIs) {
    TempFolder folder;
    const auto file = statement_in(folder);
    std::ofstream(file, std::ios::binary) << title;
    const AppendResult written = append(file, block);
    ASSERT_TRUE(written.block);
    std::ofstream(file, std::ios::binary | std::ios::app) << block;
    const auto failure = cut_back(*written.block, Flush::No);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->reason, changed_by_another);
    EXPECT_EQ(read_bytes(file), title + block + block);
}

TEST(NotARegularFile, FolderInItsPlaceIsRefused) {
    TempFolder folder;
    const auto file = statement_in(folder);
    std::filesystem::create_directory(file);
    const AppendResult result = append(file, block);
    ASSERT_TRUE(result.failure);
    EXPECT_EQ(result.failure->reason, folder_in_place);
}

TEST(NotARegularFile, HardLinkIsRefusedAndTheOtherNameKeepsItsBytes) {
    TempFolder folder;
    const auto file = statement_in(folder);
    const auto other = folder.path() / "other.txt";
    std::ofstream(other, std::ios::binary) << title;
    std::error_code ec;
    std::filesystem::create_hard_link(other, file, ec);
    if (ec) GTEST_SKIP() << "no hard links here: " << ec.message();
    const AppendResult result = append(file, block);
    ASSERT_TRUE(result.failure);
    EXPECT_EQ(result.failure->reason, hard_link_in_place);
    EXPECT_EQ(read_bytes(other), title);
}

// An append looks at every line once: what it found whole before is not read
// again, but what another program wrote since, or a file put in its place, is.
TEST(WholeAppend, FindsOtherLineEndsWrittenBetweenTwoAppends) {
    struct Between {
        const char* name;
        void (*change)(const std::filesystem::path& file);
        const char* says;
    };
    const Between cases[] = {
        {"a bare LF appended by another program",
         [](const std::filesystem::path& f) { std::ofstream(f, std::ios::binary | std::ios::app) << "x\n"; },
         "рядок 6: очікувано CR LF у кінці рядка, а не лише LF"},
        {"the same bytes with LF only, put in its place",
         [](const std::filesystem::path& f) {
             std::string bytes = read_bytes(f);
             for (auto at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at))
                 bytes.erase(at, 1);
             const auto other = f.parent_path() / "other";
             std::ofstream(other, std::ios::binary) << bytes;
             std::filesystem::rename(other, f);
         },
         "рядок 1: очікувано CR LF у кінці рядка, а не лише LF"},
    };
    for (const Between& c : cases) {
        TempFolder folder;
        const auto file = statement_in(folder);
        std::ofstream(file, std::ios::binary) << title;
        ASSERT_TRUE(append(file, block).block) << c.name;
        c.change(file);
        const std::string changed = read_bytes(file);
        const AppendResult refused = append(file, block);
        ASSERT_TRUE(refused.failure) << c.name;
        EXPECT_TRUE(refused.failure->foreign) << c.name;
        EXPECT_EQ(refused.failure->reason, c.says) << c.name;
        EXPECT_FALSE(refused.healed) << c.name;
        EXPECT_EQ(read_bytes(file), changed) << c.name;
    }
}

}  // namespace
}  // namespace tariff::testing
