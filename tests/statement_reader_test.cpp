// The statement read back: every golden statement, a few blocks whose values
// matter, and a table of files this program could not have written.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "encoding/cp1251.h"
#include "number_text/number_text.h"
#include "statement/encoded_lines.h"
#include "statement/line_match.h"
#include "statement/statement_reader.h"
#include "tests/duty_names.h"
#include "tests/support.h"

namespace tariff {
namespace {

using testing::additional;
using testing::cabinet;
using testing::club;
using testing::sports;

std::string cp1251(std::string_view utf8) { return to_cp1251(utf8).bytes; }

// Lines joined with CR LF, in Windows-1251.
std::string file_of(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& l : lines) bytes += cp1251(l) + "\r\n";
    return bytes;
}

const std::filesystem::path golden_dir = TARIFF_GOLDEN_DIR;

std::vector<std::filesystem::path> golden_statements() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(golden_dir))
        if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path());
    std::ranges::sort(files);
    return files;
}

BlockPlace place_of(const StatementBlock& block) {
    return std::visit([](const auto& b) { return b.place; }, block);
}

TEST(StatementReader, EveryGoldenStatementReadsWholeBlockAfterBlock) {
    const std::vector<std::filesystem::path> files = golden_statements();
    ASSERT_GT(files.size(), 40U);
    for (const std::filesystem::path& file : files) {
        // UTF-8 on every system: the folders of the replays have Cyrillic names
        const std::u8string name = file.u8string();
        SCOPED_TRACE(std::string(name.begin(), name.end()));
        const std::string bytes = testing::read_bytes(file);
        const Statement statement = read_statement(bytes);
        ASSERT_FALSE(statement.error) << statement.error->message();
        std::uint64_t at = 0;
        for (const StatementBlock& block : statement.blocks) {
            EXPECT_EQ(place_of(block).offset, at);
            at += place_of(block).size;
        }
        EXPECT_EQ(at, bytes.size());
    }
}

TEST(StatementReader, TeachersAndSummaryInFileOrder) {
    const Statement statement =
        read_statement(testing::read_bytes(golden_dir / "file/summary_two_senior_teachers.txt"));
    ASSERT_FALSE(statement.error);
    ASSERT_EQ(statement.blocks.size(), 3U);
    const auto& first = std::get<ReadTeacher>(statement.blocks[0]);
    EXPECT_EQ(first.input.category, "ІІ категорія");
    EXPECT_TRUE(first.input.senior);
    EXPECT_EQ(first.rates.category_grade, 2U);
    EXPECT_EQ(first.figures.category_rate, " 1551");
    EXPECT_EQ(first.figures.senior_supplement, " 155.1");
    EXPECT_EQ(first.figures.working_rate(), " 1706.1");
    EXPECT_EQ(first.place.first_line, 1U);
    EXPECT_EQ(std::get<ReadTeacher>(statement.blocks[1]).place.first_line, 14U);
    const auto& summary = std::get<SummaryBlock>(statement.blocks[2]);
    EXPECT_EQ(summary.totals[0], " 3551.9");
    EXPECT_EQ(summary.place.offset + summary.place.size,
              testing::read_bytes(golden_dir / "file/summary_two_senior_teachers.txt").size());
}

TEST(StatementReader, PostLessonsAndDutiesGiveTheirInputsAndFigures) {
    const auto read = [](const char* name) {
        const Statement s = read_statement(testing::read_bytes(golden_dir / name));
        EXPECT_FALSE(s.error);
        return std::get<ReadTeacher>(s.blocks.at(0));
    };
    const ReadTeacher deputy = read("posts/deputy_percent_sign_typed.txt");
    EXPECT_EQ(deputy.input.post, 2U);
    EXPECT_EQ(deputy.input.post_percent, "20%");
    EXPECT_EQ(deputy.rates.post_rate, "2062");
    EXPECT_EQ(deputy.figures.post_salary, " 412.4");

    const ReadTeacher history = read("lessons/history_row.txt");
    EXPECT_TRUE(history.input.subjects[4].ticked);
    EXPECT_EQ(history.input.subjects[4].hours, (StageTexts{"9", "", "4.5"}));
    EXPECT_EQ(history.figures.lessons[4], (StageFigures{" 698.5", " 0", " 349.25"}));

    const ReadTeacher other = read("lessons/other_subject_unnamed.txt");
    EXPECT_TRUE(other.input.other.ticked);
    EXPECT_EQ(other.input.other.name, "");
    EXPECT_TRUE(other.doubts.empty());

    const ReadTeacher duties = read("duties/all_four.txt");
    EXPECT_TRUE(duties.input.duties[club].ticked && duties.input.duties[sports].ticked &&
                duties.input.duties[cabinet].ticked && duties.input.duties[additional].ticked);
    EXPECT_FALSE(duties.figures.duties[club].empty());
}

