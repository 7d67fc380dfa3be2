// One person listed in several blocks: one number, one name and one total a
// month in the list over a row per block, counted once as a teacher, while
// her loads and pay still add up in every column.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "official_list/list_csv.h"
#include "official_list/list_html.h"
#include "official_list/list_table.h"
#include "official_list/persons.h"
#include "official_list/read_list.h"
#include "teacher/posts.h"
#include "tests/compose_input.h"
#include "tests/duty_names.h"
#include "tests/support.h"

namespace tariff::testing {
namespace {

struct PersonsCase {
    const char* name;
    std::vector<std::string_view> names;
    std::vector<std::vector<std::size_t>> persons;
};

TEST(Persons, AreNamesAsTypedWithoutTheBlanksAround) {
    const PersonsCase cases[] = {
        {"one name twice", {"Коваль Іван", "Коваль Іван"}, {{0, 1}}},
        {"blanks around", {" Коваль Іван\t", "Коваль Іван  ", "Коваль Іван"}, {{0, 1, 2}}},
        {"a blank inside is kept", {"Коваль  Іван", "Коваль Іван"}, {{0}, {1}}},
        {"letters' case is kept", {"коваль іван", "Коваль Іван"}, {{0}, {1}}},
        {"a Latin I is another letter", {"Коваль Iван", "Коваль Іван"}, {{0}, {1}}},
        {"initials tell two apart", {"Коваль І. І.", "Коваль І. П."}, {{0}, {1}}},
        {"in the order of the first block", {"Б", "А", "Б", "В", "А", "Б"}, {{0, 2, 5}, {1, 4}, {3}}},
        {"names of blanks are one", {" ", "  "}, {{0, 1}}},
        {"none", {}, {}},
    };
    for (const PersonsCase& c : cases) EXPECT_EQ(persons_of(c.names), c.persons) << c.name;
}

// Stage I history, 9 hours.
TeacherInput historian(std::string name) {
    TeacherInput t;
    t.name = std::move(name);
    t.service = {"12", "3", ""};
    t.subjects[4] = {true, {"9", "", ""}, {}};
    return t;
}

// Коваль Іван teaches, Мороз Ольга between, and Коваль Іван again, typed
// with a blank after his name, as the school's psychologist with a cabinet.
std::string statement_of_three() {
    TeacherInput psychologist = historian("Коваль Іван ");
    psychologist.subjects[4] = {};
    psychologist.post = 4;
    psychologist.post_percent = "50";
    psychologist.duties[cabinet] = {true, "10"};
    return compose_input(historian("Коваль Іван"), {}).bytes + compose_input(historian("Мороз Ольга"), {}).bytes +
           compose_input(psychologist, {}).bytes;
}

// The rows between the table's heading and its totals, where a person's rows stand.
std::string body_of(const std::string& html) {
    const std::size_t from = html.find("</thead>\n<tbody>\n");
    const std::size_t to = html.find("<tr class=\"totals\">");
    return from == std::string::npos || to == std::string::npos ? html : html.substr(from, to - from);
}

TEST(PersonRows, StandTogetherUnderOneNumberNameAndTotal) {
    const ReadList list = read_list(statement_of_three());
    ASSERT_FALSE(list.error) << list.error->message();
    ASSERT_EQ(list.teachers.size(), 3U);
    const ListTable table = list_in_kopecks(list.teachers);
    ASSERT_FALSE(table.problem) << *table.problem;
    EXPECT_TRUE(matches_golden("list/person_in_two_blocks.html", body_of(list_html({}, table))));
    EXPECT_TRUE(matches_golden("list/person_in_two_blocks.csv", list_csv(table)));

    ASSERT_EQ(table.rows.size(), 3U);
    EXPECT_EQ(table.rows[0][0].text, "1");
    EXPECT_EQ(table.rows[1][0].text, "");  // her second block, under her
    EXPECT_EQ(table.rows[2][0].text, "2");
    EXPECT_EQ(table.rows[2][1].text, "Мороз Ольга");
    // her total is the sum of both rows' accrued cells; the totals row sums every row
    Hundredths hers = 0;
    for (std::size_t r = 0; r < 2; ++r)
        for (std::size_t c = 0; c < list_column_count; ++c)
            if (list_columns()[c].accrued) hers += table.rows[r][c].value;
    EXPECT_EQ(table.rows[0][list_total_column].value, hers);
    EXPECT_EQ(table.rows[1][list_total_column].value, 0);
    for (std::size_t c = 0; c < list_column_count; ++c) {
        if (list_columns()[c].kind == CellKind::Text) continue;
        Hundredths column = 0;
        for (const ListRowCells& row : table.rows) column += row[c].value;
        EXPECT_EQ(table.totals[c], column) << c;
    }
    // the number of rates stays the sum of every block's loads: 9 ÷ 18 and half a rate
    EXPECT_EQ(table.rows[0][list_rates_column].value, 50);
    EXPECT_EQ(table.rows[1][list_rates_column].value, 50);
    EXPECT_EQ(table.totals[list_rates_column], 150);
    EXPECT_FALSE(totals_difference(table)) << "the list's total is the statement's to the kopeck";
}

// A block with its total accrued made 1000 грн more, as by hand.
std::string edited(std::string block) {
    const std::string label =
        "\xC2\xF1\xFC\xEE\xE3\xEE \xED\xE0\xF0\xE0\xF5\xEE\xE2\xE0\xED\xEE: ";  // "Всього нараховано: "
    const std::size_t at = block.rfind(label) + label.size();
    const std::size_t end = block.find('\r', at);
    block.replace(at, end - at, " " + std::to_string(1000 + std::stoi(block.substr(at, end - at))));
    return block;
}

// The list read a block at a time gathers a person's later blocks to her
// first, as the list that holds every block does, and names the blocks
// edited by hand in file order all the same.
TEST(PersonRows, AreTheSameReadABlockAtATime) {
    const std::string three = statement_of_three();
    const std::string title = "\xD2\xE0\xF0\xE8\xF4\xB3\xEA\xE0\xF6\xB3\xFF 1\r\n-----------\r\n";  // "Тарифікація 1"
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"her blocks apart", three},
        {"her blocks apart and once more", three + compose_input(historian("  Коваль Іван"), {}).bytes},
        {"her first block before a title", compose_input(historian("Коваль Іван"), {}).bytes + title + three},
        {"her later block and the one between edited", compose_input(historian("Коваль Іван"), {}).bytes +
                                                           edited(compose_input(historian("Мороз Ольга"), {}).bytes) +
                                                           edited(compose_input(historian("Коваль Іван"), {}).bytes)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ReadList kept = read_list(c.bytes);
        const ListTable table = list_in_kopecks(kept.teachers);
        const StreamedList streamed = stream_list(c.bytes, {.table = default_rate_grades});
        EXPECT_EQ(streamed.table.totals, table.totals);
        EXPECT_EQ(streamed.table.edited, table.edited);
        std::vector<ListRowCells> rows;
        each_list_row(c.bytes, streamed, default_rate_grades, [&](const ListRowCells& row) { rows.push_back(row); });
        ASSERT_EQ(rows.size(), table.rows.size());
        for (std::size_t r = 0; r < rows.size(); ++r) {
            EXPECT_EQ(rows[r].person_rows, table.rows[r].person_rows) << r;
            EXPECT_EQ(rows[r].note, table.rows[r].note) << r;
            for (std::size_t i = 0; i < list_column_count; ++i) {
                EXPECT_EQ(rows[r][i].text, table.rows[r][i].text) << r << ", " << i;
                EXPECT_EQ(rows[r][i].value, table.rows[r][i].value) << r << ", " << i;
            }
        }
    }
}

}  // namespace
}  // namespace tariff::testing
