#include <gtest/gtest.h>

#include <algorithm>

#include "encoding/cp1251.h"
#include "form/form_entry.h"
#include "pay/post_checks.h"
#include "tests/duty_names.h"
#include "tests/steps.h"

namespace tariff::testing {
namespace {

// What the operator does before "Додати в тарифікацію"; the block lies in
// tests/golden/<golden>.
struct BlockCase {
    const char* golden;
    std::vector<Step> steps;
};

class PostsAndDuties : public ::testing::TestWithParam<BlockCase> {};

TEST_P(PostsAndDuties, WriteTheGoldenBlock) {
    Desk desk;
    play(desk, GetParam().steps);
    desk.click("Command2");
    EXPECT_TRUE(matches_golden(GetParam().golden, desk.file()));
    EXPECT_TRUE(desk.messages.shown.empty());
}

std::string case_name(const ::testing::TestParamInfo<BlockCase>& info) {
    std::string name = info.param.golden;
    name = name.substr(name.find('/') + 1);
    return name.substr(0, name.find('.'));
}

const Step teacher = set("Text2", "Мельник Ольга Степанівна");

std::vector<Step> post(const char* option, const char* percent, std::vector<Step> more = {}) {
    std::vector<Step> steps{teacher, tick("Check1"), choose(option), set("Text9", percent)};
    steps.insert(steps.end(), more.begin(), more.end());
    return steps;
}

INSTANTIATE_TEST_SUITE_P(
    Posts, PostsAndDuties,
    ::testing::Values(BlockCase{"posts/director_20.txt", post("Option1", "20")},
                      BlockCase{"posts/psychologist_20.txt", post("Option5", "20")},
                      // the organiser's rate is the raised working rate; the grade-15 rate plays no part
                      BlockCase{"posts/senior_organiser.txt",
                                post("Option4", "20", {tick("Check20"), set("Text115", "2100")})},
                      BlockCase{"posts/deputy_edited_grade_15.txt", post("Option2", "20", {set("Text115", "2100")})},
                      BlockCase{"posts/deputy_percent_sign_typed.txt", post("Option3", "20%")},
                      BlockCase{"posts/director_empty_percentage.txt", post("Option1", "")},
                      // the form keeps the option chosen when Check1 hides the post's boxes
                      BlockCase{"posts/chosen_then_check1_unticked.txt", post("Option2", "25", {untick("Check1")})}),
    case_name);

INSTANTIATE_TEST_SUITE_P(
    Duties, PostsAndDuties,
    ::testing::Values(
        BlockCase{"duties/club_working_rate.txt",
                  {teacher, set("Combo1", "І категорія"), tick("Check29"), tick("Check31"), set("Text16", "7.4")}},
        BlockCase{"duties/club_grade_8_rate.txt",
                  {teacher, set("Combo1", "Вища категорія"), tick("Check20"), tick("Check29"), set("Text16", "7.7")}},
        BlockCase{"duties/club_empty_hours.txt", {teacher, tick("Check29")}},
        // Check31 keeps its tick while hidden, but pays nothing without Check29
        BlockCase{"duties/club_unticked.txt",
                  {teacher, tick("Check29"), tick("Check31"), set("Text16", "7.4"), untick("Check29")}},
        BlockCase{"duties/sports_10.txt", {teacher, tick("Check30"), set("Text17", "10")}},
        BlockCase{"duties/cabinet_empty.txt", {teacher, tick("Check32")}},
        BlockCase{"duties/all_four.txt",
                  {teacher, set("Text6", "12"), tick("Check29"), set("Text16", "6"), tick("Check30"),
                   set("Text17", "10"), tick("Check32"), set("Text18", "5"), tick("Check33"), set("Text19", "15")}}),
    case_name);

// A raise of 40 % is taken of each base salary, and the senior supplement of
// the salary without the raise: 1806 + 722.4 + 180.6, not 1806 × 1.4 × 1.1.
INSTANTIATE_TEST_SUITE_P(
    Raise, PostsAndDuties,
    ::testing::Values(BlockCase{"raise/highest_40.txt",
                                {teacher, set("Combo1", "Вища категорія"), set("Text117", "40")}},
                      BlockCase{"raise/senior_director_club_40.txt",
                                post("Option1", "20",
                                     {set("Combo1", "Вища категорія"), tick("Check20"), tick("Check34"), tick("Check5"),
                                      set("Text28", "18"), tick("Check29"), set("Text16", "4"), set("Text117", "40")})},
                      // the psychologist's rate is the raised working rate, raised no second time
                      BlockCase{"raise/psychologist_40_typed_as_percent.txt",
                                post("Option5", "20", {set("Combo1", "І категорія"), set("Text117", "40%")})}),
    case_name);

// Other posts of the person: each filled row writes its lines after the
// post and is paid rate × hours ÷ its weekly norm or rate × share.
INSTANTIATE_TEST_SUITE_P(OtherPosts, PostsAndDuties,
                         ::testing::Values(
                             // 1806 × 10 / 30 and 1806 × 0.5 at the highest category
                             BlockCase{"other_posts/gpd_10_and_psychologist_half.txt",
                                       {teacher, set("Combo1", "Вища категорія"), tick("Check5"), set("Text28", "18"),
                                        set("Combo2", "Вихователь ГПД"), set("Text121", "10"),
                                        set("Combo3", "Практичний психолог"), set("Text122", "0.5")}},
                             // the senior supplement goes with a teacher's post alone; the raise with both
                             BlockCase{"other_posts/senior_speech_teacher_and_gpd_40.txt",
                                       {teacher, set("Combo1", "І категорія"), tick("Check20"),
                                        set("Combo2", "Вчитель-логопед"), set("Text121", "5"),
                                        set("Combo3", "Вихователь ГПД"), set("Text122", "12"), set("Text117", "40")}},
                             // a librarian is paid at the first box of the strip, raised by nothing
                             BlockCase{"other_posts/librarian_of_first_box.txt",
                                       {teacher, set("Combo1", "Вища категорія"), set("Text110", "3470"),
                                        set("Text117", "40"), set("Combo3", "Бібліотекар"), set("Text122", "0.25")}},
                             // words the table does not hold are written as typed and paid nothing
                             BlockCase{"other_posts/post_not_in_table.txt",
                                       {teacher, set("Combo2", "вихователь гпд"), set("Text121", "10")}}),
                         case_name);

// A raise that reads as 0 or less is no raise: the block is today's, byte for byte.
TEST(Raise, OfZeroOrLessWritesTheBlockWithoutOne) {
    const std::vector<Step> everything =
        post("Option1", "20",
             {set("Combo1", "Вища категорія"), tick("Check20"), tick("Check34"), tick("Check5"), set("Text28", "18"),
              tick("Check29"), set("Text16", "4")});
    Desk without;
    play(without, everything);
    const std::string today = compose_teacher_entry(without.form).bytes;
    for (const char* typed : {"0", "-5", " 0 ", "-0", "абв", "0%", ",5"}) {
        Desk desk;
        play(desk, everything);
        desk.form.set_text("Text117", typed);
        EXPECT_EQ(compose_teacher_entry(desk.form).bytes, today) << typed;
    }
}

// Fifteen digits hide which operation came first for these amounts, so the
// pay items themselves are compared; the other order gives the double in
// the comment.
struct ExactPay {
    const char* name;
    std::vector<Step> steps;
    double (*pay)(const PayItems&);
    double expected;
};

class DivisionFirst : public ::testing::TestWithParam<ExactPay> {};

TEST_P(DivisionFirst, GivesTheExactDouble) {
    Desk desk;
    play(desk, GetParam().steps);
    EXPECT_EQ(GetParam().pay(compose_teacher_entry(desk.form).items), GetParam().expected);
}

double post_salary(const PayItems& p) { return p.post_salary; }
double first_other_post(const PayItems& p) { return p.other_posts[0]; }
double sports_pay(const PayItems& p) { return p.duties[sports]; }
double cabinet_pay(const PayItems& p) { return p.duties[cabinet]; }
double additional_pay(const PayItems& p) { return p.duties[additional]; }

INSTANTIATE_TEST_SUITE_P(
    PostsAndDuties, DivisionFirst,
    ::testing::Values(
        ExactPay{"director", post("Option1", "20"), post_salary, 412.40000000000003},  // 412.4
        ExactPay{"gpd_hours_times_rate_first",
                 {teacher, set("Combo1", "Вища категорія"), set("Combo2", "Вихователь ГПД"), set("Text121", "7")},
                 first_other_post,
                 421.4},                                                                   // 421.40000000000003
        ExactPay{"psychologist", post("Option5", "20"), post_salary, 279.40000000000003},  // 279.4
        ExactPay{"senior_organiser", post("Option4", "20", {tick("Check20")}), post_salary,
                 307.34000000000003},                                                                         // 307.34
        ExactPay{"sports", {teacher, tick("Check30"), set("Text17", "10")}, sports_pay, 139.70000000000002},  // 139.7
        ExactPay{"cabinet", {teacher, tick("Check32"), set("Text18", "5")}, cabinet_pay, 69.85000000000001},  // 69.85
        ExactPay{"additional",
                 {teacher, tick("Check33"), set("Text19", "15")},
                 additional_pay,
                 209.54999999999998}),  // 209.55
    [](const auto& info) { return std::string(info.param.name); });

struct CopiedBox {
    const char* box;
    std::vector<Step> steps;  // put "✓", which Windows-1251 lacks, into the box
};

class UnencodableText : public ::testing::TestWithParam<CopiedBox> {};

TEST_P(UnencodableText, NamesTheBoxItWasTypedIn) {
    Desk desk;
    play(desk, GetParam().steps);
    const TeacherEntry entry = compose_teacher_entry(desk.form);
    ASSERT_TRUE(entry.refused);
    ASSERT_EQ(entry.messages.size(), 1u);
    EXPECT_NE(entry.messages[0].text.find(std::string("(") + GetParam().box + ")"), std::string::npos)
        << entry.messages[0].text;
}

INSTANTIATE_TEST_SUITE_P(PostsAndDuties, UnencodableText,
                         ::testing::Values(CopiedBox{"Text115", post("Option1", "20", {set("Text115", "2062✓")})},
                                           CopiedBox{"Text9", post("Option4", "20✓")},
                                           CopiedBox{"Text16", {teacher, tick("Check29"), set("Text16", "6✓")}},
                                           CopiedBox{"Text17", {teacher, tick("Check30"), set("Text17", "10✓")}},
                                           CopiedBox{"Text18", {teacher, tick("Check32"), set("Text18", "5✓")}},
                                           CopiedBox{"Text19", {teacher, tick("Check33"), set("Text19", "15✓")}}),
                         [](const auto& info) { return std::string(info.param.box); });

struct SupplementLines {
    std::string prestige;
    std::string seniority;
    std::string total;
};

SupplementLines supplement_lines(const std::vector<std::string>& lines) {
    // the prestige line, its pay, the seniority line, then the total
    const auto prestige = std::ranges::find_if(lines, [](const std::string& l) { return l.starts_with("Престиж: "); });
    if (lines.end() - prestige < 4) {
        ADD_FAILURE() << "no supplement lines";
        return {};
    }
    return {prestige[1], prestige[2], prestige[3]};
}

struct Duty {
    const char* check;
    const char* box;
    const char* value;
    bool in_base_pay;
};

class DutyAndSupplements : public ::testing::TestWithParam<Duty> {};

// Only the club pay is part of the base pay that both supplements are taken of.
TEST_P(DutyAndSupplements, MoveTogetherForTheClubOnly) {
    const std::vector<Step> director = post("Option1", "20", {set("Text6", "12")});
    Desk without, with;
    play(without, director);
    play(with, director);
    play(with, {tick(GetParam().check), set(GetParam().box, GetParam().value)});

    const SupplementLines before = supplement_lines(compose_teacher_entry(without.form).lines);
    const SupplementLines after = supplement_lines(compose_teacher_entry(with.form).lines);
    EXPECT_NE(before.total, after.total);
    if (GetParam().in_base_pay) {
        EXPECT_NE(before.prestige, after.prestige);
        EXPECT_NE(before.seniority, after.seniority);
    } else {
        EXPECT_EQ(before.prestige, after.prestige);
        EXPECT_EQ(before.seniority, after.seniority);
    }
}

INSTANTIATE_TEST_SUITE_P(Duties, DutyAndSupplements,
                         ::testing::Values(Duty{"Check29", "Text16", "6", true}, Duty{"Check30", "Text17", "10", false},
                                           Duty{"Check32", "Text18", "5", false},
                                           Duty{"Check33", "Text19", "15", false}),
                         [](const auto& info) { return std::string(info.param.check); });

// A post of the grade-15 rate paid at a box that holds no amount is found,
// naming the box it is paid at: a deputy's own rate while it is typed, else
// the director's; the organiser and the psychologist are paid of the working rate.
struct PostRateCase {
    const char* name;
    std::size_t post;
    const char* director_rate;
    const char* deputies_rate;
    std::optional<PostRateFinding> finding;
};

void PrintTo(const PostRateCase& c, std::ostream* out) { *out << c.name; }

class EmptyPostRate : public ::testing::TestWithParam<PostRateCase> {};

TEST_P(EmptyPostRate, IsFoundInTheBoxThePostIsPaidAt) {
    const PostRateCase& c = GetParam();
    TeacherInput teacher;
    teacher.post = c.post;
    RateScale scale;
    scale.post_rate = c.director_rate;
    scale.deputies_rate = c.deputies_rate;
    EXPECT_EQ(empty_post_rate(teacher, scale), c.finding);
}

const PostRateFinding deputy_at_director{field(FieldKind::PostRate),
                                         "ставка посади «ЗНВР» порожня, тож оклад посади буде 0 грн"};

INSTANTIATE_TEST_SUITE_P(
    Cases, EmptyPostRate,
    ::testing::Values(
        PostRateCase{"DeputyAtItsOwn", 1, "", "8058", std::nullopt},
        PostRateCase{"DeputyAtTheDirectors", 1, "8953", "", std::nullopt},
        PostRateCase{"DeputyWithBothEmpty", 1, "", "", deputy_at_director},
        PostRateCase{"DeputysOwnNoAmount", 2, "8953", "абв",
                     PostRateFinding{field(FieldKind::DeputiesRate),
                                     "ставка посади «ЗВР» «абв» читається як 0, тож оклад посади буде 0 грн"}},
        PostRateCase{"DeputysOwnZero", 2, "8953", "0",
                     PostRateFinding{field(FieldKind::DeputiesRate),
                                     "ставка посади «ЗВР» «0» читається як 0, тож оклад посади буде 0 грн"}},
        PostRateCase{"DirectorEmpty", 0, "", "8058",
                     PostRateFinding{field(FieldKind::PostRate),
                                     "ставка посади «Директор» порожня, тож оклад посади буде 0 грн"}},
        PostRateCase{"PsychologistOfTheWorkingRate", 4, "", "", std::nullopt}),
    [](const ::testing::TestParamInfo<PostRateCase>& info) { return std::string(info.param.name); });

// The add asks before it writes such a post, naming the box it is paid at;
// «Ні» writes nothing.
struct PostRateQuestionCase {
    const char* name;
    const char* option;
    const char* director_rate;
    const char* deputies_rate;
    const char* asked;  // the question's line; none: no question
};

void PrintTo(const PostRateQuestionCase& c, std::ostream* out) { *out << c.name; }

class PostRateQuestion : public ::testing::TestWithParam<PostRateQuestionCase> {};

TEST_P(PostRateQuestion, AsksBeforeAPostIsPaidNothing) {
    const PostRateQuestionCase& c = GetParam();
    Desk desk;
    desk.messages.reply = Reply::No;
    play(desk, post(c.option, "100", {set("Text115", c.director_rate), set("Text123", c.deputies_rate)}));
    desk.click("Command2");
    if (!c.asked) {
        EXPECT_TRUE(desk.messages.asked.empty());
        EXPECT_NE(desk.file().find(to_cp1251("Посада: ").bytes), std::string::npos);
        return;
    }
    ASSERT_EQ(desk.messages.asked.size(), 1U);
    EXPECT_NE(desk.messages.asked[0].text.find(c.asked), std::string::npos) << desk.messages.asked[0].text;
    EXPECT_EQ(desk.file().find(to_cp1251("Посада: ").bytes), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PostRateQuestion,
    ::testing::Values(
        PostRateQuestionCase{"DeputyWithBothBoxesEmpty", "Option2", "", "",
                             "Поле «тарифікаційний розряд 15» (Text115): ставка посади «ЗНВР» порожня, тож оклад "
                             "посади буде 0 грн."},
        PostRateQuestionCase{"DeputysOwnRateNoAmount", "Option3", "8953", "абв",
                             "Поле «ставка заступників» (Text123): ставка посади «ЗВР» «абв» читається як 0, тож оклад "
                             "посади буде 0 грн."},
        PostRateQuestionCase{"DirectorWithTheDeputiesRateOnly", "Option1", "", "8058",
                             "Поле «тарифікаційний розряд 15» (Text115): ставка посади «Директор» порожня, тож "
                             "оклад посади буде 0 грн."},
        PostRateQuestionCase{"DeputyAtTheDirectorsRate", "Option2", "8953", "", nullptr},
        PostRateQuestionCase{"DeputyAtItsOwnRate", "Option3", "", "8058", nullptr}),
    [](const ::testing::TestParamInfo<PostRateQuestionCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tariff::testing
