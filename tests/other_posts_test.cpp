#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/slips.h"
#include "pay/other_post_checks.h"

namespace tariff {
namespace {

struct FindingCase {
    const char* name;
    std::array<OtherPostInput, other_post_rows> rows;
    std::string category = "Вища категорія";
    std::vector<OtherPostFinding> expected;
    std::string first_box = "1397";
    std::string highest_box = "1806";
};

class OtherPostFindings : public ::testing::TestWithParam<FindingCase> {};

TEST_P(OtherPostFindings, NameTheBoxAndWhatIsWrong) {
    const FindingCase& c = GetParam();
    TeacherInput teacher;
    teacher.category = c.category;
    teacher.other_posts = c.rows;
    RateScale scale;
    scale.category_rates[0] = c.first_box;
    scale.category_rates[4] = c.highest_box;
    EXPECT_EQ(other_post_findings(teacher, scale), c.expected);
}

const Field post_1 = field(FieldKind::OtherPost, 0), post_2 = field(FieldKind::OtherPost, 1);
const Field load_1 = field(FieldKind::OtherPostLoad, 0), load_2 = field(FieldKind::OtherPostLoad, 1);

INSTANTIATE_TEST_SUITE_P(
    Rows, OtherPostFindings,
    ::testing::Values(
        FindingCase{"EmptyRowsAreNoPosts", {}, "Вища категорія", {}},
        FindingCase{"AWholeRateAndFortyHoursAreAllowed",
                    {{{"Практичний психолог", "1"}, {"Вихователь ГПД", "40"}}},
                    "Вища категорія",
                    {}},
        FindingCase{"WordsOfNoPost",
                    {{{"вихователь гпд", "10"}, {}}},
                    "Вища категорія",
                    {{post_1,
                      "посади «вихователь гпд» немає в переліку посад: її не оплачено; виберіть посаду зі "
                      "списку"}}},
        FindingCase{"ALoadWithoutAPost",
                    {{{}, {"", "0.5"}}},
                    "Вища категорія",
                    {{post_2, "для навантаження «0.5» в рядку інших посад 2 не вибрано посаду: його не оплачено"}}},
        FindingCase{"AShareOverOneRate",
                    {{{"Практичний психолог", "1.5"}, {"Соціальний педагог", "0.5"}}},
                    "Вища категорія",
                    {{load_1, "частка ставки посади «Практичний психолог» — «1.5», більше за одну ставку"}}},
        // hours over one rate are allowed: a share is no hours
        FindingCase{"HoursOverForty",
                    {{{"Вчитель-логопед", "20"}, {"Вихователь ГПД", "40.5"}}},
                    "Вища категорія",
                    {{load_2, "годин на тиждень посади «Вихователь ГПД» — «40.5», більше за 40"}}},
        FindingCase{"TheCategoryRateBoxEmpty",
                    {{{"Вихователь ГПД", "10"}, {}}},
                    "Вища категорія",
                    {{field(FieldKind::CategoryRate, 4),
                      "поле «тарифікаційний розряд 12», за яким оплачено посаду «Вихователь ГПД», порожнє: її "
                      "оплачено нулем"}},
                    "1397",
                    ""},
        // the librarian is paid at the first box whatever the category
        FindingCase{"TheFirstBoxEmptyForALibrarian",
                    {{{"Бібліотекар", "0.5"}, {"Практичний психолог", "0.5"}}},
                    "Вища категорія",
                    {{field(FieldKind::CategoryRate, 0),
                      "поле «тарифікаційний розряд 8», за яким оплачено посаду «Бібліотекар», порожнє: її "
                      "оплачено нулем"}},
                    ""},
        FindingCase{"EachRowItsOwnFinding",
                    {{{"Психолог", "1"}, {"Практичний психолог", "2"}}},
                    "Вища категорія",
                    {{post_1, "посади «Психолог» немає в переліку посад: її не оплачено; виберіть посаду зі списку"},
                     {load_2, "частка ставки посади «Практичний психолог» — «2», більше за одну ставку"}}}),
    [](const ::testing::TestParamInfo<FindingCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tariff

namespace tariff {
namespace {

// The other posts' findings join the operator's question in the focus order:
// their boxes before the other subject's hours, the rate strip last.
TEST(OtherPostSlips, StandInTheFocusOrderOfTheirBoxes) {
    TeacherInput teacher;
    teacher.category = "Вища категорія";
    teacher.other_posts = {{{"Психолог", "1"}, {"Вихователь ГПД", "6"}}};
    teacher.other.hours = {"5", "", ""};
    RateScale scale;
    scale.category_rates[4] = "";
    std::vector<Field> boxes;
    for (const Slip& s : slips_of(teacher, scale)) boxes.push_back(s.field);
    EXPECT_EQ(boxes, (std::vector<Field>{field(FieldKind::OtherPost, 0), field(FieldKind::OtherHours, 0, 0),
                                         field(FieldKind::CategoryRate, 4)}));
}

}  // namespace
}  // namespace tariff
