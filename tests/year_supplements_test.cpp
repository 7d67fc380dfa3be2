// The supplements a list of 2026 needs, each against figures worked out by
// hand from the rules they follow (docs/pay-rules.md names their sources):
// a teacher of the first category (1678) with 18 hours of history in stage II
// and the default prestige of 20 %, so that her base pay is 1678 and the
// prestige 335.6 unless the working rate changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "commands/slips.h"
#include "encoding/cp1251.h"
#include "sheet/sheet_columns.h"
#include "tests/compose_input.h"
#include "tests/duty_names.h"

namespace tariff::testing {
namespace {

struct SupplementCase {
    const char* name;
    std::function<void(TeacherInput&, RateScale&)> typed;
    std::vector<std::string> lines;  // standing one after another in the block
    std::string total;               // after "Всього нараховано: "
};

void PrintTo(const SupplementCase& c, std::ostream* out) { *out << c.name; }

std::vector<std::string> block_lines(const std::string& cp1251) {
    const std::string text = cp1251_to_utf8(cp1251);
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find("\r\n", at);
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

class Supplements : public ::testing::TestWithParam<SupplementCase> {};

TEST_P(Supplements, WriteTheirLinesAndPayByTheirRules) {
    const SupplementCase& c = GetParam();
    TeacherInput in;
    in.name = "Бондар Галина Петрівна";
    in.category = "І категорія";
    in.subjects[4].ticked = true;  // history
    in.subjects[4].hours = {"", "18", ""};
    RateScale scale;
    c.typed(in, scale);
    const TeacherEntry entry = compose_input(in, scale);
    ASSERT_TRUE(entry.writes_block());
    const std::vector<std::string> lines = block_lines(entry.bytes);
    const auto first = std::ranges::find(lines, c.lines.front());
    ASSERT_NE(first, lines.end()) << c.lines.front() << "\n" << cp1251_to_utf8(entry.bytes);
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
        ASSERT_LT(first - lines.begin() + std::ptrdiff_t(i), std::ssize(lines));
        EXPECT_EQ(first[std::ptrdiff_t(i)], c.lines[i]) << cp1251_to_utf8(entry.bytes);
    }
    EXPECT_NE(std::ranges::find(lines, "Всього нараховано: " + c.total), lines.end()) << cp1251_to_utf8(entry.bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Supplements,
    ::testing::Values(
        // the sum as typed, in the total alone: 1678 + 2600 + 335.6
        SupplementCase{"MonthlySumOutsideThePrestige",
                       [](TeacherInput& in, RateScale&) { in.duties[monthly].text = "2600"; },
                       {"Щомісячна доплата: 2600 грн", "Оплата:  2600", "Престиж: 20%", "Оплата:  335.6"},
                       " 4613.6"},
        // a raise leaves the sum as it is: 1678 × 1.4 = 2349.2 a lesson rate, prestige 469.84
        SupplementCase{"MonthlySumNotRaised",
                       [](TeacherInput& in, RateScale& s) {
                           in.duties[monthly].text = "5200";
                           s.raise_percent = "40";
                       },
                       {"Щомісячна доплата: 5200 грн", "Оплата:  5200"},
                       " 8019.04"},
        // 1678 × 25 % = 419.5, halved for nine pupils: 209.75
        SupplementCase{"ClassOfNinePupils",
                       [](TeacherInput& in, RateScale&) {
                           in.class_teacher = true;
                           in.class_pupils = "9";
                       },
                       {"Класний керівник, учнів у класі: 9", "Оплата кл. кер.  209.75"},
                       " 2223.35"},
        // twelve pupils are not fewer than 12
        SupplementCase{"ClassOfTwelvePupils",
                       [](TeacherInput& in, RateScale&) {
                           in.class_teacher = true;
                           in.class_pupils = "12";
                       },
                       {"Класний керівник, учнів у класі: 12", "Оплата кл. кер.  419.5"},
                       " 2433.1"},
        // a primary class of 11: 1678 × 20 % = 335.6, halved; the primary
        // classes' checking, 1678 × 15 % = 251.7, stays whole
        SupplementCase{"PrimaryClassOfEleven",
                       [](TeacherInput& in, RateScale&) {
                           in.class_teacher = true;
                           in.primary_classes = true;
                           in.class_pupils = "11";
                       },
                       {"Класний керівник, учнів у класі: 11", "Оплата кл. кер.  167.8"},
                       " 2433.1"},
        // a box without a number pays as an empty one, and shows what was typed
        SupplementCase{"PupilsNotANumber",
                       [](TeacherInput& in, RateScale&) {
                           in.class_teacher = true;
                           in.class_pupils = "мало";
                       },
                       {"Класний керівник, учнів у класі: мало", "Оплата кл. кер.  419.5"},
                       " 2433.1"},
        SupplementCase{"PupilsNotTyped",
                       [](TeacherInput& in, RateScale&) { in.class_teacher = true; },
                       {"Класний керівник", "Оплата кл. кер.  419.5"},
                       " 2433.1"},
        // 6 ÷ 18 × 1678 × 20 % = 111.8666…
        SupplementCase{
            "SixHoursInInclusiveClasses",
            [](TeacherInput& in, RateScale&) { in.duties[inclusive].text = "6"; },
            {"Години в інклюзивних класах: 6", "Оплата:  111.866666666667", "Престиж: 20%", "Оплата:  335.6"},
            " 2125.46666666667"},
        // 1678 × 20 %
        SupplementCase{"Certified",
                       [](TeacherInput& in, RateScale&) { in.duties[certified].ticked = true; },
                       {"Сертифікований вчитель: 20%", "Оплата:  335.6"},
                       " 2349.2"},
        // 1678 × 1.15 = 1929.7 for every lesson; prestige 385.94
        SupplementCase{"Methodist",
                       [](TeacherInput& in, RateScale&) { in.methodist = true; },
                       {"Категорія: І категорія", "Ставка без надбавок:  1678", "Звання: вчитель-методист",
                        "Надбавка за вчителя-методиста:  251.7", "Ставка з надбавками:  1929.7"},
                       " 2315.64"},
        // 1678 + 40 % of 1678 + 15 % of 1678 = 1678 + 671.2 + 251.7
        SupplementCase{"RaisedMethodist",
                       [](TeacherInput& in, RateScale& s) {
                           in.methodist = true;
                           s.raise_percent = "40";
                       },
                       {"Звання: вчитель-методист", "Надбавка за вчителя-методиста:  251.7",
                        "Підвищення посадового окладу на 40%:  671.2", "Ставка з надбавками:  2600.9"},
                       " 3121.08"},
        // the methodist's title takes the senior one's place
        SupplementCase{"MethodistAndSeniorTicked",
                       [](TeacherInput& in, RateScale&) {
                           in.methodist = true;
                           in.senior = true;
                       },
                       {"Ставка без надбавок:  1678", "Звання: вчитель-методист"},
                       " 2315.64"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tariff::testing

namespace tariff::testing {
namespace {

// A spreadsheet made with every extra's columns and then finished is the one
// made at once with the extras its rows show: texts holding the separator,
// quotes and line ends included.
struct SheetCase {
    const char* name;
    std::vector<std::function<void(TeacherInput&)>> teachers;
    SheetExtras shown;
};

void PrintTo(const SheetCase& c, std::ostream* out) { *out << c.name; }

class FinishedSheet : public ::testing::TestWithParam<SheetCase> {};

TEST_P(FinishedSheet, KeepsTheExtrasItsRowsShow) {
    const SheetCase& c = GetParam();
    std::string every = sheet_opening(every_sheet_extra);
    std::string at_once = sheet_opening(c.shown);
    for (const auto& typed : c.teachers) {
        TeacherInput in;
        in.name = "Коваль Марія";
        typed(in);
        const TeacherEntry entry = compose_input(in, RateScale{});
        ASSERT_TRUE(entry.writes_block());
        RowFigures figures{entry, {}};
        // a text no block holds, as a field of the sheet may
        figures.shown = {{field(FieldKind::Name), "Коваль \"Марія\";\r\nПетрівна"},
                         {field(FieldKind::ClassPupils), in.class_pupils}};
        for (std::size_t r = 0; r < other_post_rows; ++r) {
            figures.shown.push_back({field(FieldKind::OtherPost, r), in.other_posts[r].post});
            figures.shown.push_back({field(FieldKind::OtherPostLoad, r), in.other_posts[r].load});
        }
        every += sheet_row(figures, in, every_sheet_extra);
        at_once += sheet_row(figures, in, c.shown);
    }
    EXPECT_EQ(finished_sheet(every), at_once);
}

SheetExtras extras(std::initializer_list<std::size_t> bits) {
    SheetExtras e;
    for (const std::size_t b : bits) e.set(b);
    return e;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FinishedSheet,
    ::testing::Values(SheetCase{"NoTeacher", {}, {}},
                      SheetCase{"NoExtra", {[](TeacherInput&) {}, [](TeacherInput& in) { in.senior = true; }}, {}},
                      SheetCase{"OneMethodistAmongOthers",
                                {[](TeacherInput&) {}, [](TeacherInput& in) { in.methodist = true; }},
                                extras({sheet_methodist_extra})},
                      SheetCase{"PupilsAndAMonthlySum",
                                {[](TeacherInput& in) {
                                     in.class_teacher = true;
                                     in.class_pupils = "9";
                                 },
                                 [](TeacherInput& in) { in.duties[monthly].text = "2600"; }},
                                extras({sheet_pupils_extra, static_cast<std::size_t>(sheet_duty_extra(monthly))})},
                      SheetCase{"EveryExtra",
                                {[](TeacherInput& in) {
                                    in.methodist = true;
                                    in.class_teacher = true;
                                    in.class_pupils = "9";
                                    in.duties[inclusive].text = "6";
                                    in.duties[certified].ticked = true;
                                    in.duties[monthly].text = "2600";
                                    in.other_posts[0] = {"Вихователь ГПД", "10"};
                                }},
                                every_sheet_extra},
                      SheetCase{
                          "OtherPostsAfterAMonthlySum",
                          {[](TeacherInput& in) { in.duties[monthly].text = "2600"; },
                           [](TeacherInput& in) {
                               in.other_posts[1] = {"Керівниця хору", "2"};
                           }},
                          extras({static_cast<std::size_t>(sheet_duty_extra(monthly)), sheet_other_posts_extra})}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tariff::testing

namespace tariff::testing {
namespace {

// The pupils' box asks before a write only where it holds no number of
// pupils, and only for a class teacher: the box is hidden otherwise.
TEST(PupilsSlip, IsAskedOfABoxWithoutANumberOfPupils) {
    const struct {
        const char* pupils;
        bool class_teacher;
        bool asked;
    } cases[] = {{"9", true, false}, {"25", true, false}, {"", true, false},     {"мало", true, true},
                 {"0", true, true},  {"-3", true, true},  {"мало", false, false}};
    for (const auto& c : cases) {
        TeacherInput in;
        in.class_teacher = c.class_teacher;
        in.class_pupils = c.pupils;
        const std::vector<Slip> slips = slips_of(in, RateScale{});
        const bool asked =
            std::ranges::any_of(slips, [](const Slip& s) { return s.field.kind == FieldKind::ClassPupils; });
        EXPECT_EQ(asked, c.asked) << c.pupils << " " << c.class_teacher;
    }
}

}  // namespace
}  // namespace tariff::testing
