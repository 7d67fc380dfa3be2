// The sums of "Вчителі списку…" as both windows show them: kopecks with a
// decimal comma, rounded half up from the figure's text as the list rounds.
#include <gtest/gtest.h>

#include "commands/list_teachers.h"
#include "frontend/teacher_rows.h"
#include "official_list/list_table.h"
#include "official_list/read_list.h"
#include "tests/compose_input.h"

namespace tariff::testing {
namespace {

struct SumCase {
    const char* name;
    const char* figure;
    const char* shown;
};

constexpr SumCase sum_cases[] = {
    {"long_fraction", "2497.61111111111", "2497,61"},
    {"padded_one_decimal", " 1536.7", "1536,70"},
    {"whole", "18", "18,00"},
    {"zero", "0", "0,00"},
    {"half_up", "12.345", "12,35"},
    {"half_up_carries", "99.995", "100,00"},
    {"below_half", "12.3449", "12,34"},
    {"negative_half_as_magnitude", "-.005", "-0,01"},
    {"exponent", " 1.5E+3", "1500,00"},
    {"no_number_as_written", " н/д ", "н/д"},
    {"empty", "", ""},
};

class ShownSum : public ::testing::TestWithParam<SumCase> {};

TEST_P(ShownSum, InKopecksWithADecimalComma) { EXPECT_EQ(shown_sum(GetParam().figure), GetParam().shown); }

INSTANTIATE_TEST_SUITE_P(Figures, ShownSum, ::testing::ValuesIn(sum_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each pay item rounded on its own, as the printed list rounds: history 5 and
// 7 hours at 1397 are 388.0555… and 543.2777…, 388,06 + 543,28 in the list,
// where the total 931.333… would round to 931,33.
TEST(TeacherRows, ShowTheTotalTheListPrints) {
    TeacherInput t;
    t.name = "Коваль Іван";
    t.subjects[4] = {true, {"5", "7", ""}, {}};
    const Statement statement = read_statement(compose_input(t, {}).bytes);
    ListedStatement listed;
    listed.teachers.push_back(std::get<ReadTeacher>(statement.blocks.at(0)));
    const ListTable table = list_in_kopecks({list_teacher(listed.teachers[0])});
    EXPECT_EQ(teacher_rows(listed).rows.at(0)[TeacherRows::sum_column],
              money_text(table.rows.at(0)[list_total_column].value, {}));
    EXPECT_NE(teacher_rows(listed).rows.at(0)[TeacherRows::sum_column],
              shown_sum(listed.teachers[0].figures.total_accrued));
}

TEST(TeacherRows, TheButtonsLettersStandInTheirCaptionsAndDiffer) {
    for (const Mnemonic& m : {TeacherRows::pick, TeacherRows::close})
        EXPECT_NE(m.name.find(m.letter), std::string_view::npos) << m.name;
    EXPECT_NE(folded_letter(TeacherRows::pick.letter), folded_letter(TeacherRows::close.letter));
}

}  // namespace
}  // namespace tariff::testing