TEST(StatementReader, StreamReadsTheSameBlocksAsBytes) {
    const std::string bytes = testing::read_bytes(golden_dir / "file/title_and_two_teachers.txt");
    std::istringstream in(bytes);
    StatementReader stream(in);
    const Statement whole = read_statement(bytes);
    std::size_t n = 0;
    while (auto block = stream.next()) {
        ASSERT_LT(n, whole.blocks.size());
        EXPECT_EQ(place_of(*block), place_of(whole.blocks[n++]));
    }
    EXPECT_FALSE(stream.error());
    EXPECT_EQ(n, whole.blocks.size());
}

TEST(StatementReader, BlockBytesAreThoseOfTheBlockReadFromBytesOrAKeepingStream) {
    const std::string bytes = testing::read_bytes(golden_dir / "file/title_and_two_teachers.txt");
    std::istringstream in(bytes);
    StatementReader stream(in, true);
    StatementReader memory(bytes);
    std::size_t n = 0;
    while (auto block = stream.next()) {
        const auto same = memory.next();
        ASSERT_TRUE(same);
        const BlockPlace place = place_of(*block);
        EXPECT_EQ(stream.block_bytes(), bytes.substr(place.offset, place.size));
        EXPECT_EQ(memory.block_bytes(), bytes.substr(place.offset, place.size));
        ++n;
    }
    EXPECT_GT(n, 2U);
    std::istringstream again(bytes);
    StatementReader plain(again);
    ASSERT_TRUE(plain.next());
    EXPECT_EQ(plain.block_bytes(), "");
}

// Lines match a block's bytes exactly where their encoding equals them.
TEST(StatementReader, LinesEncodeAsTheBytesTheirEncodingEquals) {
    LineBlock lines;
    lines.line("Вчитель: Іваненко");
    lines.line("-----------");
    const std::string bytes = encode_lines(lines).bytes;
    EXPECT_TRUE(encodes_as(lines, bytes));
    for (const std::string& other : {bytes.substr(0, bytes.size() - 1), bytes + "\r\n", bytes.substr(2),
                                     std::string("\xC2\xF7\xE8\xF2\xE5\xEB\xFC: \xB2\r\n-----------\r\n")})
        EXPECT_FALSE(encodes_as(lines, other));
    LineBlock joined;
    joined.line("Вчитель: Іваненко\r\n-----------");
    EXPECT_EQ(encodes_as(joined, bytes), encode_lines(joined).bytes == bytes);
    LineBlock unencodable;
    unencodable.line("Вчитель: 日本");
    EXPECT_FALSE(encodes_as(unencodable, "\r\n"));
}

// An amount is what the number text writes: the same text read and written again.
TEST(StatementReader, AmountsAreTheTextsTheNumberTextWrites) {
    for (const char* written : {" 0", " 1397", " 155.1", " .5", "-.25", " 388.055555555556", " 100000000000000",
                                " .000000000000001", " 1E15", " 1.5E20", "-2.5E-16"})
        EXPECT_TRUE(is_written_amount(written)) << written;
    for (const char* other : {"",
                              "0",
                              "1397",
                              "+1397",
                              " 01397",
                              " 0.5",
                              " 1.50",
                              " 1.",
                              " .",
                              "-0",
                              " 1,5",
                              " 1e3",
                              " inf",
                              " nan",
                              "  5",
                              " 5 ",
                              " 1397.000000000001",
                              " 1000000000000000",
                              " 1E14",
                              " 1.50E20",
                              " .0000000000000001"})
        EXPECT_FALSE(is_written_amount(other)) << other;
    // and any text at all agrees with reading it and writing it again
    std::mt19937 random(7);
    const std::string_view characters = " -0123456789.E";
    for (int n = 0; n < 200000; ++n) {
        std::string text(1, random() % 2 ? ' ' : '-');
        for (std::size_t k = 1 + random() % 18; k > 0; --k) text += characters[random() % characters.size()];
        EXPECT_EQ(is_written_amount(text), num_to_text(text_to_num(text)) == text && is_finite_text(text)) << text;
    }
}

// The smallest teacher block, as the add command writes it for a name alone.
std::vector<std::string> plain_block() {
    return {"Вчитель: Іваненко І. І.",
            "Стаж роботи на 01.09.2026:",
            "7 років 3 місяців 14 днів",
            "Категорія: спеціаліст(1)",
            "Ставка без надбавок:  1397",
            "Престиж: 20%",
            "Оплата:  0",
            "Стаж:  0",
            "Всього нараховано:  0",
            "-----------"};
}

std::vector<std::string> with_line(std::size_t at, std::string line, bool replace = true) {
    std::vector<std::string> lines = plain_block();
    if (replace)
        lines[at] = std::move(line);
    else
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
    return lines;
}

struct Malformed {
    const char* name;
    std::string bytes;
    std::string message;
    bool torn = false;
};

void PrintTo(const Malformed& m, std::ostream* out) { *out << m.name; }

class MalformedStatement : public ::testing::TestWithParam<Malformed> {};

