// Appends that know where their bytes went, and taking them back.
#include <gtest/gtest.h>

#include <fstream>

#include "files/appended_block.h"
#include "tests/support.h"

namespace tariff::testing {
namespace {

void write(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

AppendedBlock appended(const std::filesystem::path& file, std::string_view bytes, std::string_view opening = {}) {
    auto result = append_block(file, bytes, Flush::No, opening);
    if (const auto* failure = std::get_if<WriteFailure>(&result)) ADD_FAILURE() << failure->reason;
    return std::get<AppendedBlock>(result);
}

struct AppendCase {
    const char* name;
    std::optional<std::string> before;  // the file's bytes, none for no file
    std::string opening;
    AppendedBlock expected;  // the file name is filled in
};

void PrintTo(const AppendCase& c, std::ostream* out) { *out << c.name; }

class AppendBlock : public ::testing::TestWithParam<AppendCase> {};

TEST_P(AppendBlock, SaysWhereItsBytesWentAndTakesThemBack) {
    const AppendCase& c = GetParam();
    TempFolder folder;
    const auto file = folder.path() / "f.csv";
    if (c.before) write(file, *c.before);
    AppendedBlock expected = c.expected;
    expected.file = file;

    const AppendedBlock block = appended(file, "row\r\n", c.opening);
    EXPECT_EQ(std::tuple(block.file, block.length_before, block.bytes, block.created),
              std::tuple(expected.file, expected.length_before, expected.bytes, expected.created));
    EXPECT_EQ(read_bytes(file), c.before.value_or("") + block.bytes);
    EXPECT_EQ(block_state(block), BlockState::AsWritten);

    EXPECT_EQ(take_back_block(block, Flush::No), std::nullopt);
    EXPECT_EQ(std::filesystem::exists(file), c.before.has_value());
    EXPECT_EQ(read_bytes(file), c.before.value_or(""));
}

INSTANTIATE_TEST_SUITE_P(
    Files, AppendBlock,
    ::testing::Values(AppendCase{"NewFile", std::nullopt, "", {{}, 0, "row\r\n", true}},
                      AppendCase{"NewFileGetsTheOpening", std::nullopt, "head\r\n", {{}, 0, "head\r\nrow\r\n", true}},
                      AppendCase{"EmptyFileGetsTheOpening", "", "head\r\n", {{}, 0, "head\r\nrow\r\n", false}},
                      AppendCase{"FileWithRowsGetsNone", "head\r\nold\r\n", "head\r\n", {{}, 11, "row\r\n", false}},
                      AppendCase{"FileWithoutOpening", "abc", "", {{}, 3, "row\r\n", false}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ChangeCase {
    const char* name;
    void (*change)(const std::filesystem::path& file);
    BlockState state;
};

void PrintTo(const ChangeCase& c, std::ostream* out) { *out << c.name; }

class BlockChanged : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(BlockChanged, IsFoundOut) {
    TempFolder folder;
    const auto file = folder.path() / "f.txt";
    write(file, "title\r\n");
    const AppendedBlock block = appended(file, "block\r\n");
    GetParam().change(file);
    EXPECT_EQ(block_state(block), GetParam().state);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, BlockChanged,
    ::testing::Values(
        ChangeCase{"ForeignAppend", [](const auto& f) { ASSERT_EQ(append_to_file(f, "x", Flush::No), std::nullopt); },
                   BlockState::Changed},
        ChangeCase{"StartedAnew", [](const auto& f) { write(f, "title\r\n"); }, BlockState::Changed},
        ChangeCase{"SameLengthOtherBytes", [](const auto& f) { write(f, "title\r\nblocK\r\n"); }, BlockState::Changed},
        ChangeCase{"Removed", [](const auto& f) { std::filesystem::remove(f); }, BlockState::Missing},
        ChangeCase{"FolderInItsPlace",
                   [](const auto& f) {
                       std::filesystem::remove(f);
                       std::filesystem::create_directory(f);
                   },
                   BlockState::Missing}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CutFile, SaysWhyWhenAFolderStandsThere) {
    TempFolder folder;
    const auto file = folder.path() / "f.txt";
    std::filesystem::create_directory(file);
    const auto failure = cut_file(file, 0, Flush::No);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->reason, "на місці файлу стоїть папка");
}

}  // namespace
}  // namespace tariff::testing
