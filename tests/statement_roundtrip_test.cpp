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
#include "teacher/subjects.h"
#include "tests/compose_input.h"
#include "tests/random_teacher.h"

namespace tariff {
namespace {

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
    s.senior = in.senior;
    s.class_teacher = in.class_teacher;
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
    for (auto duty : {&TeacherInput::club, &TeacherInput::sports, &TeacherInput::cabinet, &TeacherInput::additional})
        if ((in.*duty).ticked) s.*duty = in.*duty;
    s.club_at_working_rate = in.club.ticked && in.club_at_working_rate;
    return s;
}

// Inputs and amounts line by line, so that a failure shows which differ.
std::string stages(const std::array<std::string, 3>& s) { return "[" + s[0] + "|" + s[1] + "|" + s[2] + "]"; }

std::string described(const TeacherInput& in) {
    std::string d = in.name + "\n" + stages(in.service_date) + stages(in.service) + "\n" + in.category + "\n";
    d += "senior " + std::to_string(in.senior) + " class " + std::to_string(in.class_teacher) + " admin " +
         std::to_string(in.administration) + " post " + (in.post ? std::to_string(*in.post) : "-") + " " +
         in.post_percent + "\n";
    for (std::size_t i = 0; i < subject_count; ++i)
        if (in.subjects[i] != SubjectInput{})
            d += "subject " + std::to_string(i) + " " + std::to_string(in.subjects[i].ticked) +
                 stages(in.subjects[i].hours) + stages(in.subjects[i].checking) + "\n";
    d += "other " + std::to_string(in.other.ticked) + " " + in.other.name + stages(in.other.hours) +
         stages(in.other.checking) + "\n";
    d += "primary " + std::to_string(in.primary_classes) + " " + in.primary_hours + "\n";
    for (const DutyInput* duty : {&in.club, &in.sports, &in.cabinet, &in.additional})
        d += "duty " + std::to_string(duty->ticked) + " " + duty->text + "\n";
    return d + "club at working rate " + std::to_string(in.club_at_working_rate) + "\n";
}

std::string described(const WrittenFigures& f) {
    std::string d = f.category_rate + "|" + f.senior_supplement + "|" + f.raise + "|" + f.raised_rate + "|" +
                    f.class_teacher + "|" + f.post_rate + "|" + f.raised_post_rate + "|" + f.post_salary + "\n";
    for (std::size_t i = 0; i < subject_count; ++i) d += stages(f.lessons[i]);
    d += "\n";
    for (const StageFigures& c : f.checking) d += stages(c);
    d += "\n" + stages(f.other_lessons) + f.primary_lessons + "|" + f.primary_checking + "\n";
    return d + f.club_rate + "|" + f.club + "|" + f.sports + "|" + f.cabinet + "|" + f.additional + "|" + f.prestige +
           "|" + f.seniority + "|" + f.total_accrued + "\n";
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
    if (in.senior) f.senior_supplement = num_to_text(category_rate * 0.1);
    if (raise > 0) f.raise = num_to_text(raise * category_rate);
    if (in.senior || raise > 0) f.raised_rate = num_to_text(entry.working_rate);
    if (in.class_teacher) f.class_teacher = num_to_text(items.class_teacher);
    if (in.post) {
        if (posts[*in.post].rate == PostRate::Working) f.post_rate = num_to_text(entry.working_rate);
        const double post_rate = text_to_num(scale.post_rate);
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
    if (in.club.ticked) f.club = num_to_text(items.duties.club);
    if (in.club.ticked && !in.club_at_working_rate && raise > 0) {
        const double grade8 = text_to_num(scale.category_rates[0]);
        f.club_rate = num_to_text(grade8 + raise * grade8);
    }
    if (in.sports.ticked) f.sports = num_to_text(items.duties.sports);
    if (in.cabinet.ticked) f.cabinet = num_to_text(items.duties.cabinet);
    if (in.additional.ticked) f.additional = num_to_text(items.duties.additional);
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
        EXPECT_EQ(block.rates.post_rate, r.scale.post_rate);
    }

    // the block's inputs and rates compose it again; the form's rates fill in the rest
    RateScale other_scale;
    other_scale.prestige_percent = "99";
    const RateScale scale = block.rate_scale_over(block.doubts_about(Doubt::ClubRate) ? r.scale : other_scale);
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

TeacherInput club(const char* category, const char* hours, bool at_working_rate) {
    return teacher([&](TeacherInput& in) {
        in.category = category;
        in.club = {true, hours};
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
                      DoubtCase{"ClubAtTheWorkingRate", club("І категорія", "7.4", true), {}, true},
                      DoubtCase{"ClubAtGrade8", club("І категорія", "7.4", false), {Doubt::ClubRate}},
                      // paid the same either way, it reads as the form's default
                      DoubtCase{"ClubAtGrade8OfAGrade8Teacher", club("спеціаліст(1)", "7.7", false), {}},
                      // an other subject with the name of a subject reads as that subject
                      DoubtCase{"OtherSubjectNamedLikeHistory",
                                teacher([](TeacherInput& in) {
                                    in.other = {true, "історії", {"2", "", "1"}, {}};
                                }),
                                {}}));

}  // namespace
}  // namespace tariff