TEST_P(MalformedStatement, NamesTheLineAndWhatWasExpected) {
    const Malformed& m = GetParam();
    const Statement statement = read_statement(m.bytes);
    ASSERT_TRUE(statement.error);
    EXPECT_EQ(statement.error->message(), m.message);
    EXPECT_EQ(statement.error->torn, m.torn);
}

std::string cut(std::string bytes, std::size_t drop) { return bytes.substr(0, bytes.size() - drop); }

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedStatement,
    ::testing::Values(
        Malformed{"UnknownFirstLine", file_of({"Привіт"}),
                  "рядок 1: очікувано «Вчитель: …», «Тарифікація …» або «Сума всіх ставок:  …»"},
        Malformed{"LfWithoutCr", cp1251("Тарифікація ЗОШ\n-----------\r\n"),
                  "рядок 1: очікувано CR LF у кінці рядка, а не лише LF"},
        Malformed{"CrInsideLine", cp1251("Тарифікація ЗОШ\r1\r\n-----------\r\n"),
                  "рядок 1: очікувано CR лише перед LF у кінці рядка"},
        Malformed{"UnassignedByte", file_of({"Тарифікація ЗОШ"}) + "\x98\r\n",
                  "рядок 2: очікувано знаки Windows-1251, а не байт 0x98"},
        Malformed{"TitleWithoutDash", file_of({"Тарифікація ЗОШ", "Вчитель: А"}), "рядок 2: очікувано «-----------»"},
        Malformed{"TitleWithoutSchool", file_of({"Тарифікація ", "-----------"}),
                  "рядок 1: очікувано назву школи після «Тарифікація »"},
        Malformed{"TornLastLine", cut(file_of(plain_block()), 5),
                  "рядок 10: очікувано CR LF у кінці рядка: файл обривається посеред рядка", true},
        Malformed{"TornBlock", cut(file_of(plain_block()), 13), "рядок 10: очікувано «-----------»: файл обривається",
                  true},
        Malformed{"NextBlockAfterATornOne", file_of(with_line(7, "Вчитель: Петренко П. П.")),
                  "рядок 8: очікувано «-----------» в кінці блоку вчителя з рядка 1 перед новим блоком"},
        Malformed{"NoName", file_of(with_line(0, "Вчитель: ")), "рядок 1: очікувано ім'я вчителя після «Вчитель: »"},
        Malformed{"DateWithOneDot", file_of(with_line(1, "Стаж роботи на 01.2026:")),
                  "рядок 2: очікувано «Стаж роботи на день.місяць.рік:»"},
        Malformed{"ServiceWithoutMonths", file_of(with_line(2, "7 років 3 14 днів")),
                  "рядок 3: очікувано «… років … місяців … днів»"},
        Malformed{"AmountWithComma", file_of(with_line(4, "Ставка без надбавок:  1397,5")),
                  "рядок 5: очікувано суму після «Ставка без надбавок: », як її пише програма"},
        Malformed{"AmountWithoutBlank", file_of(with_line(4, "Ставка без надбавок: 1397")),
                  "рядок 5: очікувано суму після «Ставка без надбавок: », як її пише програма"},
        Malformed{"AmountOfSixteenDigits", file_of(with_line(4, "Ставка без надбавок:  1397.000000000001")),
                  "рядок 5: очікувано суму після «Ставка без надбавок: », як її пише програма"},
        Malformed{"SeniorWithoutSupplement", file_of(with_line(5, "Звання: старший вчитель", false)),
                  "рядок 7: очікувано «Надбавка за старшого вчителя: …»"},
        Malformed{"LessonWithoutPay", file_of(with_line(5, "Уроки історії в І ст.:   5", false)),
                  "рядок 7: очікувано «Оплата: …»"},
        Malformed{"UnknownSection", file_of(with_line(5, "Спів: 5", false)),
                  "рядок 6: очікувано «Звання: старший вчитель», «Підвищення посадового окладу на …%: …», … або "
                  "«Престиж: …%»"},
        // read as the lessons of a subject that the operator named
        Malformed{"LessonsOfAnUnknownSubjectWithoutPay", file_of(with_line(5, "Уроки співу в І ст.:   5", false)),
                  "рядок 7: очікувано «Оплата: …»"},
        Malformed{"SupplementsMissing", file_of(with_line(7, "Всього нараховано:  0")), "рядок 8: очікувано «Стаж: …»"},
        Malformed{"LineAfterTotal", file_of(with_line(9, "Стаж:  0", false)), "рядок 10: очікувано «-----------»"},
        Malformed{"SummaryCut", file_of({"Сума всіх ставок:  0", "Сума всіх уроків І ст.  :0"}),
                  "рядок 3: очікувано «Сума всіх уроків ІІ ст. :…»: файл обривається", true},
        Malformed{"SummaryTotalAsText", file_of({"Сума всіх ставок:  0", "Сума всіх уроків І ст.  :п'ять"}),
                  "рядок 2: очікувано суму після «Сума всіх уроків І ст.  :», як її пише програма"}));

}  // namespace
}  // namespace tariff
