// Every block the add command composes reads back to the inputs it shows, the
// rates it shows and the amounts it wrote, and composing those inputs again
// gives the very same bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "encoding/cp1251.h"
#include "number_text/number_text.h"
#include "statement/statement_reader.h"
#include "teacher/posts.h"
#include "teacher/rate_rules.h"
#include "teacher/subjects.h"
#include "tests/compose_input.h"
#include "tests/duty_names.h"
#include "tests/random_teacher.h"

namespace tariff {
namespace {

using testing::additional;
using testing::cabinet;
using testing::certified;
using testing::club;
using testing::inclusive;
using testing::monthly;
using testing::sports;

using testing::compose_input;

// The category texts by grade, as the form's list has them.
constexpr std::array<std::string_view, 5> category_texts{"спеціаліст(1)", "спеціаліст(2)", "ІІ категорія",
                                                         "І категорія", "Вища категорія"};

std::optional<std::size_t> grade_of(const std::string& category) {
    for (std::size_t g = 0; g < category_texts.size(); ++g)
        if (category_texts[g] == category) return g;
    return std::nullopt;
}

// The subject of the table whose lesson labels an other subject of this name writes.
std::optional<std::size_t> table_subject_named(const std::string& name) {
    for (std::size_t i = 0; i < subject_count; ++i) {
        bool same = true;
        for (std::size_t stage = 0; stage < 3; ++stage)
            same = same && "Уроки " + name + std::string(OtherSubjectLabels::stage_endings[stage]) ==
                               subjects[i].stage_labels[stage];
        if (same) return i;
    }
    return std::nullopt;
}

// What a block shows of a teacher: the inputs of what is ticked.
TeacherInput shown_of(const TeacherInput& in) {
    TeacherInput s;
    s.name = in.name;
    s.service_date = in.service_date;
    s.service = in.service;
    s.category = in.category;
    // the methodist's title takes the senior one's place
    s.methodist = in.methodist;
    s.senior = in.senior && !in.methodist;
    s.class_teacher = in.class_teacher;
    if (in.class_teacher) s.class_pupils = in.class_pupils;
    if (in.post) {
        s.post = in.post;
        s.administration = true;
        s.post_percent = in.post_percent;
    }
    for (std::size_t i = 0; i < subject_count; ++i)
        if (in.subjects[i].ticked)
            s.subjects[i] = {true, in.subjects[i].hours, subjects[i].checking ? in.subjects[i].checking : StageTexts{}};
    if (in.other.ticked) s.other = {true, in.other.name, in.other.hours, {}};
    s.primary_classes = in.primary_classes;
    if (in.primary_classes) s.primary_hours = in.primary_hours;
    for (std::size_t d = 0; d < duty_count; ++d)
        if (duty_paid(d, in.duties[d]))
            s.duties[d] = {duties[d].box != DutyBox::Text, duties[d].box == DutyBox::Tick ? "" : in.duties[d].text};
    s.club_at_working_rate = in.duties[club].ticked && in.club_at_working_rate;
    // the rows held, in their order: a row left empty above another reads as not there
    std::size_t row = 0;
    for (const OtherPostInput& other : in.other_posts)
        if (other.filled()) s.other_posts[row++] = other;
    return s;
}

// Inputs and amounts line by line, so that a failure shows which differ.
std::string stages(const std::array<std::string, 3>& s) { return "[" + s[0] + "|" + s[1] + "|" + s[2] + "]"; }

std::string described(const TeacherInput& in) {
    std::string d = in.name + "\n" + stages(in.service_date) + stages(in.service) + "\n" + in.category + "\n";
    d += "senior " + std::to_string(in.senior) + " methodist " + std::to_string(in.methodist) + " class " +
         std::to_string(in.class_teacher) + " pupils " + in.class_pupils + " admin " +
         std::to_string(in.administration) + " post " + (in.post ? std::to_string(*in.post) : "-") + " " +
         in.post_percent + "\n";
    for (std::size_t i = 0; i < subject_count; ++i)
        if (in.subjects[i] != SubjectInput{})
            d += "subject " + std::to_string(i) + " " + std::to_string(in.subjects[i].ticked) +
                 stages(in.subjects[i].hours) + stages(in.subjects[i].checking) + "\n";
    d += "other " + std::to_string(in.other.ticked) + " " + in.other.name + stages(in.other.hours) +
         stages(in.other.checking) + "\n";
    d += "primary " + std::to_string(in.primary_classes) + " " + in.primary_hours + "\n";
    for (const DutyInput& duty : in.duties) d += "duty " + std::to_string(duty.ticked) + " " + duty.text + "\n";
    for (const OtherPostInput& row : in.other_posts) d += "other post " + row.post + " | " + row.load + "\n";
    return d + "club at working rate " + std::to_string(in.club_at_working_rate) + "\n";
}

std::string described(const WrittenFigures& f) {
    std::string d = f.category_rate + "|" + f.senior_supplement + "|" + f.methodist_supplement + "|" + f.raise + "|" +
                    f.raised_rate + "|" + f.class_teacher + "|" + f.post_rate + "|" + f.raised_post_rate + "|" +
                    f.post_salary + "\n";
    for (std::size_t i = 0; i < subject_count; ++i) d += stages(f.lessons[i]);
    d += "\n";
    for (const StageFigures& c : f.checking) d += stages(c);
    d += "\n" + stages(f.other_lessons) + f.primary_lessons + "|" + f.primary_checking + "\n";
    d += f.club_rate;
    for (const std::string& duty : f.duties) d += "|" + duty;
    for (std::size_t r = 0; r < other_post_rows; ++r) d += "|" + f.other_post_rates[r] + "|" + f.other_post_pays[r];
    return d + "|" + f.prestige + "|" + f.seniority + "|" + f.total_accrued + "\n";
}

StageFigures written(const std::array<double, 3>& pays) {
    return {num_to_text(pays[0]), num_to_text(pays[1]), num_to_text(pays[2])};
}

// The amounts of the block as the composition computed them.
WrittenFigures figures_of(const TeacherInput& in, const RateScale& scale, const TeacherEntry& entry) {
    const PayItems& items = entry.items;
    WrittenFigures f;
    const auto grade = grade_of(in.category);
    const double category_rate = grade ? text_to_num(scale.category_rates[*grade]) : 0;
    f.category_rate = num_to_text(category_rate);
    const double raise = text_to_num(scale.raise_percent) > 0 ? text_to_num(scale.raise_percent) / 100 : 0;
    if (in.senior && !in.methodist) f.senior_supplement = num_to_text(category_rate * 0.1);
    if (in.methodist) f.methodist_supplement = num_to_text(category_rate * 0.15);
    if (raise > 0) f.raise = num_to_text(raise * category_rate);
    if (in.senior || in.methodist || raise > 0) f.raised_rate = num_to_text(entry.working_rate);
    if (in.class_teacher) f.class_teacher = num_to_text(items.class_teacher);
    if (in.post) {
        if (posts[*in.post].rate == PostRate::Working) f.post_rate = num_to_text(entry.working_rate);
        const double post_rate = text_to_num(grade15_rate_of(scale, posts[*in.post]));
        if (posts[*in.post].rate == PostRate::Grade15 && raise > 0)
            f.raised_post_rate = num_to_text(post_rate + raise * post_rate);
        f.post_salary = num_to_text(items.post_salary);
    }
    for (std::size_t i = 0; i < subject_count; ++i)
        if (in.subjects[i].ticked) f.lessons[i] = written(items.lessons.subjects[i]);
    for (std::size_t c = 0; c < checking_subject_count; ++c)
        if (in.subjects[checking_subjects[c]].ticked) f.checking[c] = written(items.checking.subjects[c]);
    if (in.other.ticked) f.other_lessons = written(items.lessons.other);
    if (in.primary_classes) {
        f.primary_lessons = num_to_text(items.lessons.primary);
        f.primary_checking = num_to_text(items.checking.primary);
    }
    if (in.duties[club].ticked && !in.club_at_working_rate && raise > 0) {
        const double grade8 = text_to_num(scale.category_rates[0]);
        f.club_rate = num_to_text(grade8 + raise * grade8);
    }
    for (std::size_t d = 0; d < duty_count; ++d)
        if (duty_paid(d, in.duties[d])) f.duties[d] = num_to_text(items.duties[d]);
    std::size_t row = 0;
    for (std::size_t r = 0; r < other_post_rows; ++r) {
        if (!in.other_posts[r].filled()) continue;
        const auto post = other_post_of(in.other_posts[r].post);
        const double first_box = text_to_num(scale.category_rates[0]);
        const double percent = raise > 0 ? text_to_num(scale.raise_percent) : 0;
        f.other_post_rates[row] = num_to_text(post ? other_post_rate(other_posts[*post], category_rate, first_box,
                                                                     title_of(in.senior, in.methodist), percent)
                                                   : 0);
        f.other_post_pays[row++] = num_to_text(items.other_posts[r]);
    }
    f.prestige = num_to_text(items.supplements.prestige);
    f.seniority = num_to_text(items.supplements.seniority);
    f.total_accrued = num_to_text(entry.total_accrued);
    return f;
}

// An other subject named like a subject of the table reads as that subject
// where its lines can stand for it: the same lines either way.
void as_table_subject(TeacherInput& shown, WrittenFigures& figures) {
    const auto subject = shown.other.ticked ? table_subject_named(shown.other.name) : std::nullopt;
    if (!subject || subjects[*subject].checking) return;
    for (std::size_t i = *subject; i < subject_count; ++i)
        if (shown.subjects[i].ticked) return;
    shown.subjects[*subject] = {true, shown.other.hours, {}};
    figures.lessons[*subject] = figures.other_lessons;
    shown.other = {};
    figures.other_lessons = {};
}

// Rates no random teacher is paid at, so that a rate taken from the form
// instead of from the block shows.
RateScale unlike_any_scale() {
    RateScale scale;
    scale.category_rates = {"7001", "7002", "7003", "7004", "7005"};
    scale.post_rate = "7015";
    scale.deputies_rate = "7016";
    scale.prestige_percent = "99";
    scale.raise_percent = "33";
    return scale;
}

void check_block(const testing::RandomTeacher& r, const TeacherEntry& entry) {
    const Statement statement = read_statement(entry.bytes);
    ASSERT_FALSE(statement.error) << statement.error->message() << "\n" << cp1251_to_utf8(entry.bytes);
    ASSERT_EQ(statement.blocks.size(), 1U);
    const ReadTeacher& block = std::get<ReadTeacher>(statement.blocks[0]);
    EXPECT_EQ(block.place, (BlockPlace{0, entry.bytes.size(), 1}));

    TeacherInput shown = shown_of(r.input);
    WrittenFigures figures = figures_of(r.input, r.scale, entry);
    as_table_subject(shown, figures);
    // a doubt only where a box holds what the line puts between the boxes
    const auto holds = [](const std::array<std::string, 3>& boxes, std::string_view part) {
        return std::ranges::any_of(boxes, [&](const std::string& b) { return b.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(holds(r.input.service_date, ".") || !block.doubts_about(Doubt::ServiceDate));
    EXPECT_TRUE(holds(r.input.service, "років") || holds(r.input.service, "місяців") ||
                !block.doubts_about(Doubt::Service));
    // where the split is in doubt, any split that composes the same line will do
    if (block.doubts_about(Doubt::ServiceDate)) shown.service_date = block.input.service_date;
    if (block.doubts_about(Doubt::Service)) shown.service = block.input.service;
    // grade 8 may pay the club as the working rate would
    if (!shown.club_at_working_rate) shown.club_at_working_rate = block.input.club_at_working_rate;
    // and grade 8 itself, shown as the category's rate, reads as grade 8
    if (!block.doubts_about(Doubt::ClubRate)) shown.club_at_working_rate = block.input.club_at_working_rate;
    if (!block.doubts_about(Doubt::LessonRows)) {
        EXPECT_EQ(described(block.input), described(shown)) << cp1251_to_utf8(entry.bytes);
        EXPECT_EQ(block.input, shown);
        EXPECT_EQ(described(block.figures), described(figures)) << cp1251_to_utf8(entry.bytes);
        EXPECT_EQ(block.figures, figures);
    }
    EXPECT_EQ(block.rates.category_grade, grade_of(r.input.category));
    EXPECT_EQ(block.rates.prestige_percent, r.scale.prestige_percent);
    EXPECT_EQ(block.rates.raise_percent, text_to_num(r.scale.raise_percent) > 0 ? r.scale.raise_percent : "");
    if (r.input.post && posts[*r.input.post].rate == PostRate::Grade15) {
        EXPECT_EQ(block.rates.post_rate, grade15_rate_of(r.scale, posts[*r.input.post]));
    }

    // the block's inputs and rates compose it again, whatever the form's rates
    EXPECT_FALSE(block.doubts_about(Doubt::ClubRate));
    const RateScale scale = block.rate_scale_over(unlike_any_scale());
    EXPECT_EQ(cp1251_to_utf8(compose_input(block.input, scale).bytes), cp1251_to_utf8(entry.bytes));
}

TEST(StatementRoundTrip, EveryComposedBlockReadsBackToWhatItShows) {
    std::mt19937 random(20260901);
    std::string list = to_cp1251("Тарифікація ЗОШ № 1\r\n-----------\r\n").bytes;
    std::size_t blocks = 0;
    for (int n = 0; n < 4000; ++n) {
        const testing::RandomTeacher r = testing::random_teacher(random);
        const TeacherEntry entry = compose_input(r.input, r.scale);
        if (!entry.writes_block()) continue;
        SCOPED_TRACE("teacher " + std::to_string(n));
        check_block(r, entry);
        if (HasFailure()) return;
        list += entry.bytes;
        ++blocks;
    }
    EXPECT_GT(blocks, 3000U);

    // the same blocks in one list, read from a stream one at a time
    list += to_cp1251(
                "Сума всіх ставок:   1\r\nСума всіх уроків І ст.  : 2\r\nСума всіх уроків ІІ ст. : 3\r\n"
                "Сума всіх уроків ІІІ ст.:0\r\nСума всіх зарплат:  5\r\n")
                .bytes;
    std::istringstream in(list);
    StatementReader reader(in);
    std::size_t read = 0;
    std::uint64_t at = 0;
    while (auto block = reader.next()) {
        const BlockPlace place = std::visit([](const auto& b) { return b.place; }, *block);
        EXPECT_EQ(place.offset, at);
        at += place.size;
        ++read;
    }
    ASSERT_FALSE(reader.error()) << reader.error()->message();
    EXPECT_EQ(read, blocks + 2);
    EXPECT_EQ(at, list.size());
}

ReadTeacher read_back(const TeacherInput& input, const RateScale& scale = {}) {
    const Statement statement = read_statement(compose_input(input, scale).bytes);
    EXPECT_FALSE(statement.error);
    return std::get<ReadTeacher>(statement.blocks.at(0));
}

struct DoubtCase {
    const char* name;
    TeacherInput input;
    std::vector<Doubt> doubts;
    bool club_at_working_rate = false;
};

void PrintTo(const DoubtCase& c, std::ostream* out) { *out << c.name; }

TeacherInput teacher(std::function<void(TeacherInput&)> typed) {
    TeacherInput in;
    in.name = "Коваль Марія";
    typed(in);
    return in;
}

TeacherInput club_teacher(const char* category, const char* hours, bool at_working_rate) {
    return teacher([&](TeacherInput& in) {
        in.category = category;
        in.duties[club] = {true, hours};
        in.club_at_working_rate = at_working_rate;
    });
}

class ReadBackDoubts : public ::testing::TestWithParam<DoubtCase> {};

TEST_P(ReadBackDoubts, AreNamedAndTheBlockComposesAgain) {
    const DoubtCase& c = GetParam();
    const ReadTeacher block = read_back(c.input);
    EXPECT_EQ(block.doubts, c.doubts);
    EXPECT_EQ(block.input.club_at_working_rate, c.club_at_working_rate);
    EXPECT_EQ(compose_input(block.input, block.rate_scale_over({})).bytes, compose_input(c.input, {}).bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadBackDoubts,
    ::testing::Values(DoubtCase{"DateOfThreeParts",
                                teacher([](TeacherInput& in) {
                                    in.service_date = {"01", "09", "2026"};
                                }),
                                {}},
                      DoubtCase{"DotInTheDay",
                                teacher([](TeacherInput& in) {
                                    in.service_date = {"1.5", "09", "2026"};
                                }),
                                {Doubt::ServiceDate}},
                      DoubtCase{"YearsWordInTheMonths",
                                teacher([](TeacherInput& in) {
                                    in.service = {"7", " років ", "3"};
                                }),
                                {Doubt::Service}},
                      DoubtCase{"YearsWordInTheYears",
                                teacher([](TeacherInput& in) {
                                    in.service = {"7 років ", "1", "3"};
                                }),
                                {Doubt::Service}},
                      // the months' word before the years' one splits one way only
                      DoubtCase{"MonthsWordInTheYears",
                                teacher([](TeacherInput& in) {
                                    in.service = {"7 місяців ", "1", "3"};
                                }),
                                {}},
                      // 7.4 × 1678 / 18 and 7.4 / 18 × 1678 differ in the 15th digit
                      DoubtCase{"ClubAtTheWorkingRate", club_teacher("І категорія", "7.4", true), {}, true},
                      // the grade-8 rate is found from the club's hours and pay
                      DoubtCase{"ClubAtGrade8", club_teacher("І категорія", "7.4", false), {}},
                      // paid the same either way, it reads as the form's default
                      DoubtCase{"ClubAtGrade8OfAGrade8Teacher", club_teacher("спеціаліст(1)", "7.7", false), {}},
                      // an other subject with the name of a subject reads as that subject
                      DoubtCase{"OtherSubjectNamedLikeHistory",
                                teacher([](TeacherInput& in) {
                                    in.other = {true, "історії", {"2", "", "1"}, {}};
                                }),
                                {}}));

// Club hours paid at grade 8 by a teacher of another grade: no line shows the
// grade-8 rate, so the reader finds it from the club's figures, and the block
// composes again at it whatever the form's grade 8 is.
struct ClubCase {
    const char* name;
    const char* category;
    const char* hours;
    const char* grade_8;
    const char* raise;
};

void PrintTo(const ClubCase& c, std::ostream* out) { *out << c.name; }

class ClubAtGrade8 : public ::testing::TestWithParam<ClubCase> {};

TEST_P(ClubAtGrade8, ReadsTheRateItWasPaidAt) {
    const ClubCase& c = GetParam();
    RateScale scale;
    scale.category_rates[0] = c.grade_8;
    scale.raise_percent = c.raise;
    const ReadTeacher block = read_back(club_teacher(c.category, c.hours, false), scale);
    EXPECT_TRUE(block.doubts.empty());
    EXPECT_FALSE(block.input.club_at_working_rate);
    EXPECT_EQ(block.rates.club_grade_rate, std::optional<std::string>(c.grade_8));
    EXPECT_EQ(cp1251_to_utf8(compose_input(block.input, block.rate_scale_over(RateScale{})).bytes),
              cp1251_to_utf8(compose_input(club_teacher(c.category, c.hours, false), scale).bytes));
}

INSTANTIATE_TEST_SUITE_P(Cases, ClubAtGrade8,
                         ::testing::Values(ClubCase{"TheGrid2026", "ІІ категорія", "4", "6315", ""},
                                           ClubCase{"TheGrid2026Raised", "ІІ категорія", "4", "6315", "40"},
                                           ClubCase{"HalfAHryvnia", "Вища категорія", "7.7", "2000.5", ""},
                                           ClubCase{"NoHoursButRaised", "І категорія", "", "3470", "12.5"},
                                           ClubCase{"UnknownCategory", "вища", "3", "1397", "40"}));

// What re-rating a block gives: composing what it shows at the new rates
// gives what the add would have written at them, so every block that uses a
// rate the new scale changes changes with it.
RateScale shifted(const RateScale& scale) {
    const auto up = [](const std::string& rate) {
        std::string text = num_to_text(text_to_num(rate) + 111);
        return text.starts_with(' ') ? text.substr(1) : text;
    };
    RateScale s = scale;
    for (std::string& rate : s.category_rates) rate = up(rate);
    s.post_rate = up(s.post_rate);
    if (!s.deputies_rate.empty()) s.deputies_rate = up(s.deputies_rate);
    if (text_to_num(s.raise_percent) > 0) s.raise_percent = up(s.raise_percent);
    return s;
}

TEST(StatementRoundTrip, ReratingABlockGivesWhatTheAddWouldWriteAtTheNewRates) {
    std::mt19937 random(20270101);
    std::size_t checked = 0;
    for (int n = 0; n < 10000; ++n) {
        testing::RandomTeacher r = testing::random_teacher(random);
        const TeacherEntry entry = compose_input(r.input, r.scale);
        if (!entry.writes_block()) continue;
        const Statement statement = read_statement(entry.bytes);
        ASSERT_FALSE(statement.error) << statement.error->message();
        const ReadTeacher& block = std::get<ReadTeacher>(statement.blocks.at(0));
        // the block composes again at its own rates, whatever the form's
        ASSERT_EQ(compose_input(block.input, block.rate_scale_over(unlike_any_scale())).bytes, entry.bytes)
            << "teacher " << n << "\n"
            << cp1251_to_utf8(entry.bytes);
        // splits and lesson rows in doubt compose the same lines at these rates only
        if (block.doubts_about(Doubt::Service) || block.doubts_about(Doubt::LessonRows)) continue;
        // club hours that pay the same at the working rate and at grade 8 cannot tell which
        TeacherInput flipped = r.input;
        flipped.club_at_working_rate = !flipped.club_at_working_rate;
        if (compose_input(flipped, r.scale).bytes == entry.bytes)
            r.input.club_at_working_rate = block.input.club_at_working_rate;
        const RateScale now = shifted(r.scale);
        ASSERT_EQ(cp1251_to_utf8(compose_input(block.input, now).bytes),
                  cp1251_to_utf8(compose_input(r.input, now).bytes))
            << "teacher " << n << "\n"
            << cp1251_to_utf8(entry.bytes);
        ++checked;
    }
    EXPECT_GT(checked, 7000U);
}

}  // namespace
}  // namespace tariff
