// Create-new never destroys a list silently, and a statement is judged whole
// or torn by its last lines.
#include <gtest/gtest.h>

#include <fstream>

#include "encoding/cp1251.h"
#include "files/torn_tail.h"
#include "tests/steps.h"

namespace tariff::testing {
namespace {

// Plays commands on a Desk to see when Command1 keeps the old list as a copy, then calls
// ends_whole and torn_tail directly on prepared bytes. Texts are written in UTF-8 and turned into
// cp1251 first, because both functions judge the bytes as they stand in the file. The summary
// below serves both the table of endings and the torn tail test.
const std::string school = "ЗОШ І - ІІІ ст. смт Зорелуг";

// Spells the copy's name out by hand, so a change in the program's naming shows as a failure.
std::filesystem::path copy_path(const Desk& desk, int n) {
    return desk.folder.path() / path_from_utf8("Тарифікація " + school + " (копія " + std::to_string(n) + ").txt");
}

TEST(CreateNew, KeepsAListOfTeachersInTheNextFreeNumberedCopy) {
    Desk desk;
    play(desk, {click("Command1"), set("Text2", "Іваненко І. І."), click("Command2")});
    // Taken before the second Command1, which replaces the statement; copy 2 must hold these very
    // bytes.
    const std::string list = desk.file();
    // a copy already there is never written over
    std::ofstream(copy_path(desk, 1), std::ios::binary) << "someone's own copy";
    play(desk, {click("Command1")});
    EXPECT_EQ(read_bytes(copy_path(desk, 1)), "someone's own copy");
    EXPECT_EQ(read_bytes(copy_path(desk, 2)), list);
    EXPECT_EQ(desk.commands.kept_copy(), copy_path(desk, 2));
    EXPECT_TRUE(desk.messages.shown.empty());
    // a title alone is no list: no copy
    play(desk, {click("Command1")});
    EXPECT_FALSE(std::filesystem::exists(copy_path(desk, 3)));
    EXPECT_EQ(desk.file(), to_cp1251("Тарифікація " + school + "\r\n-----------\r\n").bytes);
}

struct Ending {
    const char* name;
    std::string text;  // UTF-8, encoded for the file
    bool whole;
};

std::ostream& operator<<(std::ostream& out, const Ending& e) { return out << e.name; }

class StatementEnd : public ::testing::TestWithParam<Ending> {};

TEST_P(StatementEnd, IsWholeOnlyAfterADashLineOrAWholeSummary) {
    const std::string bytes = to_cp1251(GetParam().text).bytes;
    EXPECT_EQ(ends_whole(bytes, true), GetParam().whole);
    // the same judgement from the last bytes alone, the dash line before them with its line end
    const std::string longer = to_cp1251("Вчитель: А\r\n-----------\r\n").bytes + bytes;
    // The 15 extra bytes are the line end of the teacher line (2), eleven dashes (11) and their
    // own line end (2), so the view starts just before the dash line. If bytes is empty, the view
    // ends with that dash line and counts as whole.
    EXPECT_EQ(ends_whole(std::string_view(longer).substr(longer.size() - bytes.size() - 15), false),
              GetParam().whole || bytes.empty());
}

const std::string summary =
    "Сума всіх ставок:   1397\r\nСума всіх уроків І ст.  : 5\r\nСума всіх уроків ІІ ст. : 0\r\n"
    "Сума всіх уроків ІІІ ст.: 0\r\nСума всіх зарплат:  1397\r\n";

// A dash line needs all eleven dashes, the start of a line and its full CR LF: ten dashes, dashes
// after a name or a missing LF each make the end torn.
INSTANTIATE_TEST_SUITE_P(
    Endings, StatementEnd,
    ::testing::Values(Ending{"Empty", "", true}, Ending{"Title", "Тарифікація Ш\r\n-----------\r\n", true},
                      Ending{"Summary", summary, true},
                      Ending{"SummaryWithoutItsLastLineEnd", summary.substr(0, summary.size() - 2), false},
                      Ending{"SummaryWithoutItsFirstLine", summary.substr(summary.find("\r\n") + 2), false},
                      Ending{"DashLineWithoutLf", "Вчитель: Б\r\n-----------\r", false},
                      Ending{"ShortDashLine", "Вчитель: Б\r\n----------\r\n", false},
                      Ending{"BlockWithoutDashLine", "Вчитель: Б\r\nСтаж: 5\r\n", false},
                      Ending{"DashesGluedToALine", "Вчитель: Б-----------\r\n", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TornTail, EndsAfterTheLastWholeBlockAndNamesTheTornTeacher) {
    const std::string whole =
        to_cp1251("Тарифікація Ш\r\n-----------\r\nВчитель: А\r\n-----------\r\n" + summary).bytes;
    // The tail holds two unfinished teachers, and the last one is named. The length counts cp1251
    // bytes and covers the summary too, while the name comes back in UTF-8.
    const TornTail torn = torn_tail(whole + to_cp1251("Вчитель: Б\r\nСтаж: 5\r\nВчитель: В\r\nКатег").bytes);
    EXPECT_EQ(torn.whole_length, whole.size());
    EXPECT_EQ(torn.teacher, "В");
}

}  // namespace
}  // namespace tariff::testing
