// A failing comparison with a golden file: the few lines that differ, readable,
// and where both files stand, not the bytes of a whole folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "encoding/cp1251.h"
#include "encoding/path_text.h"
#include "tests/golden_diff.h"
#include "tests/support.h"

namespace tariff::testing {
namespace {

namespace fs = std::filesystem;

std::string cp1251(const std::string& utf8) { return to_cp1251(utf8).bytes; }

// N numbered lines of a statement, each ending in CR LF.
std::string statement_lines(int n) {
    std::string text;
    for (int i = 1; i <= n; ++i) text += "Рядок " + std::to_string(i) + "\r\n";
    return cp1251(text);
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

struct DiffCase {
    const char* name;
    std::string expected, actual;
    std::string diff;
    std::size_t max_lines = 40;
};

void PrintTo(const DiffCase& c, std::ostream* out) { *out << c.name; }

const DiffCase diff_cases[] = {
    {"Same", statement_lines(3), statement_lines(3), ""},
    {"OneLineOfAStatementInItsLetters", cp1251("Вчитель: Іваненко\r\nСтавка: 1806\r\nОплата: 496.65\r\nКінець\r\n"),
     cp1251("Вчитель: Іваненко\r\nСтавка: 1806\r\nОплата: 496.66\r\nКінець\r\n"),
     "@@ -1,4 +1,4 @@\n Вчитель: Іваненко\n Ставка: 1806\n-Оплата: 496.65\n+Оплата: 496.66\n Кінець\n"},
    {"FarInALongFileWithTwoLinesAround", statement_lines(1000),
     replaced(statement_lines(1000), cp1251("Рядок 500\r"), cp1251("Рядок п'ятсотий\r")),
     "@@ -498,5 +498,5 @@\n Рядок 498\n Рядок 499\n-Рядок 500\n+Рядок п'ятсотий\n Рядок 501\n Рядок 502\n"},
    {"ALineAddedAndOneRemoved", statement_lines(4),
     replaced(replaced(statement_lines(4), cp1251("Рядок 1\r\n"), ""), cp1251("Рядок 4\r\n"),
              cp1251("Рядок 4\r\nРядок 5\r\n")),
     "@@ -1,4 +1,4 @@\n-Рядок 1\n Рядок 2\n Рядок 3\n Рядок 4\n+Рядок 5\n"},
    {"ChangesFarApartInTwoHunks", statement_lines(20),
     replaced(replaced(statement_lines(20), cp1251("Рядок 2\r"), cp1251("Два\r")), cp1251("Рядок 19\r"),
              cp1251("Дев'ятнадцять\r")),
     "@@ -1,4 +1,4 @@\n Рядок 1\n-Рядок 2\n+Два\n Рядок 3\n Рядок 4\n"
     "@@ -17,4 +17,4 @@\n Рядок 17\n Рядок 18\n-Рядок 19\n+Дев'ятнадцять\n Рядок 20\n"},
    {"ALineEndWithoutItsCarriageReturn", statement_lines(2), replaced(statement_lines(2), "1\r\n", "1\n"),
     "@@ -1,2 +1,2 @@\n-Рядок 1\n+Рядок 1 [LF]\n Рядок 2\n"},
    {"TheLastLineWithoutAnEnd", statement_lines(2), replaced(statement_lines(2), "2\r\n", "2"),
     "@@ -1,2 +1,2 @@\n Рядок 1\n-Рядок 2\n+Рядок 2 [no line end]\n"},
    {"AReplaysOutputInUtf8", "{\"message\": \"Додано\"}\n{\"title\": \"Тарифікація\"}\n",
     "{\"message\": \"Додано\"}\n{\"title\": \"Тарифікація ЗОШ\"}\n",
     "@@ -1,2 +1,2 @@\n {\"message\": \"Додано\"}\n-{\"title\": \"Тарифікація\"}\n+{\"title\": \"Тарифікація ЗОШ\"}\n"},
    {"ControlCharactersEscaped", cp1251("Оплата:\t1\r\n"), cp1251("Оплата:\t1\r\r\n"),
     "@@ -1,1 +1,1 @@\n-Оплата:\\x091\n+Оплата:\\x091\\x0D\n"},
    {"AFileMissingWhole", statement_lines(2), "", "@@ -1,2 +0,0 @@\n-Рядок 1\n-Рядок 2\n"},
    {"ManyChangesCutShort", statement_lines(5), cp1251("Інше\r\nІнше\r\n"),
     "@@ -1,5 +1,2 @@\n-Рядок 1\n-Рядок 2\n-Рядок 3\n... and 4 more changed lines\n", 3},
};

class LineDiff : public ::testing::TestWithParam<DiffCase> {};

TEST_P(LineDiff, ShowsTheDifferingLinesReadable) {
    const DiffCase& c = GetParam();
    EXPECT_EQ(line_diff(c.expected, c.actual, c.max_lines), c.diff);
}

INSTANTIATE_TEST_SUITE_P(Cases, LineDiff, ::testing::ValuesIn(diff_cases),
                         [](const auto& info) { return std::string(info.param.name); });

const fs::path statement_golden =
    fs::path(TARIFF_GOLDEN_DIR) / "replay/create_add_summary/files" / fs::path(u8"Тарифікація ЗОШ № 5.txt");

std::size_t lines_in(const std::string& text) { return static_cast<std::size_t>(std::ranges::count(text, '\n')); }

// One changed line of a real statement fails in a few lines that name both
// files, and the actual bytes are left at the path the failure names.
TEST(GoldenComparison, OfOneChangedLineNamesBothFilesInAFewLines) {
    TempFolder folder;
    const std::string expected = read_bytes(statement_golden);
    ASSERT_NE(expected.find(cp1251("Оплата")), std::string::npos);
    const std::string actual = replaced(expected, cp1251("Оплата"), cp1251("Сплата"));
    const fs::path actual_file = folder.path() / "actual.txt";

    const ::testing::AssertionResult result = same_as_file(statement_golden, actual, actual_file);
    ASSERT_FALSE(result);
    const std::string message = result.message();
    EXPECT_LE(lines_in(message), 10U) << message;
    EXPECT_NE(message.find("--- " + path_to_utf8(statement_golden) + "\n+++ " + path_to_utf8(actual_file) + "\n@@ "),
              std::string::npos)
        << message;
    EXPECT_NE(message.find("\n-Оплата"), std::string::npos) << message;
    EXPECT_NE(message.find("\n+Сплата"), std::string::npos) << message;
    EXPECT_EQ(message.find('\r'), std::string::npos);
    EXPECT_EQ(read_bytes(actual_file), actual);
    EXPECT_TRUE(same_as_file(statement_golden, expected, actual_file));
}

// A replay's folder: of its files only the changed, the missing and the extra
// are named, and the run's files are left whole in the actual folder.
TEST(GoldenComparison, OfAFolderNamesOnlyTheFilesThatDiffer) {
    TempFolder folder;
    const fs::path golden_folder = statement_golden.parent_path();
    FileMap actual = files_in(golden_folder);
    ASSERT_EQ(actual.size(), 5U);  // the statement, its spreadsheet and the list's page, spreadsheet and workbook
    std::string& statement = actual.at("Тарифікація ЗОШ № 5.txt");
    statement = replaced(statement, cp1251("Оплата"), cp1251("Сплата"));
    actual.erase("Тарифікація ЗОШ № 5.csv");
    actual["Зайвий.txt"] = cp1251("Зайвий рядок\r\n");

    const ::testing::AssertionResult result = same_files(golden_folder, actual, folder.path() / "files");
    ASSERT_FALSE(result);
    const std::string message = result.message();
    EXPECT_LE(lines_in(message), 20U) << message;
    EXPECT_NE(message.find("\n-Оплата"), std::string::npos) << message;
    EXPECT_NE(message.find("Тарифікація ЗОШ № 5.csv\n+++ (the run left no such file)\n"), std::string::npos) << message;
    EXPECT_NE(message.find("Зайвий.txt (none)\n+++ "), std::string::npos) << message;
    EXPECT_NE(message.find("\n+Зайвий рядок\n"), std::string::npos) << message;
    EXPECT_EQ(message.find("Тарифікаційний список"), std::string::npos) << message;
    EXPECT_EQ(files_in(folder.path() / "files"), actual);
    EXPECT_TRUE(same_files(golden_folder, files_in(golden_folder), folder.path() / "files"));
}

}  // namespace
}  // namespace tariff::testing
